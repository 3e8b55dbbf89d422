/*
 * Shows the sub-tasks assigned to the user in one group, under a filter, and keeps them current.
 * LoadTaskList and the filter box both end in onCurrentIndexChanged, which sends the request and
 * remembers its id; onReplyRes lets through the reply with that id, and the rows are then rebuilt
 * from it. Task callbacks from the controller and the retry button run LoadTaskList again with the
 * stored group and filter. The scroll area and the loading panel share one layout and are switched
 * by the load state.
 */
#include "tl_ongoning_assigned_me_list_frame.h"

#include "decoders/tl_task_list_getters.h"
#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_task_list_reply_decoders.h"
#include "tl_assigned_filters.h"
#include "tl_assigned_task_groups.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_dropdown_box.h"
#include "tl_log_line.h"
#include "tl_task_filter_row.h"
#include "tl_task_list_panel.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

TLOngoningAssignedMeListFrame::TLOngoningAssignedMeListFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_filter(new TLTaskFilterRow(tr("Filter By: "), 15, this))
    , m_groups(new TLAssignedTaskGroups(QStringLiteral("color: rgb(84,84,84)"), 30))
    , m_loading(TaskLoadingPanel(this))
{
    // Registered by name so that the record can be carried by queued signals.
    qRegisterMetaType<GetSubTasksAssignedToUserSubTaskInfo>("GetSubTasksAssignedToUserSubTaskInfo");
    AddAssignedFilterRows(m_filter);
    m_scrollArea = TaskListScrollArea(m_groups, this);
    // The margins are given unscaled, unlike those of the layout below, which are scaled here.
    m_loading->SetScaledContentsMargins(0, 100, 0, 200);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(ScaleRounded(10, GetDpiScale()));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_filter);
    layout->addWidget(m_scrollArea, 1);
    layout->addWidget(m_loading, 0, Qt::AlignVCenter);
    connect(m_groups, &TLAssignedTaskGroups::SigSubTasksAssignedToUserInfo, this,
            &TLOngoningAssignedMeListFrame::SigSubTasksAssignedToUserInfo);
    // This signal delivers replies to other requests too, so onReplyRes has to filter by id.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this,
            &TLOngoningAssignedMeListFrame::onReplyRes);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLOngoningAssignedMeListFrame::onRetryLoading);
    connect(m_filter, &TLTaskFilterRow::SigFilterChosen, this, &TLOngoningAssignedMeListFrame::onCurrentIndexChanged);
    // The controller's signals are queued: the slots run later from this widget's event loop, so a
    // reload never starts inside the controller's emit and the widgets are touched in their own
    // thread.
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo, this,
            &TLOngoningAssignedMeListFrame::onCallbackTaskMTaskStatusSubmitInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMTaskAssigneeEditInfo, this,
            &TLOngoningAssignedMeListFrame::onCallbackTaskMTaskAssigneeEditInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMStatusUpdateInfo, this,
            &TLOngoningAssignedMeListFrame::onCallbackTaskMStatusUpdateInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMStartInfo, this, &TLOngoningAssignedMeListFrame::onCallbackTaskMStartInfo,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackTaskMCloseInfo, this, &TLOngoningAssignedMeListFrame::onCallbackTaskMCloseInfo,
            Qt::QueuedConnection);
}

TLOngoningAssignedMeListFrame::~TLOngoningAssignedMeListFrame() = default;

// Starts a load from scratch. Load state 0 means waiting, 1 loaded and 2 failed. The loading panel
// is shown before the request goes out, and clearing the pending ids makes a reply to an earlier
// load go unnoticed.
void TLOngoningAssignedMeListFrame::LoadTaskList(qint64 group_id, int index)
{
    m_groupId = group_id;
    m_loadState = 0;
    m_pendingIds.clear();
    ShowTaskListLoading(m_scrollArea, m_loading);
    onCurrentIndexChanged(index);
    // A call with 0 does not pass through the filter box, which may still show an earlier choice,
    // so its text is put back here. For other indexes the text is left as it is.
    if (index == 0)
        m_filter->Box()->SetText(AssignedFilterText(0));
}

// Chosen from the filter box, this leaves the old rows in view until the reply comes; the loading
// panel appears only through LoadTaskList.
void TLOngoningAssignedMeListFrame::onCurrentIndexChanged(int index)
{
    m_index = index;
    // Only the latest request's answer counts: an earlier, slower one would
    // show a filter no longer chosen.
    m_pendingIds = QList<int>{RequestAssignedSubTasks(m_groupId, index)};
    // Only the wording changes now; whether the label is visible is decided when the reply has
    // been turned into rows.
    m_groups->EmptyLabel()->setText(AssignedFilterEmptyText(index));
}

void TLOngoningAssignedMeListFrame::onReplyRes(QByteArray data, int seq_id)
{
    if (!m_pendingIds.contains(seq_id))
        return;
    // Removed before the reply is handled, so a second reply with the same id is ignored.
    m_pendingIds.removeAll(seq_id);
    getCollaborateTasksAssginToUserRes(data);
}

void TLOngoningAssignedMeListFrame::getCollaborateTasksAssginToUserRes(const QByteArray &data)
{
    BllGetSubTasksAssignedToUserResStructOut res;
    decodeBllGetSubTasksAssignedToUserResStructOut(data.constData(), &res);
    TL_LOG_INFO << "TLOngoningAssignedMeListFrame::getCollaborateTasksAssginToUserRes" << res.resultDesc;
    // Only result code 1 counts as success. The old rows are cleared in either case, so a failed
    // load does not leave outdated tasks behind the failure panel.
    m_loadState = res.resultCode == 1 ? 1 : 2;
    m_groups->ClearTaskItems();
    m_groups->EmptyLabel()->hide();
    // The second argument marks the last row: with three tasks it is true for index 2 only. An
    // empty list skips the loop.
    for (int index = 0; index < res.taskMList.size(); ++index)
        m_groups->AddTaskItem(res.taskMList.at(index), index == res.taskMList.size() - 1, width());
    // Asked after the rows are added, since IsEmpty reflects the groups as they are at that
    // moment.
    m_groups->EmptyLabel()->setVisible(m_groups->IsEmpty());
    if (m_loadState == 1)
        ShowTaskListLoaded(m_scrollArea, m_loading);
    else
        ShowTaskListFailed(m_scrollArea, m_loading);
}

void TLOngoningAssignedMeListFrame::onRetryLoading()
{
    LoadTaskList(m_groupId, m_index);
}

// Callbacks may concern any group, and those for another group are dropped. A match reloads with
// the current filter, and because the load replaces the pending id, a reply requested before the
// change cannot overwrite the newer one.
void TLOngoningAssignedMeListFrame::ReloadForGroup(qint64 group_id)
{
    if (group_id == m_groupId)
        LoadTaskList(m_groupId, m_index);
}

// This and the next four callbacks use only the group id: the list is fetched again instead of
// being patched from the callback's data.
void TLOngoningAssignedMeListFrame::onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLOngoningAssignedMeListFrame::onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLOngoningAssignedMeListFrame::onCallbackTaskMStatusUpdateInfo(BllTaskMTaskAssignedCountUpdateStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLOngoningAssignedMeListFrame::onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

void TLOngoningAssignedMeListFrame::onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag)
{
    ReloadForGroup(tag.group_id);
}

// Rows get the frame's width when they are added, so later changes of width have to be passed on
// to them.
void TLOngoningAssignedMeListFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_groups->SetGroupsWidth(event->size().width());
}
