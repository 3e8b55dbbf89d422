/*
 * Decodes the lists of notice groups, their members and their notice history, plus the location of
 * a special group's member file. The list functions give decodeListReply a key and a reader for
 * one entry. Both histories use the key `notice_array` and share readNotice; the special one then
 * adds its receivers on top.
 */
#include "tl_org_group_getters.h"

#include "tl_list_getters.h"

namespace {

// The eleven fields that organisation and special notices share.
template <typename Notice>
void readNotice(const TLJsonReader &r, Notice *notice)
{
    // Read as an unsigned 64-bit number, while `sql_id` below is signed.
    notice->notice_id = r.toULongLong("notice_id");
    notice->sql_id = r.toLongLong("sql_id");
    notice->notice_type = r.toUInt8("notice_type");
    notice->msg_info = r.toString("msg_info");
    notice->sender_name = r.toString("sender_name");
    notice->sender_short_num = r.toLongLong("sender_short_num");
    notice->time = r.toLongLong("time");
    // The code is stored as it arrives. The history page in tl_org_notice_group_events.cpp maps
    // the same key to 0 or 1 instead, so the two values are not comparable.
    notice->send_result = r.toCodeUInt8("send_result");
    notice->file_name = r.toString("file_name");
    notice->file_path = r.toString("file_path");
    notice->thumb_path = r.toString("thumb_path");
}

// Takes the TLListReader as a third argument because an entry here contains a list of its own,
// which readNotice has no means to read.
void readSpecialNotice(const TLJsonReader &r, OrgNoticeInfo *notice, TLListReader *lists)
{
    // Fills the shared fields first; the two lines after it add what is special to this kind of
    // notice.
    readNotice(r, notice);
    notice->recver_type = r.toUInt8("recver_type");
    lists->appendIds(r.value("recver_arr"), &notice->recver_arr);
}

} // namespace

bool decodeOrgGroupList(const char *json, QList<OrgGroupInfo> *out)
{
    // A reply whose `group_arr` is not an array is an error, not an empty list.
    return decodeListReply(json, out, "group_arr", ListKey::MustBeArray, [](const TLJsonReader &r, OrgGroupInfo *group) {
        group->group_id = r.toLongLong("group_id");
        group->group_name = r.toString("group_name");
        group->creator = r.toLongLong("creator");
    });
}

bool decodeOrgGroupMemberList(const char *json, QList<OrgGroupMemberInfo> *out)
{
    return decodeListReply(json, out, "member_arr", ListKey::MustBeArray, [](const TLJsonReader &r, OrgGroupMemberInfo *member) {
        member->short_num = r.toLongLong("short_num");
        member->first_name = r.toString("first_name");
        member->last_name = r.toString("last_name");
    });
}

bool decodeOrgHistoryNoticeList(const char *json, QList<OrgHistoryNoticeInfo> *out)
{
    // The template argument fixes which record readNotice fills, so that it can be passed as a
    // function.
    return decodeListReply(json, out, "notice_array", ListKey::MustBeArray, readNotice<OrgHistoryNoticeInfo>);
}

bool decodeSpeHistoryNoticeList(const char *json, QList<OrgNoticeInfo> *out)
{
    // No template argument is needed: readSpecialNotice is an ordinary function for a single
    // record type.
    return decodeListReply(json, out, "notice_array", ListKey::MustBeArray, readSpecialNotice);
}

bool decodeBllGetSpeGroupMemberFilePathStructOut(const char *json, BllGetSpeGroupMemberFilePathStructOut *out)
{
    // A single object instead of a list, so it goes to decodeJsonObject directly. The json readers
    // take a value just from its own JSON type: a status sent as the text "1" is not read as 1.
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetSpeGroupMemberFilePathStructOut *o) {
        o->file_status = r.jsonInt("file_status");
        o->file_path = r.jsonString("file_path");
    });
}
