#pragma once

#include "records/tl_task_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Replies of the task API's detail, report and template methods. Each record
// begins with the reply envelope; `resultCode` 1 means success.

// getSubTaskDetail
struct BllGetSubTaskDetailResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 subTaskId = 0;
    QString subTaskName;
    int subTaskStatus = 0;
    int reportStatus = 0;
    qint64 dueTime = 0;
    int dependencyNum = 0;
    int preTaskUncompletedNum = 0; // previous sub-tasks not yet completed
    qint64 reportUserId = 0;
    QString reportUserName;
    qint64 reportTime = 0;
    QStringList preSubtasks;  // uuids of the previous sub-tasks
    QStringList nextSubtasks; // uuids of the following sub-tasks
    QList<TaskAssigneeInfo> subtaskAssginees;
};

// getSubtaskReportDetail: the submitted report.
struct BllGetSubtaskReportDetailResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    QString extra_text; // no key of this reply fills it
    qint64 subtaskId = 0;
    QString reportUserName;
    qint64 reportUserId = 0;
    qint64 reportTime = 0;
    QString reportContent; // XML
};

// getSubtaskUnReportDetail: the report form still to be filled in.
struct BllGetSubtaskUnReportDetailResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 subtaskId = 0;
    QString subtaskName;
    QString reportContent; // XML
};

// getSubtaskTplDetail
struct BllGetSubtaskTplDetailResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 reportTplId = 0;
    QString reportTplContent; // XML
};

// getSubtaskTpls
struct BllGetSubtaskTplsResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    int subtaskTplType = 0;
    QList<SubtaskTplsStruct> subtaskTpls;
};

// startTaskM
struct BllGetStartTaskMResStructOut
{
    int resultCode = 0;
    QString resultDesc;
    qint64 timestamp = 0;
    qint64 taskmId = 0; // the task just started
};

Q_DECLARE_METATYPE(BllGetSubTaskDetailResStructOut)
Q_DECLARE_METATYPE(BllGetSubtaskReportDetailResStructOut)
Q_DECLARE_METATYPE(BllGetSubtaskUnReportDetailResStructOut)
Q_DECLARE_METATYPE(BllGetSubtaskTplDetailResStructOut)
Q_DECLARE_METATYPE(BllGetSubtaskTplsResStructOut)
Q_DECLARE_METATYPE(BllGetStartTaskMResStructOut)

bool decodeBllGetSubTaskDetailResStructOut(const char *json, BllGetSubTaskDetailResStructOut *out);
bool decodeBllGetSubtaskReportDetailResStructOut(const char *json, BllGetSubtaskReportDetailResStructOut *out);
bool decodeBllGetSubtaskUnReportDetailResStructOut(const char *json, BllGetSubtaskUnReportDetailResStructOut *out);
// False when "data" is not an object; the envelope is stored all the same.
bool decodeBllGetSubtaskTplDetailResStructOut(const char *json, BllGetSubtaskTplDetailResStructOut *out);
// False when "data" is not an object or its "subtaskTpls" is not an array.
bool decodeBllGetSubtaskTplsResStructOut(const char *json, BllGetSubtaskTplsResStructOut *out);
bool decodeBllGetStartTaskMResStructOut(const char *json, BllGetStartTaskMResStructOut *out);
