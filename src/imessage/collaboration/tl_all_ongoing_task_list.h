/*
 * Declares the list widget for one kind of ongoing task, which loads on request and reports a
 * row's task through a signal. Its accessors hand out inner widgets that the list keeps managing.
 */
#pragma once

#include "records/tl_task_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TLDataLoading;
class TLOngoingTaskItem;

// One kind of a group's ongoing tasks: 0 all, 1 started by me, 2 started by
// others; rows in the server's order, one per task.
class TLAllOngoingTaskList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLAllOngoingTaskList(QWidget *parent, int kind);
    ~TLAllOngoingTaskList() override;

    // Drops the rows on show and requests the group's tasks again, even when the group is
    // unchanged.
    void LoadTaskList(qint64 group_id);

    int Kind() const { return m_kind; }
    // Read from the layout, so the order is the one on screen; the hash has no defined order.
    QList<TLOngoingTaskItem *> Rows() const;
    QLabel *EmptyLabel() const { return m_emptyLabel; }
    QScrollArea *ScrollArea() const { return m_scrollArea; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    const QList<int> &PendingIds() const { return m_pendingIds; }

signals:
    void SigOngoingTaskMInfo(GetOngoingTaskMListInfo tag);

public slots:
    void onReplyRes(QByteArray data, int seq_id);
    void onRetryLoading();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ClearTaskItems();
    void RequestTaskList();
    void onAllOngoingTaskListRes(const QByteArray &data);
    void AddTaskItem(const GetOngoingTaskMListInfo &info, bool isLast);

    qint64 m_groupId = 0;
    const int m_kind;
    // Sequence ids of requests still waiting for an answer; a reload empties the list.
    QList<int> m_pendingIds;
    // Rows by task id, used to refuse duplicates and to resize.
    QHash<qint64, TLOngoingTaskItem *> m_rows;
    QScrollArea *m_scrollArea;
    QVBoxLayout *m_rowsLayout;
    QLabel *m_emptyLabel;
    QWidget *m_bottomLine;
    TLDataLoading *m_loading;
};
