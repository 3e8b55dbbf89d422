/*
 * Turns the JSON text of sign-in, e-mail, SMS and notice-group member events into records. Each
 * decoder hands decodeJsonObject a lambda that copies keys into the record; a lambda returning
 * false makes the decoder return false, while one without a return value adds no failure of its
 * own. The e-mail and SMS notices share a template for their common keys, and the members-changed
 * event uses the reader that notices use for the same part.
 */
#include "tl_member_email_sms_login_decoders.h"

#include "tl_decoding.h"
#include "tl_notice_parts_readers.h"

bool decodeBllCallbackLoginInfoStructOut(const char *json, BllCallbackLoginInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackLoginInfoStructOut *o) {
        o->device_type = r.toInt("device_type");
        o->device_name = r.toString("device_name");
        o->login_time = r.toLongLong("login_time");
    });
}

namespace {

// The keys an e-mail notice and an SMS notice share.
template <typename Notice>
void readMessageNotice(const TLJsonReader &r, Notice *o)
{
    // The two records have no common base, so this compiles only while both have fields of these
    // names.
    o->group_id = r.toLongLong("group_id");
    o->notice_id = r.toLongLong("notice_id");
    o->recver_type = r.toUInt8("recver_type");
    o->scope = r.toUInt8("scope");
    o->sender_id = r.toLongLong("sender_id");
    o->sender_type = r.toUInt8("sender_type");
    o->sql_id = r.toLongLong("sql_id");
    o->time = r.toLongLong("time");
}

} // namespace

bool decodeBllCallbackNewEmailInfoStructOut(const char *json, BllCallbackNewEmailInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackNewEmailInfoStructOut *o) {
        o->email_context = r.toString("email_context");
        o->email_title = r.toString("email_title");
        readMessageNotice(r, o);
    });
}

bool decodeBllCallbackNewSmsInfoStructOut(const char *json, BllCallbackNewSmsInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackNewSmsInfoStructOut *o) {
        o->msg = r.toString("msg");
        readMessageNotice(r, o);
    });
}

bool decodeBllCallbackNoticeGroupExtMemberStructOut(const char *json, BllCallbackNoticeGroupExtMemberStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackNoticeGroupExtMemberStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        // `group_id` is read before this check so that it is filled even on failure. An empty
        // array passes and adds no member.
        if (!r.isArray("member"))
            return false;
        appendElements(r.value("member"), &o->member, [](const TLJsonReader &e, SmsOrEmailReceiversMember *m) {
            // `spare_code` is not read here, so a new entry keeps its default 0.
            m->countrycode = e.jsonString("countrycode");
            m->email = e.jsonString("email");
            m->name = e.jsonString("name");
            m->phone = e.jsonString("phone");
        });
        return true;
    });
}

bool decodeBllCallbackNoticeGroupMembersChangedInfoStructOut(const char *json, BllCallbackNoticeGroupMembersChangedInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackNoticeGroupMembersChangedInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        // readGroupMembersChange appends to `users`, so it gets a fresh local; reading straight
        // into the record would add to users already there.
        GroupMembersChangeInfoJsonStruct change;
        readGroupMembersChange(r, &change);
        o->members_change = change;
    });
}
