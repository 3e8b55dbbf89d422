#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Names the report of one sub-task and what the signed-in user may do with
// it; the sub-task details hand it to the report page.
struct BllTaskMReportInfoStruct
{
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0; // the sub-task
    QString task_name;
    int report_status = 0; // non-zero once a report was submitted
    bool can_report = false;
    bool is_completed = false;
    int pre_task_uncompleted_num = 0;
};

Q_DECLARE_METATYPE(BllTaskMReportInfoStruct)
