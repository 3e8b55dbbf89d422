#pragma once

#include "tl_task_records.h"

#include <QByteArray>

QByteArray &encodeBllSubmitTaskMReportStructIn(QByteArray &out, const BllSubmitTaskMReportStructIn &in);
// Serves DownloadTaskMReportAttachFile and GetTaskMReportAttachFilePath.
QByteArray &encodeBllDownloadTaskMReportAttachFileStructIn(QByteArray &out, const BllDownloadTaskMReportAttachFileStructIn &in);

// Bodies of the task API, posted with the method name.
QByteArray &encodeBllGetTaskMTplsReqStructIn(QByteArray &out, const BllGetTaskMTplsReqStructIn &in);
QByteArray &encodeBllGetCompletedtaskMListReqStructIn(QByteArray &out, const BllGetCompletedtaskMListReqStructIn &in);
QByteArray &encodeBllGetOngoingTaskMListReqStructIn(QByteArray &out, const BllGetOngoingTaskMListReqStructIn &in);
QByteArray &encodeBllGetSubTasksAssignedToUserReqStructIn(QByteArray &out, const BllGetSubTasksAssignedToUserReqStructIn &in);
QByteArray &encodeBllGetTaskMStatusByIdReqStructIn(QByteArray &out, const BllGetTaskMStatusByIdReqStructIn &in);
QByteArray &encodeBllGetSubTaskListReqStructIn(QByteArray &out, const BllGetSubTaskListReqStructIn &in);
QByteArray &encodeBllGetSubTaskDetailReqStructIn(QByteArray &out, const BllGetSubTaskDetailReqStructIn &in);
QByteArray &encodeBllGetTaskMAndSubtaskHistoryReqStructIn(QByteArray &out, const BllGetTaskMAndSubtaskHistoryReqStructIn &in);
QByteArray &encodeBllModifyTaskMStatusReqStructIn(QByteArray &out, const BllModifyTaskMStatusReqStructIn &in);
QByteArray &encodeBllGetModifyTaskMandSubTaskDueTimeReqStructIn(QByteArray &out, const BllGetModifyTaskMandSubTaskDueTimeReqStructIn &in);
QByteArray &encodeBllModifySubTaskAssigneeReqStructIn(QByteArray &out, const BllModifySubTaskAssigneeReqStructIn &in);
QByteArray &encodeBllModifySubTaskStatusReqStructIn(QByteArray &out, const BllModifySubTaskStatusReqStructIn &in);
QByteArray &encodeBllGetDependencyListReqStructIn(QByteArray &out, const BllGetDependencyListReqStructIn &in);
QByteArray &encodeBllAddDependencyReqStructIn(QByteArray &out, const BllAddDependencyReqStructIn &in);
QByteArray &encodeBllDeleteDependencyReqStructIn(QByteArray &out, const BllDeleteDependencyReqStructIn &in);
QByteArray &encodeBllGetTaskMTplDetailReqStructIn(QByteArray &out, const BllGetTaskMTplDetailReqStructIn &in);
QByteArray &encodeBllGetTaskMTplSubtaskDetailReqStructIn(QByteArray &out, const BllGetTaskMTplSubtaskDetailReqStructIn &in);
QByteArray &encodeBllGetSubtaskTplsReqStructIn(QByteArray &out, const BllGetSubtaskTplsReqStructIn &in);
QByteArray &encodeBllGetSubtaskTplDetailReqStructIn(QByteArray &out, const BllGetSubtaskTplDetailReqStructIn &in);
QByteArray &encodeBllGetSubtaskReportDetailReqStructIn(QByteArray &out, const BllGetSubtaskReportDetailReqStructIn &in);
QByteArray &encodeBllCreateTaskMTplReqStructIn(QByteArray &out, const BllCreateTaskMTplReqStructIn &in);
QByteArray &encodeBllModifyTaskMTplReqStructIn(QByteArray &out, const BllModifyTaskMTplReqStructIn &in);
QByteArray &encodeBllStartTaskMReqStructIn(QByteArray &out, const BllStartTaskMReqStructIn &in);
QByteArray &encodeBllGetCreateSubTasksReqStructIn(QByteArray &out, const BllGetCreateSubTasksReqStructIn &in);
