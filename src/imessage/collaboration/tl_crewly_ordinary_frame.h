/*
 * Declares a page that lists one group's assigned sub-tasks under a filter. LoadTaskList is the
 * entry point; after it the slots keep the list current, reacting to filter choices, replies,
 * retries and callbacks. The slots share the group, the filter index and the awaited request id,
 * which together decide what is asked for and which answer is accepted.
 */
#pragma once

#include "decoders/tl_account_events.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_collaboration_events.h"
#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QWidget>

class QScrollArea;
class TLAssignedTaskGroups;
class TLDataLoading;
class TLTaskFilterRow;

// "Task List": what an ordinary member of a group sees of its tasks, the
// sub-tasks assigned to them under their tasks.
class TLCrewlyOrdinaryFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCrewlyOrdinaryFrame(QWidget *parent);
    ~TLCrewlyOrdinaryFrame() override;

    void LoadTaskList(qint64 group_id);

    int CurrentIndex() const { return m_index; }
    int LoadState() const { return m_loadState; }
    const QList<int> &PendingIds() const { return m_pendingIds; }
    TLTaskFilterRow *FilterRow() const { return m_filter; }
    TLAssignedTaskGroups *Groups() const { return m_groups; }
    QScrollArea *ScrollArea() const { return m_scrollArea; }
    TLDataLoading *LoadingPanel() const { return m_loading; }

signals:
    // Passed on unchanged from the task groups widget.
    void SigSubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag);

public slots:
    void onCurrentIndexChanged(int index);
    void onReplyRes(QByteArray data, int seq_id);
    void onRetryLoading();
    void onCallbackCollaborateReportStartInfo(BllCollaborativeReportStartInfoStructOut tag);
    void onCallbackCollaborateReportCloseInfo(BllCollaborativeReportCloseInfoStructOut tag);
    void onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag);
    void onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag);
    void onCallbackTaskMStatusUpdateInfo(BllTaskMTaskAssignedCountUpdateStructOut tag);
    void onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag);
    void onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag);
    void OnUserAuthState(CallbackUserAuthStateStructOut tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void RequestSubTasks(int index);
    void getSubTasksAssignedToUserRes(const QByteArray &data);
    // Does nothing unless group_id is the group now shown.
    void ReloadForGroup(qint64 group_id);

    qint64 m_groupId = 0;
    // Outlives a change of group: LoadTaskList reuses the filter chosen last.
    int m_index = 0;
    // 0 from LoadTaskList until its reply, 1 after a reply with result code 1, 2 after any other
    // reply.
    int m_loadState = 0;
    // Holds at most one id, since each request replaces the list; empty once its reply is taken.
    QList<int> m_pendingIds;
    TLTaskFilterRow *m_filter;
    TLAssignedTaskGroups *m_groups;
    // Assigned in the constructor body, because it is built around m_groups.
    QScrollArea *m_scrollArea;
    TLDataLoading *m_loading;
};
