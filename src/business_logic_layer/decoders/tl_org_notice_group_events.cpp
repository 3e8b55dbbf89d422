/*
 * Decodes the notice groups' read states, unread counts and history pages. Three of the four
 * decoders check that their array is present before they write anything, so a missing array leaves
 * the record as it was. The unread status has no array and copies plain keys. The history page
 * reads its top-level values strictly by JSON type, with jsonWholeNumber covering the 64-bit group
 * id.
 */
#include "tl_org_notice_group_events.h"

#include "tl_decoding.h"

#include <cmath>

namespace {

// A whole JSON number at 64 bits; any other value, a fraction included, is 0.
qint64 jsonWholeNumber(const QJsonValue &value)
{
    // A number sent as text fails here: "12" gives 0, while 12 gives 12.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // 12.5 truncates to 12, which differs, so the result is 0. The limit lies a little under the
    // largest qint64, about 9.223e18, and keeps the conversion below in range; a whole number
    // between the two also gives 0.
    if (std::trunc(number) != number || std::fabs(number) >= 9.2e18)
        return 0;
    // Goes back to the JSON value instead of casting `number`, because a double cannot hold every
    // whole number above 2^53: 9007199254740993 would turn into 9007199254740992. A Qt that stores
    // JSON integers at 64 bits keeps the digits this way.
    return value.toVariant().toLongLong();
}

void readOrgHistoryNotice(const TLJsonReader &e, OrgNoticeInfo *notice)
{
    notice->notice_id = e.toLongLong("notice_id");
    notice->sql_id = e.toLongLong("sql_id");
    notice->notice_type = e.toUInt8("notice_type");
    notice->sender_name = e.toString("sender_name");
    notice->sender_short_num = e.toLongLong("sender_short_num");
    notice->time = e.toLongLong("time");
    // Code 1 becomes 0 and every other code becomes 1, so 0 and 2 both end as 1 and the original
    // code cannot be recovered from the record.
    notice->send_result = e.toCodeUInt8("send_result") == 1 ? 0 : 1;
    notice->msg_info = e.toString("msg_info");
    notice->file_name = e.toString("file_name");
    notice->file_path = e.toString("file_path");
    notice->thumb_path = e.toString("thumb_path");
    notice->recver_type = e.toUInt8("recver_type");
}

} // namespace

bool decodeBllOrgAlertReadInfoStructOut(const char *json, BllOrgAlertReadInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllOrgAlertReadInfoStructOut *o) {
        // Tested before the list is touched; an empty array passes and adds no entries.
        if (!r.isArray("alerts"))
            return false;
        appendElements(r.value("alerts"), &o->alerts, [](const TLJsonReader &e, OrgAlertReadState *alert) {
            alert->alert_id = e.toLongLong("alert_id");
            alert->alert_state = e.toInt("alert_state");
        });
        return true;
    });
}

bool decodeBllOrgGroupUnreadStatusNotifyStructOut(const char *json, BllOrgGroupUnreadStatusNotifyStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllOrgGroupUnreadStatusNotifyStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        // Assigned whatever the reply holds, so the default of 1 in the record does not outlast
        // this line.
        o->notice_group_type = r.toInt("notice_group_type");
        o->msg_count = r.toInt("msg_count");
        o->unread_count = r.toInt("unread_count");
        o->sender_name = r.toString("sender_name");
        o->group_name = r.toString("group_name");
        o->notice_type = r.toInt("notice_type");
        o->msg_info = r.toString("msg_info");
    });
}

bool decodeBllOrgHistoryNoticeUpdateStructOut(const char *json, BllOrgHistoryNoticeUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllOrgHistoryNoticeUpdateStructOut *o) {
        // Must stay ahead of the assignments below, because a false result promises that nothing
        // was written.
        if (!r.isArray("notice_array"))
            return false;
        o->group_id = jsonWholeNumber(r.value("group_id"));
        o->group_type = r.jsonInt("group_type");
        o->need_show_more = r.jsonBool("need_show_more");
        // Entries are appended, so a record that already holds notices keeps them in front of the
        // new ones.
        appendElements(r.value("notice_array"), &o->notice_array, readOrgHistoryNotice);
        return true;
    });
}

bool decodeBllOrgMessageReadInfoStructOut(const char *json, BllOrgMessageReadInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllOrgMessageReadInfoStructOut *o) {
        if (!r.isArray("notices"))
            return false;
        appendElements(r.value("notices"), &o->notices, [](const TLJsonReader &e, OrgGroupReadInfo *group) {
            group->group_id = e.toLongLong("group_id");
            group->notice_group_type = e.toInt("notice_group_type");
            // `readed_notice_id` and `max_notice_id` are copied as they come; neither is checked
            // against the other or against the unread count.
            group->readed_notice_id = e.toLongLong("readed_notice_id");
            group->max_notice_id = e.toLongLong("max_notice_id");
            group->unread_notice_count = e.toInt("unread_notice_count");
        });
        return true;
    });
}
