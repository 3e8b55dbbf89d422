#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class BasicButton;
class TLLabel;
class TLMessageCheckinMyReportFrame;

// A page answering a check-in: the report view under a "Check In Details"
// bar with Back and Submit. Submit follows the view's choice.
class TLCheckinReportPage : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCheckinReportPage(QWidget *parent = nullptr);
    ~TLCheckinReportPage() override;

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
    BasicButton *back_button_ = nullptr;
    TLLabel *back_link_ = nullptr;
    BasicButton *submit_button_;
    TLMessageCheckinMyReportFrame *report_view_;
};
