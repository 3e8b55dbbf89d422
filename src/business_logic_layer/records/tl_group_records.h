#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

// Notice groups: the requests that create, change and leave them, and the
// user's groups, join requests and services. An optional member is written
// only when it holds a value.

struct NoticeGroupMsgTypeInfo
{
    quint8 info_type = 0;
    quint8 operate_type = 0;
};

struct NoticeGroupRoleMemberInfo
{
    qint64 id = 0;
    quint8 role = 0;
};

// One private web page of a group.
struct NoticeGroupWebSettingInfo
{
    QString title;
    QString caption;
    QString icon_url;
    QString web_url;
    int order = 0;
};

// One alert type: a custom sound name replaces the built-in sound code.
struct NoticeGroupAlertDefineInfo
{
    quint8 sound_type = 0;
    QString custom_sound_name;
    quint8 sender_permissions = 0;
    QString name;
    quint8 operat_type = 0;
};

// One report type.
struct NoticeGroupTipDefineInfo
{
    QString type;
    QString file_name;
    QString file_url;
    int recver_count = 0;
    QList<qint64> recver_arr;
    quint8 delete_property = 0;
    quint8 operation_type = 0;
    quint8 priority = 0;
    quint8 define_type = 0;
};

// Serves creating (no group_id) and modifying (group_id set) a group.
struct BllNoticeGroupEditStructIn
{
    std::optional<qint64> group_id;
    quint8 group_type = 0;
    quint8 group_subtype = 0;
    std::optional<QString> group_name;
    std::optional<QString> manage_aliases;
    std::optional<QString> member_aliases;
    std::optional<QList<NoticeGroupMsgTypeInfo>> msg_type_arr;
    std::optional<quint8> edit_attribute;
    std::optional<quint8> verify_property;
    std::optional<quint8> gps;
    std::optional<QString> school_name;
    // Sent together as role_assignment when has_role_assignment is set.
    int member_count = 0;
    QList<NoticeGroupRoleMemberInfo> member_array;
    bool has_role_assignment = false;
    std::optional<quint8> private_web_switch;
    std::optional<QList<NoticeGroupWebSettingInfo>> private_web_setting;
    std::optional<QString> students_url;
    std::optional<QString> vip_code;
    std::optional<QList<NoticeGroupAlertDefineInfo>> alert_define;
    std::optional<QList<NoticeGroupTipDefineInfo>> tip_define;
    std::optional<int> checkin_switch;
    std::optional<int> invitation_switch;
};

struct NoticeGroupMemberEditInfo
{
    qint64 member_uid = 0;
    quint8 operation_type = 0;
    quint8 member_role = 0;
};

struct BllNoticeGroupMemberEditStructIn
{
    qint64 group_id = 0;
    int member_count = 0;
    QList<NoticeGroupMemberEditInfo> member_arr;
};

// The answer to one join request.
struct BllNoticeGroupJoinApplyResultInfoStructIn
{
    qint64 group_id = 0;
    qint64 user_id = 0;
    quint8 status = 0; // 1 accepted, 2 declined
};

struct BllNoticeGroupSettingStructIn
{
    qint64 group_id = 0;
    std::optional<QString> nick_name; // the user's alias in the group
    std::optional<bool> mute_flag;
};

struct BllGetNoticeGroupMembersFilePathStructIn
{
    qint64 group_id = 0;
    qint64 member_timestamp = 0;
    QString member_url;
};

// Serves GetGroupExtAllGroupMember and GetGroupExtSmsOrEmailMember.
struct BllGetGroupExtAllGroupMemberStructIn
{
    qint64 group_id = 0;
    int type = 0; // 1 SMS, 2 e-mail
    int member_role = 0;
};

struct BllSmsOrEmailReceiversInfoReqStructIn
{
    qint64 group_id = 0;
    int type = 0; // 1 SMS, 2 e-mail
};

struct BllInvitationReqStructIn
{
    int invite_type = 0;
    qint64 group_id = 0;
};

// Serves ServiceSubscribDelete and TemplateChatGroupEndReq.
struct BllServiceSubscribDeleteStructIn
{
    qint64 group_id = 0;
    bool reserve_resource = false;
};

// Serves the unread counters of the user's groups and of organisation groups.
struct BllSetUnReadCounterForGroupStructIn
{
    qint64 group_id = 0;
    bool is_set = false;
};

struct AllGroupInfo
{
    qint64 group_id = 0;
    quint8 group_subtype = 0;
    QString group_name;
    QString vip_id;
    QString vip_logo_path;
    int extended_group_type = 0;
};

// One request to join a group.
struct AllGroupJoinMemeberInfo
{
    qint64 group_id = 0;
    qint64 member_id = 0;
    QString member_name;
};

// One service group of the user.
struct MyServiceInfo
{
    qint64 group_id = 0;
    QString group_name;
    quint8 status = 0; // subscription state
};

Q_DECLARE_METATYPE(AllGroupInfo)
Q_DECLARE_METATYPE(AllGroupJoinMemeberInfo)
Q_DECLARE_METATYPE(MyServiceInfo)
Q_DECLARE_METATYPE(NoticeGroupMsgTypeInfo)
Q_DECLARE_METATYPE(NoticeGroupRoleMemberInfo)
Q_DECLARE_METATYPE(NoticeGroupWebSettingInfo)
Q_DECLARE_METATYPE(NoticeGroupAlertDefineInfo)
Q_DECLARE_METATYPE(NoticeGroupTipDefineInfo)
Q_DECLARE_METATYPE(BllNoticeGroupEditStructIn)
Q_DECLARE_METATYPE(NoticeGroupMemberEditInfo)
Q_DECLARE_METATYPE(BllNoticeGroupMemberEditStructIn)
Q_DECLARE_METATYPE(BllNoticeGroupJoinApplyResultInfoStructIn)
Q_DECLARE_METATYPE(BllNoticeGroupSettingStructIn)
Q_DECLARE_METATYPE(BllGetNoticeGroupMembersFilePathStructIn)
Q_DECLARE_METATYPE(BllGetGroupExtAllGroupMemberStructIn)
Q_DECLARE_METATYPE(BllSmsOrEmailReceiversInfoReqStructIn)
Q_DECLARE_METATYPE(BllInvitationReqStructIn)
Q_DECLARE_METATYPE(BllServiceSubscribDeleteStructIn)
Q_DECLARE_METATYPE(BllSetUnReadCounterForGroupStructIn)
