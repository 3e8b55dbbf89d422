/*
 * Turns JSON text into the records for task-API replies, task and collaborate-report events, and
 * attachment downloads. Each public decoder passes decodeJsonObject, directly or through a helper,
 * a reader that copies keys into the caller's record. A reader that returns nothing makes no key
 * mandatory; the collaborate-report start, close and submit readers return bool and fail the
 * decode when their embedded object is absent. Shared key sets live in the templates below, which
 * assign members by name, so a record must have exactly those member names to be used with them.
 */
#include "tl_task_collaboration_decoders.h"

#include "tl_task_api_reply.h"

namespace {

// Serves replies of which only the envelope is wanted: readTaskApiReplyHead itself is the reader,
// so whatever stands under `data` is ignored. The template argument must be spelled out because
// decodeJsonObject receives the function as a value.
template <typename Reply>
bool decodeTaskApiHead(const char *json, Reply *out)
{
    return decodeJsonObject(json, out, readTaskApiReplyHead<Reply>);
}

// Fills the start and the close record alike, since both instantiate the same template. The keys
// do not say which event it was; that is known only from the type of record the caller passes, so
// a close event decoded into a start record is not noticed here.
template <typename Event>
bool decodeTaskMAction(const char *json, Event *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, Event *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->taskm_id = r.toLongLong("taskm_id");
        o->need_play = r.toBool("need_play");
        o->group_name = r.toString("group_name");
        o->taskm_name = r.toString("taskm_name");
        o->handle_time = r.toLongLong("handle_time");
        o->sender_name = r.toString("sender_name");
        o->handle_user_id = r.toLongLong("handle_user_id");
        o->handle_information = r.toString("handle_information");
    });
}

// The outer keys that the start and close events of a collaborate report share.
template <typename Event>
void readCollaborateReportEvent(const TLJsonReader &r, Event *o)
{
    // These fields are stored before the caller turns to the embedded object, so they keep their
    // values even when that object fails the decode.
    o->group_id = r.toLongLong("group_id");
    o->group_name = r.toString("group_name");
    o->need_play = r.toBool("need_play");
    o->ongoing_report_count = r.toInt("ongoing_report_count");
    o->sender_name = r.toString("sender_name");
    o->sql_id = r.toLongLong("sql_id");
}

// The embedded object is never parsed from text: anything but an object
// leaves it at its defaults and fails the decode.
template <typename Embedded, typename ReadEmbedded>
bool readEmbeddedObject(const TLJsonReader &r, const char *key, Embedded *embedded, ReadEmbedded readEmbedded)
{
    // This test has to come before child(), because a child that is not an object reads as an
    // empty one. Without it, a text or missing member would pass as a report whose ids are all 0.
    if (!r.isObject(key))
        return false;
    readEmbedded(r.child(key), embedded);
    // Only the presence of the object is judged. An object lacking some of its keys still counts
    // as a success.
    return true;
}

} // namespace

// The envelope alone, for a caller that needs to know only how the request ended. A true result
// means the body was decoded, not that the request succeeded; that is for `resultCode` to tell.
bool decodeBllTaskApiResultHeaderStructOut(const char *json, BllTaskApiResultHeaderStructOut *out)
{
    return decodeTaskApiHead(json, out);
}

// Reads the same three fields as the plain header decoder, but into a type of its own, so the two
// replies stay distinct to Qt's metatype system.
bool decodeBllAddDependencyResStructOut(const char *json, BllAddDependencyResStructOut *out)
{
    return decodeTaskApiHead(json, out);
}

// The envelope comes from the root object and the id from one level down. For
// {"resultCode":1,"data":{"taskMTplId":42}} the record gets resultCode 1 and taskMTplId 42.
bool decodeBllGetTaskMTplIdResStructOut(const char *json, BllGetTaskMTplIdResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetTaskMTplIdResStructOut *o) {
        readTaskApiReplyHead(r, o);
        // Without a `data` object the chain still runs on an empty child and stores 0, and the
        // decode stays true. Check `resultCode` before using the id.
        o->taskMTplId = r.child("data").toLongLong("taskMTplId");
    });
}

// Works like the template id decoder, with `subtaskId` as the payload key. The spelling matters,
// since JSON keys are case-sensitive.
bool decodeBllGetSubtaskIdResStructOut(const char *json, BllGetSubtaskIdResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetSubtaskIdResStructOut *o) {
        readTaskApiReplyHead(r, o);
        o->subtaskId = r.child("data").toLongLong("subtaskId");
    });
}

// Overload for the start event. It shares its name with the close decoder, so the compiler chooses
// between them by the type of `out` alone.
bool decodeBllTaskMCloseInfoStructOut(const char *json, BllTaskMStartInfoStructOut *out)
{
    return decodeTaskMAction(json, out);
}

// Overload for the close event; a key added to decodeTaskMAction reaches both.
bool decodeBllTaskMCloseInfoStructOut(const char *json, BllTaskMCloseInfoStructOut *out)
{
    return decodeTaskMAction(json, out);
}

// Outer keys first, then the embedded object. The bool of readEmbeddedObject becomes the reader's
// own result, which is how a missing object turns into a failed decode.
bool decodeBllCollaborativeReportStartInfoStructOut(const char *json, BllCollaborativeReportStartInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCollaborativeReportStartInfoStructOut *o) {
        readCollaborateReportEvent(r, o);
        return readEmbeddedObject(r, "collaborate_report_start_json", &o->collaborate_report_start_json,
                                  [](const TLJsonReader &e, CollaborateReportStartJsonStruct *start) {
                                      start->collaborate_report_id = e.toLongLong("collaborate_report_id");
                                      start->collaborate_report_name = e.toString("collaborate_report_name");
                                      start->send_information = e.toString("send_information");
                                      start->send_time = e.toLongLong("send_time");
                                      start->send_user_id = e.toLongLong("send_user_id");
                                  });
    });
}

// Mirrors the start decoder, but the embedded object names its user, text and time with `end_`
// keys instead of `send_` keys, so the two inner readers cannot be shared.
bool decodeBllCollaborativeReportCloseInfoStructOut(const char *json, BllCollaborativeReportCloseInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCollaborativeReportCloseInfoStructOut *o) {
        readCollaborateReportEvent(r, o);
        return readEmbeddedObject(r, "collaborate_report_close_json", &o->collaborate_report_close_json,
                                  [](const TLJsonReader &e, CollaborateReportCloseJsonStruct *close) {
                                      close->collaborate_report_id = e.toLongLong("collaborate_report_id");
                                      close->collaborate_report_name = e.toString("collaborate_report_name");
                                      close->end_information = e.toString("end_information");
                                      close->end_time = e.toLongLong("end_time");
                                      close->end_user_id = e.toLongLong("end_user_id");
                                  });
    });
}

// Reads its outer keys itself: the submit record has no group name, play flag or ongoing count, so
// readCollaborateReportEvent would not compile for it.
bool decodeBllCollaborativeReportSubmitInfoStructOut(const char *json, BllCollaborativeReportSubmitInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCollaborativeReportSubmitInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->sender_name = r.toString("sender_name");
        o->sql_id = r.toLongLong("sql_id");
        return readEmbeddedObject(r, "collaborate_report_submit_json", &o->collaborate_report_submit_json,
                                  [](const TLJsonReader &e, CollaborateReportSubmitJsonStruct *submit) {
                                      submit->collaborate_report_id = e.toLongLong("collaborate_report_id");
                                      submit->collaborate_report_name = e.toString("collaborate_report_name");
                                      submit->report_id = e.toLongLong("report_id");
                                      submit->report_time = e.toLongLong("report_time");
                                      submit->report_user_id = e.toLongLong("report_user_id");
                                      submit->task_id = e.toLongLong("task_id");
                                      submit->task_name = e.toString("task_name");
                                  });
    });
}

// Carries a new total rather than a difference: the value is assigned to the record, not added to
// an earlier count.
bool decodeBllCallbackCollaborateReportAssignCountUpdateStructOut(const char *json, BllCallbackCollaborateReportAssignCountUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackCollaborateReportAssignCountUpdateStructOut *o) {
        o->assigned_collaborate_report_count = r.toInt("assigned_collaborate_report_count");
        o->group_id = r.toLongLong("group_id");
    });
}

// `result` is copied without being judged, so true from this decoder says nothing about whether
// the submission itself succeeded.
bool decodeBllCallbackSubmitCollaborativeReportStructOut(const char *json, BllCallbackSubmitCollaborativeReportStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackSubmitCollaborativeReportStructOut *o) {
        o->collaborate_report_id = r.toLongLong("collaborate_report_id");
        o->group_id = r.toLongLong("group_id");
        o->result = r.toInt("result");
        o->task_id = r.toLongLong("task_id");
    });
}

// The counterpart for a task's report: `taskm_id` takes the place of `collaborate_report_id`, and
// `result` is likewise left to the caller.
bool decodeBllCallbackSubmitTaskMReportStructOut(const char *json, BllCallbackSubmitTaskMReportStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackSubmitTaskMReportStructOut *o) {
        o->result = r.toInt("result");
        o->task_id = r.toLongLong("task_id");
        o->group_id = r.toLongLong("group_id");
        o->taskm_id = r.toLongLong("taskm_id");
    });
}

// The `http_id` read here is what a caller needs to match later progress and status events to this
// download.
bool decodeBllDownloadTaskMReportAttachFileStructOut(const char *json, BllDownloadTaskMReportAttachFileStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllDownloadTaskMReportAttachFileStructOut *o) {
        o->file_path = r.toString("file_path");
        o->file_status = r.toInt("file_status");
        o->http_id = r.toLongLong("http_id");
    });
}

bool decodeBllCallbackDownloadCollaborateReportAttachFilePercentageStructOut(
    const char *json, BllCallbackDownloadCollaborateReportAttachFilePercentageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackDownloadCollaborateReportAttachFilePercentageStructOut *o) {
        o->collaborate_report_id = r.toLongLong("collaborate_report_id");
        o->group_id = r.toLongLong("group_id");
        o->http_id = r.toLongLong("http_id");
        // Read as a double, so a fractional percentage keeps its fraction. No range is enforced
        // here.
        o->percentage = r.toDouble("percentage");
        o->task_id = r.toLongLong("task_id");
    });
}

// Reports the state of a transfer together with the file's name and path. `status` is passed on as
// a bare number, and the path is stored whatever that number is.
bool decodeBllCallbackDownloadCollaborateReportAttachFileStatusStructOut(
    const char *json, BllCallbackDownloadCollaborateReportAttachFileStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackDownloadCollaborateReportAttachFileStatusStructOut *o) {
        o->http_id = r.toLongLong("http_id");
        o->collaborate_report_id = r.toLongLong("collaborate_report_id");
        o->file_name = r.toString("file_name");
        o->file_path = r.toString("file_path");
        o->group_id = r.toLongLong("group_id");
        o->status = r.toInt("status");
        o->task_id = r.toLongLong("task_id");
    });
}

// Same progress event for a task report's attachment. The owner is given by `taskm_id` instead of
// `collaborate_report_id`, hence the separate record and decoder.
bool decodeBllCallbackDownloadTaskMReportAttachFilePercentageStructOut(
    const char *json, BllCallbackDownloadTaskMReportAttachFilePercentageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackDownloadTaskMReportAttachFilePercentageStructOut *o) {
        o->http_id = r.toLongLong("http_id");
        o->task_id = r.toLongLong("task_id");
        o->group_id = r.toLongLong("group_id");
        o->taskm_id = r.toLongLong("taskm_id");
        o->percentage = r.toDouble("percentage");
    });
}

// Status event for a task report's attachment, read like its collaborate-report counterpart except
// for the owner's id.
bool decodeBllCallbackDownloadTaskMReportAttachFileStatusStructOut(
    const char *json, BllCallbackDownloadTaskMReportAttachFileStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackDownloadTaskMReportAttachFileStatusStructOut *o) {
        o->status = r.toInt("status");
        o->http_id = r.toLongLong("http_id");
        o->task_id = r.toLongLong("task_id");
        o->group_id = r.toLongLong("group_id");
        o->taskm_id = r.toLongLong("taskm_id");
        o->file_name = r.toString("file_name");
        o->file_path = r.toString("file_path");
    });
}
