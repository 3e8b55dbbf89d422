#include "tl_task_list_getters.h"

#include "tl_task_api_getters.h"

namespace {

void readOngoingTask(const TLJsonReader &r, GetOngoingTaskMListInfo *task)
{
    task->dueTime = r.toLongLong("dueTime");
    task->isExpire = r.toInt("isExpire");
    task->startTime = r.toLongLong("startTime");
    task->startUserName = r.toString("startUserName");
    task->taskMId = r.toLongLong("taskMId");
    task->taskMName = r.toString("taskMName");
}

// The enclosing task's id is not read into a sub-task; the views copy it in.
void readSubtask(const TLJsonReader &r, GetSubTaskListSubtaskInfo *subtask, TLListReader *lists)
{
    subtask->dependenyNum = r.toInt("dependenyNum");
    subtask->subTaskDueTime = r.toLongLong("subTaskDueTime");
    subtask->subtaskId = r.toLongLong("subtaskId");
    subtask->subtaskName = r.toString("subtaskName");
    subtask->subtaskSqe = r.toLongLong("subtaskSqe");
    subtask->subtaskStatus = r.toInt("subtaskStatus");
    subtask->isExpire = r.toBool("isExpire");
    subtask->subtaskUuid = r.toString("subtaskUuid");
    appendTaskAssignees(r.value("assignee"), &subtask->assignee, lists);
    lists->appendKey(r.value("preSubtasks"), "subtaskUuid", &subtask->preSubtasks);
    lists->appendKey(r.value("nextSubtasks"), "subtaskUuid", &subtask->nextSubtasks);
}

void readAssignedSubtask(const TLJsonReader &r, GetSubTasksAssignedToUserSubTaskInfo *subtask)
{
    subtask->dueTime = r.toLongLong("dueTime");
    subtask->isExpire = r.toInt("isExpire");
    subtask->subTaskId = r.toLongLong("subTaskId");
    subtask->subTaskName = r.toString("subTaskName");
    subtask->subTaskState = r.toInt("subTaskState");
}

void readAssignedTask(const TLJsonReader &r, AssignedTaskMInfo *task, TLListReader *lists)
{
    task->taskMId = r.toLongLong("taskMId");
    task->taskMName = r.toString("taskMName");
    lists->append(r.value("subTasks"), &task->subTasks, readAssignedSubtask);
}

} // namespace

bool decodeBllGetOngoingTaskMListResStructOut(const char *json, BllGetOngoingTaskMListResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetOngoingTaskMListResStructOut *o, TLListReader *lists) {
        o->filterType = data.toInt("filterType");
        o->listSize = data.toInt("listSize");
        lists->append(data.value("taskMList"), &o->taskMList, readOngoingTask);
    });
}

bool decodeBllGetSubTaskListResStructOut(const char *json, BllGetSubTaskListResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetSubTaskListResStructOut *o, TLListReader *lists) {
        o->taskMDueTime = data.toLongLong("taskMDueTime");
        o->taskMEndUserId = data.toLongLong("taskMEndUserId");
        o->taskMTEndUserName = data.toString("taskMTEndUserName");
        o->taskMEndTime = data.toLongLong("taskMEndTime");
        o->exportUrl = data.toString("exportUrl");
        o->taskMId = data.toLongLong("taskMId");
        o->taskMName = data.toString("taskMName");
        o->taskMStartTime = data.toLongLong("taskMStartTime");
        o->taskMStartUserId = data.toLongLong("taskMStartUserId");
        o->taskMStartUserName = data.toString("taskMStartUserName");
        lists->append(data.value("subtasks"), &o->subtasks, readSubtask);
    });
}

bool decodeBllGetSubTasksAssignedToUserResStructOut(const char *json, BllGetSubTasksAssignedToUserResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetSubTasksAssignedToUserResStructOut *o, TLListReader *lists) {
        lists->append(data.value("taskMList"), &o->taskMList, readAssignedTask);
    });
}
