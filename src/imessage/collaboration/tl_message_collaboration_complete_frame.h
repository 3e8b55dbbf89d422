/*
 * Declares a paged list of completed tasks. LoadCompletedTasks begins a list for a group, and the
 * reply and scroll slots then extend it page by page. Paging position, awaited ids and the row
 * table belong to the current list, so a new load has to reset them together.
 */
#pragma once

#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_list_reply_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TLBasicMoive;
class TLCollaborationCompleteFrameItem;

// The Completed tab: a group's completed tasks, 20 more each time the list
// is scrolled to its end.
class TLMessageCollaborationCompleteFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCollaborationCompleteFrame(QWidget *parent);
    ~TLMessageCollaborationCompleteFrame() override;

    void LoadCompletedTasks(qint64 group_id);

    QList<TLCollaborationCompleteFrameItem *> Rows() const;
    QLabel *EmptyLabel() const { return m_emptyLabel; }
    QScrollArea *ScrollArea() const { return m_scrollArea; }
    TLBasicMoive *PagingSpinner() const { return m_spinner; }
    int NextPageIndex() const { return m_nextPage; }
    int PageTotal() const { return m_pageTotal; }
    const QList<int> &PendingIds() const { return m_pendingIds; }

signals:
    // Forwarded from the clicked row with that row's task.
    void SigCompleteFrameItemClicked(GetCompletedtaskMListInfo tag);

public slots:
    void onReplyRes(QByteArray data, int seq_id);
    void onVerticalValueChanged(int value);
    void onCallbackCollaborateReportCloseInfo(BllCollaborativeReportCloseInfoStructOut tag);
    void onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void RequestCompletedTasks(int page);
    void getCompletedCollaborateTasksRes(const QByteArray &data);
    void AddCompletedTaskItem(const GetCompletedtaskMListInfo &info);

    qint64 m_groupId = 0;
    // Zero-based index of the page to request next; 0 also means that no page of this list has
    // arrived yet.
    int m_nextPage = 0;
    // As reported by the reply to the first page; later pages do not change it.
    int m_pageTotal = 0;
    // Can hold several ids, one for each page request not yet answered.
    QList<int> m_pendingIds;
    // Keyed by task id for the duplicate test; the widgets themselves belong to the scroll
    // content.
    QHash<qint64, TLCollaborationCompleteFrameItem *> m_rows;
    QScrollArea *m_scrollArea;
    QVBoxLayout *m_rowsLayout;
    QLabel *m_emptyLabel;
    TLBasicMoive *m_spinner;
};
