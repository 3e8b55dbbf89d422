#pragma once

#include "records/tl_notice_embedded_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Task collaboration events of the library: a preceding sub-task was
// completed, a sub-task's status submitted, its assignees edited, and the
// number of sub-tasks assigned to the user changed. "taskm" is a task,
// "task" one of its sub-tasks.

struct BllTaskMPreviousTaskCompletedInfoStructOut
{
    qint64 sql_id = 0; // local record id of the event's notice
    qint64 group_id = 0;
    QString group_name;
    qint64 notice_id = 0;
    qint64 taskm_id = 0;
    QString taskm_name;
    qint64 task_id = 0;
    QString task_name;
    qint64 completed_time = 0;
};

struct BllTaskMTaskStatusSubmitInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    QString group_name;
    qint64 taskm_id = 0;
    QString taskm_name;
    qint64 task_id = 0;
    QString task_name;
    qint64 submit_user_id = 0;
    QString sender_name;
    int submit_action = 0; // the submitted status change
    qint64 submit_time = 0;
};

// The event lists the same changes a task notice embeds.
using TaskMAssigneeEditItem = TaskmAssigneeEditInfo;

struct BllTaskMTaskAssigneeEditInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    QString group_name;
    qint64 taskm_id = 0;
    QString taskm_name;
    qint64 task_id = 0;
    QString task_name;
    qint64 edit_user_id = 0;
    QString sender_name;
    qint64 edit_time = 0;
    QList<TaskMAssigneeEditItem> edit_info;
};

// The assigned-count and status-update events share this record.
struct BllTaskMTaskAssignedCountUpdateStructOut
{
    qint64 group_id = 0;
    int assigned_count = 0;
};

Q_DECLARE_METATYPE(BllTaskMPreviousTaskCompletedInfoStructOut)
Q_DECLARE_METATYPE(BllTaskMTaskStatusSubmitInfoStructOut)
Q_DECLARE_METATYPE(BllTaskMTaskAssigneeEditInfoStructOut)
Q_DECLARE_METATYPE(BllTaskMTaskAssignedCountUpdateStructOut)

bool decodeBllTaskMPreviousTaskCompletedInfoStructOut(const char *json, BllTaskMPreviousTaskCompletedInfoStructOut *out);
bool decodeBllTaskMTaskStatusSubmitInfoStructOut(const char *json, BllTaskMTaskStatusSubmitInfoStructOut *out);
// An `edit_info` that is not an array reads as no changes.
bool decodeBllTaskMTaskAssigneeEditInfoStructOut(const char *json, BllTaskMTaskAssigneeEditInfoStructOut *out);
bool decodeBllTaskMTaskAssignedCountUpdateStructOut(const char *json, BllTaskMTaskAssignedCountUpdateStructOut *out);
