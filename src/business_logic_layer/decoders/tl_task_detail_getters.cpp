/*
 * Decodes the task API's detail, report and template replies. Each goes through
 * decodeTaskApiReply, which stores the envelope and then hands `data` to the reader given here.
 * Readers that return nothing accept any `data`, while the two template decoders ask for an
 * object.
 */
#include "tl_task_detail_getters.h"

#include "tl_task_api_getters.h"

bool decodeBllGetSubTaskDetailResStructOut(const char *json, BllGetSubTaskDetailResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetSubTaskDetailResStructOut *o, TLListReader *lists) {
        o->dependencyNum = data.toInt("dependencyNum");
        o->dueTime = data.toLongLong("dueTime");
        o->preTaskUncompletedNum = data.toInt("preTaskUncompletedNum");
        o->reportStatus = data.toInt("reportStatus");
        // Written `subTaskId` in this reply but `subtaskId` in the report replies. Keys are
        // case-sensitive, so the spellings must not be unified.
        o->subTaskId = data.toLongLong("subTaskId");
        o->subTaskName = data.toString("subTaskName");
        o->subTaskStatus = data.toInt("subTaskStatus");
        o->reportTime = data.toLongLong("reportTime");
        o->reportUserId = data.toLongLong("reportUserId");
        o->reportUserName = data.toString("reportUserName");
        appendTaskAssignees(data.value("subtaskAssginees"), &o->subtaskAssginees, lists);
        // The elements of these two arrays are objects, of which only the `subtaskUuid` value is
        // wanted; that is why the targets are string lists.
        lists->appendKey(data.value("preSubtasks"), "subtaskUuid", &o->preSubtasks);
        lists->appendKey(data.value("nextSubtasks"), "subtaskUuid", &o->nextSubtasks);
    });
}

bool decodeBllGetSubtaskReportDetailResStructOut(const char *json, BllGetSubtaskReportDetailResStructOut *out)
{
    // The list reader stays unnamed because this reply holds no lists, but decodeTaskApiReply
    // still requires the parameter.
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetSubtaskReportDetailResStructOut *o, TLListReader *) {
        o->reportContent = data.toString("reportContent");
        o->reportTime = data.toLongLong("reportTime");
        o->reportUserId = data.toLongLong("reportUserId");
        o->reportUserName = data.toString("reportUserName");
        o->subtaskId = data.toLongLong("subtaskId");
    });
}

bool decodeBllGetSubtaskUnReportDetailResStructOut(const char *json, BllGetSubtaskUnReportDetailResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetSubtaskUnReportDetailResStructOut *o, TLListReader *) {
        o->reportContent = data.toString("reportContent");
        o->subtaskId = data.toLongLong("subtaskId");
        o->subtaskName = data.toString("subtaskName");
    });
}

// An empty template must not pass for a real one, so `data` has to be an object. Its keys are not
// checked further: {"data":{}} still decodes.
bool decodeBllGetSubtaskTplDetailResStructOut(const char *json, BllGetSubtaskTplDetailResStructOut *out)
{
    return decodeTaskApiReply(
        json, out,
        [](const TLJsonReader &data, BllGetSubtaskTplDetailResStructOut *o, TLListReader *) {
            o->reportTplContent = data.toString("reportTplContent");
            o->reportTplId = data.toLongLong("reportTplId");
        },
        TaskApiData::MustBeObject);
}

bool decodeBllGetSubtaskTplsResStructOut(const char *json, BllGetSubtaskTplsResStructOut *out)
{
    return decodeTaskApiReply(
        json, out,
        [](const TLJsonReader &data, BllGetSubtaskTplsResStructOut *o, TLListReader *lists) {
            // Stored before the array test, so the type remains set even when the decode then
            // fails.
            o->subtaskTplType = data.toInt("subtaskTplType");
            // An empty array passes and adds no entries; a missing or non-array member returns
            // false.
            if (!data.isArray("subtaskTpls"))
                return false;
            lists->append(data.value("subtaskTpls"), &o->subtaskTpls, [](const TLJsonReader &r, SubtaskTplsStruct *tpl) {
                tpl->reportTplId = r.toLongLong("reportTplId");
                tpl->subtaskTplName = r.toString("subtaskTplName");
            });
            // Needed because the early exit makes this lambda return bool.
            return true;
        },
        TaskApiData::MustBeObject);
}

bool decodeBllGetStartTaskMResStructOut(const char *json, BllGetStartTaskMResStructOut *out)
{
    return decodeTaskApiReply(json, out, [](const TLJsonReader &data, BllGetStartTaskMResStructOut *o, TLListReader *) {
        o->taskmId = data.toLongLong("taskmId");
    });
}
