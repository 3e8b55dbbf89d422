/*
 * Decodes the task collaboration events, each from one JSON object into its own record. The events
 * about a particular sub-task first run readTaskEventHead for the ids and names they share, then
 * read their own keys; the count event has no such head. None of the readers returns a result, so
 * an incomplete event is not rejected here.
 */
#include "tl_task_collaboration_events.h"

#include "tl_decoding.h"

namespace {

// The keys every one of these events begins with.
template <typename Event>
void readTaskEventHead(const TLJsonReader &r, Event *event)
{
    // Assigned by member name, so a record may order its fields differently but has to declare all
    // seven.
    event->sql_id = r.toLongLong("sql_id");
    event->task_id = r.toLongLong("task_id");
    event->group_id = r.toLongLong("group_id");
    event->taskm_id = r.toLongLong("taskm_id");
    event->task_name = r.toString("task_name");
    event->group_name = r.toString("group_name");
    event->taskm_name = r.toString("taskm_name");
}

} // namespace

bool decodeBllTaskMPreviousTaskCompletedInfoStructOut(const char *json, BllTaskMPreviousTaskCompletedInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllTaskMPreviousTaskCompletedInfoStructOut *o) {
        readTaskEventHead(r, o);
        o->notice_id = r.toLongLong("notice_id");
        o->completed_time = r.toLongLong("completed_time");
    });
}

// `submit_action` is handed on as a plain number, without a check that it is a known action.
bool decodeBllTaskMTaskStatusSubmitInfoStructOut(const char *json, BllTaskMTaskStatusSubmitInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllTaskMTaskStatusSubmitInfoStructOut *o) {
        readTaskEventHead(r, o);
        o->sender_name = r.toString("sender_name");
        o->submit_time = r.toLongLong("submit_time");
        o->submit_action = r.toInt("submit_action");
        o->submit_user_id = r.toLongLong("submit_user_id");
    });
}

bool decodeBllTaskMTaskAssigneeEditInfoStructOut(const char *json, BllTaskMTaskAssigneeEditInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllTaskMTaskAssigneeEditInfoStructOut *o) {
        readTaskEventHead(r, o);
        o->edit_user_id = r.toLongLong("edit_user_id");
        o->sender_name = r.toString("sender_name");
        o->edit_time = r.toLongLong("edit_time");
        // decodeJsonObject supplies no TLListReader, so the array goes through appendElements. Its
        // outcome is not examined, which means the list cannot make this reader fail.
        appendElements(r.value("edit_info"), &o->edit_info, [](const TLJsonReader &e, TaskMAssigneeEditItem *edit) {
            edit->edit_type = e.toInt("edit_type");
            edit->assignee_user_id = e.toLongLong("assignee_user_id");
            edit->assignee_user_name = e.toString("assignee_user_name");
        });
    });
}

// Does not call readTaskEventHead: the record holds just a group and a count, so the template
// would not compile for it.
bool decodeBllTaskMTaskAssignedCountUpdateStructOut(const char *json, BllTaskMTaskAssignedCountUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllTaskMTaskAssignedCountUpdateStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->assigned_count = r.toInt("assigned_count");
    });
}
