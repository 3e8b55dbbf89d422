#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Task-API replies that carry lists of tasks and sub-task changes. Each record
// begins with the reply head (`resultCode`, `resultDesc`, `timestamp`).

struct CollaborateTasksCreateDataDetailStruct
{
    qint64 collaborateTaskId = 0;
    QString collaborateTaskName;
    QString start_user_name;
    qint64 start_user_id = 0;
    qint64 start_time = 0;
    QString end_user_name;
    qint64 end_user_id = 0;
    qint64 end_time = 0;
    int extraNum = 0; // no key fills it
    int completedNum = 0;
    int uncompletedNum = 0;
};

struct BllGetCollaborateTasksCreateByUserResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    QList<CollaborateTasksCreateDataDetailStruct> collaborateTasks;
};

struct GetCompletedtaskMListInfo
{
    qint64 taskMId = 0;
    QString taskMName;
    QString startUserName;
    qint64 startTime = 0;
    QString endUserName;
    qint64 endTime = 0;
};

struct BllGetCompletedtaskMListResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    int total = 0;
    int pageIndex = 0;
    int pageSize = 0;
    int pageTotal = 0;
    QList<GetCompletedtaskMListInfo> taskMList;
};

struct DependencyTaskInfoStructOut
{
    qint64 subtaskId = 0;
    qint64 subtaskSqe = 0;
    QString subtaskName;
    qint64 taskDueTime = 0;
    QString subtaskUuid; // the key the dependency editor deletes by
    int status = 0;
    int isExpire = 0;
};

struct BllGetDependencyListResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    int type = 0;
    QList<DependencyTaskInfoStructOut> dependency;
};

struct BllGetModifySubTaskAssigneeResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 subTaskId = 0;
    QList<qint64> subtaskAssgineeIds;
};

struct BllGetModifySubTaskStatusResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    int subTaskStatus = 0;
};

struct BllGetModifyTaskMandSubTaskDueTimeResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    int modifyType = 0;
    qint64 subTaskId = 0;
    qint64 subTaskId2 = 0; // the same `subTaskId` again; no view reads it
    qint64 dueTime = 0;    // 0 when none
};

Q_DECLARE_METATYPE(CollaborateTasksCreateDataDetailStruct)
Q_DECLARE_METATYPE(BllGetCollaborateTasksCreateByUserResStructOut)
Q_DECLARE_METATYPE(GetCompletedtaskMListInfo)
Q_DECLARE_METATYPE(BllGetCompletedtaskMListResStructOut)
Q_DECLARE_METATYPE(DependencyTaskInfoStructOut)
Q_DECLARE_METATYPE(BllGetDependencyListResStructOut)
Q_DECLARE_METATYPE(BllGetModifySubTaskAssigneeResStructOut)
Q_DECLARE_METATYPE(BllGetModifySubTaskStatusResStructOut)
Q_DECLARE_METATYPE(BllGetModifyTaskMandSubTaskDueTimeResStructOut)

// False when `data` is not an object or its `collaborateTasks` not an array
// (the head is filled).
bool decodeBllGetCollaborateTasksCreateByUserResStructOut(const char *json, BllGetCollaborateTasksCreateByUserResStructOut *out);
// These have no failure of their own: true whenever the body is an object.
bool decodeBllGetCompletedtaskMListResStructOut(const char *json, BllGetCompletedtaskMListResStructOut *out);
bool decodeBllGetDependencyListResStructOut(const char *json, BllGetDependencyListResStructOut *out);
bool decodeBllGetModifySubTaskAssigneeResStructOut(const char *json, BllGetModifySubTaskAssigneeResStructOut *out);
bool decodeBllGetModifySubTaskStatusResStructOut(const char *json, BllGetModifySubTaskStatusResStructOut *out);
bool decodeBllGetModifyTaskMandSubTaskDueTimeResStructOut(const char *json, BllGetModifyTaskMandSubTaskDueTimeResStructOut *out);
