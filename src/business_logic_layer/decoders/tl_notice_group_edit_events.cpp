/*
 * Decodes the results of notice group edits, a group's changed header and the requests to join a
 * group, one decoder per record. The keys are copied one by one inside decodeJsonObject, and the
 * only check made here is on the applicant list, whose decoder returns false when the array is
 * missing. A `result` value is passed on as read: a true return speaks of the decoding, not of the
 * request's success.
 */
#include "tl_notice_group_edit_events.h"

#include "tl_decoding.h"

bool decodeCallbackNoticeGroupEditResStructOut(const char *json, CallbackNoticeGroupEditResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNoticeGroupEditResStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->group_id = r.toLongLong("group_id");
    });
}

bool decodeCallbackNoticeGroupModifyInfoStructOut(const char *json, CallbackNoticeGroupModifyInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNoticeGroupModifyInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->group_subtype = r.toUInt8("group_subtype");
        o->group_name = r.toString("group_name");
        o->vip_logo_path = r.toString("vip_logo_path");
        o->vip_id = r.toString("vip_id");
    });
}

bool decodeCallbackNoticeGroupJoinApplyInfoStructOut(const char *json, CallbackNoticeGroupJoinApplyInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNoticeGroupJoinApplyInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->user_id = r.toLongLong("user_id");
        o->user_name = r.toString("user_name");
        // toCodeUInt8, unlike the toUInt8 used for `group_subtype`, marks a state that does not
        // fit the byte: 300 is stored as 255.
        o->status = r.toCodeUInt8("status");
    });
}

bool decodeCallbackNoticeGroupJoinApplyListInfoStructOut(const char *json, CallbackNoticeGroupJoinApplyListInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNoticeGroupJoinApplyListInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        // Comes after `group_id` so that a failed decode still names the group. An empty array is
        // valid and leaves `member_arr` as it was.
        if (!r.isArray("member_arr"))
            return false;
        appendElements(r.value("member_arr"), &o->member_arr, [](const TLJsonReader &e, JoinApplyMemberInfoStruct *member) {
            member->member_id = e.toLongLong("member_id");
            member->member_name = e.toString("member_name");
        });
        return true;
    });
}

bool decodeCallbackNoticeGroupJoinApplyResultInfoResStructOut(const char *json, CallbackNoticeGroupJoinApplyResultInfoResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNoticeGroupJoinApplyResultInfoResStructOut *o) {
        // This result carries no group id, so `res_seq_id` is the only key that ties it to a
        // request.
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
    });
}
