#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The state of one notice group apart from its messages: names, the user's
// role, the group's kind and switches, role assignments, private web links,
// alert types and report types. Many views read single fields of it.

struct RoleAssignmentMemberInfo
{
    quint64 group_id = 0; // copied from the group, not read from the entry
    quint64 id = 0;       // the member's user id
    quint8 role = 0;
};

struct PrivateWebSettingInfo
{
    quint64 group_id = 0; // copied from the group
    QString title;
    QString caption;
    QString icon_url;
    QString icon_path; // local path of the icon
    QString web_url;
    int use_token = 0;
    quint8 order = 0; // display position
};

// One alert type of the group.
struct AlertDefineInfo
{
    quint64 group_id = 0; // copied from the group
    QString name;
    QString sound_type;
    QString custom_sound_name;
    quint8 sender_permissions = 0;
    int alert_receiver_type = 0;
    QString building_name;
    QString street_number;
    QString street_name;
    double latitude = 0;  // from `building_location`
    double longitude = 0; // from `building_location`
    int radius = 0;       // from `building_location`
    int is_share_building_location_on = 0;
    int is_send_alert_to_email_enable = 0;
    int send_alert_to_email_type = 0;
    int is_send_alert_to_sms_enable = 0;
    int send_alert_to_sms_type = 0;
};

// One report type of the group.
struct TipDefineInfo
{
    quint64 group_id = 0; // copied from the group
    QString type;
    QString file_name; // the report template file
    QString file_url;
    bool delete_property = false; // the value equals 1
    quint64 version_timestamp = 0;
    quint8 priority = 0;
    quint8 define_type = 0;
    int show_flag = 0;
    int recver_count = 0;
    QList<qint64> recver_arr;
};

struct MessageGroupStateInfoStruct
{
    quint64 group_id = 0;
    quint64 group_timestamp = 0;
    QString group_name;
    quint8 creator_type = 0;
    quint8 edit_property = 0;
    quint8 role_type = 0; // the signed-in user's role in the group
    quint8 group_type = 0;
    quint8 group_subtype = 0;
    QString nick_name;
    QString manager_alias;
    QString member_alias;
    quint8 mute_property = 0;
    quint8 gps = 0;
    quint8 verify_property = 0; // join verification
    QString vip_id; // empty for none
    QString vip_code;
    quint64 member_list_timestamp = 0;
    QString member_list_url;
    QString school_name;
    quint8 private_web_switch = 0;
    QList<quint8> msg_type_arr; // message kinds enabled in the group
    QList<RoleAssignmentMemberInfo> member_array;
    QList<PrivateWebSettingInfo> private_web_setting;
    QList<AlertDefineInfo> alert_define;
    QList<TipDefineInfo> tip_define;
    bool checkin_switch = false;
    int checkin_unreported_count = 0;
    quint8 broadcast_alert_switch = 0;
    quint8 esc_group_alert_switch = 0;
    quint8 esc_group_panic_switch = 0;
    quint8 esc_group_report_switch = 0;
    quint8 extended_group_type = 0;
    quint8 invitation_switch = 0;
    quint8 collaborate_report_switch = 0;
    quint8 site_assessment_switch = 0;
    quint8 threat_assessment_switch = 0;
    quint8 geofencing_alert_group = 0;
    int is_group_e911 = 0;
};

Q_DECLARE_METATYPE(MessageGroupStateInfoStruct)

// False for an object without members, and when `msg_type_arr` is not an
// array (the scalars are then read and every list is empty).
bool decodeMessageGroupStateInfoStruct(const char *json, MessageGroupStateInfoStruct *out);
