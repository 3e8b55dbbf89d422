#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Replies of the task API about a task's state, the user's to-do count and
// the history of a task or sub-task. Each record begins with the reply
// envelope; `resultCode` 1 means success.

// getTaskMStatusById
struct BllGetTaskMStatusByIdResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 taskMId = 0;
    int taskMStatus = 0;
};

// modifyTaskMStatus
struct BllGetModifyTaskMStatusResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 taskMId = 0;
    int status = 0; // the task's status after the change
};

// getToDoTaskNums
struct BllGetToDoTaskNumsResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 toDoNum = 0; // sub-tasks waiting for the user
};

// One line of a task's or sub-task's history.
struct TaskMHistoryOperation
{
    QString operationDescription;
    qint64 time = 0;
};

// getTaskMAndSubtaskHistory: one page.
struct BllGetTaskMAndSubtaskHistoryResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 total = 0;
    int pageIndex = 0;
    int pageTotal = 0;
    QList<TaskMHistoryOperation> operation;
};

Q_DECLARE_METATYPE(BllGetTaskMStatusByIdResStructOut)
Q_DECLARE_METATYPE(BllGetModifyTaskMStatusResStructOut)
Q_DECLARE_METATYPE(BllGetToDoTaskNumsResStructOut)
Q_DECLARE_METATYPE(TaskMHistoryOperation)
Q_DECLARE_METATYPE(BllGetTaskMAndSubtaskHistoryResStructOut)

bool decodeBllGetTaskMStatusByIdResStructOut(const char *json, BllGetTaskMStatusByIdResStructOut *out);
bool decodeBllGetModifyTaskMStatusResStructOut(const char *json, BllGetModifyTaskMStatusResStructOut *out);
bool decodeBllGetToDoTaskNumsResStructOut(const char *json, BllGetToDoTaskNumsResStructOut *out);
bool decodeBllGetTaskMAndSubtaskHistoryResStructOut(const char *json, BllGetTaskMAndSubtaskHistoryResStructOut *out);
