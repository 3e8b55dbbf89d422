#include "tl_group_events.h"

#include "tl_decoding.h"

bool decodeCallbackAlertGroupAddInfoStructOut(const char *json, CallbackAlertGroupAddInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackAlertGroupAddInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->group_name = r.toString("group_name");
        o->member_timestamp = r.toLongLong("member_timestamp");
        o->member_url = r.toString("member_url");
        o->creator = r.toLongLong("creator");
    });
}

bool decodeCallbackAlertGroupModifyInfoStructOut(const char *json, CallbackAlertGroupModifyInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackAlertGroupModifyInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->member_timestamp = r.toLongLong("member_timestamp");
        o->member_url = r.toString("member_url");
    });
}

bool decodeGroupId(const char *json, qint64 *groupId)
{
    return decodeJsonObject(json, groupId, [](const TLJsonReader &r, qint64 *out) { *out = r.toLongLong("group_id"); });
}

bool decodeCallbackAllGroupJoinApplyListInfoStructOut(const char *json, CallbackAllGroupJoinApplyListInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackAllGroupJoinApplyListInfoStructOut *o) {
        if (!r.isArray("member_arr"))
            return false;
        appendElements(r.value("member_arr"), &o->member_arr, [](const TLJsonReader &e, AllGroupJoinMemeberInfo *member) {
            member->group_id = e.toLongLong("group_id");
            member->member_id = e.toLongLong("member_id");
            member->member_name = e.toString("member_name");
        });
        return true;
    });
}
