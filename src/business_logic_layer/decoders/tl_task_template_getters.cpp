#include "tl_task_template_getters.h"

#include "tl_task_api_getters.h"

namespace {

void readSubtaskLink(const TLJsonReader &r, TplSubtaskLinkInfo *link)
{
    link->subtaskUuid = r.toString("subtaskUuid");
    link->subtaskName = r.toString("subtaskName");
}

// Scalars first, then the lists; no key fills the default due time.
void readTemplateSubtask(const TLJsonReader &r, TaskTplSubtaskInfo *subtask, TLListReader *lists)
{
    subtask->dependencyNum = r.toInt("dependencyNum");
    subtask->subtaskId = r.toLongLong("subtaskId");
    subtask->subtaskUuid = r.toString("subtaskUuid");
    subtask->subtaskName = r.toString("subtaskName");
    subtask->subtaskSqe = r.toInt("subtaskSqe");
    subtask->reportTplId = r.toLongLong("reportTplId");
    subtask->subtaskType = r.toInt("subtaskType");
    appendTaskAssignees(r.value("subtaskAssginees"), &subtask->subtaskAssginees, lists);
    lists->append(r.value("preSubtasks"), &subtask->preSubtasks, readSubtaskLink);
    lists->append(r.value("nextSubtasks"), &subtask->nextSubtasks, readSubtaskLink);
}

} // namespace

bool decodeBllGetTaskMTplsResStructOut(const char *json, BllGetTaskMTplsResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetTaskMTplsResStructOut *o, TLListReader *lists) {
        lists->append(data.value("taskMTpls"), &o->taskMTpls, [](const TLJsonReader &r, TaskMTplInfo *tpl) {
            tpl->subtaskNum = r.toInt("subtaskNum");
            tpl->taskMTplId = r.toLongLong("taskMTplId");
            tpl->taskMTplName = r.toString("taskMTplName");
        });
    });
}

bool decodeBllGetTaskMTplDetailResStructOut(const char *json, BllGetTaskMTplDetailResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetTaskMTplDetailResStructOut *o, TLListReader *) {
        o->createTime = data.toLongLong("createTime");
        o->taskMTplName = data.toString("taskMTplName");
    });
}

bool decodeBllGetTaskMTplSubtasksResStructOut(const char *json, BllGetTaskMTplSubtasksResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetTaskMTplSubtasksResStructOut *o, TLListReader *lists) {
        o->reportTplId = data.toLongLong("reportTplId");
        lists->append(data.value("subtasks"), &o->subtasks, readTemplateSubtask);
    });
}

bool decodeBllGetTaskMTplSubtaskDetailResStructOut(const char *json, BllGetTaskMTplSubtaskDetailResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetTaskMTplSubtaskDetailResStructOut *o, TLListReader *lists) {
        o->dependencyNum = data.toLongLong("dependencyNum");
        o->dueTime = data.toLongLong("dueTime");
        o->subtaskContent = data.toString("subtaskContent");
        o->subtaskId = data.toLongLong("subtaskId");
        o->subtaskType = data.toInt("subtaskType");
        o->subtaskName = data.toString("subtaskName");
        appendTaskAssignees(data.value("subtaskAssgineeNames"), &o->subtaskAssgineeNames, lists);
    });
}
