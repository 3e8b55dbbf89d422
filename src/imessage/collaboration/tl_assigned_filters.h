#pragma once

#include <QString>
#include <QtGlobal>

class TLTaskFilterRow;

// The filters of the sub-tasks assigned to the user: 0 "My uncompleted
// sub-tasks", 1 "All sub-tasks assigned to me", 2 "My completed sub-tasks".

// Shows the first filter and adds the three rows.
void AddAssignedFilterRows(TLTaskFilterRow *row);
QString AssignedFilterText(int index);
QString AssignedFilterEmptyText(int index);
// Posts getSubTasksAssignedToUser for the filter; the request's sequence id.
int RequestAssignedSubTasks(qint64 group_id, int index);
