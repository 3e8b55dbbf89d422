#pragma once

#include "map_position/tl_location_address_info.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_form_records.h"

#include <QCheckBox>
#include <QWidget>

class TLLocationUi;
class TLReportCaption;

// A place picked on the map: ticking opens the picker, a pick shows its
// address in the bubble, unticking forgets it. Address and coordinates are
// kept as the answers carry them.
class TLReportPreviewLocation : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLReportPreviewLocation(QWidget *parent);
    ~TLReportPreviewLocation() override;

    TLLocationUi *location_bubble;
    TLReportCaption *label;
    BasicDpiAwareWidget<QCheckBox> *check_box;
    int item_number = 0;
    QString text;
    ReportAttributes attributes;
    QString item_id;
    bool editable = false;
    QString address;
    QString latitude;
    QString longitude;

public slots:
    void onChecked(bool checked);
    void onShowLocation();
    void onSigCancelLocation();
    void onSigLocationInfo(LocationAddressInfo tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ClearLocation();
};
