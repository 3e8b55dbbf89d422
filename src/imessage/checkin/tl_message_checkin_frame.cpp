/*
 * Runs the check-in screens of one group as a stack of pages with one page in front. The
 * Ensure...() functions build a page on first use, connect its signals to slots here and show it;
 * Discard() and ClearPages() drop pages, and a null page pointer means "not built".
 * ShowCheckInHome() picks the first page by the user's role, while ShowCheckInComment() and
 * ShowCheckInReport() first ask for the check-in's status and pick the page when the answer comes.
 * The slots then either switch pages or pass the event on as a signal of this class. All of them
 * rely on group_id_ and group_info_ being set before a page is built or filled.
 */
#include "tl_message_checkin_frame.h"

#include "message/tl_checkin_opened_from_chat.h"
#include "report_form/tl_message_report_preview.h"
#include "message/tl_message_tip_create_type_report.h"
#include "tl_checkin_ordinary_frame.h"
#include "tl_checkin_ordinary_my_report.h"
#include "tl_data_loading.h"
#include "tl_log_line.h"
#include "tl_message_checkin_create_or_edit_template.h"
#include "tl_message_checkin_list_frame.h"
#include "tl_message_checkin_option_details_frame.h"
#include "tl_message_checkin_template_list.h"
#include "tl_message_help_repot.h"
#include "tl_message_show_frame.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TLMessageCheckinFrame::TLMessageCheckinFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , pages_(new QStackedWidget(this))
    , loading_panel_(new TLDataLoading(0, 0, 30, 30, this, true))
{
    // The page stack and the loading panel share the column with equal stretch, so only one of
    // them may be visible or each would get half the height. SetDataLoadingVisibel() and
    // SetDataLoadFail() keep to this later on.
    loading_panel_->hide();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pages_, 1);
    column->addWidget(loading_panel_, 1);
    connect(loading_panel_, &TLDataLoading::SigRetryLoading, this, &TLMessageCheckinFrame::onRetryLoading);
    // The queued connection makes the slot run from the event loop. Even if the answer were
    // emitted during the request call, SendStatusRequest() would have stored the sequence number
    // in pending_status_ by the time the slot looks for it.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackCheckInStatusRes, this,
            &TLMessageCheckinFrame::onCallbackCheckInStatusRes, Qt::QueuedConnection);
    connect(BLLController::GetInstance(), &BLLController::SigTriggerReportReq, this,
            &TLMessageCheckinFrame::onTriggerReportReq);
}

TLMessageCheckinFrame::~TLMessageCheckinFrame() = default;

// Empties the stack and forgets every page. Each removal moves the next page to index 0, and
// widget(0) returns null once none is left. The pointers have to be reset along with it, because
// the Ensure...() functions take a non-null pointer for a live page; a new kind of page needs its
// pointer added here.
void TLMessageCheckinFrame::ClearPages()
{
    while (QWidget *page = pages_->widget(0)) {
        pages_->removeWidget(page);
        // removeWidget() does not delete the page, and it stays a child of the stack. Deletion is
        // deferred because the page may still be running code further up the call stack.
        page->deleteLater();
    }
    overview_ = nullptr;
    ordinary_frame_ = nullptr;
    ordinary_my_report_ = nullptr;
    list_frame_ = nullptr;
    template_list_ = nullptr;
    editor_ = nullptr;
    option_details_ = nullptr;
    help_report_ = nullptr;
    create_report_ = nullptr;
}

// Drops a single page. The pointer is taken by reference so that the member itself becomes null
// and the next Ensure...() call builds a fresh page. A null pointer is accepted, so callers
// needn't check whether the page was ever opened. The slots call this while handling a signal from
// the very page being dropped, which is why it uses deleteLater() and not delete.
template <typename Page>
void TLMessageCheckinFrame::Discard(Page *&page)
{
    if (!page)
        return;
    pages_->removeWidget(page);
    page->deleteLater();
    page = nullptr;
}

// Brings a page to the front, adding it to the stack the first time; indexOf() gives -1 for a page
// not yet in it. The other pages stay in the stack with their state, so going back to one needs no
// rebuild.
void TLMessageCheckinFrame::ShowPage(QWidget *page)
{
    if (pages_->indexOf(page) < 0)
        pages_->addWidget(page);
    pages_->setCurrentWidget(page);
}

// Builds the overview on first use and shows it. The connections sit inside the null check, as in
// the other Ensure...() functions: connecting again on each reuse would make one click run its
// slot several times. Showing the page doesn't load it; callers that want fresh data add
// SetGroupAndTab().
TLMessageShowFrame *TLMessageCheckinFrame::EnsureOverview()
{
    if (!overview_) {
        overview_ = new TLMessageShowFrame(pages_);
        connect(overview_, &TLMessageShowFrame::SigOngoingItemClicked, this, &TLMessageCheckinFrame::onShowOngoingCheckIn);
        connect(overview_, &TLMessageShowFrame::SigCompletedClicked, this, &TLMessageCheckinFrame::onShowCompletedCheckin);
        connect(overview_, &TLMessageShowFrame::SigNewCheckInStart, this, &TLMessageCheckinFrame::onNewCheckInStart);
    }
    ShowPage(overview_);
    return overview_;
}

TLMessageCheckinListFrame *TLMessageCheckinFrame::EnsureListFrame()
{
    if (!list_frame_) {
        list_frame_ = new TLMessageCheckinListFrame(pages_);
        connect(list_frame_, &TLMessageCheckinListFrame::SigViewOptionReported, this,
                &TLMessageCheckinFrame::onViewOptionReported);
        connect(list_frame_, &TLMessageCheckinListFrame::SigPrivateChat, this, &TLMessageCheckinFrame::onPrivateChat);
        connect(list_frame_, &TLMessageCheckinListFrame::SigHelpReport, this, &TLMessageCheckinFrame::onHelpReport);
        connect(list_frame_, &TLMessageCheckinListFrame::SigMutliHelpReport, this,
                &TLMessageCheckinFrame::onMutliHelpReport);
        connect(list_frame_, &TLMessageCheckinListFrame::SigShowComment, this, &TLMessageCheckinFrame::onShowComment);
        connect(list_frame_, &TLMessageCheckinListFrame::SigCheckInClosedRes, this,
                &TLMessageCheckinFrame::onCheckInClosedRes);
        connect(list_frame_, &TLMessageCheckinListFrame::SigBackList, this, &TLMessageCheckinFrame::onBackList);
        connect(list_frame_, &TLMessageCheckinListFrame::SigRestartCheckin, this, &TLMessageCheckinFrame::onRestartCheckin);
    }
    // Done on every call, not just on creation, so that a reused page also gets the current
    // group_info_. The template list, the editor and the option details follow the same rule.
    list_frame_->SetGroupInfo(group_info_);
    ShowPage(list_frame_);
    return list_frame_;
}

TLMessageCheckinTemplateList *TLMessageCheckinFrame::EnsureTemplateList()
{
    if (!template_list_) {
        template_list_ = new TLMessageCheckinTemplateList(pages_);
        connect(template_list_, &TLMessageCheckinTemplateList::SigBackList, this,
                &TLMessageCheckinFrame::onTemplateBackList);
        connect(template_list_, &TLMessageCheckinTemplateList::SigCreateTemplate, this,
                &TLMessageCheckinFrame::onCreateTemplate);
        connect(template_list_, &TLMessageCheckinTemplateList::SigEditTemplate, this,
                &TLMessageCheckinFrame::onEditTemplate);
        connect(template_list_, &TLMessageCheckinTemplateList::SigViewTemplate, this,
                &TLMessageCheckinFrame::onViewTemplate);
    }
    template_list_->SetGroupInfo(group_info_);
    ShowPage(template_list_);
    // The list is requested each time the page is shown, so a template added or changed in the
    // editor appears on return. The group has to be set before this.
    template_list_->GetCheckinListReq();
    return template_list_;
}

// Returns the editor without a mode. The caller must still set the kind and the mode, and load the
// template if there is one.
TLMessageCheckinCreateOrEditTemplate *TLMessageCheckinFrame::EnsureEditor()
{
    if (!editor_) {
        editor_ = new TLMessageCheckinCreateOrEditTemplate(pages_);
        connect(editor_, &TLMessageCheckinCreateOrEditTemplate::SigBackToTemplateList, this,
                &TLMessageCheckinFrame::onBackToTemplateList);
        connect(editor_, &TLMessageCheckinCreateOrEditTemplate::SigAddToTemplate, this,
                &TLMessageCheckinFrame::onAddToTemplate);
        connect(editor_, &TLMessageCheckinCreateOrEditTemplate::SigAddCheckInStart, this,
                &TLMessageCheckinFrame::onAddCheckInStart);
    }
    editor_->SetGroupInfo(group_info_);
    ShowPage(editor_);
    return editor_;
}

TLMessageCheckinOptionDetailsFrame *TLMessageCheckinFrame::EnsureOptionDetails()
{
    if (!option_details_) {
        option_details_ = new TLMessageCheckinOptionDetailsFrame(pages_);
        // The user's own id is looked up once, when the page is built; the group info below is
        // renewed on each call.
        UserBasicInfoStruct user;
        BLLController::GetInstance()->GetUserBasicInfo(&user);
        option_details_->SetUserId(user.user_id);
        connect(option_details_, &TLMessageCheckinOptionDetailsFrame::SigPrivateChat, this,
                &TLMessageCheckinFrame::onPrivateChat);
        connect(option_details_, &TLMessageCheckinOptionDetailsFrame::SigHelpReport, this,
                &TLMessageCheckinFrame::onHelpReport);
        connect(option_details_, &TLMessageCheckinOptionDetailsFrame::SigBackToReportList, this,
                &TLMessageCheckinFrame::onBackToReportList);
    }
    option_details_->SetGroupInfo(group_info_);
    ShowPage(option_details_);
    return option_details_;
}

// Takes no group info here, unlike the list and the option details: the group id goes in with each
// ReportForMember() or ReportForMembers() call. The caller also has to set the origin, which
// decides the page to return to.
TLMessageHelpRepot *TLMessageCheckinFrame::EnsureHelpReport()
{
    if (!help_report_) {
        help_report_ = new TLMessageHelpRepot(pages_);
        connect(help_report_, &TLMessageHelpRepot::SigBackOngoingList, this, &TLMessageCheckinFrame::onHelpBackOngoingList);
        connect(help_report_, &TLMessageHelpRepot::SigShowComment, this, &TLMessageCheckinFrame::onHelpShowComment);
    }
    ShowPage(help_report_);
    return help_report_;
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


// Opens the start page for a group, dropping whatever was open for the previous one. Users with a
// non-zero role_type get the overview on tab 0; those with role_type 0 get the ordinary frame.
void TLMessageCheckinFrame::ShowCheckInHome(qint64 group_id)
{
    group_id_ = group_id;
    ClearPages();
    SetDataLoadingVisibel(false);
    // Fills group_info_ before the role is tested and before any page built later copies it.
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(group_id), &group_info_);
    if (group_info_.role_type != 0)
        EnsureOverview()->SetGroupAndTab(group_id, 0);
    else
        EnsureOrdinaryFrame()->SetGroupId(group_id);
}

// Opens one check-in from the conversation, with tab 1 as the target. The tab is changed only
// while no status request is waiting; otherwise RequestStatus() ignores the call, and the earlier
// request would open on the wrong tab.
void TLMessageCheckinFrame::ShowCheckInComment(qint64 group_id, qint64 check_in_id)
{
    if (pending_status_.isEmpty())
        status_tab_ = 1;
    RequestStatus(group_id, check_in_id);
}

// Works like ShowCheckInComment() but aims at tab 3. The tab counts only for a non-zero role and a
// check-in that has not ended: with status 1 the list opens on tab 3, with status 0 it opens on
// tab 1.
void TLMessageCheckinFrame::ShowCheckInReport(qint64 group_id, qint64 check_in_id)
{
    if (pending_status_.isEmpty())
        status_tab_ = 3;
    RequestStatus(group_id, check_in_id);
}

// Hands the current group_info_ to the pages that show members and has them redraw. Pages not
// built yet are skipped, since their Ensure...() function passes group_info_ on when it creates
// them.
void TLMessageCheckinFrame::RefreshGroupInfo()
{
    if (list_frame_) {
        list_frame_->SetGroupInfo(group_info_);
        list_frame_->RefreshCheckin();
    }
    if (option_details_) {
        option_details_->SetGroupInfo(group_info_);
        option_details_->RefreshMemberRows();
    }
}

void TLMessageCheckinFrame::RequestStatus(qint64 group_id, qint64 check_in_id)
{
    // A second bubble action waits for the answer to the first.
    if (!pending_status_.isEmpty())
        return;
    ClearPages();
    group_id_ = group_id;
    // The target is kept in its own fields so that onRetryLoading() can send the same request
    // again without arguments.
    status_group_id_ = group_id;
    status_check_in_id_ = check_in_id;
    SendStatusRequest();
}

// Sends the stored status request and shows the loading panel until the answer comes. Also used
// for the retry, so it must not touch the pages or the chosen tab.
void TLMessageCheckinFrame::SendStatusRequest()
{
    SetDataLoadingVisibel(true);
    BllCheckInDetailReqStructIn in;
    in.group_id = status_group_id_;
    in.check_in_id = status_check_in_id_;
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInStatusReq(in, &seq);
    TL_LOG_INFO << "status request" << seq;
    // A sequence number of 0 is handled as "not sent". It isn't stored, so the failure view with
    // its retry shows at once and pending_status_ stays empty for the next attempt.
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

// Picks the page once the status is known. The controller is a shared instance, so an answer whose
// sequence number was not stored here is ignored. The number is removed before the result is
// tested, because a failed request would otherwise block RequestStatus() from then on.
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
        // Must come before ShowRunningCheckin(), because EnsureListFrame() passes group_info_ to
        // the list page.
        group_info_ = group;
        CheckInMemberInfoStruct info;
        info.group_id = group_id_;
        info.check_in_id = tag.check_in_id;
        // Status 0 means the check-in has ended: the list opens in mode 1, completed, on tab 1.
        // Any other status opens mode 0 on the tab chosen by the entry function.
        if (tag.check_in_status == 0)
            ShowRunningCheckin(info, 1, true, 1);
        else
            ShowRunningCheckin(info, 0, false, status_tab_);
        return;
    }
    // Ordinary members get no page for an ended check-in; they are sent back to the conversation
    // with a notice.
    if (tag.check_in_status == 0) {
        emit SigBackChat(tr("Sorry, this Check In has been ended."));
        return;
    }
    TLCheckinOrdinaryMyReport *page = EnsureOrdinaryMyReport();
    page->SetSubmitVisible(tag.check_in_status);
    page->SetCheckinInfo(tag.group_id, tag.check_in_id);
}

// Shows the list page for one check-in, ended ones included. A list_mode of 1 goes with completed
// = true, and 0 with false. The mode is set before SetCheckinInfo(), and info.group_id is always
// replaced by the group this frame is showing, so callers need not fill it in.
void TLMessageCheckinFrame::ShowRunningCheckin(CheckInMemberInfoStruct info, int list_mode, bool completed, int tab)
{
    TLMessageCheckinListFrame *view = EnsureListFrame();
    view->SetListMode(list_mode);
    info.group_id = group_id_;
    view->SetCheckinInfo(info, completed, tab);
}

// Shows the overview as it was left, without reloading it. The template list stays in the stack
// for later use.
void TLMessageCheckinFrame::onTemplateBackList()
{
    EnsureOverview();
}

void TLMessageCheckinFrame::onShowOngoingCheckIn(CheckInMemberInfoStruct info)
{
    ShowRunningCheckin(info, 0, false, 1);
}

void TLMessageCheckinFrame::onShowCompletedCheckin(CheckInMemberInfoStruct info)
{
    ShowRunningCheckin(info, 1, true, 1);
}

// EnsureTemplateList() has already requested the list when the tab is set to 0, so a reused page
// doesn't reopen on the tab last viewed.
void TLMessageCheckinFrame::onNewCheckInStart()
{
    EnsureTemplateList()->SetCurrentTab(0);
}

void TLMessageCheckinFrame::onCreateTemplate()
{
    TLMessageCheckinCreateOrEditTemplate *editor = EnsureEditor();
    editor->SetCheckinType(0);
    editor->SetInfoType(1);
    editor->SetCheckinType(0);
}

// The kind and the mode are set before the detail request, so the page knows how to present the
// template when the answer arrives.
void TLMessageCheckinFrame::onEditTemplate(qlonglong template_id, qlonglong creator_id)
{
    TLMessageCheckinCreateOrEditTemplate *editor = EnsureEditor();
    editor->SetCheckinType(0);
    editor->SetInfoType(2);
    editor->GetCheckInTplDetail(template_id, creator_id);
}

// Mode 3 starts a check-in from the template. Here the kind comes from the list entry, so a safety
// check-in (1) is shown read-only; the creator is passed as 0.
void TLMessageCheckinFrame::onViewTemplate(qlonglong template_id, int kind)
{
    TLMessageCheckinCreateOrEditTemplate *editor = EnsureEditor();
    editor->SetCheckinType(kind);
    editor->SetInfoType(3);
    editor->GetCheckInTplDetail(template_id, 0);
}

// The list is brought to the front first, so removing the editor doesn't make the stack show some
// other page in between.
void TLMessageCheckinFrame::onBackToTemplateList()
{
    EnsureTemplateList();
    Discard(editor_);
}

void TLMessageCheckinFrame::onAddToTemplate(CheckInTplstruct tag)
{
    Q_UNUSED(tag);
    Discard(editor_);
    EnsureTemplateList();
}

// After a check-in has been started the editor is dropped and the overview is reloaded on tab 0.
// The signal is emitted last, when this frame is already in its final state.
void TLMessageCheckinFrame::onAddCheckInStart(CallbackCheckInSendResStructOut tag)
{
    Discard(editor_);
    EnsureOverview()->SetGroupAndTab(group_id_, 0);
    emit SigAddCheckInStart(tag);
}

// Leaves the list page. Modes 0 and 1 reload the overview on the tab of that number, for example 1
// after viewing a completed check-in; any other value shows the overview unchanged.
void TLMessageCheckinFrame::onBackList(int mode)
{
    Discard(list_frame_);
    TLMessageShowFrame *overview = EnsureOverview();
    if (mode == 0 || mode == 1)
        overview->SetGroupAndTab(group_id_, mode);
}

void TLMessageCheckinFrame::onRestartCheckin()
{
    Discard(list_frame_);
    EnsureOverview()->SetGroupAndTab(group_id_, 0);
}

// A closed check-in no longer belongs in the open list, so the page is dropped and the overview
// reloaded before the result is passed on.
void TLMessageCheckinFrame::onCheckInClosedRes(CallbackCheckInClosedResStructOut tag)
{
    Discard(list_frame_);
    EnsureOverview()->SetGroupAndTab(group_id_, 0);
    emit SigCheckInClosedRes(tag);
}

void TLMessageCheckinFrame::onViewOptionReported(ViewOptionReportedStruct tag)
{
    TLMessageCheckinOptionDetailsFrame *page = EnsureOptionDetails();
    // list_mode serves as the ended flag: it is 1 for completed check-ins and 0 for running ones,
    // as set through ShowRunningCheckin().
    page->SetCheckinEnded(tag.list_mode);
    page->SetOptionRequest(group_id_, tag.check_in_id, tag.check_in_option_id, 0, 50);
    page->SetOptionTitle(tag.check_in_option);
}

// The list page was only covered, not dropped, so it comes back with its state intact.
void TLMessageCheckinFrame::onBackToReportList()
{
    Discard(option_details_);
    if (list_frame_)
        ShowPage(list_frame_);
}

void TLMessageCheckinFrame::onPrivateChat(qlonglong user_id, QString name)
{
    emit SigPrivateChat(user_id, name);
}

// Opens the form for reporting on behalf of one member. The origin records which page asked: 0
// returns to the option details, any other value to the list.
void TLMessageCheckinFrame::onHelpReport(int origin, qlonglong check_in_id, qlonglong member_id, QString member_name,
                                         int member_type)
{
    TLMessageHelpRepot *page = EnsureHelpReport();
    page->SetOrigin(origin);
    page->ReportForMember(group_id_, check_in_id, member_id, member_name, member_type);
}

void TLMessageCheckinFrame::onMutliHelpReport(UnreportedMutliInfoStruct tag)
{
    TLMessageHelpRepot *page = EnsureHelpReport();
    // Reporting for several members is started only from the list page, hence the fixed non-zero
    // origin.
    page->SetOrigin(1);
    page->ReportForMembers(group_id_, tag.check_in_id, tag);
}

void TLMessageCheckinFrame::onHelpBackOngoingList()
{
    // The origin has to be read before Discard(), which sets help_report_ to null. The same order
    // is kept in onHelpShowComment().
    const int origin = help_report_ ? help_report_->GetOrigin() : 0;
    Discard(help_report_);
    if (origin != 0 && list_frame_)
        ShowPage(list_frame_);
    else if (origin == 0 && option_details_)
        ShowPage(option_details_);
}

// Runs after a report was made for others. It returns to the page of origin like
// onHelpBackOngoingList(), but also reloads that page, since the reported members have changed,
// and then passes the result on.
void TLMessageCheckinFrame::onHelpShowComment(CallbackCheckInReportResStructOut tag)
{
    const int origin = help_report_ ? help_report_->GetOrigin() : 0;
    Discard(help_report_);
    if (origin != 0 && list_frame_) {
        ShowPage(list_frame_);
        list_frame_->ReloadUnreportedList();
    } else if (origin == 0 && option_details_) {
        ShowPage(option_details_);
        option_details_->ReloadMemberList();
    }
    emit SigShowComment(tag);
}

void TLMessageCheckinFrame::onShowComment(CallbackCheckInReportResStructOut tag)
{
    emit SigShowComment(tag);
}

void TLMessageCheckinFrame::onOrdinaryFrameClicked(CheckInMemberInfoStruct info)
{
    TLCheckinOrdinaryMyReport *page = EnsureOrdinaryMyReport();
    // Matches a running check-in: onCallbackCheckInStatusRes() passes the non-zero status to the
    // same setter.
    page->SetSubmitVisible(1);
    page->SetCheckinInfo(group_id_, info.check_in_id);
}

// The report page is dropped, not kept, and SetGroupId() is called again so that the list reflects
// what was just reported.
void TLMessageCheckinFrame::onOrdinaryMyReportBackList()
{
    Discard(ordinary_my_report_);
    EnsureOrdinaryFrame()->SetGroupId(group_id_);
}

// Handles a member's own report. If the check-in was opened from the conversation (value 1 for
// this group), the page stays and the signal carries trigger_origin 1; otherwise the user returns
// to the list and the result goes out unchanged.
void TLMessageCheckinFrame::onOrdinaryShowComment(CallbackCheckInReportResStructOut tag)
{
    if (checkin_opened_from_chat.value(group_id_) == 1) {
        CallbackCheckInReportResStructOut copy = tag;
        copy.trigger_origin = 1;
        emit SigShowComment(copy);
        return;
    }
    Discard(ordinary_my_report_);
    EnsureOrdinaryFrame()->SetGroupId(group_id_);
    emit SigShowComment(tag);
}

// Switches between the loading view and the pages. Passing false goes through
// SetDataLoadFail(false), which stops the spinner and brings the pages back.
void TLMessageCheckinFrame::SetDataLoadingVisibel(bool visibel)
{
    if (!visibel) {
        SetDataLoadFail(false);
        return;
    }
    pages_->hide();
    loading_panel_->show();
    // Clears the failure view left by an earlier attempt, so that a retry shows the spinner again.
    loading_panel_->ShowLoadFailed(false);
    loading_panel_->SetSpinnerPlaying(true);
}

// Ends loading either way, so the spinner is stopped first. With true the panel stays up in its
// failed state, from which the user can retry; with false it is hidden and the pages return.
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

// Shows the report form for the given type, reusing the page if it exists. The group, the type and
// the form's fields are all filled in before onReadReportFile() is called. The way back is not set
// here; a caller that needs one calls SetReturnMode() on the returned page.
TLMessageTipCreateTypeReport *TLMessageCheckinFrame::OpenCreateReport(const TipTypeCreateStruct &type)
{
    if (!create_report_) {
        create_report_ = new TLMessageTipCreateTypeReport(pages_);
        connect(create_report_, &TLMessageTipCreateTypeReport::SigBackCreateFrame, this,
                &TLMessageCheckinFrame::onTriggerReportBack);
    }
    create_report_->onAddReportPreview();
    ShowPage(create_report_);
    create_report_->group = group_info_;
    create_report_->report_type = type;
    create_report_->form->media_width = 540;
    create_report_->form->group_id = group_id_;
    create_report_->SetTitle(type.type_name);
    create_report_->onReadReportFile();
    return create_report_;
}

// Opens the follow-up report form when a check-in answer calls for one. The signal comes from the
// shared controller, so requests for other groups are dropped. The fields of the answer are copied
// into the type description, which ties the new report to its check-in, option and check-in
// report.
void TLMessageCheckinFrame::onTriggerReportReq(CallbackCheckInReportResStructOut tag)
{
    if (tag.group_id != group_id_)
        return;
    TL_LOG_INFO << "onTriggerReportReq:" << tag.group_id << tag.report_id << tag.trigger_origin;
    TipTypeCreateStruct type;
    type.vip_id = group_info_.vip_id.isEmpty() ? QStringLiteral("0") : group_info_.vip_id;
    type.report_file_name = tag.trigger_report.file_name;
    type.timestamp = tag.trigger_report.timestamp;
    type.tip_tpl_type = static_cast<quint8>(tag.trigger_report.bully_type);
    type.url = tag.trigger_report.file_url;
    type.type_name = tag.trigger_report.report_type;
    type.check_in_id = tag.report.check_in_id;
    type.check_in_report_id = tag.report_id;
    type.check_in_option_id = tag.report.check_in_option_id;
    // trigger_origin becomes the return mode that onTriggerReportBack() later reads. It is taken
    // from tag, so setting it to 0 in the copy below doesn't change the way back.
    OpenCreateReport(type)->SetReturnMode(tag.trigger_origin);
    // The conversation gets the report while the form stays on screen.
    CallbackCheckInReportResStructOut copy = tag;
    copy.trigger_origin = 0;
    emit SigShowComment(copy);
}

void TLMessageCheckinFrame::onShowCreateTypeReport(TipTypeCreateStruct type)
{
    OpenCreateReport(type);
}

// Returns from the report form to where the answer was given, following the mode stored by
// onTriggerReportReq(). The form itself stays in the stack and is reused by OpenCreateReport(). A
// page that has been dropped in the meantime is skipped.
void TLMessageCheckinFrame::onTriggerReportBack()
{
    // -1 matches no case, so without a form nothing is switched.
    const int mode = create_report_ ? create_report_->GetReturnMode() : -1;
    TL_LOG_INFO << "onTriggerReportBack:" << mode;
    switch (mode) {
    // Mode 0 covers a user's own answer, and the way back depends on the entry: the conversation
    // if opened from there, the reloaded ordinary list for role_type 0, or else the list page if
    // it is still there.
    case 0:
        if (checkin_opened_from_chat.value(group_id_) == 1) {
            emit SigBackChat(QString());
        } else if (group_info_.role_type == 0) {
            Discard(ordinary_my_report_);
            EnsureOrdinaryFrame()->SetGroupId(group_id_);
        } else if (list_frame_) {
            ShowPage(list_frame_);
            list_frame_->onBackOngoingList();
        }
        break;
    case 1:
        emit SigBackChat(QString());
        break;
    // Modes 2 and 3 come back through a report made for someone else. The help page is dropped,
    // and the page beneath it, option details for 2 or the list for 3, is reloaded to show the new
    // report.
    case 2:
        Discard(help_report_);
        if (option_details_) {
            ShowPage(option_details_);
            option_details_->ReloadMemberList();
        }
        break;
    case 3:
        Discard(help_report_);
        if (list_frame_) {
            ShowPage(list_frame_);
            list_frame_->ReloadUnreportedList();
        }
        break;
    default:
        break;
    }
}
