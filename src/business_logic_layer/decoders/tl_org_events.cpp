/*
 * Decodes the events and send results of organisation alerts, notice groups and notices, one
 * function per JSON shape. Each function passes decodeJsonObject a reader that copies keys into
 * the record by name. These readers return nothing, so no single key can make a decode fail from
 * inside them. Where several events have the same shape, one function takes a pointer to their
 * common base record and serves them all.
 */
#include "tl_org_events.h"

#include "tl_decoding.h"

namespace {

// The keys the release, history and new-alert events share, in their order.
template <typename Alert>
void readOrgAlert(const TLJsonReader &r, Alert *o)
{
    // Works by field name, so a type used as Alert must have these seven fields. A key added here
    // is at once required of the release, history and new-alert records, which have no common
    // base.
    o->alert_id = r.toLongLong("alert_id");
    o->crisis = r.toString("crisis");
    o->action = r.toString("action");
    o->account = r.toString("account");
    o->unit_name = r.toString("unit_name");
    o->info = r.toString("info");
    o->time = r.toLongLong("time");
}

} // namespace

bool decodeCallbackOrgAlertInfoUpdateStructOut(const char *json, CallbackOrgAlertInfoUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackOrgAlertInfoUpdateStructOut *o) {
        o->alert_id = r.toLongLong("alert_id");
        o->account = r.toString("account");
        o->unit_name = r.toString("unit_name");
    });
}

bool decodeCallbackOrgAlertReleaseInfoStructOut(const char *json, CallbackOrgAlertReleaseInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackOrgAlertReleaseInfoStructOut *o) {
        readOrgAlert(r, o);
        // The one key a release has beyond the shared seven.
        o->release_sound = r.toUInt8("release_sound");
    });
}

bool decodeCallbackOrgHistoryAlertInfoStructOut(const char *json, CallbackOrgHistoryAlertInfoStructOut *out)
{
    // A history alert has no key beyond the shared ones, so the template itself is the reader. Its
    // record type is spelled out because the name of a function template alone does not name one
    // function.
    return decodeJsonObject(json, out, readOrgAlert<CallbackOrgHistoryAlertInfoStructOut>);
}

bool decodeCallbackOrgNewAlertInfoStructOut(const char *json, CallbackOrgNewAlertInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackOrgNewAlertInfoStructOut *o) {
        readOrgAlert(r, o);
        // `alert_sound` is kept as a number of one byte, while `play_sound` is a plain yes or no;
        // the two are read independently of each other.
        o->alert_sound = r.toUInt8("alert_sound");
        o->play_sound = r.toBool("play_sound");
    });
}

// Takes the base record, so a pointer to either derived result, release or send, converts to it
// without a cast. The function cannot tell which of the two it fills; the caller knows that from
// the object it passes.
bool decodeCallbackOrgAlertReleaseResStructOut(const char *json, CallbackOrgAlertResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackOrgAlertResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->alert_id = r.toLongLong("alert_id");
        // Result codes go through toCodeUInt8 here and in the other send and create results below,
        // while ordinary small numbers such as `notice_type` use toUInt8. Keep the two apart when
        // adding a key.
        o->result = r.toCodeUInt8("result");
    });
}

bool decodeCallbackOrgGroupAddStructOut(const char *json, callbackOrgGroupAddStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, callbackOrgGroupAddStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->group_name = r.toString("group_name");
        o->creator = r.toLongLong("creator");
    });
}

bool decodeCallbackOrgGroupCreateResStructOut(const char *json, CallbackOrgGroupCreateResStructOut *out)
{
    // The new group's name and creator are not part of this result; the group-add event above
    // carries them.
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackOrgGroupCreateResStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toCodeUInt8("result");
    });
}

bool decodeCallbackOrgMMNoticeInfoStructOut(const char *json, CallbackOrgMMNoticeInfoStructOut *out)
{
    // The notice is described by title and file name; there is no text body as in the text notice,
    // whose `msg_info` is read further down.
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackOrgMMNoticeInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->notice_title = r.toString("notice_title");
        o->notice_type = r.toUInt8("notice_type");
        o->sender_name = r.toString("sender_name");
        o->sender_short_num = r.toLongLong("sender_short_num");
        o->time = r.toLongLong("time");
        o->file_name = r.toString("file_name");
    });
}

bool decodeCallbackOrgMMNoticeSendPercentageStructOut(const char *json, CallbackMMNoticeSendPercentageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackMMNoticeSendPercentageStructOut *o) {
        // Progress is matched by `req_seq_id`, whereas the final result uses the key `res_seq_id`.
        // The two spellings are distinct keys and must not be merged.
        o->req_seq_id = r.toLongLong("req_seq_id");
        o->percentage = r.toDouble("percentage");
    });
}

bool decodeCallbackOrgMMNoticeSendResStructOut(const char *json, CallbackMMNoticeSendResStructOut *out)
{
    // Serves organisation and special-group sends through their common base, as the progress
    // decoder does.
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackMMNoticeSendResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toCodeUInt8("result");
        o->notice_id = r.toLongLong("notice_id");
        o->time = r.toLongLong("time");
    });
}

bool decodeCallbackOrgTextNoticeInfoStructOut(const char *json, CallbackGroupTextNoticeInfoStructOut *out)
{
    // The reader sees just the base part of the record. A field added to one of the derived
    // notices would not be filled here.
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackGroupTextNoticeInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->msg_info = r.toString("msg_info");
        o->sender_short_num = r.toLongLong("sender_short_num");
        o->time = r.toLongLong("time");
        o->sender_name = r.toString("sender_name");
    });
}

bool decodeCallbackOrgTextNoticeSendResStructOut(const char *json, CallbackOrgTextNoticeSendResStructOut *out)
{
    // Unlike the media send result, this one has no `notice_id` to read.
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackOrgTextNoticeSendResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toCodeUInt8("result");
        o->time = r.toLongLong("time");
    });
}

bool decodeOrgUnreadCount(const char *json, quint32 *unreadCount)
{
    // The target is a bare number instead of a record, so the reader writes straight through the
    // pointer. The inner `out` is that same kind of pointer, named apart from the outer
    // `unreadCount`.
    return decodeJsonObject(json, unreadCount, [](const TLJsonReader &r, quint32 *out) { *out = r.toUInt("unread_count"); });
}
