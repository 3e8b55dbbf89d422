#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

// The workspace of the user's own safety network.
class TLSafetyNetworkFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLSafetyNetworkFrame(QWidget *parent);
    ~TLSafetyNetworkFrame() override;

    // Reloads its two lists.
    void Refresh();
};
