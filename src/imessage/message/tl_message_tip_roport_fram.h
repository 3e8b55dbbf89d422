#pragma once

#include "decoders/tl_fast_alert_resource_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

// The report page of a group's workspace.
class TLMessageTipRoportFram : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipRoportFram(QWidget *parent);
    ~TLMessageTipRoportFram() override;

    // Opens the create-report page for the type.
    void NewCreatReportType(const FastAlertReportTypeInfoStructOut &type);
};
