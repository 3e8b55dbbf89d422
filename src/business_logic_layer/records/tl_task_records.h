#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Task collaboration: the bodies of the task API's methods, the requests the
// library carries for tasks, the sub-task record of the task views, and the
// elements of the task API's list replies. Fields carry the task API's
// camelCase keys as it spells them. Every body carries the group and the
// signed-in user's id.

// Requests carried by the library.

struct BllSubmitTaskMReportStructIn
{
    qint64 group_id = 0;
    qint64 taskm_id = 0;
    qint64 task_id = 0;
    QString tip_xml_content; // the answered report as XML text
};

// Serves DownloadTaskMReportAttachFile and GetTaskMReportAttachFilePath.
struct BllDownloadTaskMReportAttachFileStructIn
{
    qint64 group_id = 0;
    QString file_name;
    qint64 taskm_id = 0;
    qint64 task_id = 0;
    QString url;
};

// Bodies of the task API.

// Serves "getTaskMTpls", "getToDoTaskNums", "getCollaborateTasksCreateByUser"
// and "getCollaborateTasksCreateByOtherUser".
struct BllGetTaskMTplsReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
};

struct BllGetCompletedtaskMListReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int pageIndex = 0;
    int pageSize = 0;
};

struct BllGetOngoingTaskMListReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int filterType = 0;
};

struct BllGetSubTasksAssignedToUserReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int status = 0;
};

struct BllGetTaskMStatusByIdReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 taskMId = 0;
};

struct BllGetSubTaskListReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 taskMId = 0;
};

struct BllGetSubTaskDetailReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 subTaskId = 0;
};

// historyType 1 with id = the task, 2 with id = the subtask.
struct BllGetTaskMAndSubtaskHistoryReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 id = 0;
    int historyType = 0;
    int pageIndex = 0;
    int pageSize = 0;
};

struct BllModifyTaskMStatusReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 taskMId = 0;
    int status = 0;
    QString info;
};

// modifyType 1 for the task's due time (subTaskId 0), 2 for a subtask's.
struct BllGetModifyTaskMandSubTaskDueTimeReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int modifyType = 0;
    qint64 taskMId = 0;
    qint64 subTaskId = 0;
    qint64 dueTime = 0;
};

struct BllModifySubTaskAssigneeReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 taskMId = 0;
    qint64 subTaskId = 0;
    QList<qint64> subtaskAssgineeIds;
};

struct BllModifySubTaskStatusReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 taskMId = 0;
    qint64 subTaskId = 0;
    int subTaskStatus = 0;
};

struct BllGetDependencyListReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int type = 0;
    int dependencyType = 0;
    qint64 taskMId = 0;
    qint64 subtaskId = 0;
};

// One subtask to link.
struct DependencyTaskInfoStructIn
{
    qint64 subtaskId = 0;
    QString subtaskUuid;
};

struct BllAddDependencyReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int type = 0;
    qint64 dependencyType = 0;
    qint64 subtaskId = 0;
    qint64 taskMId = 0;
    QString subtaskUuid;
    int subtaskTplId = 0;
    QList<DependencyTaskInfoStructIn> taskInfos;
};

struct BllDeleteDependencyReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int type = 0;
    int dependencyType = 0;
    qint64 taskMId = 0;
    qint64 subtaskId = 0;
    QString subtaskUuid; // the linked subtask to remove
};

// Serves "removeTaskMTpl", "getTaskMTplDetail" and "getTaskMTplSubtasks".
struct BllGetTaskMTplDetailReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 taskMTplId = 0;
};

struct BllGetTaskMTplSubtaskDetailReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 subtaskId = 0;
};

struct BllGetSubtaskTplsReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int subtaskTplType = 0;
};

struct BllGetSubtaskTplDetailReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    int subtaskTplType = 0;
    qint64 reportTplId = 0;
};

// Serves "getSubtaskReportDetail" and "getSubtaskUnReportDetail".
struct BllGetSubtaskReportDetailReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 subtaskId = 0;
};

// One subtask of a template body. Dependencies name other subtasks by uuid.
struct TaskMTplSubtaskStructIn
{
    QString subtaskUuid;
    QString subtaskName;
    int subtaskType = 0;
    int subtaskSqe = 0;
    qint64 reportTplId = 0;
    qint64 dueTime = 0; // 0 when none is set
    QStringList preSubtaskUuids;
    QStringList nextSubtaskUuids;
    QList<qint64> subtaskAssgineeIds;
};

struct BllCreateTaskMTplReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    QString taskMTplName;
    QList<TaskMTplSubtaskStructIn> subtasks;
};

struct BllModifyTaskMTplReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 taskMTplId = 0;
    QString taskMTplName;
    QList<TaskMTplSubtaskStructIn> subtasks;
};

// The sub-task record of the task views.

struct SubtaskAssgineeInfo
{
    qint64 userId = 0;
    QString userName;
};

// A reference to another subtask by its uuid; the dependency editor also
// fills the other fields from the dependency list.
struct SubtaskDependencyInfo
{
    QString subtaskUuid;
    QString subtaskName;
    qint64 subtaskId = 0;
    int subtaskSqe = 0;
    qint64 dueTime = 0;
    int status = 0;
    int isExpire = 0;
};

struct SubtasksStructIn
{
    QString subtaskUuid; // the client's id: a new uuid without braces and hyphens
    qint64 subtaskId = 0; // the server's id; 0 for a subtask made on the client
    QString subtaskName;
    QList<SubtaskAssgineeInfo> subtaskAssginees;
    int subtaskType = 0; // 0 a report template is attached, 1 none
    int subtaskSqe = 0;
    qint64 reportTplId = 0;
    qint64 dueTime = 0; // 0 when none is set
    QList<SubtaskDependencyInfo> preSubtasks;
    QList<SubtaskDependencyInfo> nextSubtasks;
    qint64 itemKey = 0; // the row's key in the template editor's list
    int subtaskStatus = 0;
    int isExpire = 0;
};

struct BllStartTaskMReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    QString taskMName;
    qint64 dueTime = 0; // 0 when none is set
    QString startInfo; // the note entered when starting
    QList<SubtasksStructIn> subtasks;
};

// A subtask added to a running task; the subtask fields go inside "subtask".
struct BllGetCreateSubTasksReqStructIn
{
    qint64 groupId = 0;
    qint64 userId = 0;
    qint64 taskmId = 0;
    QString subtaskName;
    int subtaskType = 0;
    qint64 reportTplId = 0;
    QList<qint64> subtaskAssgineeIds;
    qint64 dueTime = 0;
    qint64 subtaskSqe = 0;
    QString subtaskUuid;
    QStringList pretask;
    QStringList nexttask;
};

// Elements of the task API's list replies.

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
    qint64 taskMId = 0; // no key fills it: copied from the enclosing task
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
    int subtaskTplType = 0; // no key fills it
    quint8 preview = 0; // no key fills it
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
Q_DECLARE_METATYPE(BllSubmitTaskMReportStructIn)
Q_DECLARE_METATYPE(BllDownloadTaskMReportAttachFileStructIn)
Q_DECLARE_METATYPE(BllGetTaskMTplsReqStructIn)
Q_DECLARE_METATYPE(BllGetCompletedtaskMListReqStructIn)
Q_DECLARE_METATYPE(BllGetOngoingTaskMListReqStructIn)
Q_DECLARE_METATYPE(BllGetSubTasksAssignedToUserReqStructIn)
Q_DECLARE_METATYPE(BllGetTaskMStatusByIdReqStructIn)
Q_DECLARE_METATYPE(BllGetSubTaskListReqStructIn)
Q_DECLARE_METATYPE(BllGetSubTaskDetailReqStructIn)
Q_DECLARE_METATYPE(BllGetTaskMAndSubtaskHistoryReqStructIn)
Q_DECLARE_METATYPE(BllModifyTaskMStatusReqStructIn)
Q_DECLARE_METATYPE(BllGetModifyTaskMandSubTaskDueTimeReqStructIn)
Q_DECLARE_METATYPE(BllModifySubTaskAssigneeReqStructIn)
Q_DECLARE_METATYPE(BllModifySubTaskStatusReqStructIn)
Q_DECLARE_METATYPE(BllGetDependencyListReqStructIn)
Q_DECLARE_METATYPE(DependencyTaskInfoStructIn)
Q_DECLARE_METATYPE(BllAddDependencyReqStructIn)
Q_DECLARE_METATYPE(BllDeleteDependencyReqStructIn)
Q_DECLARE_METATYPE(BllGetTaskMTplDetailReqStructIn)
Q_DECLARE_METATYPE(BllGetTaskMTplSubtaskDetailReqStructIn)
Q_DECLARE_METATYPE(BllGetSubtaskTplsReqStructIn)
Q_DECLARE_METATYPE(BllGetSubtaskTplDetailReqStructIn)
Q_DECLARE_METATYPE(BllGetSubtaskReportDetailReqStructIn)
Q_DECLARE_METATYPE(TaskMTplSubtaskStructIn)
Q_DECLARE_METATYPE(BllCreateTaskMTplReqStructIn)
Q_DECLARE_METATYPE(BllModifyTaskMTplReqStructIn)
Q_DECLARE_METATYPE(SubtaskAssgineeInfo)
Q_DECLARE_METATYPE(SubtaskDependencyInfo)
Q_DECLARE_METATYPE(SubtasksStructIn)
Q_DECLARE_METATYPE(BllStartTaskMReqStructIn)
Q_DECLARE_METATYPE(BllGetCreateSubTasksReqStructIn)
