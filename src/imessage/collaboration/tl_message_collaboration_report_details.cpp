/*
 * Shows one task with its due time, sub-task rows and history, and lets the user change it.
 * SetReportId or SetOngoingTaskInfo must set the task before ResetDetails, which requests the
 * sub-task list and restarts the history. The id of a request goes into a list for its kind, and
 * onReplyRes uses those lists to find the handler. The last sub-task reply is kept in m_reply and
 * serves later redraws, the completion prompt and the match of submitted reports. Pushes from the
 * controller trigger reloads, while the user's own changes are followed up in the reply handlers.
 */
#include "tl_message_collaboration_report_details.h"

#include "bridge/tl_bllcontroller.h"
#include "checkin/tl_checkin_top_bar.h"
#include "records/tl_task_encoders.h"
#include "tl_basic_button.h"
#include "tl_collaboration_report_details_item.h"
#include "tl_collaboration_user.h"
#include "tl_compelete_box_ui.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_message_boxes.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_task_detail_requests.h"
#include "tl_task_details_body.h"
#include "tl_task_details_texts.h"
#include "tl_task_due_time_picker.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"
#include "tl_task_subtask_rows.h"
#include "tl_task_template_info_frame.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>


TLMessageCollaborationReportDetails::TLMessageCollaborationReportDetails(QWidget *parent, int back_kind)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_backKind(back_kind)
{
    qRegisterMetaType<GetSubTaskListSubtaskInfo>("GetSubTaskListSubtaskInfo");
    // Has to come first: it creates m_rowsLayout and m_historyLayout, which the two helpers below
    // take.
    BuildPage();
    m_rows = std::make_unique<TaskSubtaskRows>(m_rowsLayout, this);
    m_history = std::make_unique<TaskHistoryLines>(m_historyLayout, this);
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this,
            &TLMessageCollaborationReportDetails::onReplyRes);
    BLLController *bll = BLLController::GetInstance();
    // Queued, so the reloads these slots start run from the page's event loop and not inside the
    // controller's emit.
    connect(bll, &BLLController::SigCallbackCollaborateReportSubmitInfo, this,
            &TLMessageCollaborationReportDetails::onCallbackCollaborateReportSubmitInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo, this,
            &TLMessageCollaborationReportDetails::onCallbackTaskMTaskStatusSubmitInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMTaskAssigneeEditInfo, this,
            &TLMessageCollaborationReportDetails::onCallbackTaskMTaskAssigneeEditInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMPreviousTaskCompletedInfo, this,
            &TLMessageCollaborationReportDetails::onCallbackTaskMPreviousTaskCompletedInfo, Qt::QueuedConnection);
}

TLMessageCollaborationReportDetails::~TLMessageCollaborationReportDetails() = default;

void TLMessageCollaborationReportDetails::BuildPage()
{
    const double s = GetDpiScale();
    QStackedLayout *overlay = nullptr;
    // The part from @ on is stripped after translation, so the user reads just "Task Details"; a
    // text without that suffix passes through unchanged.
    QWidget *bar = MakeCheckinTopBar(tr("Task Details@TLMessageCollaborationReportDetails")
                                         .remove(QStringLiteral("@TLMessageCollaborationReportDetails")),
                                     this, &overlay);
    // A back kind of 0 names the ongoing list as the way back, other values show "Task List". Only
    // the text differs: both lead to SigBackToOngoingList.
    const QString backText = m_backKind == 0 ? tr("Ongoing List@TLMessageCollaborationReportDetails")
                                                   .remove(QStringLiteral("@TLMessageCollaborationReportDetails"))
                                             : tr("Task List");
    QHBoxLayout *controls = AddCheckinBackControls(bar, overlay, backText, &m_backButton, &m_backLink);
    m_backLink->setFixedWidth(qRound(90 * s));
    m_spinner = MakeCheckinSpinnerLabel(bar);
    m_completing = new QLabel(tr("Completing"), bar);
    SetCheckinPixelFont(m_completing, 14);
    m_completing->setFixedSize(qRound(90 * s), qRound(35 * s));
    m_completing->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_completing->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    // Hidden until SetCompleting swaps it in for the back controls and the button.
    m_completing->hide();
    m_complete = new BasicButton(tr("Complete"), 0, 2, bar);
    // A starting state; ResetDetails hides the button and the sub-task reply shows it again to the
    // task's starter.
    m_complete->setVisible(m_backKind == 0);
    controls->addWidget(m_spinner);
    controls->addWidget(m_completing);
    controls->addWidget(m_complete);
    connect(m_backButton, &BasicButton::clicked, this, &TLMessageCollaborationReportDetails::onBackToOngoingList);
    connect(m_backLink, &TLLabel::clicked, this, &TLMessageCollaborationReportDetails::onBackToOngoingList);
    connect(m_complete, &BasicButton::clicked, this, &TLMessageCollaborationReportDetails::onCompleteClicked);

    // BuildBody runs here and fills m_title, m_dueTime, the two row layouts and other members as
    // it goes.
    m_scroll = TaskListScrollArea(BuildBody(), this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLMessageCollaborationReportDetails::onVerticalValueChanged);
    m_loading = TaskLoadingPanel(this);
    m_loading->setContentsMargins(0, 0, 0, qRound(100 * s));
    m_loading->SetLoadingText(QStringLiteral("Loading..."));
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageCollaborationReportDetails::onRetryLoading);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar, 0, Qt::AlignTop);
    layout->addWidget(m_scroll);
    layout->addWidget(m_loading, 0, Qt::AlignVCenter);
}

QWidget *TLMessageCollaborationReportDetails::BuildBody()
{
    TaskDetailsBody body(this);
    m_title = body.AddTitle();
    body.AddPersonRow(&m_starter, &m_startTime);
    body.AddLine(10, 8);
    auto *edit = body.AddDueTimeRow(&m_dueTime, true);
    m_dueTime->setText(tr("Click to set due time"));
    connect(m_dueTime, &TLLabel::clicked, this, &TLMessageCollaborationReportDetails::onShowDueTime);
    connect(edit, &QPushButton::clicked, this, &TLMessageCollaborationReportDetails::onShowDueTime);
    body.AddLine(8, 10);
    m_header = body.AddSubtaskHeader(tr("Sub-task List"), &m_addSubtask);
    connect(m_addSubtask, &QPushButton::clicked, this, &TLMessageCollaborationReportDetails::onAddSubtask);
    body.AddLine(10, 0);
    m_rowsLayout = body.AddRows();
    body.AddLine(0, 10);
    m_historyLayout = body.AddHistory(tr("History"));
    return body.Finish();
}

// Width in unscaled units, as the text helpers and rows are given it; multiply by the DPI scale
// before setting a widget's size.
int TLMessageCollaborationReportDetails::PageWidth() const
{
    return UnscaledWidth(width(), GetDpiScale());
}

// Stores the id and requests nothing; the load starts with ResetDetails.
void TLMessageCollaborationReportDetails::SetReportId(qint64 taskm_id)
{
    m_taskId = taskm_id;
}

void TLMessageCollaborationReportDetails::SetOngoingTaskInfo(const GetOngoingTaskMListInfo &info)
{
    m_ongoingInfo = info;
    m_taskId = info.taskMId;
}

void TLMessageCollaborationReportDetails::ResetDetails(qint64 group_id)
{
    // Replies still on their way for the previous load now match no id and are dropped. The
    // status, due time and create lists are kept, so answers to changes already sent are still
    // handled.
    m_subTaskListIds.clear();
    m_historyIds.clear();
    SetDataLoadingVisibel(true);
    m_groupId = group_id;
    m_title->clear();
    m_subTaskListIds.append(RequestSubTaskList(m_groupId, m_taskId));
    // Restart comes before the request, because the request reads its page number from m_history.
    m_history->Restart();
    RequestHistoryPage();
    // Whether to offer completion is known once the reply names the user who started the task.
    m_complete->hide();
}

void TLMessageCollaborationReportDetails::RequestHistoryPage()
{
    m_historyIds.append(RequestTaskHistory(m_groupId, 1, m_taskId, m_history->NextPage()));
}

// Reloads the history alone and leaves the sub-task rows as they are. Clearing the ids first drops
// a page still on its way, which belongs to the run before the restart.
void TLMessageCollaborationReportDetails::RestartHistory()
{
    m_historyIds.clear();
    m_history->Restart();
    RequestHistoryPage();
}

void TLMessageCollaborationReportDetails::onReplyRes(QByteArray data, int seq_id)
{
    // removeOne both tests for the id and uses it up, so a reply reaches a single handler, once.
    // Ids found in none of the lists belong to other listeners of the shared signal and fall
    // through.
    if (m_historyIds.removeOne(seq_id)) {
        onGetTaskMAndSubtaskHistoryRes(DecodeTaskReply<BllGetTaskMAndSubtaskHistoryResStructOut>(
            data, decodeBllGetTaskMAndSubtaskHistoryResStructOut));
    } else if (m_subTaskListIds.removeOne(seq_id)) {
        getCollaborateTasksRes(DecodeTaskReply<BllGetSubTaskListResStructOut>(
            data, decodeBllGetSubTaskListResStructOut));
    } else if (m_statusIds.removeOne(seq_id)) {
        onModifyTaskMStatusRes(DecodeTaskReply<BllGetModifyTaskMStatusResStructOut>(
            data, decodeBllGetModifyTaskMStatusResStructOut));
    } else if (m_dueTimeIds.removeOne(seq_id)) {
        onModifyTaskMandSubTaskDueTimeRes(DecodeTaskReply<BllGetModifyTaskMandSubTaskDueTimeResStructOut>(
            data, decodeBllGetModifyTaskMandSubTaskDueTimeResStructOut));
    } else if (m_createIds.removeOne(seq_id)) {
        onCreateSubTasksResRes(DecodeTaskReply<BllGetSubtaskIdResStructOut>(data, decodeBllGetSubtaskIdResStructOut));
    }
}

QList<GetSubTaskListSubtaskInfo>
TLMessageCollaborationReportDetails::sortSubTaskListSubtaskInfoList(QList<GetSubTaskListSubtaskInfo> list)
{
    return SortSubtasksBySequence(list);
}

void TLMessageCollaborationReportDetails::getCollaborateTasksRes(const BllGetSubTaskListResStructOut &reply)
{
    qInfo() << "getCollaborateTasksRes" << reply.resultDesc;
    m_rows->Clear();
    // Kept for later: a resize rewraps the name from it, the completion prompt quotes it, and its
    // starter id decides on the Complete button after a failed create.
    m_reply = reply;
    const int width = PageWidth();
    // Wraps at 45 less than the page width, while resizeEvent makes the label 40 less, so a line
    // has 5 units to spare.
    m_title->setText(WrapWordsToWidth(reply.taskMName, m_title->font(), width - 45));
    m_starterName = reply.taskMStartUserName;
    m_starter->setText(ElideTextToWidth(m_starterName, width - 180, m_starter->font()));
    // The tooltip holds the full name because the label may show a shortened one.
    SetRichTextToolTip(m_starter, m_starterName);
    m_startTime->setText(TaskTimeText(reply.taskMStartTime));
    m_dueTime->setText(reply.taskMDueTime > 0 ? TaskTimeText(reply.taskMDueTime) : tr("Click to set due time"));
    m_complete->setVisible(GetMyUserId() == reply.taskMStartUserId);
    m_header->setText(tr("Sub-task List"));
    // The callback connects a row's click to the page's own signal. The returned counts feed the
    // header, the completion prompt and the sequence number of the next sub-task.
    const TaskSubtaskRows::Counts counts = m_rows->Fill(reply, width, [this](CollaborationReportDetailsItem *row) {
        connect(row, &CollaborationReportDetailsItem::SigClicked, this,
                &TLMessageCollaborationReportDetails::SigDetailsItemClicked);
    });
    m_largestSequence = counts.largestSequence;
    m_anyUncompleted = counts.anyUncompleted;
    // 1 means success; any other code shows the failure state, whose retry runs ResetDetails
    // again.
    if (reply.resultCode == 1)
        ShowContent();
    else
        SetDataLoadFail(true);
    m_header->setText(SubtaskListHeaderText(counts.completed, counts.total));
}

void TLMessageCollaborationReportDetails::ShowContent()
{
    ShowTaskListLoaded(m_scroll, m_loading);
}

// Passing false ends in the same state as ShowContent, and so does SetDataLoadFail(false).
void TLMessageCollaborationReportDetails::SetDataLoadingVisibel(bool visible)
{
    visible ? ShowTaskListLoading(m_scroll, m_loading) : ShowTaskListLoaded(m_scroll, m_loading);
}

void TLMessageCollaborationReportDetails::SetDataLoadFail(bool failed)
{
    failed ? ShowTaskListFailed(m_scroll, m_loading) : ShowTaskListLoaded(m_scroll, m_loading);
}

void TLMessageCollaborationReportDetails::onGetTaskMAndSubtaskHistoryRes(BllGetTaskMAndSubtaskHistoryResStructOut tag)
{
    // 35 less than the page width, the same figure resizeEvent passes to Rewrap, so lines wrap
    // alike before and after a resize.
    m_history->TakePage(tag, PageWidth() - 35);
}

void TLMessageCollaborationReportDetails::onVerticalValueChanged(int)
{
    // One history request at a time: scrolling emits many value changes, and without the empty
    // check several of them could ask for the same page.
    if (m_historyIds.isEmpty() && m_history->WantsNextPage(m_scroll->verticalScrollBar()))
        RequestHistoryPage();
}

void TLMessageCollaborationReportDetails::onBackToOngoingList()
{
    emit SigBackToOngoingList();
}

void TLMessageCollaborationReportDetails::onRetryLoading()
{
    ResetDetails(m_groupId);
}

void TLMessageCollaborationReportDetails::onCallbackCollaborateReportSubmitInfo(BllCollaborativeReportSubmitInfoStructOut tag)
{
    // A submitted report refreshes the sub-task list without the loading state, and the history is
    // not requested again.
    if (tag.group_id == m_groupId && tag.collaborate_report_submit_json.collaborate_report_id == m_reply.taskMId)
        m_subTaskListIds.append(RequestSubTaskList(m_groupId, m_taskId));
}

void TLMessageCollaborationReportDetails::onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag)
{
    // The user's own status change is skipped because onModifyTaskMStatusRes deals with its reply;
    // the reload is for changes made by others.
    if (tag.group_id == m_groupId && tag.taskm_id == m_taskId && tag.submit_user_id != GetMyUserId())
        ResetDetails(m_groupId);
}

void TLMessageCollaborationReportDetails::onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag)
{
    if (tag.group_id == m_groupId && tag.taskm_id == m_taskId && tag.edit_user_id != GetMyUserId())
        ResetDetails(m_groupId);
}

void TLMessageCollaborationReportDetails::onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut)
{
}

void TLMessageCollaborationReportDetails::onAssignedMeGrayClicked()
{
    // 1 marks the rows as narrowed to the current user; onAssignedMeBlueClicked sets 2 and shows
    // them all again.
    m_assignedMeFilter = 1;
    m_rows->ShowOnlyAssignedTo(GetMyUserId());
}

void TLMessageCollaborationReportDetails::onAssignedMeBlueClicked()
{
    m_assignedMeFilter = 2;
    m_rows->ShowAll();
}

void TLMessageCollaborationReportDetails::onShowDueTime()
{
    qint64 dueTime = 0;
    // Nothing is sent if the picker returns false. The label keeps the old time until the reply
    // confirms the new one.
    if (PickTaskDueTime(this, m_dueTime->text(), &dueTime))
        onModifyTaskMDueTime(dueTime);
}

void TLMessageCollaborationReportDetails::onModifyTaskMDueTime(qlonglong due_time)
{
    m_dueTimeIds.append(RequestDueTimeChange(m_groupId, 1, m_taskId, 0, due_time));
}

void TLMessageCollaborationReportDetails::onModifyTaskMandSubTaskDueTimeRes(BllGetModifyTaskMandSubTaskDueTimeResStructOut tag)
{
    // A refused change leaves the label, the stored reply and the history as they were.
    if (tag.resultCode != 1)
        return;
    m_dueTime->setText(tag.dueTime != 0 ? TaskTimeText(tag.dueTime) : tr("Click to set due time"));
    m_reply.taskMDueTime = tag.dueTime;
    RestartHistory();
}

void TLMessageCollaborationReportDetails::onCompleteClicked()
{
    // A box left open by an earlier click is closed, so one prompt is up at a time.
    if (m_completeBox)
        m_completeBox->close();
    m_completeBox = new TLCompeleteBoxUI(this);
    connect(m_completeBox, &TLCompeleteBoxUI::SigCompelete, this, &TLMessageCollaborationReportDetails::onCompelete);
    const QString name = TaskBoldName(m_reply.taskMName);
    m_completeBox->SetInfoText(
        m_anyUncompleted
            ? tr("Are you sure you want to complete the task (%1) while some sub-task(s) are not completed? All managers "
                 "and relevant assignees will be notified of the task completion.")
                  .arg(name)
            : tr("Are you sure you want to complete the task (%1)? All managers and relevant assignees will be notified "
                 "of the task completion.")
                  .arg(name));
    m_completeBox->SetPlaceholderText(tr("Enter necessary information..."));
    m_completeBox->showNormal();
    MoveWidgetToScreenCenter(m_completeBox);
}

void TLMessageCollaborationReportDetails::onCompelete(QString info)
{
    if (m_completeBox)
        m_completeBox->close();
    BllModifyTaskMStatusReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.taskMId = m_taskId;
    in.status = 2;
    in.info = info;
    QByteArray body;
    // The stored id leads the reply to onModifyTaskMStatusRes, which ends the waiting state begun
    // below.
    m_statusIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("modifyTaskMStatus"),
                                                                        encodeBllModifyTaskMStatusReqStructIn(body, in)));
    SetCompleting(true);
}

void TLMessageCollaborationReportDetails::SetCompleting(bool completing)
{
    // Disabling the page also disables its children, so the user cannot start an edit or a second
    // completion while the request runs. The reply handler undoes this on success and failure
    // alike.
    setEnabled(!completing);
    m_backButton->setVisible(!completing);
    m_backLink->setVisible(!completing);
    m_complete->setVisible(!completing);
    m_completing->setVisible(completing);
    m_spinner->setVisible(completing);
    // The label may have no movie, hence the test. Stopping it keeps a hidden spinner from
    // animating on.
    if (QMovie *movie = m_spinner->movie()) {
        if (completing)
            movie->start();
        else
            movie->stop();
    }
}

void TLMessageCollaborationReportDetails::onModifyTaskMStatusRes(const BllGetModifyTaskMStatusResStructOut &reply)
{
    qInfo() << "endCollaborateTaskRes" << reply.resultDesc;
    SetCompleting(false);
    // On failure the page stays open and enabled for another try.
    if (reply.resultCode == 1)
        emit SigBackToOngoingList();
}

void TLMessageCollaborationReportDetails::onAddSubtask()
{
    // Each click makes a new editor, which onAddTlpTemplateRes closes when its result arrives.
    auto *editor = new TLTaskTemplateInfoFrame(2, this);
    connect(editor, &TLTaskTemplateInfoFrame::SigAddTlpTemplateRes, this,
            &TLMessageCollaborationReportDetails::onAddTlpTemplateRes);
    // The task's sub-tasks, for the dependency pickers: rows in their order,
    // their dependencies by uuid only.
    QList<SubtasksStructIn> existing;
    for (CollaborationReportDetailsItem *row : Rows()) {
        const GetSubTaskListSubtaskInfo &shown = row->Subtask();
        SubtasksStructIn subtask;
        subtask.subtaskUuid = shown.subtaskUuid;
        subtask.subtaskId = shown.subtaskId;
        subtask.subtaskName = shown.subtaskName;
        subtask.subtaskSqe = int(shown.subtaskSqe);
        subtask.dueTime = shown.subTaskDueTime;
        subtask.subtaskStatus = shown.subtaskStatus;
        subtask.isExpire = shown.isExpire ? 1 : 0;
        for (const QString &uuid : shown.preSubtasks) {
            SubtaskDependencyInfo pre;
            pre.subtaskUuid = uuid;
            subtask.preSubtasks.append(pre);
        }
        for (const QString &uuid : shown.nextSubtasks) {
            SubtaskDependencyInfo next;
            next.subtaskUuid = uuid;
            subtask.nextSubtasks.append(next);
        }
        existing.append(subtask);
    }
    // The sub-tasks and the group are set before the editor is shown, so it opens with them in
    // place.
    editor->SetAllSubtasks(existing);
    editor->SetGroupId(m_groupId);
    editor->showNormal();
}

void TLMessageCollaborationReportDetails::onAddTlpTemplateRes(int, SubtasksStructIn subtask)
{
    // Called through the signal, sender() is the editor. In a direct call it is null, the cast
    // gives null and nothing is closed.
    if (auto *editor = qobject_cast<TLTaskTemplateInfoFrame *>(sender()))
        editor->close();
    SetDataLoadingVisibel(true);
    BllGetCreateSubTasksReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.taskmId = m_taskId;
    in.subtaskName = subtask.subtaskName;
    in.subtaskType = subtask.subtaskType;
    in.reportTplId = subtask.reportTplId;
    in.dueTime = subtask.dueTime;
    in.subtaskUuid = subtask.subtaskUuid;
    // The request takes plain user ids and uuids, so the three record lists are flattened here.
    // qAsConst keeps the loops from detaching the shared Qt lists.
    for (const SubtaskAssgineeInfo &assignee : qAsConst(subtask.subtaskAssginees))
        in.subtaskAssgineeIds.append(assignee.userId);
    for (const SubtaskDependencyInfo &pre : qAsConst(subtask.preSubtasks))
        in.pretask.append(pre.subtaskUuid);
    for (const SubtaskDependencyInfo &next : qAsConst(subtask.nextSubtasks))
        in.nexttask.append(next.subtaskUuid);
    // Numbers the new sub-task after the existing ones: with 7 as the largest sequence it gets 8.
    in.subtaskSqe = m_largestSequence + 1;
    QByteArray body;
    m_createIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("createSubTasks"),
                                                                        encodeBllGetCreateSubTasksReqStructIn(body, in)));
    // Hidden until the reply: success brings it back through the reload, failure through
    // onCreateSubTasksResRes, in both cases for the task's starter.
    m_complete->hide();
}

void TLMessageCollaborationReportDetails::onCreateSubTasksResRes(BllGetSubtaskIdResStructOut tag)
{
    qInfo() << "onCreateSubTasksResRes" << tag.resultCode << tag.resultDesc;
    if (tag.resultCode == 1) {
        // Everything is fetched again, so the rows, the counts and the largest sequence come from
        // a fresh reply.
        ResetDetails(m_groupId);
        return;
    }
    // A failure brings back the content loaded before; no new request is needed.
    ShowContent();
    m_complete->setVisible(GetMyUserId() == m_reply.taskMStartUserId);
    QString text;
    // The listed codes have a text of their own, and other failures fall to the general message.
    switch (tag.resultCode) {
    case 20507:
        text = QStringLiteral("No sub-tasks added.");
        break;
    case 20508:
        text = QStringLiteral("Some sub-task template(s) no longer exist.");
        break;
    case 20513:
        text = tr("You've reached the limit for task templates in the group.");
        break;
    case 20515:
        text = tr("You've reached the limit for sub-tasks.");
        break;
    case 20516:
        text = tr("Some assignee(s) no longer exist.");
        break;
    case 20517:
        text = tr("Some assignee(s) are no longer in this group.");
        break;
    default:
        text = tr("An error occurred. Please try again.");
        break;
    }
    ShowModalMessageBox(tr("Notification"), text, QMessageBox::Ok, this);
}

void TLMessageCollaborationReportDetails::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const int w = PageWidth();
    const int h = UnscaledWidth(height(), GetDpiScale());
    // Widget sizes are scaled back up here: with w = 600 and a scale of 1.5 the title is (600 -
    // 40) * 1.5 = 840 pixels wide.
    m_title->setFixedWidth(qRound((w - 40) * GetDpiScale()));
    // The texts are cut again from the full stored names and not from the labels, because a
    // shortened label could not grow back when the page widens.
    m_title->setText(WrapWordsToWidth(m_reply.taskMName, m_title->font(), w - 45));
    m_starter->setMaximumWidth(qRound((w - 180) * GetDpiScale()));
    m_starter->setText(ElideTextToWidth(m_starterName, w - 180, m_starter->font()));
    m_rows->SetRowWidth(w - 15);
    m_history->Rewrap(w - 35);
    // The bottom margin is half of the height beyond 60: h = 660 gives 300, while h = 40 gives
    // -10, which qMax turns into 0.
    m_loading->setContentsMargins(0, 0, 0, qMax(0, (h - 60) / 2));
}
