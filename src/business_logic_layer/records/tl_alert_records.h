#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// Requests that raise or end an emergency: group alerts, fast alerts, alert
// groups, panics, organisation alerts and organisation notice groups. `sql_id` is set only
// when a stored, failed send is sent again; `time` is in milliseconds since
// the epoch.

struct AlertScopeGroupInfo
{
    qint64 group_id = 0;
    QString group_name;
};

struct BllAlertSendStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 sender_type = 0;
    QString alert_type; // the alert type's name
    QString sender_name;
    std::optional<qint64> sql_id;
    qint64 time = 0;
    std::optional<QList<AlertScopeGroupInfo>> alert_scope; // set when the wizard's group list is not empty
    QString alert_information;
    int drill = 0;
    QString location_name; // sent inside building_location when not empty
    int send_alert_to_email_type = 0;
    int send_alert_to_sms_type = 0;
};

struct BllAlertReleaseStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 sender_type = 0;
    qint64 alert_release_id = 0;
    QString alert_type;
    QString sender_name;
    std::optional<qint64> sql_id;
    qint64 time = 0;
    QString alert_information;
    int drill = 0;
};

// One group a fast alert goes to; the fields marked "not sent" are the
// window's own.
struct FastAlertSendGroupInfo
{
    qint64 group_id = 0;
    QString group_name; // not sent
    qint64 alert_sender_id = 0;
    QString alert_sender_name;
    QString alert_sender_alias;
    int alert_sender_role_type = 0;
    QString alert_content; // the message composed for this group
    int is_share_building_location_on = 0; // not sent
    int alert_receiver_type = 0; // not sent
    int is_group_e911 = 0; // not sent
};

struct BllFastAlertSendStructIn
{
    QString alert_type;
    QString alert_information;
    QString location_name;
    int drill = 0;
    int is_e911 = 0; // not sent: decides the confirmation box's mode
    QList<FastAlertSendGroupInfo> alert_group_list;
    int alert_list_index = 0; // not sent: which of the window's two type lists the type came from
};

struct BllAlertGroupCreateReqStructIn
{
    QString group_name;
    QList<qint64> group_member_arr;
};

// No name is sent on modify.
struct BllAlertGroupModifyReqStructIn
{
    qint64 group_id = 0;
    QList<qint64> group_member_arr;
};

struct BllOrgGroupCreateReqStructIn
{
    QString group_name;
    QList<qint64> member_arr;
};

struct BllOrgGroupModifyReqStructIn
{
    qint64 group_id = 0;
    QList<qint64> member_arr;
};

struct BllGetAlertGroupMembersFilePathStructIn
{
    qint64 group_id = 0; // alert group ids keep their 64 bits
    qint64 member_timestamp = 0;
    QString member_url;
};

struct BllOrgAlertSendReqStructIn
{
    QString crisis;
    QString account;
    QString action;
    QString info;
    quint8 scope = 0; // 2 all units, 3 selected units, 4 an alert group, 0 neither
    std::optional<QStringList> unit_arr; // set for scopes 2 and 3
    QStringList unit_name_arr; // not sent: the names shown for the chosen units
    std::optional<qint64> group_id; // set for scope 4
    QString group_name; // not sent
};

struct BllOrgAlertReleaseReqStructIn
{
    qint64 alert_id = 0;
    QString info; // the release comment
};

struct BllPanicStartStructIn
{
    qint64 group_id = 0;
    QString msg;
    quint8 sender_type = 0;
    QString sender_name;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

struct BllPanicQuitStructIn
{
    qint64 group_id = 0;
    QString msg;
    QString sender_name;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

struct BllPanicReleaseStructIn
{
    qint64 group_id = 0;
    QString msg;
    qint64 panic_sender_id = 0; // who sent the panic being released
    QString sender_name;
    std::optional<qint64> sql_id;
    qint64 time = 0;
};

struct BllSetPanicMapSettingsStructIn
{
    qint64 group_id = 0;
    QString map_switch;
    bool compass = false;
    bool zoom = false;
};

// Body of the HTTPS method "getGeoFencingAlertReceivers".
struct BllGetGeoFencingAlertReceiversReqStructIn
{
    qint64 groupId = 0;
};

Q_DECLARE_METATYPE(AlertScopeGroupInfo)
Q_DECLARE_METATYPE(BllAlertSendStructIn)
Q_DECLARE_METATYPE(BllAlertReleaseStructIn)
Q_DECLARE_METATYPE(FastAlertSendGroupInfo)
Q_DECLARE_METATYPE(BllFastAlertSendStructIn)
Q_DECLARE_METATYPE(BllAlertGroupCreateReqStructIn)
Q_DECLARE_METATYPE(BllAlertGroupModifyReqStructIn)
Q_DECLARE_METATYPE(BllOrgGroupCreateReqStructIn)
Q_DECLARE_METATYPE(BllOrgGroupModifyReqStructIn)
Q_DECLARE_METATYPE(BllGetAlertGroupMembersFilePathStructIn)
Q_DECLARE_METATYPE(BllOrgAlertSendReqStructIn)
Q_DECLARE_METATYPE(BllOrgAlertReleaseReqStructIn)
Q_DECLARE_METATYPE(BllPanicStartStructIn)
Q_DECLARE_METATYPE(BllPanicQuitStructIn)
Q_DECLARE_METATYPE(BllPanicReleaseStructIn)
Q_DECLARE_METATYPE(BllSetPanicMapSettingsStructIn)
Q_DECLARE_METATYPE(BllGetGeoFencingAlertReceiversReqStructIn)
