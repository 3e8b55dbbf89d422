#pragma once

#include "records/tl_task_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Replies of the task API's template methods. Each record begins with the
// reply envelope; `resultCode` 1 means success.

// One task template of the list.
struct TaskMTplInfo
{
    qint64 taskMTplId = 0;
    QString taskMTplName;
    int subtaskNum = 0;
};

// getTaskMTpls
struct BllGetTaskMTplsResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    QList<TaskMTplInfo> taskMTpls;
};

// getTaskMTplDetail
struct BllGetTaskMTplDetailResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    QString taskMTplName;
    qint64 createTime = 0;
};

// getTaskMTplSubtasks
struct BllGetTaskMTplSubtasksResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 reportTplId = 0;
    QList<TaskTplSubtaskInfo> subtasks;
};

// getTaskMTplSubtaskDetail: the defaults of one sub-task of a template.
struct BllGetTaskMTplSubtaskDetailResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 subtaskId = 0;
    QString subtaskName;
    int subtaskType = 0;
    QString subtaskContent;
    qint64 dueTime = 0;
    qint64 dependencyNum = 0;
    QList<TplSubtaskAssigneeInfo> subtaskAssgineeNames;
};

Q_DECLARE_METATYPE(TaskMTplInfo)
Q_DECLARE_METATYPE(BllGetTaskMTplsResStructOut)
Q_DECLARE_METATYPE(BllGetTaskMTplDetailResStructOut)
Q_DECLARE_METATYPE(BllGetTaskMTplSubtasksResStructOut)
Q_DECLARE_METATYPE(BllGetTaskMTplSubtaskDetailResStructOut)

bool decodeBllGetTaskMTplsResStructOut(const char *json, BllGetTaskMTplsResStructOut *out);
bool decodeBllGetTaskMTplDetailResStructOut(const char *json, BllGetTaskMTplDetailResStructOut *out);
bool decodeBllGetTaskMTplSubtasksResStructOut(const char *json, BllGetTaskMTplSubtasksResStructOut *out);
bool decodeBllGetTaskMTplSubtaskDetailResStructOut(const char *json, BllGetTaskMTplSubtaskDetailResStructOut *out);
