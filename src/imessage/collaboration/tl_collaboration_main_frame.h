/*
 * Shows one task page at a time on a QStackedWidget and chooses which page follows. The public
 * Show methods are the ways in: one takes a group id, the other five a notice record. From there
 * the slots move between pages as the user clicks, and onReplyRes receives network replies
 * together with the number of the request they answer. The ids and names of the current group,
 * task and sub-task are fields of this frame, so they outlast the pages that display them.
 */
#pragma once

#include "decoders/tl_task_list_reply_decoders.h"
#include "records/tl_notice_embedded_records.h"
#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_task_report_info.h"

#include <QList>
#include <QWidget>

// Forward declarations are enough here because the pages are only held and returned by pointer.
// Code that calls into a page obtained from an accessor has to include that page's own header.
class QStackedWidget;
class TLCollaborationNewFrame;
class TLCreateNewTaskTemplate;
class TLCrewlyOrdinaryFrame;
class TLDataLoading;
class TLMessageCollaborationFrame;
class TLMessageCollaborationReportDetails;
class TLMessageCollaborationReqFrame;
class TLMessageCompleteReportDetails;
class TLMessageSubtaskDetails;

// A group's task collaboration: a stack of pages and the router between
// them. A manager gets the tabs of ongoing and completed tasks and the task
// templates; an ordinary member the sub-tasks assigned to them. Task
// notices open the task or sub-task they name, or send the user back to the
// conversation with a message when it cannot be opened.
class TLCollaborationMainFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCollaborationMainFrame(QWidget *parent);
    ~TLCollaborationMainFrame() override;

    void ShowGroupTasks(qint64 group_id);
    void ShowStartInfo(TaskmStartInfoJsonStruct tag);
    void ShowCloseInfo(TaskmCloseInfoJsonStruct tag);
    void ShowStatusSubmitInfo(TaskmTaskStatusSubmitInfoJsonStruct tag);
    void ShowAssigneeEditInfo(TaskmTaskAssigneeEditInfoJsonStruct tag);
    void ShowPreviousTaskCompletedInfo(TaskmPreviousTaskCompletedInfoJsonStruct tag);

    qint64 getUserId() const;

    qint64 GroupId() const { return m_groupId; }
    int EntryMode() const { return m_entryMode; }
    int LoadState() const { return m_loadState; }
    QWidget *CurrentPage() const;
    QStackedWidget *Stack() const { return m_stack; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    // This and the other page accessors return the bare field, which is null while the page does
    // not exist, so callers must check the result.
    TLMessageCollaborationFrame *TabsPage() const { return m_tabs; }
    TLCrewlyOrdinaryFrame *OrdinaryPage() const { return m_ordinary; }
    TLCollaborationNewFrame *TemplatesPage() const { return m_templates; }
    TLCreateNewTaskTemplate *TemplateEditorPage() const { return m_templateEditor; }
    TLMessageCollaborationReportDetails *OngoingDetailsPage() const { return m_ongoingDetails; }
    TLMessageCompleteReportDetails *CompletedDetailsPage() const { return m_completedDetails; }
    TLMessageSubtaskDetails *SubtaskDetailsPage() const { return m_subtaskDetails; }
    TLMessageCollaborationReqFrame *ReportPage() const { return m_report; }

signals:
    void SigBackchat(QString str);

public slots:
    void onReplyRes(QByteArray data, int seq_id);
    void onRetryLoading();
    void setDataLoadingStatus();
    void SetDataLoadingVisibel(bool visibel);

    void onOrdinarySubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag);
    void onSubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag);
    void onOngoingTaskMInfo(GetOngoingTaskMListInfo tag);
    void onCompleteFrameItemClicked(GetCompletedtaskMListInfo tag);
    void onNewBtnClicked();
    void onNewBackToOngoingList();
    // Has the same parameters as TLCollaborationNewFrame::SigCreateNewTaskTemplete. That signal
    // sends id 0 with type 0 or 2, and the id of a real template with type 1 or 3.
    void onCreateNewTaskTemplete(qulonglong task_tpl_id, int type);
    void onBackTaskTemplateList();
    void onTaskTemplateStartSuccess(qulonglong taskm_id);
    void onBackToOngoingList();
    void onDetailsItemClicked(GetSubTaskListSubtaskInfo tag);
    void onBackCompletedList();
    void onCompleteDetailsItemClicked(GetSubTaskListSubtaskInfo tag);
    void onSubtaskDetailsBackList();
    void onShowReportInfo(BllTaskMReportInfoStruct tag);
    void onReqBackOngoingReportDetails();
    void onReqBackOrdinaryTaskList();
    void onReqBackCompleteReportDetails();

private:
    bool IsManager() const;
    void ShowPage(QWidget *page);
    // Takes the pointer by reference so that the page field itself can be changed, not just a
    // copy. It is a template because a QWidget *& cannot bind to a field of a derived pointer
    // type. Its definition must be visible wherever it is instantiated.
    template <typename Page>
    void RemovePage(Page *&page);
    void RemoveAllPages();
    void ShowTabsPage();
    // The ordinary list; true when it had to be created.
    bool ShowOrdinaryPage();
    void ShowTemplatesPage();
    void ShowOngoingDetailsPage();
    void ShowCompletedDetailsPage();
    void ShowSubtaskDetailsPage(int back_list_type);
    // The caller chooses where the report page returns to by passing a member function without
    // arguments; onReqBackOngoingReportDetails, onReqBackOrdinaryTaskList and
    // onReqBackCompleteReportDetails all fit this type.
    void ShowReportPage(int kind, void (TLCollaborationMainFrame::*back)());
    void StoreNotice(qint64 group_id, qint64 taskm_id, const QString &taskm_name);
    void StoreSubTaskNotice(qint64 group_id, qint64 taskm_id, const QString &taskm_name, qint64 task_id,
                            const QString &task_name, int mode);
    void RequestTaskStatus();
    void RequestSubTaskList();
    void getCollaborateStateByCollaborateReportIdRes(const QByteArray &data);
    void getCollaborateTasksRes(const QByteArray &data);
    QString BoldTaskName() const;
    void OpenSubtaskDetails(int back_list_type, qint64 subtask_id, qint64 taskm_id);

    qint64 m_groupId = 0;
    QList<int> m_subTaskListIds;
    QList<int> m_statusIds;
    int m_entryMode = 0;
    qint64 m_subTaskId = 0;
    QString m_subTaskName;
    qint64 m_taskId = 0;
    QString m_taskName;
    int m_loadState = 0;

    // Unlike the page pointers below, these two have no default value, so the constructor must set
    // them before anything reads them.
    QStackedWidget *m_stack;
    TLDataLoading *m_loading;
    TLCrewlyOrdinaryFrame *m_ordinary = nullptr;
    TLMessageCollaborationFrame *m_tabs = nullptr;
    TLCollaborationNewFrame *m_templates = nullptr;
    TLCreateNewTaskTemplate *m_templateEditor = nullptr;
    TLMessageCollaborationReportDetails *m_ongoingDetails = nullptr;
    TLMessageCompleteReportDetails *m_completedDetails = nullptr;
    TLMessageSubtaskDetails *m_subtaskDetails = nullptr;
    TLMessageCollaborationReqFrame *m_report = nullptr;
};
