#pragma once

#include "tl_checkin_report_page.h"

// An ordinary member's answer page for one check-in.
class TLCheckinOrdinaryMyReport : public TLCheckinReportPage
{
    Q_OBJECT

public:
    explicit TLCheckinOrdinaryMyReport(QWidget *parent = nullptr);
    ~TLCheckinOrdinaryMyReport() override;

    void SetCheckinInfo(qint64 group_id, qint64 check_in_id);
    // Submit is offered only while the check-in runs (status 1).
    void SetSubmitVisible(int check_in_status);

private:
    qint64 group_id_ = 0;
    qint64 check_in_id_ = 0;
};
