/*
 * Writes the notice group requests as JSON objects into the caller's byte array. Each encoder
 * opens one object through writeJsonObject and fills it in a lambda that reads the record by
 * reference. Plain members are written whatever their value, zero included, while optional ones go
 * through an IfSet call or an if, so that a missing key means "not given" and differs from an
 * empty or zero value. The three private writers each fill the object of one list element and
 * serve as callbacks for the group edit request.
 */
#include "tl_group_encoders.h"

#include "tl_json_encoding.h"

namespace {

// A sound_type of 3 with no custom name goes out as the text "3", although the other codes of the
// same object are numbers. With a custom name set, the built-in code is left out even when it is
// not zero.
void writeAlertType(TLJsonObjectWriter &w, const NoticeGroupAlertDefineInfo &alert)
{
    // Exactly one sound member: the custom sound, or the built-in sound code
    // as decimal text.
    if (alert.custom_sound_name.isEmpty())
        w.text("sound_type", QString::number(alert.sound_type));
    else
        w.text("custom_sound_name", alert.custom_sound_name);
    w.number("sender_permissions", alert.sender_permissions);
    w.text("name", alert.name);
    w.number("operat_type", alert.operat_type);
}

void writeReportType(TLJsonObjectWriter &w, const NoticeGroupTipDefineInfo &tip)
{
    w.text("type", tip.type);
    w.text("file_name", tip.file_name);
    w.text("file_url", tip.file_url);
    // The count is taken from the record and not from the list, so whoever fills the record has to
    // keep them in step: three ids in recver_arr need a recver_count of 3.
    w.number("recver_count", tip.recver_count);
    w.numbers("recver_arr", tip.recver_arr);
    w.number("delete_property", tip.delete_property);
    w.number("operation_type", tip.operation_type);
    w.number("priority", tip.priority);
    w.number("define_type", tip.define_type);
}

void writeWebPage(TLJsonObjectWriter &w, const NoticeGroupWebSettingInfo &page)
{
    w.text("title", page.title);
    w.text("caption", page.caption);
    w.text("icon_url", page.icon_url);
    w.text("web_url", page.web_url);
    // The position is the page's own field; the place in the list does not set it.
    w.number("order", page.order);
}

} // namespace

QByteArray &encodeBllNoticeGroupEditStructIn(QByteArray &out, const BllNoticeGroupEditStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        // Leaving group_id unset drops the key, which makes the request a creation. An optional
        // that holds 0 counts as set and is still written.
        w.numberIfSet("group_id", in.group_id);
        // Type and subtype are not optional, so a modification sends them too, and a record that
        // leaves them alone sends 0 for both.
        w.number("group_type", in.group_type);
        w.number("group_subtype", in.group_subtype);
        w.textIfSet("group_name", in.group_name);
        w.textIfSet("manage_aliases", in.manage_aliases);
        w.textIfSet("member_aliases", in.member_aliases);
        w.numberIfSet("edit_attribute", in.edit_attribute);
        w.numberIfSet("verify_property", in.verify_property);
        w.numberIfSet("gps", in.gps);
        w.textIfSet("school_name", in.school_name);
        w.numberIfSet("private_web_switch", in.private_web_switch);
        w.textIfSet("students_url", in.students_url);
        w.textIfSet("vip_code", in.vip_code);
        w.numberIfSet("checkin_switch", in.checkin_switch);
        w.numberIfSet("invitation_switch", in.invitation_switch);
        // An unset optional leaves the key out, whereas a set but empty list still reaches the
        // writer. The test must also come before the dereference, which is undefined on an empty
        // optional.
        if (in.msg_type_arr) {
            w.objects("msg_type_arr", *in.msg_type_arr, [](TLJsonObjectWriter &e, const NoticeGroupMsgTypeInfo &type) {
                e.number("info_type", type.info_type);
                e.number("operate_type", type.operate_type);
            });
        }
        // The count and the array are plain members and cannot show whether they were given, so
        // this flag decides. Without it, a filled member_array is left out silently.
        if (in.has_role_assignment) {
            w.object("role_assignment", [&](TLJsonObjectWriter &roles) {
                roles.number("member_count", in.member_count);
                roles.objects("member_array", in.member_array, [](TLJsonObjectWriter &e, const NoticeGroupRoleMemberInfo &member) {
                    e.number("id", member.id);
                    e.number("role", member.role);
                });
            });
        }
        // The list and private_web_switch are tested separately, so a request can carry either one
        // without the other.
        if (in.private_web_setting)
            w.objects("private_web_setting", *in.private_web_setting, writeWebPage);
        if (in.alert_define)
            w.objects("alert_define", *in.alert_define, writeAlertType);
        if (in.tip_define)
            w.objects("tip_define", *in.tip_define, writeReportType);
    });
}

QByteArray &encodeBllNoticeGroupMemberEditStructIn(QByteArray &out, const BllNoticeGroupMemberEditStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        // Passed on as stored, so it has to be set to the length of member_arr by whoever fills
        // the record.
        w.number("member_count", in.member_count);
        w.objects("member_arr", in.member_arr, [](TLJsonObjectWriter &e, const NoticeGroupMemberEditInfo &member) {
            e.number("member_uid", member.member_uid);
            e.number("member_role", member.member_role);
            e.number("operation_type", member.operation_type);
        });
    });
}

QByteArray &encodeBllNoticeGroupJoinApplyResultInfoStructIn(QByteArray &out, const BllNoticeGroupJoinApplyResultInfoStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        // The record holds a single answer but the request takes an array, so a temporary list of
        // one copy is built for the call. Group 5, user 9 and status 1 give group_id 5 and a
        // result_arr with one element, user_id 9 and status 1.
        w.objects("result_arr", QList<BllNoticeGroupJoinApplyResultInfoStructIn>{in},
                  [](TLJsonObjectWriter &e, const BllNoticeGroupJoinApplyResultInfoStructIn &answer) {
                      e.number("user_id", answer.user_id);
                      e.number("status", answer.status);
                  });
    });
}

QByteArray &encodeBllNoticeGroupSettingStructIn(QByteArray &out, const BllNoticeGroupSettingStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.textIfSet("nick_name", in.nick_name);
        // Three states matter here: unset leaves the key out, while true and false are both
        // written. A change of the alias alone therefore says nothing about muting.
        w.flagIfSet("mute_flag", in.mute_flag);
    });
}

QByteArray &encodeBllGetNoticeGroupMembersFilePathStructIn(QByteArray &out, const BllGetNoticeGroupMembersFilePathStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("member_timestamp", in.member_timestamp);
        w.text("member_url", in.member_url);
    });
}

QByteArray &encodeBllGetGroupExtAllGroupMemberStructIn(QByteArray &out, const BllGetGroupExtAllGroupMemberStructIn &in)
{
    // All three numbers are written, so a type or member_role left alone goes out as 0.
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("type", in.type);
        w.number("member_role", in.member_role);
    });
}

QByteArray &encodeBllSmsOrEmailReceiversInfoReqStructIn(QByteArray &out, const BllSmsOrEmailReceiversInfoReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.number("type", in.type);
    });
}

QByteArray &encodeBllInvitationReqStructIn(QByteArray &out, const BllInvitationReqStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("invite_type", in.invite_type);
        w.number("group_id", in.group_id);
    });
}

QByteArray &encodeBllServiceSubscribDeleteStructIn(QByteArray &out, const BllServiceSubscribDeleteStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        // Written also when false, so the request states the choice either way.
        w.flag("reserve_resource", in.reserve_resource);
    });
}

QByteArray &encodeBllSetUnReadCounterForGroupStructIn(QByteArray &out, const BllSetUnReadCounterForGroupStructIn &in)
{
    // The object carries a flag and no count of unread notices.
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", in.group_id);
        w.flag("is_set", in.is_set);
    });
}
