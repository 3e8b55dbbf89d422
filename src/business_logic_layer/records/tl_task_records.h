#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Task collaboration: the elements of the task API's list replies. Fields
// carry the task API's camelCase keys as it spells them.

struct GetOngoingTaskMListInfo
{
    qint64 taskMId = 0;
    QString taskMName;
    qint64 dueTime = 0;
    int isExpire = 0;
    QString startUserName;
    qint64 startTime = 0;
};

struct GetSubTasksAssignedToUserSubTaskInfo
{
    qint64 extra_id = 0; // no key fills it
    qint64 subTaskId = 0;
    QString subTaskName;
    qint64 dueTime = 0;
    int isExpire = 0;
    int subTaskState = 0;
};

// A task with the subtasks assigned to the user.
struct AssignedTaskMInfo
{
    qint64 taskMId = 0;
    QString taskMName;
    QList<GetSubTasksAssignedToUserSubTaskInfo> subTasks;
};

struct TaskAssigneeInfo
{
    QString userName;
    qint64 userId = 0;
};

struct GetSubTaskListSubtaskInfo
{
    qint64 extra_id = 0; // no key fills it
    qint64 subtaskId = 0;
    QString subtaskName;
    qint64 subtaskSqe = 0;
    int subtaskStatus = 0;
    qint64 subTaskDueTime = 0;
    int dependenyNum = 0;
    bool isExpire = false;
    QString subtaskUuid;
    QList<QString> preSubtasks; // uuids of the subtasks before this one
    QList<QString> nextSubtasks; // uuids of the subtasks after this one
    QList<TaskAssigneeInfo> assignee;
};

struct SubtaskTplsStruct
{
    QString subtaskTplName;
    qint64 reportTplId = 0;
    int extra_value = 0; // no key fills it
    quint8 extra_flag = 0; // no key fills it
};

struct TplSubtaskAssigneeInfo
{
    qint64 userId = 0;
    QString userName;
};

struct TplSubtaskLinkInfo
{
    QString subtaskUuid;
    QString subtaskName;
};

// One subtask of a task template.
struct TaskTplSubtaskInfo
{
    qint64 subtaskId = 0;
    QString subtaskUuid;
    QString subtaskName;
    int subtaskType = 0;
    int subtaskSqe = 0;
    qint64 reportTplId = 0;
    QList<TplSubtaskAssigneeInfo> subtaskAssginees;
    int dependencyNum = 0;
    qint64 extra_id = 0; // no key fills it
    QList<TplSubtaskLinkInfo> preSubtasks;
    QList<TplSubtaskLinkInfo> nextSubtasks;
};

Q_DECLARE_METATYPE(GetOngoingTaskMListInfo)
Q_DECLARE_METATYPE(GetSubTasksAssignedToUserSubTaskInfo)
Q_DECLARE_METATYPE(AssignedTaskMInfo)
Q_DECLARE_METATYPE(TaskAssigneeInfo)
Q_DECLARE_METATYPE(GetSubTaskListSubtaskInfo)
Q_DECLARE_METATYPE(SubtaskTplsStruct)
Q_DECLARE_METATYPE(TplSubtaskAssigneeInfo)
Q_DECLARE_METATYPE(TplSubtaskLinkInfo)
Q_DECLARE_METATYPE(TaskTplSubtaskInfo)
