#include "tl_message_checkin_frame.h"

#include "message/tl_checkin_opened_from_chat.h"
#include "tl_checkin_ordinary_frame.h"
#include "tl_checkin_ordinary_my_report.h"
#include "tl_data_loading.h"
#include "tl_log_line.h"
#include "tl_message_show_frame.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TLMessageCheckinFrame::TLMessageCheckinFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , pages_(new QStackedWidget(this))
    , loading_panel_(new TLDataLoading(0, 0, 30, 30, this, true))
{
    loading_panel_->hide();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pages_, 1);
    column->addWidget(loading_panel_, 1);
    connect(loading_panel_, &TLDataLoading::SigRetryLoading, this, &TLMessageCheckinFrame::onRetryLoading);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackCheckInStatusRes, this,
            &TLMessageCheckinFrame::onCallbackCheckInStatusRes, Qt::QueuedConnection);
}

TLMessageCheckinFrame::~TLMessageCheckinFrame() = default;

void TLMessageCheckinFrame::ClearPages()
{
    while (QWidget *page = pages_->widget(0)) {
        pages_->removeWidget(page);
        page->deleteLater();
    }
    overview_ = nullptr;
    ordinary_frame_ = nullptr;
    ordinary_my_report_ = nullptr;
}

void TLMessageCheckinFrame::ShowPage(QWidget *page)
{
    if (pages_->indexOf(page) < 0)
        pages_->addWidget(page);
    pages_->setCurrentWidget(page);
}

TLMessageShowFrame *TLMessageCheckinFrame::EnsureOverview()
{
    if (!overview_)
        overview_ = new TLMessageShowFrame(pages_);
    ShowPage(overview_);
    return overview_;
}

TLCheckinOrdinaryFrame *TLMessageCheckinFrame::EnsureOrdinaryFrame()
{
    if (!ordinary_frame_) {
        ordinary_frame_ = new TLCheckinOrdinaryFrame(pages_);
        connect(ordinary_frame_, &TLCheckinOrdinaryFrame::SigItemClicked, this,
                &TLMessageCheckinFrame::onOrdinaryFrameClicked);
    }
    ShowPage(ordinary_frame_);
    return ordinary_frame_;
}

TLCheckinOrdinaryMyReport *TLMessageCheckinFrame::EnsureOrdinaryMyReport()
{
    if (!ordinary_my_report_) {
        ordinary_my_report_ = new TLCheckinOrdinaryMyReport(pages_);
        connect(ordinary_my_report_, &TLCheckinOrdinaryMyReport::SigBackOngoingList, this,
                &TLMessageCheckinFrame::onOrdinaryMyReportBackList);
        connect(ordinary_my_report_, &TLCheckinOrdinaryMyReport::SigShowComment, this,
                &TLMessageCheckinFrame::onOrdinaryShowComment);
    }
    ShowPage(ordinary_my_report_);
    return ordinary_my_report_;
}

void TLMessageCheckinFrame::DiscardOrdinaryMyReport()
{
    if (!ordinary_my_report_)
        return;
    pages_->removeWidget(ordinary_my_report_);
    ordinary_my_report_->deleteLater();
    ordinary_my_report_ = nullptr;
}

void TLMessageCheckinFrame::ShowCheckInHome(qint64 group_id)
{
    group_id_ = group_id;
    ClearPages();
    SetDataLoadingVisibel(false);
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(group_id), &group_info_);
    if (group_info_.role_type != 0)
        EnsureOverview()->SetGroupAndTab(group_id, 0);
    else
        EnsureOrdinaryFrame()->SetGroupId(group_id);
}

void TLMessageCheckinFrame::ShowCheckInComment(qint64 group_id, qint64 check_in_id)
{
    RequestStatus(group_id, check_in_id);
}

void TLMessageCheckinFrame::ShowCheckInReport(qint64 group_id, qint64 check_in_id)
{
    RequestStatus(group_id, check_in_id);
}

void TLMessageCheckinFrame::RequestStatus(qint64 group_id, qint64 check_in_id)
{
    // A second bubble action waits for the answer to the first.
    if (!pending_status_.isEmpty())
        return;
    ClearPages();
    group_id_ = group_id;
    status_group_id_ = group_id;
    status_check_in_id_ = check_in_id;
    SendStatusRequest();
}

void TLMessageCheckinFrame::SendStatusRequest()
{
    SetDataLoadingVisibel(true);
    BllCheckInDetailReqStructIn in;
    in.group_id = status_group_id_;
    in.check_in_id = status_check_in_id_;
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInStatusReq(in, &seq);
    TL_LOG_INFO << "status request" << seq;
    if (seq == 0) {
        SetDataLoadFail(true);
        return;
    }
    pending_status_.append(seq);
}

void TLMessageCheckinFrame::onRetryLoading()
{
    SendStatusRequest();
}

void TLMessageCheckinFrame::onCallbackCheckInStatusRes(CallbackCheckInStatusResStructOut tag)
{
    if (!pending_status_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_status_.removeAll(static_cast<quint64>(tag.res_seq_id));
    if (tag.result != 1) {
        SetDataLoadFail(true);
        return;
    }
    SetDataLoadingVisibel(false);
    MessageGroupStateInfoStruct group;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(tag.group_id), &group);
    if (group.role_type != 0) {
        // Until the running check-in view exists a manager lands on the
        // overview's tab of the check-in's state.
        EnsureOverview()->SetGroupAndTab(status_group_id_, tag.check_in_status == 0 ? 1 : 0);
        return;
    }
    if (tag.check_in_status == 0) {
        emit SigBackChat(tr("Sorry, this Check In has been ended."));
        return;
    }
    TLCheckinOrdinaryMyReport *page = EnsureOrdinaryMyReport();
    page->SetSubmitVisible(tag.check_in_status);
    page->SetCheckinInfo(tag.group_id, tag.check_in_id);
}

void TLMessageCheckinFrame::onOrdinaryFrameClicked(CheckInMemberInfoStruct info)
{
    TLCheckinOrdinaryMyReport *page = EnsureOrdinaryMyReport();
    page->SetSubmitVisible(1);
    page->SetCheckinInfo(group_id_, info.check_in_id);
}

void TLMessageCheckinFrame::onOrdinaryMyReportBackList()
{
    DiscardOrdinaryMyReport();
    EnsureOrdinaryFrame()->SetGroupId(group_id_);
}

void TLMessageCheckinFrame::onOrdinaryShowComment(CallbackCheckInReportResStructOut tag)
{
    if (checkin_opened_from_chat.value(group_id_) == 1) {
        CallbackCheckInReportResStructOut copy = tag;
        copy.trigger_origin = 1;
        emit SigShowComment(copy);
        return;
    }
    DiscardOrdinaryMyReport();
    EnsureOrdinaryFrame()->SetGroupId(group_id_);
    emit SigShowComment(tag);
}

void TLMessageCheckinFrame::SetDataLoadingVisibel(bool visibel)
{
    if (!visibel) {
        SetDataLoadFail(false);
        return;
    }
    pages_->hide();
    loading_panel_->show();
    loading_panel_->ShowLoadFailed(false);
    loading_panel_->SetSpinnerPlaying(true);
}

void TLMessageCheckinFrame::SetDataLoadFail(bool visibel)
{
    loading_panel_->SetSpinnerPlaying(false);
    if (!visibel) {
        loading_panel_->ShowLoadFailed(false);
        loading_panel_->hide();
        pages_->show();
        return;
    }
    pages_->hide();
    loading_panel_->show();
    loading_panel_->ShowLoadFailed(true);
}
