#include "tl_group_state_decoders.h"

#include "tl_decoding.h"

#include <cmath>

namespace {

void readScalars(const TLJsonReader &r, MessageGroupStateInfoStruct *o)
{
    o->group_id = r.toULongLong("group_id");
    o->group_timestamp = r.toULongLong("group_timestamp");
    o->group_name = r.toString("group_name");
    o->creator_type = r.toUInt8("creator_type");
    o->edit_property = r.toUInt8("edit_property");
    o->role_type = r.toUInt8("role_type");
    o->group_type = r.toUInt8("group_type");
    o->group_subtype = r.toUInt8("group_subtype");
    o->nick_name = r.toString("nick_name");
    o->manager_alias = r.toString("manager_alias");
    o->member_alias = r.toString("member_alias");
    o->mute_property = r.toUInt8("mute_property");
    o->gps = r.toUInt8("gps");
    o->verify_property = r.toUInt8("verify_property");
    o->vip_id = r.toString("vip_id");
    o->vip_code = r.toString("vip_code");
    o->member_list_timestamp = r.toULongLong("member_list_timestamp");
    o->member_list_url = r.toString("member_list_url");
    o->school_name = r.toString("school_name");
    o->private_web_switch = r.toUInt8("private_web_switch");
    o->checkin_switch = r.toBool("checkin_switch");
    o->checkin_unreported_count = r.toInt("checkin_unreported_count");
    o->broadcast_alert_switch = r.toUInt8("broadcast_alert_switch");
    o->esc_group_alert_switch = r.toUInt8("esc_group_alert_switch");
    o->esc_group_panic_switch = r.toUInt8("esc_group_panic_switch");
    o->esc_group_report_switch = r.toUInt8("esc_group_report_switch");
    o->extended_group_type = r.toUInt8("extended_group_type");
    o->invitation_switch = r.toUInt8("invitation_switch");
    o->collaborate_report_switch = r.toUInt8("collaborate_report_switch");
    o->site_assessment_switch = r.toUInt8("site_assessment_switch");
    o->threat_assessment_switch = r.toUInt8("threat_assessment_switch");
    o->geofencing_alert_group = r.toUInt8("geofencing_alert_group");
    o->is_group_e911 = r.toInt("is_group_e911");
}

// A receiver id read directly as a JSON number, but with all 64 bits: only a
// whole number counts.
qint64 receiverIdOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const QVariant number = value.toVariant();
    if (number.type() == QVariant::LongLong)
        return number.toLongLong();
    constexpr double twoPow63 = 9223372036854775808.0;
    const double d = value.toDouble();
    return std::trunc(d) == d && d >= -twoPow63 && d < twoPow63 ? static_cast<qint64>(d) : 0;
}

} // namespace

bool decodeMessageGroupStateInfoStruct(const char *json, MessageGroupStateInfoStruct *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, MessageGroupStateInfoStruct *o) {
        if (r.isEmpty())
            return false;
        readScalars(r, o);
        if (!r.isArray("msg_type_arr"))
            return false;
        appendValues(r.value("msg_type_arr"), &o->msg_type_arr, jsonIntLowByteOf);

        const quint64 groupId = o->group_id;
        appendElements(r.child("role_assignment").value("member_array"), &o->member_array,
                       [groupId](const TLJsonReader &e, RoleAssignmentMemberInfo *member) {
                           member->group_id = groupId;
                           member->id = e.toULongLong("id");
                           member->role = e.toUInt8("role");
                       });
        appendElements(r.value("private_web_setting"), &o->private_web_setting,
                       [groupId](const TLJsonReader &e, PrivateWebSettingInfo *link) {
                           link->group_id = groupId;
                           link->title = e.toString("title");
                           link->caption = e.toString("caption");
                           link->icon_url = e.toString("icon_url");
                           link->icon_path = e.toString("icon_path");
                           link->web_url = e.toString("web_url");
                           link->use_token = e.toInt("use_token");
                           link->order = e.toUInt8("order");
                       });
        appendElements(r.value("alert_define"), &o->alert_define, [groupId](const TLJsonReader &e, AlertDefineInfo *alert) {
            alert->group_id = groupId;
            alert->sound_type = e.toString("sound_type");
            alert->custom_sound_name = e.toString("custom_sound_name");
            alert->name = e.toString("name");
            alert->sender_permissions = e.toUInt8("sender_permissions");
            alert->alert_receiver_type = e.toInt("alert_receiver_type");
            alert->building_name = e.toString("building_name");
            alert->street_name = e.toString("street_name");
            alert->street_number = e.toString("street_number");
            const TLJsonReader location = e.child("building_location");
            alert->latitude = location.toDouble("latitude");
            alert->longitude = location.toDouble("longitude");
            alert->radius = location.toInt("radius");
            alert->is_share_building_location_on = e.toInt("is_share_building_location_on");
            alert->is_send_alert_to_email_enable = e.toInt("is_send_alert_to_email_enable");
            alert->send_alert_to_email_type = e.toInt("send_alert_to_email_type");
            alert->is_send_alert_to_sms_enable = e.toInt("is_send_alert_to_sms_enable");
            alert->send_alert_to_sms_type = e.toInt("send_alert_to_sms_type");
        });
        appendElements(r.value("tip_define"), &o->tip_define, [groupId](const TLJsonReader &e, TipDefineInfo *tip) {
            tip->group_id = groupId;
            tip->show_flag = e.toInt("show_flag");
            tip->define_type = e.toUInt8("define_type");
            tip->type = e.toString("type");
            tip->file_name = e.toString("file_name");
            tip->file_url = e.toString("file_url");
            tip->delete_property = e.variant("delete_property") == QVariant(1);
            tip->version_timestamp = e.toULongLong("version_timestamp");
            tip->priority = e.toUInt8("priority");
            tip->recver_count = e.toInt("recver_count");
            appendValues(e.value("recver_arr"), &tip->recver_arr, receiverIdOf);
        });
        return true;
    });
}
