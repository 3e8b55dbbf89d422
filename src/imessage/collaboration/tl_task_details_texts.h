#pragma once

#include "records/tl_task_records.h"

#include <QString>

// Texts the task and sub-task detail pages share.

// A name inside a message text: plain text made safe, line breaks kept,
// in bold.
QString TaskBoldName(const QString &name);

// "Sub-task List", with "(completed/total)" when there are sub-tasks and
// the completed count in green when there is one.
QString SubtaskListHeaderText(int completed, int total);

// The assignees' names joined with ", ": the signed-in user first, the
// others by the pinyin of their lower-cased names.
QString JoinedAssigneeNames(const QList<TaskAssigneeInfo> &assignees, qint64 my_id);

// "Open", "In Progress", "Completed" (empty for another value).
QString SubtaskStatusText(int status);

// Why the service refused a change of assignees.
QString AssigneeRefusalText(int resultCode);
