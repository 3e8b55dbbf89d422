/*
 * An interactive view of one sub-task: status, report, assignees, due time, dependencies and
 * history. LoadSubtaskDetail sends the detail, list and history requests, and SetDataLoadStatus
 * ends the loading state only after both the detail and the list have answered, because the right
 * to change the status needs data from both. onReplyRes sorts answers by the ids stored at
 * sending. A status change is shown at once and taken back if refused, whereas assignees and due
 * time change only after the server agrees. Notices that another user changed the status or the
 * assignees cause a full reload.
 */
#include "tl_message_subtask_details.h"

#include "bridge/tl_bllcontroller.h"
#include "checkin/tl_checkin_top_bar.h"
#include "records/tl_task_encoders.h"
#include "tl_assignee_member_show_ui.h"
#include "tl_basic_button.h"
#include "tl_collaboration_user.h"
#include "tl_combox_popup.h"
#include "tl_crewly_member_selecte.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_subtask_edit_denpendecy.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_subtask_details_tpl_ui.h"
#include "tl_sub_task_staus_code_item.h"
#include "tl_task_detail_requests.h"
#include "tl_task_details_texts.h"
#include "tl_task_due_time_picker.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"
#include "tl_task_time_text.h"
#include "tl_text_helpers.h"

#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexed by sub-task status 0 to 2, in step with kStatusArrows. Two neighbouring literals join
// into one entry, so only the commas after the second of them separate entries.
const char *const kStatusStyles[] = {
    "color: red;background-color: rgba(255, 36, 36, 25);border: 1px; border-bottom: none;border-style: solid; "
    "border-color: rgba(255, 36, 36, 25);border-radius: 6px;",
    "color: #0599e9;background-color: rgba(5, 153, 233, 25);border: 1px; border-bottom: none;border-style: solid; "
    "border-color: rgba(5, 153, 233, 25);border-radius: 6px;",
    "color: #94da74;background-color: rgba(148, 218, 116, 25);border: 1px; border-bottom: none;border-style: solid; "
    "border-color: rgba(148, 218, 116, 25);border-radius: 6px;"};
const char *const kStatusArrows[] = {":/message/drop_down_red.png", ":/message/drop_down_blue.png",
                                     ":/message/drop_down_green.png"};

QPushButton *SmallButton(const QString &icon, int side, int iconSide, double s, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    button->setFixedSize(qRound(side * s), qRound(side * s));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(qRound(iconSide * s), qRound(iconSide * s)));
    return button;
}

TLLabel *ValueLabel(int pixels, const QString &style, double s, QWidget *parent)
{
    auto *label = new TLLabel(parent);
    QFont font = label->font();
    font.setPixelSize(qRound(pixels * s));
    label->setFont(font);
    label->setFixedHeight(qRound(30 * s));
    label->setStyleSheet(style);
    return label;
}

// An icon, a caption and the value with its edit button, from the left.
QHBoxLayout *FieldRow(const QString &icon, const QString &caption, int captionWidth, int gap, TLLabel *value,
                      QPushButton *edit, double s, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(qRound(15 * s), 0, 0, 0);
    row->addWidget(SmallButton(icon, 22, 20, s, parent), 0, Qt::AlignVCenter);
    row->addSpacing(qRound(10 * s));
    auto *label = new QLabel(caption, parent);
    QFont font = label->font();
    font.setPixelSize(qRound(14 * s));
    label->setFont(font);
    // The caption is never cut: it takes what its text needs from the gap,
    // so the values still line up.
    const int wanted = qRound(captionWidth * s);
    // captionWidth plus gap is 100 for the rows built here (70 and 30, or 85 and 15), so the
    // values begin at the same place. With 70 and 30 at scale 1, a caption of 90 pixels gets 92
    // and leaves a gap of 8; one of 110 gets 112, the gap becomes 0 and that value moves right by
    // 12.
    const int width = qMax(wanted, QFontMetrics(font).horizontalAdvance(caption) + qRound(2 * s));
    label->setFixedSize(width, qRound(30 * s));
    label->setStyleSheet(QStringLiteral("color: #32383e;"));
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addSpacing(qMax(0, wanted + qRound(gap * s) - width));
    row->addWidget(value, 0, Qt::AlignVCenter);
    row->addSpacing(qRound(2 * s));
    row->addWidget(edit, 0, Qt::AlignVCenter);
    row->addStretch();
    return row;
}

} // namespace

TLMessageSubtaskDetails::TLMessageSubtaskDetails(QWidget *parent, int back_list_type)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_backListType(back_list_type)
{
    qRegisterMetaType<BllTaskMReportInfoStruct>("BllTaskMReportInfoStruct");
    QStackedLayout *overlay = nullptr;
    QWidget *bar = MakeCheckinTopBar(tr("Sub-task Details"), this, &overlay);
    QString backText = tr("Task Details");
    // The part from @ on belongs to the translation key and is cut from whatever tr() returns, so
    // it does not appear when no translation is found and the source text comes back. Types other
    // than 1 and 2 keep the Task Details caption.
    if (m_backListType == 1)
        backText = tr("Ongoing List@TLMessageSubtaskDetails").remove(QStringLiteral("@TLMessageSubtaskDetails"));
    else if (m_backListType == 2)
        backText = tr("Task List");
    BasicButton *backButton = nullptr;
    TLLabel *backLink = nullptr;
    AddCheckinBackControls(bar, overlay, backText, &backButton, &backLink);
    backLink->setFixedWidth(qRound(90 * GetDpiScale()));
    connect(backButton, &BasicButton::clicked, this, &TLMessageSubtaskDetails::onBackToOngoingList);
    connect(backLink, &TLLabel::clicked, this, &TLMessageSubtaskDetails::onBackToOngoingList);

    m_scroll = TaskListScrollArea(BuildBody(), this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &TLMessageSubtaskDetails::onVerticalValueChanged);
    m_loading = TaskLoadingPanel(this);
    m_loading->setContentsMargins(0, 0, 0, qRound(250 * GetDpiScale()));
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageSubtaskDetails::onRetryLoading);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar, 0, Qt::AlignTop);
    layout->addWidget(m_scroll);
    layout->addWidget(m_loading, 0, Qt::AlignVCenter);

    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this, &TLMessageSubtaskDetails::onReplyRes);
    BLLController *bll = BLLController::GetInstance();
    // Queued delivery runs these slots from the event loop of the page's own thread, so a reload
    // does not start inside the controller's emitting call. The argument structs must be known to
    // Qt's meta-type system for this.
    connect(bll, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo, this,
            &TLMessageSubtaskDetails::onCallbackTaskMTaskStatusSubmitInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMTaskAssigneeEditInfo, this,
            &TLMessageSubtaskDetails::onCallbackTaskMTaskAssigneeEditInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMPreviousTaskCompletedInfo, this,
            &TLMessageSubtaskDetails::onCallbackTaskMPreviousTaskCompletedInfo, Qt::QueuedConnection);
}

TLMessageSubtaskDetails::~TLMessageSubtaskDetails() = default;

// The arrow is a button lying on the label, so a press on it is not seen by the label; both are
// connected to onShowSubtaskStatus to make the whole field react. Type 3 hides the arrow and shows
// a plain cursor, and the slot itself also returns for that type.
QWidget *TLMessageSubtaskDetails::BuildStatusRow(QWidget *parent)
{
    const double s = GetDpiScale();
    auto *row = new QWidget(parent);
    row->setFixedHeight(qRound(30 * s));
    auto *margins = new QHBoxLayout(row);
    margins->setContentsMargins(qRound(15 * s), 0, qRound(15 * s), 0);
    m_status = new TLLabel(row);
    margins->addWidget(m_status);
    QFont font = m_status->font();
    font.setPixelSize(qRound(14 * s));
    m_status->setFont(font);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_status->setIndent(qRound(10 * s));
    m_status->setStyleSheet(QStringLiteral("background-color: rgba(255, 36, 36, 25);border: 1px; border-bottom: none;"
                                           "border-style: solid; border-color: rgba(255, 36, 36, 25);border-radius: 6px;"));
    m_status->setCursor(m_backListType == 3 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The arrow lies over the label's right end; presses elsewhere reach the label.
    auto *arrowRow = new QHBoxLayout(m_status);
    arrowRow->setContentsMargins(0, 0, qRound(10 * s), 0);
    m_statusArrow = SmallButton(QLatin1String(kStatusArrows[0]), 10, 10, s, m_status);
    m_statusArrow->setCursor(Qt::PointingHandCursor);
    m_statusArrow->setVisible(m_backListType != 3);
    arrowRow->addStretch();
    arrowRow->addWidget(m_statusArrow, 0, Qt::AlignVCenter);
    connect(m_status, &TLLabel::clicked, this, &TLMessageSubtaskDetails::onShowSubtaskStatus);
    connect(m_statusArrow, &QPushButton::clicked, this, &TLMessageSubtaskDetails::onShowSubtaskStatus);
    return row;
}

// Creates the value widgets and m_history before the constructor goes on, so the handlers
// connected later find them in place. Assignees and dependencies can be clicked on non-editable
// pages too, where they open a view, while the due time then has no edit button.
QWidget *TLMessageSubtaskDetails::BuildBody()
{
    const double s = GetDpiScale();
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(qRound(10 * s));
    layout->addWidget(BuildStatusRow(content));
    m_report = new TLSubtaskDetailsTplUI(content);
    m_report->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(m_report, &TLSubtaskDetailsTplUI::SigItemClicked, this, &TLMessageSubtaskDetails::onItemClicked);
    layout->addWidget(m_report);
    layout->addWidget(TaskRowLine(content));
    layout->addSpacing(qRound(10 * s));

    const bool editable = IsEditableKind();
    m_assignee = ValueLabel(12, QStringLiteral("color: #545454"), s, content);
    // Plain text shows markup characters in a user name as they are; m_dependency below is rich
    // text because its red warning uses a font tag.
    m_assignee->setTextFormat(Qt::PlainText);
    m_assignee->setText(tr("Click to set assignee"));
    m_assignee->setCursor(Qt::PointingHandCursor);
    m_assigneeEdit = SmallButton(editable ? QStringLiteral(":/message/group_no_edit.png")
                                          : QStringLiteral(":/message/dpendecy_eidt.svg"),
                                 18, 16, s, content);
    m_assigneeEdit->setCursor(Qt::PointingHandCursor);
    layout->addLayout(FieldRow(QStringLiteral(":/message/assignee_icon.png"), tr("Assignee"), 70, 30, m_assignee,
                               m_assigneeEdit, s, content));
    connect(m_assignee, &TLLabel::clicked, this, &TLMessageSubtaskDetails::onSetAssignee);
    connect(m_assigneeEdit, &QPushButton::clicked, this, &TLMessageSubtaskDetails::onSetAssignee);
    layout->addSpacing(qRound(10 * s));

    m_dueTime = ValueLabel(12, QStringLiteral("color: #545454"), s, content);
    m_dueTime->setTextFormat(Qt::PlainText);
    m_dueTimeEdit = SmallButton(QStringLiteral(":/message/group_no_edit.png"), 18, 16, s, content);
    m_dueTimeEdit->setCursor(Qt::PointingHandCursor);
    if (editable) {
        m_dueTime->setText(tr("Click to set due time"));
        m_dueTime->setCursor(Qt::PointingHandCursor);
    } else {
        m_dueTime->setCursor(Qt::ArrowCursor);
        // Hiding the button is also what blocks onShowDueTime on a page that cannot be edited.
        m_dueTimeEdit->hide();
    }
    layout->addLayout(FieldRow(QStringLiteral(":/message/due_time_edit.png"), tr("Due Time"), 70, 30, m_dueTime,
                               m_dueTimeEdit, s, content));
    connect(m_dueTime, &TLLabel::clicked, this, &TLMessageSubtaskDetails::onShowDueTime);
    connect(m_dueTimeEdit, &QPushButton::clicked, this, &TLMessageSubtaskDetails::onShowDueTime);
    layout->addSpacing(qRound(10 * s));

    m_dependency = ValueLabel(12, QStringLiteral("color: #717980"), s, content);
    m_dependency->setTextFormat(Qt::RichText);
    m_dependency->setCursor(Qt::PointingHandCursor);
    auto *dependencyView = SmallButton(QStringLiteral(":/message/dpendecy_eidt.svg"), 18, 16, s, content);
    dependencyView->setCursor(Qt::PointingHandCursor);
    connect(m_dependency, &TLLabel::clicked, this, &TLMessageSubtaskDetails::onModifyDependency);
    connect(dependencyView, &QPushButton::clicked, this, &TLMessageSubtaskDetails::onModifyDependency);
    layout->addLayout(FieldRow(QStringLiteral(":/message/dependency_icon.png"), tr("Dependency"), 85, 15, m_dependency,
                               dependencyView, s, content));
    layout->addSpacing(qRound(10 * s));
    layout->addWidget(TaskRowLine(content));
    layout->addSpacing(qRound(10 * s));

    auto *history = new QVBoxLayout;
    history->setSpacing(qRound(15 * s));
    history->setContentsMargins(qRound(15 * s), 0, qRound(15 * s), 0);
    auto *caption = new QLabel(tr("History"), content);
    QFont font = caption->font();
    font.setPixelSize(qRound(14 * s));
    caption->setFont(font);
    caption->setStyleSheet(QStringLiteral("color: #32383e;"));
    history->addWidget(caption);
    layout->addLayout(history);
    m_history = std::make_unique<TaskHistoryLines>(history, content);
    layout->addSpacing(qRound(50 * s));
    layout->addStretch();
    return content;
}

int TLMessageSubtaskDetails::PageWidth() const
{
    return UnscaledWidth(width(), GetDpiScale());
}

// A load state of 0 means waiting, 1 a good reply and 2 a failure; both are reset before sending
// so that an earlier result cannot end the new loading state. Retry, closing the dependency editor
// on an editable page, accepted assignee changes and other users' changes come through here again
// with the stored ids.
void TLMessageSubtaskDetails::LoadSubtaskDetail(qint64 group_id, qint64 subtask_id, qint64 taskm_id)
{
    m_groupId = group_id;
    m_subTaskId = subtask_id;
    m_taskId = taskm_id;
    m_listState = 0;
    m_detailsState = 0;
    SetDataLoadingVisibel(true);
    // The list supplies the task's starter and this sub-task's uuid; the displayed values come
    // from the detail request.
    m_listIds.append(RequestSubTaskList(m_groupId, m_taskId));
    BllGetSubTaskDetailReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.subTaskId = m_subTaskId;
    QByteArray body;
    m_detailIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("getSubTaskDetail"),
                                                                        encodeBllGetSubTaskDetailReqStructIn(body, in)));
    RestartHistory();
}

// Has no guard of its own: onVerticalValueChanged checks for a pending page first, and
// RestartHistory clears the ids. The 2 goes with a sub-task id.
void TLMessageSubtaskDetails::RequestHistoryPage()
{
    m_historyIds.append(RequestTaskHistory(m_groupId, 2, m_subTaskId, m_history->NextPage()));
}

// Clears the ids first so that a page still on its way is not added to the new history when it
// arrives. Used by a load and after an accepted status or due time change.
void TLMessageSubtaskDetails::RestartHistory()
{
    m_historyIds.clear();
    m_history->Restart();
    RequestHistoryPage();
}

// The reply signal comes from a shared object, so ids that match no list are ignored. Taking the
// id out before handling it lets a handler send a new request, as onModifyAssigneeRes does by
// reloading, without the old id still counting as pending.
void TLMessageSubtaskDetails::onReplyRes(QByteArray data, int seq_id)
{
    if (m_detailIds.removeOne(seq_id)) {
        getSubTaskDetailRes(DecodeTaskReply<BllGetSubTaskDetailResStructOut>(
            data, decodeBllGetSubTaskDetailResStructOut));
    } else if (m_assigneeIds.removeOne(seq_id)) {
        onModifyAssigneeRes(DecodeTaskReply<BllGetModifySubTaskAssigneeResStructOut>(
            data, decodeBllGetModifySubTaskAssigneeResStructOut));
    } else if (m_dueTimeIds.removeOne(seq_id)) {
        onModifyDueTimeRes(DecodeTaskReply<BllGetModifyTaskMandSubTaskDueTimeResStructOut>(
            data, decodeBllGetModifyTaskMandSubTaskDueTimeResStructOut));
    } else if (m_statusIds.removeOne(seq_id)) {
        onModifyStatusRes(DecodeTaskReply<BllGetModifySubTaskStatusResStructOut>(
            data, decodeBllGetModifySubTaskStatusResStructOut));
    } else if (m_historyIds.removeOne(seq_id)) {
        const BllGetTaskMAndSubtaskHistoryResStructOut reply = DecodeTaskReply<BllGetTaskMAndSubtaskHistoryResStructOut>(
            data, decodeBllGetTaskMAndSubtaskHistoryResStructOut);
        // The 35 must stay equal to the one in resizeEvent, or new lines would wrap differently
        // from those already shown until the next resize.
        m_history->TakePage(reply, PageWidth() - 35);
    } else if (m_listIds.removeOne(seq_id)) {
        getCollaborateTasksRes(DecodeTaskReply<BllGetSubTaskListResStructOut>(
            data, decodeBllGetSubTaskListResStructOut));
    }
}

// Only the starter and the uuid are taken from this list. If the sub-task is not in it, m_uuid
// keeps its former value.
void TLMessageSubtaskDetails::getCollaborateTasksRes(const BllGetSubTaskListResStructOut &reply)
{
    qInfo() << "getCollaborateTasksRes" << reply.resultDesc;
    m_starterId = reply.taskMStartUserId;
    // A failure counts as an answer too; otherwise SetDataLoadStatus would go on waiting.
    m_listState = reply.resultCode == 1 ? 1 : 2;
    for (const GetSubTaskListSubtaskInfo &subtask : reply.subtasks)
        if (subtask.subtaskId == m_subTaskId)
            m_uuid = subtask.subtaskUuid;
    SetDataLoadStatus();
}

void TLMessageSubtaskDetails::getSubTaskDetailRes(const BllGetSubTaskDetailResStructOut &reply)
{
    if (reply.resultCode != 1) {
        m_detailsState = 2;
        SetDataLoadStatus();
        return;
    }
    m_detailsState = 1;
    // Must be stored before SetDataLoadStatus, which looks for the user among the assignees in
    // m_details.
    m_details = reply;
    SetDataLoadStatus();
    if (reply.subTaskStatus >= 0 && reply.subTaskStatus <= 2)
        onSetSubtaskStatusType(reply.subTaskStatus);
    m_report->SetReportStatus(reply.reportStatus);
    m_report->SetSubtaskName(reply.subTaskName);
    m_report->SetReportUser(reply.reportUserName, reply.reportTime);
    if (reply.dueTime != 0)
        m_dueTime->setText(TaskTimeText(reply.dueTime));
    // The count is added after the names are shortened, so the cut does not reach it: three long
    // names are cut to 260 and then followed by (3).
    const QString names = JoinedAssigneeNames(reply.subtaskAssginees, GetMyUserId());
    m_assignee->setText(reply.subtaskAssginees.isEmpty()
                            ? QString()
                            : ElideTextToWidth(names, 260, m_assignee->font()) +
                                  QStringLiteral(" (%1)").arg(reply.subtaskAssginees.size()));
    SetRichTextToolTip(m_assignee, names);
    // With 4 dependencies the text is just 4 when no previous sub-task is open; when two are, a
    // bracketed red note with the number 2 follows it.
    if (reply.preTaskUncompletedNum < 1)
        m_dependency->setText(QStringLiteral("%1 ").arg(reply.dependencyNum));
    else
        m_dependency->setText(
            QStringLiteral("%1 (%2)")
                .arg(reply.dependencyNum)
                .arg(tr("<font color=#FF0000>%1 previous sub-task(s) uncompleted</font>").arg(reply.preTaskUncompletedNum)));
}

// The starter of the task and the assignees of the sub-task may change the status. m_starterId
// comes from the list reply and the assignees from the detail reply, so the answer is only
// meaningful once both have arrived.
bool TLMessageSubtaskDetails::MayChangeStatus() const
{
    const qint64 me = GetMyUserId();
    if (me == m_starterId)
        return true;
    return std::any_of(m_details.subtaskAssginees.cbegin(), m_details.subtaskAssginees.cend(),
                       [me](const TaskAssigneeInfo &assignee) { return assignee.userId == me; });
}

// Called by both reply handlers; after a load the first call returns early and the second does the
// work, in whichever order the replies come. The choice between page and failure panel rests on
// the detail reply alone.
void TLMessageSubtaskDetails::SetDataLoadStatus()
{
    if (m_listState == 0 || m_detailsState == 0)
        return;
    if (m_detailsState == 1)
        ShowTaskListLoaded(m_scroll, m_loading);
    else
        ShowTaskListFailed(m_scroll, m_loading);
    if (!IsEditableKind())
        return;
    const bool allowed = MayChangeStatus();
    // A disabled label gets no mouse events, so the status popup cannot be opened from it.
    m_status->setEnabled(allowed);
    m_statusArrow->setVisible(allowed);
}

void TLMessageSubtaskDetails::SetDataLoadingVisibel(bool visible)
{
    visible ? ShowTaskListLoading(m_scroll, m_loading) : ShowTaskListLoaded(m_scroll, m_loading);
}

void TLMessageSubtaskDetails::onBackToOngoingList()
{
    emit SigBackList();
}

void TLMessageSubtaskDetails::onRetryLoading()
{
    LoadSubtaskDetail(m_groupId, m_subTaskId, m_taskId);
}

// valueChanged fires whenever the scroll bar moves, so a pending request has to hold back further
// ones, or the same page could be asked for repeatedly.
void TLMessageSubtaskDetails::onVerticalValueChanged(int)
{
    if (m_historyIds.isEmpty() && m_history->WantsNextPage(m_scroll->verticalScrollBar()))
        RequestHistoryPage();
}

// can_report follows the same rule as the status field. is_completed follows the status on
// display, which onSetSubtaskStatus changes before the server has answered.
void TLMessageSubtaskDetails::onItemClicked()
{
    BllTaskMReportInfoStruct info;
    info.group_id = m_groupId;
    info.taskm_id = m_taskId;
    info.task_id = m_subTaskId;
    info.task_name = m_details.subTaskName;
    info.report_status = m_details.reportStatus;
    info.can_report = MayChangeStatus();
    info.is_completed = m_completed;
    info.pre_task_uncompleted_num = m_details.preTaskUncompletedNum;
    emit SigShowReportInfo(info);
}

// A completed sub-task opens the editor in mode 1, as a non-editable page does. m_uuid comes from
// the list reply, so the editor depends on that reply having been handled.
void TLMessageSubtaskDetails::onModifyDependency()
{
    const bool readOnly = !IsEditableKind() || m_completed;
    m_dependencyEditor = new TLMessageSubtaskEditDenpendecy(this, readOnly ? 1 : 0);
    connect(m_dependencyEditor, &TLMessageSubtaskEditDenpendecy::SigCloseClicked, this,
            &TLMessageSubtaskDetails::onCloseModifyDependency);
    m_dependencyEditor->show();
    m_dependencyEditor->SetSubtaskInfo(m_groupId, m_taskId, m_subTaskId, m_uuid, m_details.subTaskName);
}

// The editor is still inside its own signal here, so it is deleted later rather than at once. The
// pointer is cleared only if it still names this editor and not a newer one. An editable page
// reloads because the dependency numbers may have changed.
void TLMessageSubtaskDetails::onCloseModifyDependency()
{
    auto *editor = qobject_cast<TLMessageSubtaskEditDenpendecy *>(sender());
    if (editor)
        editor->deleteLater();
    if (editor == m_dependencyEditor)
        m_dependencyEditor = nullptr;
    if (IsEditableKind())
        LoadSubtaskDetail(m_groupId, m_subTaskId, m_taskId);
}

// Reacts to a change of exactly this sub-task, so all three ids must match. The user's own
// submission is skipped, since onSetSubtaskStatus has already shown it and its reply handles the
// rest.
void TLMessageSubtaskDetails::onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag)
{
    if (tag.group_id == m_groupId && tag.taskm_id == m_taskId && tag.task_id == m_subTaskId &&
        tag.submit_user_id != GetMyUserId())
        LoadSubtaskDetail(m_groupId, m_subTaskId, m_taskId);
}

void TLMessageSubtaskDetails::onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag)
{
    if (tag.group_id == m_groupId && tag.taskm_id == m_taskId && tag.task_id == m_subTaskId &&
        tag.edit_user_id != GetMyUserId())
        LoadSubtaskDetail(m_groupId, m_subTaskId, m_taskId);
}

void TLMessageSubtaskDetails::onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut) {}

void TLMessageSubtaskDetails::onShowSubtaskStatus()
{
    if (m_backListType == 3)
        return;
    // One open previous sub-task is enough to block a change to any status, not just to the
    // completed one.
    if (m_details.preTaskUncompletedNum >= 1) {
        ShowModalMessageBox(tr("Notification"),
                            tr("You cannot set the status for this sub-task until all previous sub-task(s) are completed."),
                            QMessageBox::Ok, this);
        return;
    }
    CreatBasicComboxPopup();
    m_popup->setFixedSize(m_status->width(), qRound(100 * GetDpiScale()));
    // Global coordinates place the popup directly under the status field, and it takes that
    // field's width. It is given the focus because losing it is what closes the popup.
    m_popup->move(m_status->mapToGlobal(QPoint(0, m_status->height())));
    m_popup->show();
    m_popup->activateWindow();
    m_popup->setFocus();
}

// The popup and its rows are made once and reused; filling it on each opening would add three more
// rows every time.
void TLMessageSubtaskDetails::CreatBasicComboxPopup()
{
    if (m_popup)
        return;
    m_popup = new TLBasicComboxPopup(this);
    connect(m_popup, &TLBasicComboxPopup::SigFocusOutEvent, this, &TLMessageSubtaskDetails::closeBasicComboxPopup);
    onAddComboxItem();
}

void TLMessageSubtaskDetails::closeBasicComboxPopup()
{
    if (!m_popup)
        return;
    m_popup->close();
    m_popup->hide();
}

void TLMessageSubtaskDetails::onAddComboxItem()
{
    for (int status = 0; status <= 2; ++status) {
        auto *row = new TLSubTaskStausCodeItem(m_popup);
        row->SetText(SubtaskStatusText(status));
        row->SetStatusIcon(status);
        m_popup->RowLayout()->addWidget(row);
        // Remembers the status per row, because the click slot learns only which row sent the
        // signal.
        m_statusRows.insert(row, status);
        connect(row, &TLSubTaskStausCodeItem::SigClicked, this, &TLMessageSubtaskDetails::onSubtaskStatusItemClicked);
    }
}

void TLMessageSubtaskDetails::onSubtaskStatusItemClicked()
{
    closeBasicComboxPopup();
    if (m_popup)
        m_popup->ClearMouseInside();
    auto *row = qobject_cast<TLSubTaskStausCodeItem *>(sender());
    if (!m_statusRows.contains(row))
        return;
    const int status = m_statusRows.value(row);
    if (status == m_currentStatus)
        return;
    // Kept in a member since the answer to the box comes later, through SigChooseOk; on Cancel
    // nothing here changes the status.
    m_chosenStatus = status;
    UI_MessageBoxModal *box = nullptr;
    const QString boldStatus = TaskBoldName(SubtaskStatusText(status));
    // Status 2 with report status 0 gets the warning about a missing report; status 2 with another
    // report status, or status 0 or 1 with any, gets the plain question.
    if (status != 2 || m_details.reportStatus != 0) {
        box = ShowModalRichMessageBox(tr("Sub-task"),
                                      tr("Are you sure you want to set the status to %1 for this sub-task (%2)?")
                                          .arg(boldStatus, TaskBoldName(m_details.subTaskName)),
                                      QMessageBox::Ok | QMessageBox::Cancel, this, 0);
        box->SetButtonTexts(tr("Yes"), tr("Cancel"));
    } else {
        box = ShowModalRichMessageBox(tr("Sub-task"),
                                      tr("This sub-task is unreported. Are you sure you want to set it as %1?").arg(boldStatus),
                                      QMessageBox::Ok | QMessageBox::Cancel, this, 0);
        box->SetButtonTexts(tr("Submit"), tr("Cancel"));
    }
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageSubtaskDetails::onSetSubtaskStatus);
}

void TLMessageSubtaskDetails::onSetSubtaskStatus()
{
    // Saved first because the next call overwrites m_currentStatus. Going from 0 to 1 stores 0 and
    // shows 1 at once; if the server refuses, onModifyStatusRes shows 0 again.
    m_statusBeforeChange = m_currentStatus;
    onSetSubtaskStatusType(m_chosenStatus);
    BllModifySubTaskStatusReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.taskMId = m_taskId;
    in.subTaskId = m_subTaskId;
    in.subTaskStatus = m_chosenStatus;
    QByteArray body;
    m_statusIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(QStringLiteral("modifySubTaskStatus"),
                                                                        encodeBllModifySubTaskStatusReqStructIn(body, in)));
}

void TLMessageSubtaskDetails::onModifyStatusRes(const BllGetModifySubTaskStatusResStructOut &reply)
{
    qInfo() << "modifySubTaskStatusRes" << reply.resultDesc;
    // A refused change shows the status the page had before it.
    if (reply.resultCode == 1)
        RestartHistory();
    else
        onSetSubtaskStatusType(m_statusBeforeChange);
}

// m_completed is set before the early return because pages that cannot be edited use it as well,
// for the report info. On editable pages completion swaps the assignee icon and removes the due
// time edit button, and moving back to status 0 or 1 restores both.
void TLMessageSubtaskDetails::SetCompletedState(bool completed)
{
    m_completed = completed;
    if (!IsEditableKind())
        return;
    const QSize side(qRound(20 * GetDpiScale()), qRound(20 * GetDpiScale()));
    m_assigneeEdit->setIconSize(side);
    m_assigneeEdit->setIcon(QIcon(completed ? QStringLiteral(":/message/dpendecy_eidt.svg")
                                            : QStringLiteral(":/message/group_no_edit.png")));
    m_dueTimeEdit->setVisible(!completed);
    m_dueTime->setCursor(completed ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// Changes only the display and the local state; sending is up to onSetSubtaskStatus. The range
// check protects the two tables, which have entries for 0 to 2 only.
void TLMessageSubtaskDetails::onSetSubtaskStatusType(int status)
{
    m_currentStatus = status;
    SetCompletedState(status == 2);
    if (status < 0 || status > 2)
        return;
    m_status->setText(SubtaskStatusText(status));
    m_status->setStyleSheet(QLatin1String(kStatusStyles[status]));
    m_statusArrow->setIcon(QIcon(QLatin1String(kStatusArrows[status])));
}

void TLMessageSubtaskDetails::onSetAssignee()
{
    // An editable, uncompleted sub-task opens the picker with the present assignees handed over as
    // its selection; otherwise the same click opens a plain list of them.
    if (IsEditableKind() && !m_completed) {
        auto *picker = new TLCrewlyMemberSelecte(this);
        connect(picker, &TLCrewlyMemberSelecte::SigOk, this, &TLMessageSubtaskDetails::onSigOk);
        picker->show();
        QList<SubtaskAssgineeInfo> current;
        for (const TaskAssigneeInfo &assignee : qAsConst(m_details.subtaskAssginees)) {
            SubtaskAssgineeInfo info;
            info.userId = assignee.userId;
            info.userName = assignee.userName;
            current.append(info);
        }
        picker->SetSelectedMembers(current);
        picker->SetGroupId(m_groupId);
        return;
    }
    auto *list = new TLAssigneeMemberShowUI(this);
    QList<QPair<qint64, QString>> assignees;
    for (const TaskAssigneeInfo &assignee : qAsConst(m_details.subtaskAssginees))
        assignees.append(qMakePair(assignee.userId, assignee.userName));
    list->SetAssigneeList(assignees);
    list->show();
}

void TLMessageSubtaskDetails::onSigOk()
{
    auto *picker = qobject_cast<TLCrewlyMemberSelecte *>(sender());
    if (!picker)
        return;
    m_pickedAssignees = picker->GetSelectedMembers();
    picker->close();
    onSetAssigneeReq();
}

// Sends the ids of the whole picked set, not the difference from the old one, so an empty choice
// sends an empty list. The page stays in its loading state until onModifyAssigneeRes either
// reloads or reports the refusal.
void TLMessageSubtaskDetails::onSetAssigneeReq()
{
    m_newAssignees.clear();
    BllModifySubTaskAssigneeReqStructIn in;
    in.groupId = m_groupId;
    in.userId = GetMyUserId();
    in.taskMId = m_taskId;
    in.subTaskId = m_subTaskId;
    for (auto it = m_pickedAssignees.cbegin(); it != m_pickedAssignees.cend(); ++it) {
        m_newAssignees.append(qMakePair(qint64(it.key()), it.value()));
        in.subtaskAssgineeIds.append(qint64(it.key()));
    }
    QByteArray body;
    m_assigneeIds.append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(
        QStringLiteral("modifySubTaskAssignee"), encodeBllModifySubTaskAssigneeReqStructIn(body, in)));
    SetDataLoadingVisibel(true);
}

void TLMessageSubtaskDetails::onModifyAssigneeRes(const BllGetModifySubTaskAssigneeResStructOut &reply)
{
    if (reply.resultCode == 1) {
        LoadSubtaskDetail(m_groupId, m_subTaskId, m_taskId);
        return;
    }
    // The old assignees stay; the user learns the change did not take.
    SetDataLoadingVisibel(false);
    ShowModalMessageBox(tr("Notification"), AssigneeRefusalText(reply.resultCode), QMessageBox::Ok, this);
}

void TLMessageSubtaskDetails::onShowDueTime()
{
    // isHidden() tells whether the button itself was hidden, as BuildBody and SetCompletedState
    // do, and not whether the page is on screen.
    if (m_completed || m_dueTimeEdit->isHidden())
        return;
    qint64 dueTime = 0;
    // The label keeps the old time until the server accepts, so a refusal needs no undoing.
    if (PickTaskDueTime(this, m_dueTime->text(), &dueTime))
        m_dueTimeIds.append(RequestDueTimeChange(m_groupId, 2, m_taskId, m_subTaskId, dueTime));
}

void TLMessageSubtaskDetails::onModifyDueTimeRes(const BllGetModifyTaskMandSubTaskDueTimeResStructOut &reply)
{
    if (reply.resultCode != 1)
        return;
    // A due time of 0 means none: an editable page invites a click, another shows an empty label.
    if (reply.dueTime != 0)
        m_dueTime->setText(TaskTimeText(reply.dueTime));
    else
        m_dueTime->setText(IsEditableKind() ? tr("Click to set due time") : QString());
    m_details.dueTime = reply.dueTime;
    RestartHistory();
}

void TLMessageSubtaskDetails::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // width() is in real pixels and needs no scaling, while Rewrap is given the unscaled width.
    // Its 35 covers the two side margins of 15 in the history layout and 5 more.
    m_report->setFixedWidth(width());
    m_history->Rewrap(PageWidth() - 35);
}
