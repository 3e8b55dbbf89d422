#include "tl_spe_group_events.h"

#include "tl_decoding.h"
#include "tl_group_events.h"

bool decodeCallbackSpeGroupModifyOrAddStructOut(const char *json, CallbackSpeGroupModifyOrAddStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSpeGroupModifyOrAddStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->group_name = r.toString("group_name");
        o->group_type = r.toUInt8("group_type");
        o->manage_alias = r.toString("manage_alias");
        o->creator_id = r.toLongLong("creator_id");
        o->role = r.toUInt8("role");
        o->member_timestamp = r.toLongLong("member_timestamp");
        o->member_url = r.toString("member_url");
        o->member_alias = r.toString("member_alias");
        o->edit_type = r.toUInt8("edit_type");
        if (!r.isArray("edit_member"))
            return false;
        appendValues(r.value("edit_member"), &o->edit_member, variantLongLongOf);
        return true;
    });
}

bool decodeSpeGroupRemove(const char *json, qint64 *groupId)
{
    return decodeGroupId(json, groupId);
}

bool decodeCallbackSpeMMNoticeInfoStructOut(const char *json, CallbackSpeMMNoticeInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSpeMMNoticeInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->sender_name = r.toString("sender_name");
        o->notice_title = r.toString("notice_title");
        o->notice_type = r.toUInt8("notice_type");
        o->time = r.toLongLong("time");
        o->file_name = r.toString("file_name");
    });
}

bool decodeCallbackSpeTextNoticeInfoStructOut(const char *json, CallbackSpeTextNoticeInfoStructOut *out)
{
    return decodeCallbackOrgTextNoticeInfoStructOut(json, out);
}

bool decodeCallbackSpeTextNoticeSendResStructOut(const char *json, CallbackSpeTextNoticeSendResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackSpeTextNoticeSendResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->notice_id = r.toLongLong("notice_id");
        o->result = r.toCodeUInt8("result");
        o->time = r.toLongLong("time");
    });
}
