#pragma once

#include "report_form/tl_report_form_records.h"
#include "report_form/tl_report_preview_location.h"

// The location of a sub-task's report: a stored answer shows at once and is
// kept as its stored text until the user picks again; in a read-only form a
// click on it opens the location window instead of the picker.
class TLTaskmPreviewLocation : public TLReportPreviewLocation
{
    Q_OBJECT

public:
    explicit TLTaskmPreviewLocation(QWidget *parent);
    ~TLTaskmPreviewLocation() override;

    void SetElementInfo(const ReportItemRecord &record);

    int read_only = 0;

public slots:
    void onShowStoredLocation();
};
