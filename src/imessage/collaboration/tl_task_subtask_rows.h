#pragma once

#include "decoders/tl_task_list_getters.h"

#include <QHash>
#include <QList>
#include <functional>

class CollaborationReportDetailsItem;
class QVBoxLayout;
class QWidget;

// The sub-tasks ordered by `subtaskSqe`, smallest first.
QList<GetSubTaskListSubtaskInfo> SortSubtasksBySequence(QList<GetSubTaskListSubtaskInfo> list);

// The sub-task rows of a task's details page, one per sub-task id.
class TaskSubtaskRows
{
public:
    TaskSubtaskRows(QVBoxLayout *layout, QWidget *owner);

    struct Counts
    {
        int completed = 0;
        int total = 0;
        qint64 largestSequence = 0;
        bool anyUncompleted = false;
    };

    void Clear();
    // Rows for the reply's sub-tasks in sequence order, each record carrying
    // the reply's task id; `connectRow` wires each new row.
    Counts Fill(const BllGetSubTaskListResStructOut &reply, int page_width,
                const std::function<void(CollaborationReportDetailsItem *)> &connectRow);
    void SetRowWidth(int width);
    // Hides the rows not assigned to the user; ShowAll shows them again.
    void ShowOnlyAssignedTo(qint64 user_id);
    void ShowAll();
    QList<CollaborationReportDetailsItem *> Rows() const { return m_order; }

private:
    QVBoxLayout *m_layout;
    QWidget *m_owner;
    QHash<qint64, CollaborationReportDetailsItem *> m_rows;
    QList<CollaborationReportDetailsItem *> m_order;
};
