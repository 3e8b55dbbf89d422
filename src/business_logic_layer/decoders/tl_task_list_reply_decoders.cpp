#include "tl_task_list_reply_decoders.h"

#include "tl_task_api_reply.h"

bool decodeBllGetCollaborateTasksCreateByUserResStructOut(const char *json, BllGetCollaborateTasksCreateByUserResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetCollaborateTasksCreateByUserResStructOut *o) {
        readTaskApiReplyHead(r, o);
        if (!r.isObject("data"))
            return false;
        const TLJsonReader data = r.child("data");
        if (!data.isArray("collaborateTasks"))
            return false;
        appendElements(data.value("collaborateTasks"), &o->collaborateTasks,
                       [](const TLJsonReader &e, CollaborateTasksCreateDataDetailStruct *task) {
                           task->collaborateTaskId = e.toLongLong("collaborateTaskId");
                           task->collaborateTaskName = e.toString("collaborateTaskName");
                           task->completedNum = e.toInt("completedNum");
                           task->end_time = e.toLongLong("end_time");
                           task->end_user_id = e.toLongLong("end_user_id");
                           task->end_user_name = e.toString("end_user_name");
                           task->start_time = e.toLongLong("start_time");
                           task->start_user_id = e.toLongLong("start_user_id");
                           task->start_user_name = e.toString("start_user_name");
                           task->uncompletedNum = e.toInt("uncompletedNum");
                       });
        return true;
    });
}

bool decodeBllGetCompletedtaskMListResStructOut(const char *json, BllGetCompletedtaskMListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetCompletedtaskMListResStructOut *o) {
        readTaskApiReplyHead(r, o);
        const TLJsonReader data = r.child("data");
        o->pageIndex = data.toInt("pageIndex");
        o->pageSize = data.toInt("pageSize");
        o->pageTotal = data.toInt("pageTotal");
        o->total = static_cast<int>(static_cast<quint32>(data.toLongLong("total")));
        appendElements(data.value("taskMList"), &o->taskMList, [](const TLJsonReader &e, GetCompletedtaskMListInfo *task) {
            task->endTime = e.toLongLong("endTime");
            task->endUserName = e.toString("endUserName");
            task->startTime = e.toLongLong("startTime");
            task->startUserName = e.toString("startUserName");
            task->taskMId = e.toLongLong("taskMId");
            task->taskMName = e.toString("taskMName");
        });
    });
}

bool decodeBllGetDependencyListResStructOut(const char *json, BllGetDependencyListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetDependencyListResStructOut *o) {
        readTaskApiReplyHead(r, o);
        const TLJsonReader data = r.child("data");
        o->type = data.toInt("type");
        appendElements(data.value("dependency"), &o->dependency, [](const TLJsonReader &e, DependencyTaskInfoStructOut *subtask) {
            subtask->isExpire = e.toInt("isExpire");
            subtask->status = e.toInt("status");
            subtask->subtaskId = e.toLongLong("subtaskId");
            subtask->subtaskSqe = e.toInt("subtaskSqe");
            subtask->taskDueTime = e.toLongLong("taskDueTime");
            subtask->subtaskName = e.toString("subtaskName");
            subtask->subtaskUuid = e.toString("subtaskUuid");
        });
    });
}

bool decodeBllGetModifySubTaskAssigneeResStructOut(const char *json, BllGetModifySubTaskAssigneeResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetModifySubTaskAssigneeResStructOut *o) {
        readTaskApiReplyHead(r, o);
        const TLJsonReader data = r.child("data");
        o->subTaskId = data.toLongLong("subTaskId");
        appendValues(data.value("subtaskAssgineeIds"), &o->subtaskAssgineeIds, variantLongLongOf);
    });
}

bool decodeBllGetModifySubTaskStatusResStructOut(const char *json, BllGetModifySubTaskStatusResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetModifySubTaskStatusResStructOut *o) {
        readTaskApiReplyHead(r, o);
        o->subTaskStatus = r.child("data").toInt("subTaskStatus");
    });
}

bool decodeBllGetModifyTaskMandSubTaskDueTimeResStructOut(const char *json, BllGetModifyTaskMandSubTaskDueTimeResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetModifyTaskMandSubTaskDueTimeResStructOut *o) {
        readTaskApiReplyHead(r, o);
        const TLJsonReader data = r.child("data");
        o->subTaskId = data.toLongLong("subTaskId");
        o->modifyType = data.toInt("modifyType");
        o->dueTime = data.toLongLong("dueTime");
        o->subTaskId2 = data.toLongLong("subTaskId");
    });
}
