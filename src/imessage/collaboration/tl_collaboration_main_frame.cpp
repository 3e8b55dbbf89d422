/*
 * Steers the collaboration pages of one group: it creates them on demand in a stack, connects
 * their signals and decides which one follows. Entry is either through ShowGroupTasks or through a
 * notice, whose ids are stored and, in most cases, checked with the server before a page opens.
 * Managers get the tabs and task details, other members the ordinary list. m_entryMode and
 * m_loadState carry the notice's state from request to reply. Back signals remove the page they
 * come from and show the one before it.
 */
#include "tl_collaboration_main_frame.h"

#include "decoders/tl_task_list_getters.h"
#include "decoders/tl_task_status_getters.h"
#include "records/tl_task_encoders.h"
#include "tl_collaboration_new_frame.h"
#include "tl_collaboration_user.h"
#include "tl_create_new_task_template.h"
#include "tl_crewly_net_info.h"
#include "tl_crewly_ordinary_frame.h"
#include "tl_data_loading.h"
#include "tl_log_line.h"
#include "tl_message_collaboration_frame.h"
#include "tl_message_collaboration_report_details.h"
#include "tl_message_collaboration_req_frame.h"
#include "tl_message_complete_report_details.h"
#include "tl_message_subtask_details.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The argument must be HTML-escaped already, as it is placed between tags unchanged.
QString Bold(const QString &escaped)
{
    return QStringLiteral("<font style=\"font-weight:bold;\">") + escaped + QStringLiteral("</font>");
}

} // namespace

TLCollaborationMainFrame::TLCollaborationMainFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_stack(new QStackedWidget(this))
    , m_loading(new TLDataLoading(0, 0, 30, 30, this, true))
{
    // These records travel as signal arguments between the pages; registering them by name lets
    // queued connections carry them.
    qRegisterMetaType<GetSubTasksAssignedToUserSubTaskInfo>("GetSubTasksAssignedToUserSubTaskInfo");
    qRegisterMetaType<GetOngoingTaskMListInfo>("GetOngoingTaskMListInfo");
    qRegisterMetaType<GetCompletedtaskMListInfo>("GetCompletedtaskMListInfo");
    qRegisterMetaType<GetSubTaskListSubtaskInfo>("GetSubTaskListSubtaskInfo");
    qRegisterMetaType<BllTaskMReportInfoStruct>("BllTaskMReportInfoStruct");
    m_loading->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stack and the loading panel share the same space, so code that shows one hides the
    // other.
    layout->addWidget(m_stack, 1);
    layout->addWidget(m_loading, 1);
    // The reply signal is shared by all users of the singleton; onReplyRes picks out this frame's
    // answers by sequence id.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this, &TLCollaborationMainFrame::onReplyRes);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLCollaborationMainFrame::onRetryLoading);
}

TLCollaborationMainFrame::~TLCollaborationMainFrame() = default;

qint64 TLCollaborationMainFrame::getUserId() const
{
    return GetMyUserId();
}

QWidget *TLCollaborationMainFrame::CurrentPage() const
{
    return m_stack->currentWidget();
}

bool TLCollaborationMainFrame::IsManager() const
{
    return IsGroupManager(m_groupId);
}

// Switches between the pages and the spinning panel. It also clears an earlier failure display, so
// a retry starts with a plain spinner.
void TLCollaborationMainFrame::SetDataLoadingVisibel(bool visibel)
{
    m_stack->setVisible(!visibel);
    m_loading->setVisible(visibel);
    m_loading->SetSpinnerPlaying(visibel);
    m_loading->ShowLoadFailed(false);
}

// Turns m_loadState into what is on screen: 1 brings the pages back, 2 shows the failed panel with
// the spinner stopped. In state 0, while an answer is awaited, nothing changes.
void TLCollaborationMainFrame::setDataLoadingStatus()
{
    if (m_loadState == 1) {
        SetDataLoadingVisibel(false);
    } else if (m_loadState == 2) {
        m_stack->hide();
        m_loading->show();
        m_loading->SetSpinnerPlaying(false);
        m_loading->ShowLoadFailed(true);
    }
}

void TLCollaborationMainFrame::ShowPage(QWidget *page)
{
    // A page is added to the stack the first time it is shown; later calls only bring it to the
    // front.
    if (m_stack->indexOf(page) < 0)
        m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
}

// Takes the pointer by reference so that the member itself becomes null, which is how the Show
// methods know to build a new page. Deletion is deferred because the back handlers run while the
// page being removed is still emitting its signal.
template <typename Page>
void TLCollaborationMainFrame::RemovePage(Page *&page)
{
    if (!page)
        return;
    m_stack->removeWidget(page);
    page->deleteLater();
    page = nullptr;
}

// A page member added to this class must be listed here too, or it would outlive a switch to
// another group.
void TLCollaborationMainFrame::RemoveAllPages()
{
    RemovePage(m_tabs);
    RemovePage(m_templates);
    RemovePage(m_templateEditor);
    RemovePage(m_ongoingDetails);
    RemovePage(m_completedDetails);
    RemovePage(m_report);
    RemovePage(m_subtaskDetails);
    RemovePage(m_ordinary);
}

void TLCollaborationMainFrame::ShowTabsPage()
{
    // The connections are made only when the page is created. Making them on each call would run
    // the slots several times per signal.
    if (!m_tabs) {
        m_tabs = new TLMessageCollaborationFrame(this);
        connect(m_tabs, &TLMessageCollaborationFrame::SigSubTasksAssignedToUserInfo, this,
                &TLCollaborationMainFrame::onSubTasksAssignedToUserInfo);
        connect(m_tabs, &TLMessageCollaborationFrame::SigOngoingTaskMInfo, this, &TLCollaborationMainFrame::onOngoingTaskMInfo);
        connect(m_tabs, &TLMessageCollaborationFrame::SigCompleteFrameItemClicked, this,
                &TLCollaborationMainFrame::onCompleteFrameItemClicked);
        connect(m_tabs, &TLMessageCollaborationFrame::SigNewBtnClicked, this, &TLCollaborationMainFrame::onNewBtnClicked);
    }
    ShowPage(m_tabs);
}

// Returns true when the page had to be created, which tells the caller that it has no tasks loaded
// yet.
bool TLCollaborationMainFrame::ShowOrdinaryPage()
{
    const bool created = !m_ordinary;
    if (created) {
        m_ordinary = new TLCrewlyOrdinaryFrame(this);
        connect(m_ordinary, &TLCrewlyOrdinaryFrame::SigSubTasksAssignedToUserInfo, this,
                &TLCollaborationMainFrame::onOrdinarySubTasksAssignedToUserInfo);
    }
    ShowPage(m_ordinary);
    return created;
}

void TLCollaborationMainFrame::ShowTemplatesPage()
{
    if (!m_templates) {
        m_templates = new TLCollaborationNewFrame(this);
        connect(m_templates, &TLCollaborationNewFrame::SigBackOngoingList, this,
                &TLCollaborationMainFrame::onNewBackToOngoingList);
        connect(m_templates, &TLCollaborationNewFrame::SigCreateNewTaskTemplete, this,
                &TLCollaborationMainFrame::onCreateNewTaskTemplete);
    }
    ShowPage(m_templates);
}

void TLCollaborationMainFrame::ShowOngoingDetailsPage()
{
    if (!m_ongoingDetails) {
        m_ongoingDetails = new TLMessageCollaborationReportDetails(this, 0);
        connect(m_ongoingDetails, &TLMessageCollaborationReportDetails::SigBackToOngoingList, this,
                &TLCollaborationMainFrame::onBackToOngoingList);
        connect(m_ongoingDetails, &TLMessageCollaborationReportDetails::SigDetailsItemClicked, this,
                &TLCollaborationMainFrame::onDetailsItemClicked);
    }
    ShowPage(m_ongoingDetails);
}

void TLCollaborationMainFrame::ShowCompletedDetailsPage()
{
    if (!m_completedDetails) {
        m_completedDetails = new TLMessageCompleteReportDetails(this, 0);
        connect(m_completedDetails, &TLMessageCompleteReportDetails::SigBackCompletedList, this,
                &TLCollaborationMainFrame::onBackCompletedList);
        connect(m_completedDetails, &TLMessageCompleteReportDetails::SigDetailsItemClicked, this,
                &TLCollaborationMainFrame::onCompleteDetailsItemClicked);
    }
    ShowPage(m_completedDetails);
}

void TLCollaborationMainFrame::ShowSubtaskDetailsPage(int back_list_type)
{
    // The back type goes in through the constructor, so it takes effect only for a new page. One
    // still in the stack keeps the type it was built with, and that type decides where its back
    // signal leads.
    if (!m_subtaskDetails) {
        m_subtaskDetails = new TLMessageSubtaskDetails(this, back_list_type);
        connect(m_subtaskDetails, &TLMessageSubtaskDetails::SigBackList, this,
                &TLCollaborationMainFrame::onSubtaskDetailsBackList);
        connect(m_subtaskDetails, &TLMessageSubtaskDetails::SigShowReportInfo, this,
                &TLCollaborationMainFrame::onShowReportInfo);
    }
    ShowPage(m_subtaskDetails);
}

// The type names the page to return to: 0 ongoing details, 1 tabs, 2 ordinary list, 3 completed
// details. The page is shown first, which also makes sure m_subtaskDetails exists for the load.
void TLCollaborationMainFrame::OpenSubtaskDetails(int back_list_type, qint64 subtask_id, qint64 taskm_id)
{
    ShowSubtaskDetailsPage(back_list_type);
    m_subtaskDetails->LoadSubtaskDetail(m_groupId, subtask_id, taskm_id);
}

// The back slot is passed as a member pointer and connected when the page is built. An existing
// report page keeps its old slot, so the back handlers remove the page before another way of
// opening it can be wired up.
void TLCollaborationMainFrame::ShowReportPage(int kind, void (TLCollaborationMainFrame::*back)())
{
    if (!m_report) {
        m_report = new TLMessageCollaborationReqFrame(this, kind);
        connect(m_report, &TLMessageCollaborationReqFrame::SigBackReportDetails, this, back);
    }
    ShowPage(m_report);
}

void TLCollaborationMainFrame::ShowGroupTasks(qint64 group_id)
{
    SetDataLoadingVisibel(false);
    m_loadState = 0;
    m_entryMode = 0;
    // The group must be stored before IsManager(), which looks up the user's role in m_groupId.
    m_groupId = group_id;
    // Pages of the previous group go first, so the Show methods below build new ones.
    RemoveAllPages();
    if (IsManager()) {
        ShowTabsPage();
        m_tabs->ShowTab(1, group_id);
    } else {
        ShowOrdinaryPage();
        m_ordinary->LoadTaskList(group_id);
    }
}

void TLCollaborationMainFrame::StoreNotice(qint64 group_id, qint64 taskm_id, const QString &taskm_name)
{
    m_groupId = group_id;
    m_taskId = taskm_id;
    m_taskName = taskm_name;
}

// A manager has to wait for the task's status, since it decides between ongoing and completed
// details. Other members need no status and go straight to their list.
void TLCollaborationMainFrame::ShowStartInfo(TaskmStartInfoJsonStruct tag)
{
    m_entryMode = 1;
    StoreNotice(tag.group_id, tag.taskm_id, tag.taskm_name);
    m_loadState = 0;
    RemoveAllPages();
    if (IsManager()) {
        SetDataLoadingVisibel(true);
        RequestTaskStatus();
        return;
    }
    SetDataLoadingVisibel(false);
    ShowOrdinaryPage();
    m_ordinary->LoadTaskList(m_groupId);
}

// A closed task belongs on the completed page, so a manager gets it without a status request.
void TLCollaborationMainFrame::ShowCloseInfo(TaskmCloseInfoJsonStruct tag)
{
    SetDataLoadingVisibel(false);
    StoreNotice(tag.group_id, tag.taskm_id, tag.taskm_name);
    RemoveAllPages();
    if (IsManager()) {
        ShowCompletedDetailsPage();
        m_completedDetails->SetTaskId(m_taskId);
        m_completedDetails->LoadSubTaskList(m_groupId);
        return;
    }
    ShowOrdinaryPage();
    m_ordinary->LoadTaskList(m_groupId);
}

// Common path of the three sub-task notices, which differ here only in the mode: 2 for a submitted
// status, 3 for an edited assignee, 4 for a completed previous task. The page is chosen later,
// when the status reply arrives.
void TLCollaborationMainFrame::StoreSubTaskNotice(qint64 group_id, qint64 taskm_id, const QString &taskm_name,
                                                  qint64 task_id, const QString &task_name, int mode)
{
    m_entryMode = mode;
    StoreNotice(group_id, taskm_id, taskm_name);
    m_subTaskId = task_id;
    m_subTaskName = task_name;
    SetDataLoadingVisibel(true);
    m_loadState = 0;
    RemoveAllPages();
    RequestTaskStatus();
}

void TLCollaborationMainFrame::ShowStatusSubmitInfo(TaskmTaskStatusSubmitInfoJsonStruct tag)
{
    StoreSubTaskNotice(tag.group_id, tag.taskm_id, tag.taskm_name, tag.task_id, tag.task_name, 2);
}

void TLCollaborationMainFrame::ShowAssigneeEditInfo(TaskmTaskAssigneeEditInfoJsonStruct tag)
{
    StoreSubTaskNotice(tag.group_id, tag.taskm_id, tag.taskm_name, tag.task_id, tag.task_name, 3);
}

void TLCollaborationMainFrame::ShowPreviousTaskCompletedInfo(TaskmPreviousTaskCompletedInfoJsonStruct tag)
{
    StoreSubTaskNotice(tag.group_id, tag.taskm_id, tag.taskm_name, tag.task_id, tag.task_name, 4);
}

// Reads the stored group and task, so StoreNotice must have run before it. The returned id is kept
// for onReplyRes.
void TLCollaborationMainFrame::RequestTaskStatus()
{
    BllGetTaskMStatusByIdReqStructIn in;
    in.groupId = m_groupId;
    in.taskMId = m_taskId;
    in.userId = getUserId();
    QByteArray body;
    encodeBllGetTaskMStatusByIdReqStructIn(body, in);
    m_statusIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getTaskMStatusById"), body));
}

void TLCollaborationMainFrame::RequestSubTaskList()
{
    BllGetSubTaskListReqStructIn in;
    in.groupId = m_groupId;
    in.userId = getUserId();
    in.taskMId = m_taskId;
    QByteArray body;
    encodeBllGetSubTaskListReqStructIn(body, in);
    m_subTaskListIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getSubTaskList"), body));
}

// Two id lists tell the two kinds of reply apart, as the signal carries no method name and each
// kind needs its own decoder. An id found in neither list is ignored.
void TLCollaborationMainFrame::onReplyRes(QByteArray data, int seq_id)
{
    if (m_subTaskListIds.contains(seq_id)) {
        m_subTaskListIds.removeAll(seq_id);
        getCollaborateTasksRes(data);
    } else if (m_statusIds.contains(seq_id)) {
        m_statusIds.removeAll(seq_id);
        getCollaborateStateByCollaborateReportIdRes(data);
    }
}

// The name is escaped before the bold tags go around it, so a name like "A<B" appears as typed.
QString TLCollaborationMainFrame::BoldTaskName() const
{
    return Bold(m_taskName.toHtmlEscaped());
}

void TLCollaborationMainFrame::getCollaborateStateByCollaborateReportIdRes(const QByteArray &data)
{
    BllGetTaskMStatusByIdResStructOut res;
    decodeBllGetTaskMStatusByIdResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLCollaborationMainFrame::getCollaborateStateByCollaborateReportIdRes" << res.resultDesc;
    if (res.resultCode == 20009) {
        emit SigBackchat(tr("The task (%1) no longer exists.").arg(BoldTaskName()));
        return;
    }
    // Result code 1 becomes state 1, and any other code that gets here becomes state 2, which
    // shows the failed panel and ends the handling.
    m_loadState = res.resultCode == 1 ? 1 : 2;
    if (m_loadState != 1) {
        setDataLoadingStatus();
        return;
    }
    const bool manager = IsManager();
    const int status = res.taskMStatus;
    // Mode 1 is the start notice. A manager whose task has status 2 gets the completed details,
    // and one with status 1 the ongoing details.
    if (m_entryMode == 1) {
        setDataLoadingStatus();
        if (!manager)
            return;
        if (status == 2) {
            ShowCompletedDetailsPage();
            m_completedDetails->SetTaskId(m_taskId);
            m_completedDetails->LoadSubTaskList(m_groupId);
        } else if (status == 1) {
            ShowOngoingDetailsPage();
            m_ongoingDetails->SetReportId(m_taskId);
            m_ongoingDetails->ResetDetails(m_groupId);
        }
        return;
    }
    // The rest handles sub-task notices, modes 2 to 4; any other mode stops here.
    if (m_entryMode < 2 || m_entryMode > 4)
        return;
    if (!manager && status == 2) {
        setDataLoadingStatus();
        emit SigBackchat(tr("The task (%1) has been completed already.").arg(BoldTaskName()));
        return;
    }
    // An ordinary member may no longer be an assignee, so the sub-task list is fetched to check.
    // The loading panel stays up, because setDataLoadingStatus isn't called until that second
    // reply.
    if (!manager && (m_entryMode == 2 || m_entryMode == 3)) {
        RequestSubTaskList();
        return;
    }
    // An ordinary member reaches this point only in mode 4 and with a status other than 2. A
    // manager's status picks the back type: 2 gives 3, the completed details, and 1 gives 0, the
    // ongoing details.
    setDataLoadingStatus();
    if (!manager)
        OpenSubtaskDetails(2, m_subTaskId, m_taskId);
    else if (status == 2)
        OpenSubtaskDetails(3, m_subTaskId, m_taskId);
    else if (status == 1)
        OpenSubtaskDetails(0, m_subTaskId, m_taskId);
}

// Second step for an ordinary member: opens the sub-task if the user is still assigned to it, and
// otherwise emits a message saying the user was removed.
void TLCollaborationMainFrame::getCollaborateTasksRes(const QByteArray &data)
{
    BllGetSubTaskListResStructOut res;
    decodeBllGetSubTaskListResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLCollaborationMainFrame::getCollaborateTasksRes" << res.resultDesc;
    m_loadState = res.resultCode == 1 ? 1 : 2;
    setDataLoadingStatus();
    if (res.resultCode != 1)
        return;
    const bool manager = IsManager();
    const qint64 me = getUserId();
    // Points into res.subtasks, so it is valid only while res is alive and unchanged.
    const GetSubTaskListSubtaskInfo *found = nullptr;
    bool assigned = false;
    // Looks for the notice's sub-task and stops at the first match; the user counts as assigned if
    // any of its assignees has the user's id. If the id isn't in the list, found stays null and
    // the message below is sent.
    for (const GetSubTaskListSubtaskInfo &subtask : res.subtasks) {
        if (subtask.subtaskId != m_subTaskId)
            continue;
        found = &subtask;
        for (const TaskAssigneeInfo &assignee : subtask.assignee)
            assigned = assigned || assignee.userId == me;
        break;
    }
    if (found && !found->subtaskName.isEmpty() && !manager && assigned) {
        // The ids are passed on before they are zeroed below; the page works with its own copies
        // from then on.
        OpenSubtaskDetails(2, m_subTaskId, m_taskId);
        m_entryMode = 0;
        m_subTaskId = 0;
        m_taskId = 0;
        return;
    }
    TL_LOG_INFO << "Ordinary: Can't view other people";
    QString text = res.taskMName + QStringLiteral(": ") + m_subTaskName;
    // Line breaks become newlines before escaping and tags again afterwards, because escaping
    // would turn the tags into visible text. For example, "A<br>B & C" ends as "A<br>B &amp; C".
    text.replace(QLatin1String("<br>"), QLatin1String("\n"));
    // Every name is shown as text: escaped whole, line breaks kept.
    text = text.toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    const QString bold = (Bold(text) + QLatin1Char(' ')).trimmed();
    emit SigBackchat(tr("You have been removed from this sub-task (%1) already.").arg(bold));
}

// Runs when the user asks for another try from the failed panel. State 0 marks the load as open
// again until the next reply sets it.
void TLCollaborationMainFrame::onRetryLoading()
{
    SetDataLoadingVisibel(true);
    m_loadState = 0;
    if (m_entryMode >= 2 && m_entryMode <= 4 && !IsManager())
        RequestSubTaskList();
    else
        RequestTaskStatus();
}

void TLCollaborationMainFrame::onOngoingTaskMInfo(GetOngoingTaskMListInfo tag)
{
    ShowOngoingDetailsPage();
    // The details page must know its task before ResetDetails is called with the group.
    m_ongoingDetails->SetOngoingTaskInfo(tag);
    m_ongoingDetails->ResetDetails(m_groupId);
}

void TLCollaborationMainFrame::onCompleteFrameItemClicked(GetCompletedtaskMListInfo tag)
{
    ShowCompletedDetailsPage();
    m_completedDetails->SetCompletedTaskInfo(tag);
    m_completedDetails->LoadSubTaskList(m_groupId);
}

void TLCollaborationMainFrame::onDetailsItemClicked(GetSubTaskListSubtaskInfo tag)
{
    // The sub-task record is used for its own id only; the id of the task comes from the details
    // page that sent the signal.
    OpenSubtaskDetails(0, tag.subtaskId, m_ongoingDetails ? m_ongoingDetails->TaskId() : 0);
}

// Opens from the manager's tabs, hence type 1. The ordinary list sends the same record but goes
// through its own slot with type 2, so that back returns to the right page.
void TLCollaborationMainFrame::onSubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag)
{
    OpenSubtaskDetails(1, tag.subTaskId, tag.taskMId);
}

void TLCollaborationMainFrame::onOrdinarySubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag)
{
    OpenSubtaskDetails(2, tag.subTaskId, tag.taskMId);
}

void TLCollaborationMainFrame::onCompleteDetailsItemClicked(GetSubTaskListSubtaskInfo tag)
{
    // Type 3 brings the user back to the completed details, whose task id is read here while that
    // page exists.
    OpenSubtaskDetails(3, tag.subtaskId, m_completedDetails ? m_completedDetails->TaskId() : 0);
}

void TLCollaborationMainFrame::onSubtaskDetailsBackList()
{
    if (!m_subtaskDetails)
        return;
    // Type and task id are read before RemovePage, which sets the pointer to null.
    const int kind = m_subtaskDetails->GetBackListType();
    const qint64 taskId = m_subtaskDetails->TaskId();
    RemovePage(m_subtaskDetails);
    switch (kind) {
    case 0:
        ShowOngoingDetailsPage();
        // The task id taken from the closed page is handed back, since the ongoing page may have
        // just been created and know no task.
        m_ongoingDetails->SetReportId(taskId);
        m_ongoingDetails->ResetDetails(m_groupId);
        break;
    // The tabs page is shown as it was left, with no tab switch or reload.
    case 1:
        ShowTabsPage();
        break;
    case 2:
        // The list is loaded only if the page is new, as it is after a notice opened the sub-task
        // directly. An existing list is shown without a reload.
        if (ShowOrdinaryPage())
            m_ordinary->LoadTaskList(m_groupId);
        break;
    case 3:
        ShowCompletedDetailsPage();
        m_completedDetails->SetTaskId(taskId);
        m_completedDetails->LoadSubTaskList(m_groupId);
        break;
    default:
        break;
    }
}

void TLCollaborationMainFrame::onShowReportInfo(BllTaskMReportInfoStruct tag)
{
    if (!m_subtaskDetails)
        return;
    // The sub-task page's back type selects the slot for leaving the report, so the chain of back
    // steps ends where it began. The sub-task page itself stays in the stack beneath the report.
    switch (m_subtaskDetails->GetBackListType()) {
    case 0:
    case 1:
        ShowReportPage(0, &TLCollaborationMainFrame::onReqBackOngoingReportDetails);
        break;
    case 2:
        ShowReportPage(2, &TLCollaborationMainFrame::onReqBackOrdinaryTaskList);
        break;
    case 3:
        ShowReportPage(0, &TLCollaborationMainFrame::onReqBackCompleteReportDetails);
        break;
    default:
        return;
    }
    // The status is reduced to a flag: 0 passes 0, and any other value, such as 2, passes 1.
    m_report->LoadReport(tag, tag.report_status != 0 ? 1 : 0);
}

void TLCollaborationMainFrame::onReqBackOngoingReportDetails()
{
    if (!m_report)
        return;
    // Both ids must be copied out before RemovePage clears m_report. Reopening the details then
    // loads the sub-task again, so changes made through the report can show.
    const qint64 subTaskId = m_report->SubTaskId();
    const qint64 taskId = m_report->TaskId();
    RemovePage(m_report);
    OpenSubtaskDetails(0, subTaskId, taskId);
}

void TLCollaborationMainFrame::onReqBackOrdinaryTaskList()
{
    if (!m_report)
        return;
    const qint64 subTaskId = m_report->SubTaskId();
    const qint64 taskId = m_report->TaskId();
    RemovePage(m_report);
    // Type 2 matters if the sub-task page has to be rebuilt: its back signal then leads to the
    // ordinary list.
    OpenSubtaskDetails(2, subTaskId, taskId);
}

void TLCollaborationMainFrame::onReqBackCompleteReportDetails()
{
    if (!m_report)
        return;
    const qint64 subTaskId = m_report->SubTaskId();
    const qint64 taskId = m_report->TaskId();
    RemovePage(m_report);
    // Type 3 does the same for the completed side, so a rebuilt sub-task page returns to the
    // completed details.
    OpenSubtaskDetails(3, subTaskId, taskId);
}

// Leaving the details reloads tab 1, so the ongoing tasks are requested for the current group
// instead of being shown as they were.
void TLCollaborationMainFrame::onBackToOngoingList()
{
    RemovePage(m_ongoingDetails);
    ShowTabsPage();
    m_tabs->ShowTab(1, m_groupId);
}

void TLCollaborationMainFrame::onBackCompletedList()
{
    RemovePage(m_completedDetails);
    ShowTabsPage();
    // Tab 2 is loaded only when the tabs page reports that its complete frame is missing, as when
    // a notice led straight to the details. Otherwise the tabs page comes back as it stood.
    if (m_tabs->IsCompleteFrameNull())
        m_tabs->ShowTab(2, m_groupId);
}

void TLCollaborationMainFrame::onNewBtnClicked()
{
    ShowTemplatesPage();
    m_templates->LoadTaskTemplates(m_groupId);
}

// The template page is dropped, so the next press of the new button builds it afresh and loads the
// templates again.
void TLCollaborationMainFrame::onNewBackToOngoingList()
{
    RemovePage(m_templates);
    ShowTabsPage();
    m_tabs->ShowTab(1, m_groupId);
}

void TLCollaborationMainFrame::onCreateNewTaskTemplete(qulonglong task_tpl_id, int type)
{
    if (!m_templateEditor) {
        m_templateEditor = new TLCreateNewTaskTemplate(this);
        connect(m_templateEditor, &TLCreateNewTaskTemplate::SigBackTaskTemplateList, this,
                &TLCollaborationMainFrame::onBackTaskTemplateList);
        connect(m_templateEditor, &TLCreateNewTaskTemplate::SigTaskTemplateStartSuccess, this,
                &TLCollaborationMainFrame::onTaskTemplateStartSuccess);
    }
    ShowPage(m_templateEditor);
    // Runs on a new and on a reused editor alike, so the template, type and group are set each
    // time.
    m_templateEditor->initTaskTemplate(task_tpl_id, type, m_groupId);
}

void TLCollaborationMainFrame::onBackTaskTemplateList()
{
    RemovePage(m_templateEditor);
    ShowTemplatesPage();
    // The list page may still be in the stack from before; its templates are requested again in
    // case they changed in the editor.
    m_templates->LoadTaskTemplates(m_groupId);
}

// The id sent with the signal isn't needed: tab 1 is loaded again for the whole group.
void TLCollaborationMainFrame::onTaskTemplateStartSuccess(qulonglong)
{
    RemovePage(m_templateEditor);
    ShowTabsPage();
    m_tabs->ShowTab(1, m_groupId);
}
