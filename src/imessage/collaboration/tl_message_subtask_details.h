/*
 * Holds the state and widgets of a page showing one sub-task, and declares the slots that load and
 * change it. Raw network replies enter through onReplyRes with a sequence id, and private handlers
 * take the decoded structs. The page keeps separate id lists for the list, details, history,
 * assignee, due time and status requests. The back-list kind is fixed at construction and decides
 * whether the page counts as an editable kind.
 */
#pragma once

#include "decoders/tl_task_collaboration_events.h"
#include "decoders/tl_task_detail_getters.h"
#include "decoders/tl_task_list_getters.h"
#include "decoders/tl_task_list_reply_decoders.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_task_history_lines.h"
#include "tl_task_report_info.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QWidget>

#include <memory>

// Forward declarations are enough here because the class holds only pointers to these types; code
// that calls their methods needs their headers.
class QLabel;
class QPushButton;
class QScrollArea;
class TLBasicComboxPopup;
class TLDataLoading;
class TLLabel;
class TLMessageSubtaskEditDenpendecy;
class TLSubTaskStausCodeItem;
class TLSubtaskDetailsTplUI;

// One sub-task's details: status, report, assignees, due time,
// dependencies and history, each editable by those allowed.
// The back-list kind says where "back" leads: 0 the ongoing task details,
// 1 the manager's tabs, 2 the ordinary member's list, 3 the completed task details.
class TLMessageSubtaskDetails : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageSubtaskDetails(QWidget *parent, int back_list_type);
    ~TLMessageSubtaskDetails() override;

    int GetBackListType() const { return m_backListType; }
    // The sub-task id comes before the task id here, while SetSubtaskInfo of the dependency editor
    // takes the task id first. All are qint64, so the compiler won't catch a swap.
    void LoadSubtaskDetail(qint64 group_id, qint64 subtask_id, qint64 taskm_id);

    qint64 GroupId() const { return m_groupId; }
    qint64 SubTaskId() const { return m_subTaskId; }
    qint64 TaskId() const { return m_taskId; }
    QString OwnUuid() const { return m_uuid; }
    // Starts at -1, so a caller must allow for a page that has no status yet.
    int CurrentStatus() const { return m_currentStatus; }
    bool IsCompleted() const { return m_completed; }
    TLLabel *StatusLabel() const { return m_status; }
    QPushButton *StatusArrow() const { return m_statusArrow; }
    TLLabel *AssigneeLabel() const { return m_assignee; }
    TLLabel *DueTimeLabel() const { return m_dueTime; }
    QPushButton *DueTimeEdit() const { return m_dueTimeEdit; }
    TLLabel *DependencyLabel() const { return m_dependency; }
    // The pointer starts as null, so check it before use.
    TLMessageSubtaskEditDenpendecy *DependencyEditor() const { return m_dependencyEditor; }
    TLSubtaskDetailsTplUI *ReportRow() const { return m_report; }
    QScrollArea *ScrollArea() const { return m_scroll; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    TLBasicComboxPopup *StatusPopup() const { return m_popup; }
    // The rows are the keys of a QHash and come in no defined order, so an index in this list says
    // nothing about a row's place on screen.
    QList<TLSubTaskStausCodeItem *> StatusRows() const { return m_statusRows.keys(); }
    // Dereferences m_history without a check, so the object must exist before the call; the
    // reference lasts only as long as that object.
    const TaskHistoryLines &History() const { return *m_history; }

signals:
    void SigBackList();
    void SigShowReportInfo(BllTaskMReportInfoStruct tag);

public slots:
    void onReplyRes(QByteArray data, int seq_id);
    void onBackToOngoingList();
    void onRetryLoading();
    void SetDataLoadingVisibel(bool visible);
    void SetDataLoadStatus();
    void onVerticalValueChanged(int value);
    void onItemClicked();
    void onModifyDependency();
    void onCloseModifyDependency();
    void onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag);
    void onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag);
    void onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut tag);
    void onShowSubtaskStatus();
    void CreatBasicComboxPopup();
    void closeBasicComboxPopup();
    void onAddComboxItem();
    void onSubtaskStatusItemClicked();
    void onSetSubtaskStatus();
    void onSetSubtaskStatusType(int status);
    void onSetAssignee();
    void onSigOk();
    void onSetAssigneeReq();
    void onShowDueTime();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *BuildBody();
    QWidget *BuildStatusRow(QWidget *parent);
    void getCollaborateTasksRes(const BllGetSubTaskListResStructOut &reply);
    void getSubTaskDetailRes(const BllGetSubTaskDetailResStructOut &reply);
    void onModifyAssigneeRes(const BllGetModifySubTaskAssigneeResStructOut &reply);
    void onModifyDueTimeRes(const BllGetModifyTaskMandSubTaskDueTimeResStructOut &reply);
    void onModifyStatusRes(const BllGetModifySubTaskStatusResStructOut &reply);
    void RequestHistoryPage();
    void RestartHistory();
    void SetCompletedState(bool completed);
    bool MayChangeStatus() const;
    // True for kinds 0 and 1, false for 2 and 3. It looks at the kind alone; the user and the
    // status play no part in it.
    bool IsEditableKind() const { return m_backListType == 0 || m_backListType == 1; }
    int PageWidth() const;

    const int m_backListType;
    qint64 m_groupId = 0;
    qint64 m_subTaskId = 0;
    qint64 m_taskId = 0;
    qint64 m_starterId = 0;
    QString m_uuid;
    int m_listState = 0;
    int m_detailsState = 0;
    // Lists instead of single ids let several requests of one sort be under way together.
    QList<int> m_listIds;
    QList<int> m_detailIds;
    QList<int> m_historyIds;
    QList<int> m_assigneeIds;
    QList<int> m_dueTimeIds;
    QList<int> m_statusIds;
    BllGetSubTaskDetailResStructOut m_details;
    // Keyed by widget address, so an entry must not outlive its row.
    QHash<TLSubTaskStausCodeItem *, int> m_statusRows;
    // All three status values use -1 for "none yet".
    int m_currentStatus = -1;
    int m_chosenStatus = -1;
    int m_statusBeforeChange = -1;
    // A map holds one name per id, sorted by id. Its keys are unsigned while m_newAssignees uses
    // signed ids, so moving entries between them converts the type.
    QMap<quint64, QString> m_pickedAssignees;
    QList<QPair<qint64, QString>> m_newAssignees;
    bool m_completed = false;

    TLLabel *m_status = nullptr;
    QPushButton *m_statusArrow = nullptr;
    TLSubtaskDetailsTplUI *m_report = nullptr;
    TLLabel *m_assignee = nullptr;
    QPushButton *m_assigneeEdit = nullptr;
    TLLabel *m_dueTime = nullptr;
    QPushButton *m_dueTimeEdit = nullptr;
    TLLabel *m_dependency = nullptr;
    QScrollArea *m_scroll = nullptr;
    TLDataLoading *m_loading = nullptr;
    TLBasicComboxPopup *m_popup = nullptr;
    TLMessageSubtaskEditDenpendecy *m_dependencyEditor = nullptr;
    // Owned by the page and destroyed with it, unlike the raw pointers above, whose type carries
    // no ownership.
    std::unique_ptr<TaskHistoryLines> m_history;
};
