/*
 * Declares a page that shows one ongoing task and takes the actions on it. Control comes in from
 * three sides: network answers through onReplyRes, which gets just the raw bytes and a request
 * number; results already decoded into structs through the slots that take a "tag"; and the user's
 * actions through the click, due time, completion and sub-task slots. These share the group and
 * task ids, the stored sub-task reply and two owned helpers, one for the sub-task rows and one for
 * the history lines. The accessors expose that state without checks, so a caller must know how far
 * the page has been set up.
 */
#pragma once

#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_collaboration_events.h"
#include "decoders/tl_task_list_getters.h"
#include "decoders/tl_task_list_reply_decoders.h"
#include "decoders/tl_task_status_getters.h"
#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_compelete_box_ui.h"
#include "tl_task_history_lines.h"
#include "tl_task_subtask_rows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class BasicButton;
class CollaborationReportDetailsItem;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class TLDataLoading;
class TLLabel;

// An ongoing task's details: name, starter, due time, its sub-tasks and its
// history; the due time, a new sub-task and the completion are set here.
class TLMessageCollaborationReportDetails : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // back_kind 0 returns to the ongoing list, 1 to the task list.
    TLMessageCollaborationReportDetails(QWidget *parent, int back_kind);
    ~TLMessageCollaborationReportDetails() override;

    void SetReportId(qint64 taskm_id);
    void SetOngoingTaskInfo(const GetOngoingTaskMListInfo &info);
    void ResetDetails(qint64 group_id);

    // This id and the group id are 0 until the page has been given a task, so 0 means "none yet"
    // to a caller.
    qint64 TaskId() const { return m_taskId; }
    qint64 GroupId() const { return m_groupId; }
    // A reference into the page: it changes when a new reply is stored and dies with the page, so
    // copy it to keep it.
    const BllGetSubTaskListResStructOut &Reply() const { return m_reply; }
    // The list is a copy but its pointers are the live rows; it needs m_rows to be set, as the
    // pointer is followed unchecked.
    QList<CollaborationReportDetailsItem *> Rows() const { return m_rows->Rows(); }
    QPushButton *AddSubtaskButton() const { return m_addSubtask; }
    QLabel *TitleLabel() const { return m_title; }
    QLabel *StarterLabel() const { return m_starter; }
    QLabel *HeaderLabel() const { return m_header; }
    TLLabel *DueTimeLabel() const { return m_dueTime; }
    BasicButton *CompleteButton() const { return m_complete; }
    QLabel *CompletingLabel() const { return m_completing; }
    QScrollArea *ScrollArea() const { return m_scroll; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    // Follows m_history unchecked, so it may be called only once the history helper exists.
    const TaskHistoryLines &History() const { return *m_history; }
    TLCompeleteBoxUI *CompleteBox() const { return m_completeBox; }

signals:
    void SigBackToOngoingList();
    void SigDetailsItemClicked(GetSubTaskListSubtaskInfo tag);

public slots:
    void onReplyRes(QByteArray data, int seq_id);
    void onBackToOngoingList();
    void onRetryLoading();
    void SetDataLoadingVisibel(bool visible);
    void SetDataLoadFail(bool failed);
    void onGetTaskMAndSubtaskHistoryRes(BllGetTaskMAndSubtaskHistoryResStructOut tag);
    void onVerticalValueChanged(int value);
    // Takes and returns the list by value: the caller's own list keeps its order unless the result
    // is assigned back.
    QList<GetSubTaskListSubtaskInfo> sortSubTaskListSubtaskInfoList(QList<GetSubTaskListSubtaskInfo> list);
    void onCallbackCollaborateReportSubmitInfo(BllCollaborativeReportSubmitInfoStructOut tag);
    void onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag);
    void onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag);
    void onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut tag);
    void onAssignedMeGrayClicked();
    void onAssignedMeBlueClicked();
    void onShowDueTime();
    void onModifyTaskMDueTime(qlonglong due_time);
    void onModifyTaskMandSubTaskDueTimeRes(BllGetModifyTaskMandSubTaskDueTimeResStructOut tag);
    void onCompleteClicked();
    void onCompelete(QString info);
    void onAddSubtask();
    void onAddTlpTemplateRes(int kind, SubtasksStructIn subtask);
    void onCreateSubTasksResRes(BllGetSubtaskIdResStructOut tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildPage();
    QWidget *BuildBody();
    void getCollaborateTasksRes(const BllGetSubTaskListResStructOut &reply);
    void RequestHistoryPage();
    void RestartHistory();
    void onModifyTaskMStatusRes(const BllGetModifyTaskMStatusResStructOut &reply);
    void SetCompleting(bool completing);
    void ShowContent();
    int PageWidth() const;

    // Fixed at construction, so a page that must return elsewhere has to be created anew.
    const int m_backKind;
    qint64 m_groupId = 0;
    qint64 m_taskId = 0;
    GetOngoingTaskMListInfo m_ongoingInfo;
    BllGetSubTaskListResStructOut m_reply;
    QString m_starterName;
    // Request numbers kept apart by kind: onReplyRes is told no method name, so the number is what
    // tells one answer from another.
    QList<int> m_subTaskListIds;
    QList<int> m_statusIds;
    QList<int> m_dueTimeIds;
    QList<int> m_historyIds;
    QList<int> m_createIds;
    // Members are destroyed before the QWidget base deletes its children, so this helper and
    // m_history are gone by the time the remaining child widgets go.
    std::unique_ptr<TaskSubtaskRows> m_rows;
    qint64 m_largestSequence = 0;
    bool m_anyUncompleted = false;
    int m_assignedMeFilter = 0;

    // The widget pointers start as null and the accessors above return them as they are.
    QLabel *m_title = nullptr;
    QLabel *m_starter = nullptr;
    QLabel *m_startTime = nullptr;
    TLLabel *m_dueTime = nullptr;
    QLabel *m_header = nullptr;
    QPushButton *m_addSubtask = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QVBoxLayout *m_historyLayout = nullptr;
    QScrollArea *m_scroll = nullptr;
    TLDataLoading *m_loading = nullptr;
    BasicButton *m_backButton = nullptr;
    TLLabel *m_backLink = nullptr;
    BasicButton *m_complete = nullptr;
    QLabel *m_completing = nullptr;
    QLabel *m_spinner = nullptr;
    // A QPointer turns null by itself when the box is destroyed, so CompleteBox() can return null
    // at any time and must be tested before use.
    QPointer<TLCompeleteBoxUI> m_completeBox;
    std::unique_ptr<TaskHistoryLines> m_history;
};
