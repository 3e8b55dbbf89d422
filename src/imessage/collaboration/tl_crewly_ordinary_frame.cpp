/*
 * Shows the sub-tasks assigned to the user in one group, narrowed by a filter row. A load or a
 * filter choice sends one request and keeps its id; replies come over a signal shared through
 * TLCrewlyNetInfo, and only the one with the kept id is decoded and replaces the rows.
 * BLLController callbacks about the shown group run the same path again with the filter unchanged.
 * Each request is built from m_groupId and the filter index, so the group must be stored before a
 * request goes out.
 */
#include "tl_crewly_ordinary_frame.h"

#include "decoders/tl_task_list_getters.h"
#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_task_list_reply_decoders.h"
#include "tl_assigned_filters.h"
#include "tl_assigned_task_groups.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_log_line.h"
#include "tl_task_filter_row.h"
#include "tl_task_list_panel.h"
#include "tl_task_row_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

TLCrewlyOrdinaryFrame::TLCrewlyOrdinaryFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_filter(new TLTaskFilterRow(tr("Filter By:"), 10, this))
    , m_groups(new TLAssignedTaskGroups(QStringLiteral("color: #717980;"), 35))
    , m_loading(TaskLoadingPanel(this))
{
    // Registered under its name so that the type can be carried as an argument through a queued
    // connection or held in a QVariant.
    qRegisterMetaType<GetSubTasksAssignedToUserSubTaskInfo>("GetSubTasksAssignedToUserSubTaskInfo");
    const double scale = GetDpiScale();
    AddAssignedFilterRows(m_filter);
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("task_list_title_bar"));
    titleBar->setAttribute(Qt::WA_StyledBackground);
    // The id selector confines the grey background to the bar; a rule without a selector would
    // also reach the title label inside it.
    titleBar->setStyleSheet(QStringLiteral("#task_list_title_bar { background-color: rgb(240, 240, 240); }"));
    titleBar->setFixedHeight(ScaleRounded(35, scale));
    QLabel *title = TaskRowLabel(14, QStringLiteral("color: #32383e;"), titleBar);
    title->setText(tr("Task List"));
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(10, 0, 10, 0);
    titleLayout->addWidget(title, 0, Qt::AlignCenter);
    // Visible from the start, so the page has a text before any group is loaded; after that each
    // accepted reply decides its visibility.
    m_groups->EmptyLabel()->setText(tr("No task is found."));
    m_groups->EmptyLabel()->show();
    m_scrollArea = TaskListScrollArea(m_groups, this);
    m_loading->SetScaledContentsMargins(0, 200, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar, 0, Qt::AlignTop);
    layout->addSpacing(ScaleRounded(10, scale));
    layout->addWidget(m_filter, 0, Qt::AlignTop);
    layout->addSpacing(ScaleRounded(10, scale));
    // The loading panel and the scroll area share this column, and the ShowTaskList helpers are
    // handed both whenever the state changes. The stretch of 1 gives the spare height to the
    // scroll area.
    layout->addWidget(m_loading);
    layout->addWidget(m_scrollArea, 1);
    connect(m_groups, &TLAssignedTaskGroups::SigSubTasksAssignedToUserInfo, this,
            &TLCrewlyOrdinaryFrame::SigSubTasksAssignedToUserInfo);
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this, &TLCrewlyOrdinaryFrame::onReplyRes);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLCrewlyOrdinaryFrame::onRetryLoading);
    connect(m_filter, &TLTaskFilterRow::SigFilterChosen, this, &TLCrewlyOrdinaryFrame::onCurrentIndexChanged);
    // The BLLController connections are queued: each slot runs later from this object's event loop
    // with a copied tag, not inside the emit.
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackCollaborateReportStartInfo, this,
            &TLCrewlyOrdinaryFrame::onCallbackCollaborateReportStartInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCollaborateReportCloseInfo, this,
            &TLCrewlyOrdinaryFrame::onCallbackCollaborateReportCloseInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo, this,
            &TLCrewlyOrdinaryFrame::onCallbackTaskMTaskStatusSubmitInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMTaskAssigneeEditInfo, this,
            &TLCrewlyOrdinaryFrame::onCallbackTaskMTaskAssigneeEditInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMStatusUpdateInfo, this,
            &TLCrewlyOrdinaryFrame::onCallbackTaskMStatusUpdateInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMStartInfo, this, &TLCrewlyOrdinaryFrame::onCallbackTaskMStartInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMCloseInfo, this, &TLCrewlyOrdinaryFrame::onCallbackTaskMCloseInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigUserAuthState, this, &TLCrewlyOrdinaryFrame::OnUserAuthState, Qt::QueuedConnection);
}

TLCrewlyOrdinaryFrame::~TLCrewlyOrdinaryFrame() = default;

// Full reload: it drops the awaited id, returns the load state to 0 and asks again with the
// current filter. The group id has to be stored before onCurrentIndexChanged, which sends the
// request with it.
void TLCrewlyOrdinaryFrame::LoadTaskList(qint64 group_id)
{
    m_pendingIds.clear();
    m_groupId = group_id;
    m_loadState = 0;
    onCurrentIndexChanged(m_index);
}

// Also called by LoadTaskList with the unchanged index, so the empty text is refreshed on each
// load. Only the text changes here; whether the label shows is settled when the reply is in.
void TLCrewlyOrdinaryFrame::onCurrentIndexChanged(int index)
{
    m_index = index;
    RequestSubTasks(index);
    m_groups->EmptyLabel()->setText(AssignedFilterEmptyText(index));
}

void TLCrewlyOrdinaryFrame::RequestSubTasks(int index)
{
    ShowTaskListLoading(m_scrollArea, m_loading);
    // Only the latest request's answer counts.
    m_pendingIds = QList<int>{RequestAssignedSubTasks(m_groupId, index)};
}

// The signal carries replies to other senders' requests too, hence the id test. Taking the id out
// means a second reply with the same id is ignored.
void TLCrewlyOrdinaryFrame::onReplyRes(QByteArray data, int seq_id)
{
    if (!m_pendingIds.contains(seq_id))
        return;
    m_pendingIds.removeAll(seq_id);
    getSubTasksAssignedToUserRes(data);
}

void TLCrewlyOrdinaryFrame::getSubTasksAssignedToUserRes(const QByteArray &data)
{
    BllGetSubTasksAssignedToUserResStructOut res;
    decodeBllGetSubTasksAssignedToUserResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLCrewlyOrdinaryFrame::getSubTasksAssignedToUserRes" << res.resultDesc;
    // Only result code 1 counts as loaded (1); any other code becomes failed (2).
    m_loadState = res.resultCode == 1 ? 1 : 2;
    if (m_loadState == 1)
        ShowTaskListLoaded(m_scrollArea, m_loading);
    else
        ShowTaskListFailed(m_scrollArea, m_loading);
    // Clearing comes after the state switch and happens for failed replies too, so rows of an
    // earlier group or filter never stay beside a new result.
    m_groups->ClearTaskItems();
    // The flag marks the last task: with three tasks it is false for indexes 0 and 1 and true for
    // 2. Rows start at the frame's present width, and resizeEvent passes on later changes.
    for (int index = 0; index < res.taskMList.size(); ++index)
        m_groups->AddTaskItem(res.taskMList.at(index), index == res.taskMList.size() - 1, width());
    m_groups->EmptyLabel()->setVisible(m_groups->IsEmpty());
}

void TLCrewlyOrdinaryFrame::onRetryLoading()
{
    LoadTaskList(m_groupId);
}

// Callbacks may concern any group; those for a group other than the shown one are dropped without
// a request.
void TLCrewlyOrdinaryFrame::ReloadForGroup(qint64 group_id)
{
    if (group_id == m_groupId)
        LoadTaskList(m_groupId);
}

void TLCrewlyOrdinaryFrame::onCallbackCollaborateReportStartInfo(BllCollaborativeReportStartInfoStructOut tag)
{
    // Goes straight to RequestSubTasks, unlike the task callbacks below, so m_loadState keeps its
    // last value until the reply arrives.
    if (tag.group_id == m_groupId)
        RequestSubTasks(m_index);
}

void TLCrewlyOrdinaryFrame::onCallbackCollaborateReportCloseInfo(BllCollaborativeReportCloseInfoStructOut tag)
{
    if (tag.group_id == m_groupId)
        RequestSubTasks(m_index);
}

void TLCrewlyOrdinaryFrame::onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLCrewlyOrdinaryFrame::onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLCrewlyOrdinaryFrame::onCallbackTaskMStatusUpdateInfo(BllTaskMTaskAssignedCountUpdateStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLCrewlyOrdinaryFrame::onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLCrewlyOrdinaryFrame::onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLCrewlyOrdinaryFrame::OnUserAuthState(CallbackUserAuthStateStructOut tag)
{
    // The tag is not tied to a group, so there is no group test: state 125 reloads whichever group
    // is current, and other states do nothing.
    if (tag.auth_state == 125)
        LoadTaskList(m_groupId);
}

void TLCrewlyOrdinaryFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height is unscaled before use in the margin: an unscaled height of 660 gives a bottom
    // margin of (660 - 60) / 2 = 300. This also replaces the top margin of 200 set in the
    // constructor.
    const int height = UnscaledWidth(event->size().height(), GetDpiScale());
    m_loading->SetScaledContentsMargins(0, 0, 0, (height - 60) / 2);
    // The groups get the event's width as it is, without unscaling, in the same units as the
    // width() given to new rows.
    m_groups->SetGroupsWidth(event->size().width());
}
