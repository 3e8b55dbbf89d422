#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QScrollArea>

// A scroll area that leaves the mouse wheel to its parent, so that a wheel
// turn over a picture zooms it instead of scrolling.
class TLScrollArea : public BasicDpiAwareWidget<QScrollArea>
{
    Q_OBJECT

public:
    explicit TLScrollArea(QWidget *parent = nullptr);
    ~TLScrollArea() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
