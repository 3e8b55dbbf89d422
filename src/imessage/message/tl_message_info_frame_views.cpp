// The workspace's feature views: opening, closing and refreshing them, and
// the requests of the conversation's rows that open them.

#include "tl_message_info_frame.h"

#include "alert_send/tl_alert_confirmation_text.h"
#include "alert_send/tl_message_alert_info_send.h"
#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "checkin/tl_message_checkin_frame.h"
#include "collaboration/tl_collaboration_main_frame.h"
#include "tl_checkin_opened_from_chat.h"
#include "tl_draw_red_dot.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_notice_info_frame.h"
#include "tl_message_tip_roport_fram.h"
#include "tl_online_state.h"
#include "ui_main_tab_item.h"

#include <QStackedWidget>

namespace {

// A free function has no tr of its own; going through TLMessageInfoFrame::tr keeps the text in
// that class's translation context.
QString NetworkUnavailableText()
{
    return TLMessageInfoFrame::tr("Network unavailable, please check your network settings.");
}

} // namespace

// Tells the user itself when offline, so callers simply return on false without a message of their
// own.
bool TLMessageInfoFrame::CheckOnline()
{
    if (IsClientOnline())
        return true;
    ShowModalMessageBox(tr("Notification"), NetworkUnavailableText(), QMessageBox::Ok, this);
    return false;
}

// Taking a widget out of the stack doesn't delete it, hence the second step. The deletion waits
// for the event loop, so a view can be released while one of its own signals is still being
// handled.
void TLMessageInfoFrame::ReleaseFromStack(QWidget *view)
{
    view_stack_->removeWidget(view);
    view->deleteLater();
}

// The tab may be null when the caller has already selected one. A view joins the stack the first
// time it is shown and is merely raised after that.
void TLMessageInfoFrame::ShowView(UI_MainTabItem *tab, QWidget *view)
{
    if (tab)
        SelectTab(tab);
    if (view_stack_->indexOf(view) < 0)
        view_stack_->addWidget(view);
    view_stack_->setCurrentWidget(view);
    // Notices arriving while a feature view is up count as unread.
    if (notice_frame_)
        notice_frame_->onSetIsChatActivation(false);
}

// The counterpart of ShowView: it marks the conversation as active again, so new notices stop
// counting as unread. The badge is cleared even if there is no notice frame yet.
void TLMessageInfoFrame::onShowchat()
{
    SelectTab(chat_tab_);
    if (notice_frame_) {
        view_stack_->setCurrentWidget(notice_frame_);
        notice_frame_->onSetIsChatActivation(true);
        notice_frame_->onSetChatFocus();
    }
    chat_badge_->SetCount(0);
}

void TLMessageInfoFrame::onShowAlertSend()
{
    SelectTab(alert_tab_);
    // The view is made and connected once per lifetime; connecting outside this block would make
    // each alert arrive as many times as the page had been opened.
    if (!alert_send_view_) {
        alert_send_view_ = new TLMessageAlertInfoSend(this);
        connect(alert_send_view_, &TLMessageAlertInfoSend::SigSendAlertType, this,
                &TLMessageInfoFrame::onSendAlertType);
        // The group state goes in before the alert types are filled, the same order as in
        // onUpdataAlertType.
        alert_send_view_->SetGroupState(group_info_);
        alert_send_view_->onUpdataAlertTypeItem();
    }
    ShowView(nullptr, alert_send_view_);
}

void TLMessageInfoFrame::onShowReportProcess()
{
    SelectTab(report_tab_);
    if (!report_view_) {
        report_view_ = new TLMessageTipRoportFram(this);
        // Relays the read mark under the frame's own signal, passing on the group id alone.
        connect(report_view_, &TLMessageTipRoportFram::SigTipIsRead, this,
                [this](quint64 group_id) { emit SigSendInfoRes(group_id); });
        connect(report_view_, &TLMessageTipRoportFram::SigShowReportGroup, this,
                &TLMessageInfoFrame::SigShowReportGroup);
        // The report view gets the group's info here and in onUpDataReportProcess, not on each
        // opening.
        report_view_->SetGroupInfo(group_info_);
        report_view_->InitTipListFrame();
    }
    ShowView(nullptr, report_view_);
}

void TLMessageInfoFrame::onShowCheckIn()
{
    SelectTab(checkin_tab_);
    if (!checkin_view_) {
        checkin_view_ = new TLMessageCheckinFrame(this);
        connect(checkin_view_, &TLMessageCheckinFrame::SigPrivateChat, this, &TLMessageInfoFrame::onPrivateChat);
        connect(checkin_view_, &TLMessageCheckinFrame::SigAddCheckInStart, this, &TLMessageInfoFrame::onAddCheckInStart);
        connect(checkin_view_, &TLMessageCheckinFrame::SigShowComment, this, &TLMessageInfoFrame::onShowComment);
        connect(checkin_view_, &TLMessageCheckinFrame::SigCheckInClosedRes, this,
                &TLMessageInfoFrame::onCheckInClosedRes);
        connect(checkin_view_, &TLMessageCheckinFrame::SigBackChat, this, &TLMessageInfoFrame::onBackchat);
    }
    ShowView(nullptr, checkin_view_);
    // Outside the creation block on purpose of freshness: the check-in view gets the current group
    // info each time it is shown, as no update method here does it.
    checkin_view_->SetGroupInfo(group_info_);
}

// Leaves the tab alone, so callers select task_tab_ first; onDeleteCollaboration later looks at
// that tab to decide whether to return to the chat.
void TLMessageInfoFrame::onShowCollaboration()
{
    if (!collaboration_view_) {
        collaboration_view_ = new TLCollaborationMainFrame(this);
        connect(collaboration_view_, &TLCollaborationMainFrame::SigBackchat, this, &TLMessageInfoFrame::onBackchat);
    }
    ShowView(nullptr, collaboration_view_);
}

void TLMessageInfoFrame::onDeleteAlertSend()
{
    DeleteView(alert_send_view_);
}

void TLMessageInfoFrame::onDeleteReportProcess()
{
    TL_LOG_INFO << "onDeleteReportProcess" << group_info_.group_id;
    DeleteView(report_view_);
}

void TLMessageInfoFrame::onDeleteCheckIn()
{
    // The badge is cleared even when the view was never opened.
    checkin_badge_->SetCount(0);
    DeleteView(checkin_view_);
}

void TLMessageInfoFrame::onDeleteCollaboration()
{
    // The view is deleted first; only a user still on the task tab is then taken back to the chat.
    if (DeleteView(collaboration_view_) && notice_frame_ && task_tab_->IsSelected())
        onShowchat();
}

// Has nothing to do without a view, because onShowAlertSend fills a new one from the current group
// state.
void TLMessageInfoFrame::onUpdataAlertType()
{
    if (!alert_send_view_)
        return;
    alert_send_view_->SetGroupState(group_info_);
    alert_send_view_->onUpdataAlertTypeItem();
}

void TLMessageInfoFrame::onUpDataReportProcess()
{
    TL_LOG_INFO << "onUpDataReportProcess" << group_info_.group_id;
    if (!report_view_)
        return;
    report_view_->SetGroupInfo(group_info_);
    report_view_->UpdateTipListGroupInfo();
}

// Brings the badge and the page in line with the roster state by replaying the start or the end of
// an event.
void TLMessageInfoFrame::onUpdataRoster()
{
    if (HasActiveRoster())
        onRosterEventStartProcess();
    else
        onRosterEventCloseProcess();
}

void TLMessageInfoFrame::onClickedCheckIn()
{
    if (!CheckOnline())
        return;
    // This also guarantees that checkin_view_ exists for the next call.
    onShowCheckIn();
    checkin_view_->ShowCheckInHome(qint64(group_info_.group_id));
    // Records per group where the check-in page was opened from: 0 for the tab, 1 for a bubble in
    // the conversation.
    checkin_opened_from_chat[qint64(group_info_.group_id)] = 0;
}

void TLMessageInfoFrame::onShowRoster()
{
    if (CheckOnline())
        onShowRosterEventType(QString(), true);
}

void TLMessageInfoFrame::onCollaborationLabelClicked()
{
    // A click on the tab already selected is ignored, so the open page isn't reloaded. That test
    // comes first, so such a click doesn't raise the offline message either.
    if (task_tab_->IsSelected() || !CheckOnline())
        return;
    SelectTab(task_tab_);
    onShowCollaboration();
    collaboration_view_->ShowGroupTasks(qint64(group_info_.group_id));
}

void TLMessageInfoFrame::onReportCheckIn(qlonglong group_id, qlonglong checkin_id)
{
    // The user id is 0 because it is read only in the comment case.
    ShowCheckInFromChat(group_id, checkin_id, 0, false);
}

void TLMessageInfoFrame::onCommentCheckIn(qlonglong group_id, qlonglong checkin_id, qlonglong user_id)
{
    ShowCheckInFromChat(group_id, checkin_id, user_id, true);
}

// A check-in bubble of the conversation: the user's own report page, or the
// page to comment on another member's report.
void TLMessageInfoFrame::ShowCheckInFromChat(qlonglong group_id, qlonglong checkin_id, qlonglong user_id,
                                             bool comment)
{
    if (!CheckOnline())
        return;
    // A bubble stays in the conversation after the check-in is switched off, so the switch is
    // tested at the time of the click.
    if (!group_info_.checkin_switch) {
        ShowModalMessageBox(tr("Notification"), tr("Sorry, this Check In has been ended."), QMessageBox::Ok, this);
        return;
    }
    onShowCheckIn();
    bool ownReport = true;
    if (comment) {
        UserBasicInfoStruct user;
        BLLController::GetInstance()->GetUserBasicInfo(&user);
        // A comment bubble about the user's own report opens the report page instead. For a
        // signed-in user 42, a bubble with user_id 42 leads to ShowCheckInReport and one with 43
        // to ShowCheckInComment.
        ownReport = user_id == qint64(user.user_id);
    }
    if (ownReport)
        checkin_view_->ShowCheckInReport(group_id, checkin_id);
    else
        checkin_view_->ShowCheckInComment(group_id, checkin_id);
    // Filed under the workspace's group id, the same key onClickedCheckIn uses, not under the id
    // from the bubble.
    checkin_opened_from_chat[qint64(group_info_.group_id)] = 1;
}

void TLMessageInfoFrame::onReportRosterEvent(QString uuid, QString roster_info)
{
    if (!CheckOnline())
        return;
    // Either condition is enough to open the page; the event counts as ended only when both fail.
    if (HasKind(12) || HasActiveRoster()) {
        onShowRosterEventType(uuid, false);
        return;
    }
    // The text carries markup for the bold type, which is why the rich message box is used below.
    const QString text = AlertConfirmationText::BoldAlertType(roster_info);
    ShowModalRichMessageBox(tr("Notification"), tr("Sorry, the Roster Event [%1] has ended.").arg(text), QMessageBox::Ok,
                            this, 0);
}

// Shared path of the task bubbles: entry is the member function of the collaboration view that
// shows this kind of record, so it must accept the same record type. With the group's switch at 0
// the click is dropped without a message.
template <typename Record, typename Entry>
void TLMessageInfoFrame::ShowTaskEvent(Record tag, Entry entry)
{
    if (group_info_.collaborate_report_switch == 0)
        return;
    TL_LOG_INFO << "task event:" << tag.group_id << tag.taskm_id;
    if (!CheckOnline())
        return;
    SelectTab(task_tab_);
    // Changes the by-value copy, so the view works with this workspace's group whatever id the
    // record carried.
    tag.group_id = qint64(group_info_.group_id);
    // Has to come before the call through entry, since it creates the view that entry is called
    // on.
    onShowCollaboration();
    (collaboration_view_->*entry)(tag);
}

// A further kind of task event needs just a slot like this one and a matching entry in the
// collaboration view.
void TLMessageInfoFrame::onCrewlyStartView(TaskmStartInfoJsonStruct tag)
{
    ShowTaskEvent(tag, &TLCollaborationMainFrame::ShowStartInfo);
}

void TLMessageInfoFrame::onCrewlySubmitView(TaskmTaskStatusSubmitInfoJsonStruct tag)
{
    ShowTaskEvent(tag, &TLCollaborationMainFrame::ShowStatusSubmitInfo);
}

void TLMessageInfoFrame::onCrewlyCloseView(TaskmCloseInfoJsonStruct tag)
{
    ShowTaskEvent(tag, &TLCollaborationMainFrame::ShowCloseInfo);
}

void TLMessageInfoFrame::onCrewlyAssigneeEditView(TaskmTaskAssigneeEditInfoJsonStruct tag)
{
    ShowTaskEvent(tag, &TLCollaborationMainFrame::ShowAssigneeEditInfo);
}

void TLMessageInfoFrame::onCrewlyTaskCompletedView(TaskmPreviousTaskCompletedInfoJsonStruct tag)
{
    ShowTaskEvent(tag, &TLCollaborationMainFrame::ShowPreviousTaskCompletedInfo);
}

// The report slots keep only the id and the type of their record. The type travels on as tip_name,
// waits in report_requests_ and reaches the view as spare_text.
void TLMessageInfoFrame::onReportNewInfo(TipOrBullyReportNewInfoStruct tag)
{
    onShowTipOrBullyInfo(tag.report_id, tag.report_type);
}

void TLMessageInfoFrame::onReportCloseInfo(TipOrBullyReportCloseInfoStruct tag)
{
    onShowTipOrBullyInfo(tag.report_id, tag.report_type);
}

void TLMessageInfoFrame::onReportOpenInfo(TipOrBullyReportOpenInfoStruct tag)
{
    onShowTipOrBullyInfo(tag.report_id, tag.report_type);
}

void TLMessageInfoFrame::onReportCommentInfo(TipOrBullyReportCommentInfoStruct tag)
{
    onShowTipOrBullyInfo(tag.report_id, tag.report_type);
}

void TLMessageInfoFrame::onReportForwardFromInfo(TipOrBullyReportForwardFromInfoStruct tag)
{
    onShowTipOrBullyInfo(tag.report_id, tag.report_type);
}

void TLMessageInfoFrame::onReportForwardToInfo(TipOrBullyReportForwardToInfoStruct tag)
{
    onShowTipOrBullyInfo(tag.report_id, tag.report_type);
}

void TLMessageInfoFrame::onReportEscalationFromInfo(TipOrBullyReportEscalationFromInfoStruct tag)
{
    onShowTipOrBullyInfo(tag.report_id, tag.report_type);
}

// Asks for the details first and opens the page only once the request is out;
// onCallbackReportDetailsRes then fills the page or closes it again.
void TLMessageInfoFrame::onShowTipOrBullyInfo(qlonglong report_id, QString tip_name)
{
    if (!CheckOnline())
        return;
    BllReportDetailsReqStructIn request;
    request.group_id = qint64(group_info_.group_id);
    request.report_id = report_id;
    quint64 seq = 0;
    BLLController::GetInstance()->BllReportDetailsReq(request, &seq);
    // No sequence number means no answer will come, so this stops before the page is opened and
    // left waiting.
    if (seq == 0) {
        ShowModalMessageBox(tr("Notification"), NetworkUnavailableText(), QMessageBox::Ok, this);
        return;
    }
    onShowReportProcess();
    report_view_->onShowTipListFrame();
    // Stored by sequence number, so several reports can be pending at once, each with its own
    // name.
    report_requests_.insert(qint64(seq), tip_name);
    // The sending box stands in for the hidden page content until the answer arrives, and the
    // callback reverses both steps.
    report_view_->onShowUIMessageSendingBox();
    report_view_->onSetReportUiVisibel(false);
}

void TLMessageInfoFrame::onCallbackReportDetailsRes(BllCallbackReportDetailsResStructOut tag)
{
    // Every open workspace hears every result; only its own requests count.
    auto request = report_requests_.find(tag.res_seq_id);
    if (request == report_requests_.end())
        return;
    // Copied out before the erase, which invalidates the iterator. Erasing also means a repeated
    // answer finds nothing and is ignored.
    const QString tipName = request.value();
    report_requests_.erase(request);
    // The view may have been deleted while the answer was on its way.
    if (report_view_) {
        report_view_->onCloseUIMessageSendingBox();
        report_view_->onSetReportUiVisibel(true);
    }
    // A successful answer can still say the report is gone: result 1 with state 4 closes the page,
    // so this test must precede the plain result 1. Result 0 means no permission.
    if (tag.result == 1 && tag.report_state == 4) {
        onDeleteReportProcess();
        onShowchat();
        ShowModalMessageBox(tr("Notification"), tr("This report no longer exists."), QMessageBox::Ok, this);
    } else if (tag.result == 1) {
        if (report_view_) {
            // The name is not taken from the answer but put into it from the stored request.
            BllCallbackReportDetailsResStructOut details = tag;
            details.spare_text = tipName;
            report_view_->ShowReportDetails(details);
        }
    } else if (tag.result == 0) {
        onDeleteReportProcess();
        onShowchat();
        ShowModalMessageBox(tr("Notification"), tr("You have no permission to view details now."), QMessageBox::Ok,
                            this);
    } else {
        // Any other result closes the page and returns to the chat without a message.
        onDeleteReportProcess();
        onShowchat();
    }
}

// Hands the new check-in to the conversation without leaving the check-in page.
void TLMessageInfoFrame::onAddCheckInStart(CallbackCheckInSendResStructOut tag)
{
    TL_LOG_INFO << "onAddCheckInStart:" << tag.group_id;
    if (!notice_frame_)
        return;
    notice_frame_->onAddCheckInStart(tag);
    TL_LOG_INFO << "onAddCheckInStart: exit";
}

// Like the start, the end of a check-in is passed on while the page stays in front.
void TLMessageInfoFrame::onCheckInClosedRes(CallbackCheckInClosedResStructOut tag)
{
    TL_LOG_INFO << "onCheckInClosedRes:" << tag.group_id;
    if (!notice_frame_)
        return;
    notice_frame_->onCheckInClosedRes(tag);
    TL_LOG_INFO << "onCheckInClosedRes: exit";
}

void TLMessageInfoFrame::onShowComment(CallbackCheckInReportResStructOut tag)
{
    TL_LOG_INFO << "onShowComment:" << tag.group_id;
    if (!notice_frame_)
        return;
    // The check-in view marks a report it was opened for from the conversation.
    if (tag.trigger_origin == 1)
        onShowchat();
    // The report reaches the conversation in both cases; trigger_origin decides only whether the
    // user is taken there too.
    notice_frame_->onCheckInReportRes(tag);
    TL_LOG_INFO << "onShowComment: exit";
}

// Shared by the check-in and collaboration views. An empty text goes back to the chat silently;
// otherwise the chat is raised first, so the box appears over it.
void TLMessageInfoFrame::onBackchat(QString text)
{
    onShowchat();
    // The views send markup: a name in bold, itself escaped.
    if (!text.isEmpty())
        ShowModalRichMessageBox(tr("Notification"), text, QMessageBox::Ok, this, 0);
}
