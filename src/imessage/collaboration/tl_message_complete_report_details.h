/*
 * Declares a page that its owner drives in two steps, first an id through SetTaskId or
 * SetCompletedTaskInfo and then LoadSubTaskList, and that reports back through signals. Ids of
 * requests still awaiting a reply tie the page to its answers. The widgets belong to Qt's parent
 * tree, and only the row and history helpers are owned here.
 */
#pragma once

#include "decoders/tl_task_list_getters.h"
#include "decoders/tl_task_list_reply_decoders.h"
#include "decoders/tl_task_status_getters.h"
#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_task_history_lines.h"
#include "tl_task_subtask_rows.h"

#include <QList>
#include <QWidget>

#include <memory>

class BasicButton;
class CollaborationReportDetailsItem;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TLDataLoading;
class TLLabel;

// A completed task's details, read-only: who started and completed it, its
// sub-tasks and history, and the export of its report in the browser.
class TLMessageCompleteReportDetails : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // back_kind 0 returns to the completed list, 1 to the task list.
    TLMessageCompleteReportDetails(QWidget *parent, int back_kind);
    ~TLMessageCompleteReportDetails() override;

    void SetTaskId(qint64 taskm_id);
    void SetCompletedTaskInfo(const GetCompletedtaskMListInfo &info);
    // Uses the stored task id, so set that first; a later SetTaskId alone does not refresh the
    // page.
    void LoadSubTaskList(qint64 group_id);

    qint64 TaskId() const { return m_taskId; }
    QString ExportUrl() const { return m_exportUrl; }
    QList<CollaborationReportDetailsItem *> Rows() const { return m_rows->Rows(); }
    QLabel *HeaderLabel() const { return m_header; }
    QLabel *StartedLabel() const { return m_started; }
    QLabel *CompletedLabel() const { return m_completed; }
    TLLabel *DueTimeLabel() const { return m_dueTime; }
    BasicButton *ExportButton() const { return m_export; }
    QScrollArea *ScrollArea() const { return m_scroll; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    const TaskHistoryLines &History() const { return *m_history; }

signals:
    void SigBackCompletedList();
    // Passed on from a clicked row of the sub-task list.
    void SigDetailsItemClicked(GetSubTaskListSubtaskInfo tag);

public slots:
    void onBackCompletedList();
    void onReplyRes(QByteArray data, int seq_id);
    void onRetryLoading();
    void SetDataLoadingVisibel(bool visible);
    void SetDataLoadFail(bool failed);
    void onVerticalValueChanged(int value);
    void onEportReport();
    void onAssignedMeGrayClicked();
    void onAssignedMeBlueClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *BuildBody();
    void getCollaborateTasksRes(const BllGetSubTaskListResStructOut &reply);
    void RequestTaskHistory();
    void ShowPeople(int width);
    int PageWidth() const;

    const int m_backKind;
    qint64 m_groupId = 0;
    qint64 m_taskId = 0;
    GetCompletedtaskMListInfo m_completedInfo;
    // Ids of sub-task requests without a reply yet; each new load empties it, so older replies are
    // ignored.
    QList<int> m_subTaskListIds;
    // Holds at most one id, since a page is requested only when this is empty.
    QList<int> m_historyIds;
    std::unique_ptr<TaskSubtaskRows> m_rows;
    // Full text behind m_started, which may show it shortened.
    QString m_startedText;
    QString m_completedText;
    QString m_taskName;
    // Empty until a sub-task reply with result 1 brings an address.
    QString m_exportUrl;

    QLabel *m_title = nullptr;
    QLabel *m_started = nullptr;
    QLabel *m_startTime = nullptr;
    QLabel *m_completed = nullptr;
    QLabel *m_endTime = nullptr;
    TLLabel *m_dueTime = nullptr;
    QLabel *m_header = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QVBoxLayout *m_historyLayout = nullptr;
    QScrollArea *m_scroll = nullptr;
    TLDataLoading *m_loading = nullptr;
    BasicButton *m_export = nullptr;
    // Keeps the paging position as well as the lines: it names the next page to request.
    std::unique_ptr<TaskHistoryLines> m_history;
};
