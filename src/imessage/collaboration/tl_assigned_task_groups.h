#pragma once

#include "records/tl_task_records.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class TLAssignedMeListItem;

// The white content of the assigned-sub-task lists: one group per task, in
// the server's order, and the empty text when there is none.
class TLAssignedTaskGroups : public QWidget
{
    Q_OBJECT

public:
    TLAssignedTaskGroups(const QString &emptyStyle, int emptyHeight, QWidget *parent = nullptr);
    ~TLAssignedTaskGroups() override;

    // Every group taken out and deleted later.
    void ClearTaskItems();
    // A task already shown is not added again.
    void AddTaskItem(const AssignedTaskMInfo &task, bool isLast, int width);
    void SetGroupsWidth(int width);
    bool IsEmpty() const { return m_groups.isEmpty(); }

    QList<TLAssignedMeListItem *> Groups() const;
    QLabel *EmptyLabel() const { return m_emptyLabel; }

signals:
    void SigSubTasksAssignedToUserInfo(GetSubTasksAssignedToUserSubTaskInfo tag);

private:
    QHash<qint64, TLAssignedMeListItem *> m_groups;
    QVBoxLayout *m_rowsLayout;
    QLabel *m_emptyLabel;
};
