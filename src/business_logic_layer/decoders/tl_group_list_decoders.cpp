#include "tl_group_list_decoders.h"

#include "tl_decoding.h"

bool decodeNoticeGroupListInfo(const char *json, QList<NoticeGroupListItemInfo> *groups)
{
    return decodeJsonObject(json, groups, [](const TLJsonReader &r, QList<NoticeGroupListItemInfo> *o) {
        const QJsonArray entries = r.value("group_arr").toArray();
        for (const QJsonValue &entry : entries) {
            if (!entry.isObject())
                continue;
            const TLJsonReader e(entry.toObject());
            NoticeGroupListItemInfo group;
            group.group_id = e.toULongLong("group_id");
            group.group_name = e.toString("group_name");
            group.group_subtype = e.toUInt8("group_subtype");
            group.vip_id = e.toString("vip_id");
            group.vip_logo_path = e.toString("vip_logo_path");
            o->append(group);
        }
    });
}

bool decodeMessageGroupUnReadInfoStruct(const char *json, MessageGroupUnReadInfoStruct *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, MessageGroupUnReadInfoStruct *o) {
        o->group_id = r.toULongLong("group_id");
        o->unread_count = r.toInt("unread_count");
        o->msg_type = r.toUInt8("msg_type");
        o->status_code = r.toUInt8("status_code");
        o->msg_info = r.toString("msg_info");
        o->sender_id = r.toLongLong("sender_id");
        o->sender_name = r.toString("sender_name");
        o->last_timestamp = r.toULongLong("last_timestamp");
        o->alert = r.toBool("alert");
        o->alert_info = r.toString("alert_info");
        o->panic = r.toBool("panic");
        o->reunification = r.toBool("reunification");
        o->notice_send_failed = r.toBool("notice_send_failed");
        o->drill = r.toInt("drill");
        o->new_notice_count = r.toInt("new_notice_count");
        o->furthest_unread_notice_id = r.toLongLong("furthest_unread_notice_id");
        o->taskm_assigned_count = r.toInt("taskm_assigned_count");
        o->taskm_name = r.toString("taskm_name");
        o->taskm_task_name = r.toString("taskm_task_name");
        o->taskm_assigned = r.toBool("taskm_assigned");
        o->map_name = r.toString("map_name");
        o->assessment_name = r.toString("assessment_name");
        o->assessment_type = r.toInt("assessment_type");
        o->assessment_todo_nums = r.toInt("assessment_todo_nums");
        o->check_in_subject = r.toString("check_in_subject");
        o->check_in_restart = r.toBool("check_in_restart");
        o->tip_type = r.toInt("tip_type");
        o->external_message_subject = r.toString("external_message_subject");
    });
}

bool decodeBllNoticeGroupMediaFilePathStructOut(const char *json, BllNoticeGroupMediaFilePathStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllNoticeGroupMediaFilePathStructOut *o) {
        o->file_path = r.toString("file_path");
        o->thumb_path = r.toString("thumb_path");
    });
}

bool decodeBllNoticeGroupMembersFilePathStructOut(const char *json, BllNoticeGroupMembersFilePathStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllNoticeGroupMembersFilePathStructOut *o) {
        o->group_id = r.variant("group_id").toULongLong();
        o->file_path = r.jsonString("file_path");
        const QJsonValue status = r.value("file_status");
        const bool wholeNumber = status.isDouble() && status.toInt(1) == status.toInt(0);
        const int code = wholeNumber ? status.toInt(0) : BllNoticeGroupMembersFilePathStructOut::file_status_not_ready;
        const bool readyWithoutFile = code == 0 && o->file_path.isEmpty();
        o->file_status = readyWithoutFile ? BllNoticeGroupMembersFilePathStructOut::file_status_not_ready : code;
    });
}
