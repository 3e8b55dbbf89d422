/*
 * Turns a sub-task list reply into a column of row widgets and tallies its completed and open
 * entries on the way. A hash by sub-task id prevents a second row for the same id, while a list
 * keeps the display order for resizing and filtering. Clear empties both, so it has to run before
 * Fill when existing rows are to take new values.
 */
#include "tl_task_subtask_rows.h"

#include "tl_collaboration_report_details_item.h"

#include <QVBoxLayout>

#include <algorithm>

QList<GetSubTaskListSubtaskInfo> SortSubtasksBySequence(QList<GetSubTaskListSubtaskInfo> list)
{
    // The stable sort leaves sub-tasks with equal sequence numbers in the order the reply gave
    // them.
    std::stable_sort(list.begin(), list.end(), [](const GetSubTaskListSubtaskInfo &a, const GetSubTaskListSubtaskInfo &b) {
        return a.subtaskSqe < b.subtaskSqe;
    });
    return list;
}

TaskSubtaskRows::TaskSubtaskRows(QVBoxLayout *layout, QWidget *owner) : m_layout(layout), m_owner(owner) {}

void TaskSubtaskRows::Clear()
{
    for (CollaborationReportDetailsItem *row : qAsConst(m_order)) {
        m_layout->removeWidget(row);
        // Deferred deletion lets a row finish handling an event of its own that led here.
        row->deleteLater();
    }
    m_rows.clear();
    m_order.clear();
}

TaskSubtaskRows::Counts TaskSubtaskRows::Fill(const BllGetSubTaskListResStructOut &reply, int page_width,
                                              const std::function<void(CollaborationReportDetailsItem *)> &connectRow)
{
    Counts counts;
    const QList<GetSubTaskListSubtaskInfo> sorted = SortSubtasksBySequence(reply.subtasks);
    counts.total = sorted.size();
    // Unscaled: a page width of 500 gives 485, which at scale 1.5 becomes a 728 pixel row.
    const int rowWidth = page_width - 15;
    for (int index = 0; index < sorted.size(); ++index) {
        GetSubTaskListSubtaskInfo subtask = sorted.at(index);
        subtask.extra_id = reply.taskMId;
        if (subtask.subtaskStatus == 2)
            ++counts.completed;
        else
            counts.anyUncompleted = true;
        counts.largestSequence = qMax(counts.largestSequence, subtask.subtaskSqe);
        // The counts above include this sub-task even when its row already exists.
        if (m_rows.contains(subtask.subtaskId))
            continue;
        auto *row = new CollaborationReportDetailsItem(m_owner);
        connectRow(row);
        row->setFixedWidth(qRound(rowWidth * row->GetDpiScale()));
        row->SetSubtask(subtask);
        row->SetSeparatorVisible(index + 1 < sorted.size());
        m_layout->addWidget(row);
        m_rows.insert(subtask.subtaskId, row);
        m_order.append(row);
        row->SetNameText(rowWidth - 170, subtask.subtaskName);
        row->SetAssigneeText(rowWidth - 180);
        row->SetDueTimeText(subtask.subTaskDueTime);
        row->SetDependencyNumber(subtask.dependenyNum);
        row->SetStatus(subtask.subtaskStatus);
        row->SetExpired(subtask.isExpire);
    }
    return counts;
}

void TaskSubtaskRows::SetRowWidth(int width)
{
    for (CollaborationReportDetailsItem *row : qAsConst(m_order))
        row->setFixedWidth(qRound(width * row->GetDpiScale()));
}

void TaskSubtaskRows::ShowOnlyAssignedTo(qint64 user_id)
{
    for (CollaborationReportDetailsItem *row : qAsConst(m_order)) {
        // A row without assignees matches nobody and is hidden. Rows hidden by an earlier call
        // stay hidden, so changing the user needs ShowAll first.
        const auto &assignees = row->Subtask().assignee;
        const bool mine = std::any_of(assignees.cbegin(), assignees.cend(),
                                      [user_id](const TaskAssigneeInfo &assignee) { return assignee.userId == user_id; });
        if (!mine)
            row->hide();
    }
}

void TaskSubtaskRows::ShowAll()
{
    for (CollaborationReportDetailsItem *row : qAsConst(m_order))
        row->show();
}
