#pragma once

#include <QMetaType>
#include <QtGlobal>

// Names a sub-task's report: its task and sub-task, and whether a report
// was submitted (reportStatus 1). The task details issue adds its fields.
struct BllTaskMReportInfoStruct
{
    qint64 taskMId = 0;
    qint64 subTaskId = 0;
    int reportStatus = 0;
};

Q_DECLARE_METATYPE(BllTaskMReportInfoStruct)
