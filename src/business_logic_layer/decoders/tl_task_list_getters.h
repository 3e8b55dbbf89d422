#pragma once

#include "records/tl_task_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Replies of the task API's list methods. Each record begins with the reply
// envelope; `resultCode` 1 means success, and the views judge a reply by it.

// getOngoingTaskMList
struct BllGetOngoingTaskMListResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    int filterType = 0;
    int listSize = 0;
    QList<GetOngoingTaskMListInfo> taskMList;
};

// getSubTaskList: one task with its sub-tasks.
struct BllGetSubTaskListResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    QString exportUrl; // where the task's report is exported
    qint64 taskMId = 0;
    QString taskMName;
    qint64 taskMStartTime = 0;
    QString taskMStartUserName;
    qint64 taskMStartUserId = 0;
    QString taskMTEndUserName;
    qint64 taskMEndTime = 0;
    qint64 taskMEndUserId = 0;
    qint64 taskMDueTime = 0;
    QList<GetSubTaskListSubtaskInfo> subtasks;
};

// getSubTasksAssignedToUser
struct BllGetSubTasksAssignedToUserResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    QList<AssignedTaskMInfo> taskMList;
};

Q_DECLARE_METATYPE(BllGetOngoingTaskMListResStructOut)
Q_DECLARE_METATYPE(BllGetSubTaskListResStructOut)
Q_DECLARE_METATYPE(BllGetSubTasksAssignedToUserResStructOut)

// The reply body as received (UTF-8 JSON text). The code is never compared:
// data is read whatever it says.
bool decodeBllGetOngoingTaskMListResStructOut(const char *json, BllGetOngoingTaskMListResStructOut *out);
bool decodeBllGetSubTaskListResStructOut(const char *json, BllGetSubTaskListResStructOut *out);
bool decodeBllGetSubTasksAssignedToUserResStructOut(const char *json, BllGetSubTasksAssignedToUserResStructOut *out);
