#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Getters of the signed-in account, the client's settings and single groups.

struct BllGetBasicInfoStructOut
{
    qint64 user_id = 0;
    quint8 user_type = 0;
    quint8 tire_type = 0;
    qint64 short_num = 0;
    qint64 biz_domain_id = 0;
    qint64 biz_group_id = 0;
    quint8 silence_mode = 0;
    qint64 silence_time = 0;
    QString version_name;
    QString url;
    quint8 alert_property = 0;
    quint8 notice_property = 0;
    quint8 org_property = 0;
    quint8 offline_msg_state = 0;
    quint8 offline_msg_result = 0;
};

struct BllGetOrgGroupStatusStructOut
{
    qint64 last_notice_time = 0;
    uint unread_count = 0;
    bool send_failed = false;
};

// The session token and the base addresses of the service's interfaces.
struct BllGetTolvarenApiUrlStructOut
{
    QString online_token;
    QString roster_event_api_url;
    QString drill_details_api_url;
    QString collaborative_report_api_main_url;
    QString alert_details_api_main_url;
    QString de_escalation_api_main_url;
    QString map_api_main_url;
    QString api_service_main_url; // base of the HTTPS API
    QString site_assessment_main_url;
    QString threat_assessment_main_url;
    QString safety_check_in_url;
};

struct BllGetGroupVipInfoStructOut
{
    QString vip_logo_url;
    QString vip_tip_url;
    QList<quint8> vip_purview;
    QString vip_id;
    quint64 vip_timestamp = 0;
};

// The account the library signed in with last; flags and ids arrive as text.
struct BllGetLastLoginUserInfoStructOut
{
    QString user;
    QString pwd;
    QString is_remember_pwd;
    QString domain;
    QString auto_run;
    QString not_disturb;
    QString login_status;
    QString account;
    QString biz_group_id;
    QString biz_domain_id;
    QString auth_type;
    QString adfs_token;
    QString device_uuid;
};

struct BllGetFurthestUnReadNoticeIdStructOut
{
    int unread_notice_count = 0;
    qint64 furthest_unread_notice_id = 0;
};

struct BllGetMyAccountStructOut
{
    QString user_account;
    QString user_password;
    QString user_phone;
    QString user_email;
    QString user_zipcode;
    QString user_alias;
    QString user_name;
    quint8 user_phone_status = 0; // verification state of the phone number
    quint8 user_email_status = 0; // verification state of the e-mail address
};

Q_DECLARE_METATYPE(BllGetBasicInfoStructOut)
Q_DECLARE_METATYPE(BllGetOrgGroupStatusStructOut)
Q_DECLARE_METATYPE(BllGetTolvarenApiUrlStructOut)
Q_DECLARE_METATYPE(BllGetGroupVipInfoStructOut)
Q_DECLARE_METATYPE(BllGetLastLoginUserInfoStructOut)
Q_DECLARE_METATYPE(BllGetFurthestUnReadNoticeIdStructOut)
Q_DECLARE_METATYPE(BllGetMyAccountStructOut)

// None of these tests a value's type: each is true once the text is an object.
bool decodeBllGetBasicInfoStructOut(const char *json, BllGetBasicInfoStructOut *out);
bool decodeBllGetOrgGroupStatusStructOut(const char *json, BllGetOrgGroupStatusStructOut *out);
bool decodeFolderPath(const char *json, QString *folder_path);
bool decodeBllGetTolvarenApiUrlStructOut(const char *json, BllGetTolvarenApiUrlStructOut *out);
bool decodeSerialNum(const char *json, qint64 *serial_num);
bool decodeBllGetGroupVipInfoStructOut(const char *json, BllGetGroupVipInfoStructOut *out);
// `ip` as its UTF-8 bytes; a value that is not a string gives an empty array.
bool decodeIp(const char *json, QByteArray *ip);
bool decodeBllGetLastLoginUserInfoStructOut(const char *json, BllGetLastLoginUserInfoStructOut *out);
bool decodeBllGetFurthestUnReadNoticeIdStructOut(const char *json, BllGetFurthestUnReadNoticeIdStructOut *out);
bool decodeBllGetMyAccountStructOut(const char *json, BllGetMyAccountStructOut *out);
