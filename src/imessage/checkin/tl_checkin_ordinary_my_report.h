#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class BasicButton;
class TLLabel;
class TLMessageCheckinMyReportFrame;

// An ordinary member's answer page for one check-in: the report view under a
// bar with Back and Submit.
class TLCheckinOrdinaryMyReport : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCheckinOrdinaryMyReport(QWidget *parent = nullptr);
    ~TLCheckinOrdinaryMyReport() override;

    void SetCheckinInfo(qint64 group_id, qint64 check_in_id);
    // Submit is offered only while the check-in runs (status 1).
    void SetSubmitVisible(int check_in_status);

    TLMessageCheckinMyReportFrame *ReportView() const { return report_view_; }
    BasicButton *SubmitButton() const { return submit_button_; }
    TLLabel *BackLink() const { return back_link_; }

signals:
    void SigBackOngoingList();
    void SigShowComment(CallbackCheckInReportResStructOut tag);

public slots:
    void onBackOngoingList();
    void onSubmitStatus(bool enabled);
    void onSubmitReportCheckin();
    void onShowComment(CallbackCheckInReportResStructOut tag);

private:
    qint64 group_id_ = 0;
    qint64 check_in_id_ = 0;
    BasicButton *back_button_ = nullptr;
    TLLabel *back_link_ = nullptr;
    BasicButton *submit_button_;
    TLMessageCheckinMyReportFrame *report_view_;
};
