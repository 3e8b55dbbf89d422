#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

// Requests that initialise the library, sign the user in, verify and change
// the account and hand the client's settings to the library. An optional
// member is written only when it holds a value.

struct BllTLLogicInitStructIn
{
    quint8 client_type = 0;
    int client_ver = 0;
    QString manufacturer;
    QString dev_model;
    QString op_sys_ver;
    QString file_path;
    QString device_uuid;
};

struct BllLoginStructIn
{
    QString user;
    QString pwd;
    quint8 net_type = 0;
    QString privacy_accept; // "YES" or "NO"
    quint8 login_type = 0;
    int auth_type = 0; // 1 with a single-sign-on token, 0 without
    QString adfs_token;
};

struct BllLoginWithAccountStructIn
{
    QString account;
    QString pwd;
    quint8 net_type = 0;
    QString privacy_accept; // "YES" or "NO"
    int login_type = 0;
};

struct BllNetworkStateChangeStructIn
{
    quint8 net_work_state = 0; // non-zero while the network is available
    quint8 net_work_type = 0;
};

struct BllEmailBindReqStructIn
{
    QString account;
    QString pwd;
    QString email;
    QString auth_code;
};

struct BllEmailUnbindReqStructIn
{
    QString account;
    QString pwd;
};

struct BllEmailVerificationCodeReqStructIn
{
    QString lang;
    QString email;
};

struct BllMobileBindReqStructIn
{
    QString account;
    QString pwd;
    QString phone;
    QString auth_code;
};

struct BllMobileUnbindReqStructIn
{
    QString account;
    QString pwd;
};

struct BllMobileVerificationCodeReqStructIn
{
    QString lang;
    QString phone;
};

struct BllOrgPhoneBindReqStructIn
{
    QString account;
    QString pwd;
    QString org_country_code;
    QString org_phone;
    QString auth_code;
};

struct BllOrgPhoneUnbindReqStructIn
{
    QString account;
    QString pwd;
};

// A checklist or roster report that the direct HTTPS submission failed to deliver.
struct BllSubmitHttpDataStructIn
{
    QString url;
    QString content_data;
    QString http_header;
};

struct BllAccountAliasSetStructIn
{
    QString alias;
    quint8 type = 0;
};

// A view sets only the fields it changes.
struct BllAccountModifyStructIn
{
    std::optional<QString> user_name;
    std::optional<QString> user_password;
    std::optional<QString> user_phone;
    std::optional<QString> user_email;
    std::optional<QString> user_zipcode;
};

struct BllUserInfoContactStructIn
{
    quint8 operate_type = 0;
    qint64 short_num = 0;
    QString user_name;
};

struct BllUserInfoSetReqStructIn
{
    quint8 info_type = 0; // the password page sends 2
    std::optional<QString> config;
    std::optional<QString> new_pwd;
    std::optional<QString> old_pwd;
    std::optional<QList<BllUserInfoContactStructIn>> contact_arr;
};

// The user's contact profile.
struct ProfileInfoStruct
{
    QString first_name;
    QString last_name;
    QString email;
    QString contact_category;
    QString phone_country_code;
    QString cell_phone;
    QString work_phone;
    QString work_extension;
    QString home_phone;
    QString building_group;
    QString role_group;
    QString staff;
    QString gmail;
    quint8 roster_permission = 0;
    quint8 alert_release = 0;
    QStringList crisis_group_arr;
    QString workspace; // never sent
    QString unit_id; // never sent
};

// Reading sends the key alone; storing sends the value too.
struct BllGetStoredAccountUpperDataStructIn
{
    QString key;
    QString value;
};

struct BllGetUrlByTypeStructIn
{
    QString array_key;
    std::array<QString, 12> types;
};

// "YES" or "NO" in the three switches.
struct BllSetUserConfigStructIn
{
    QString is_remember_pwd;
    QString domain;
    QString auto_run;
    QString not_disturb;
};

struct BllSetProxyConfigStructIn
{
    int proxy_type = 0; // 0 no proxy, 1 HTTP, 2 SOCKS5
    QString proxy_domain;
    QString proxy_ip;
    int proxy_port = 0;
    QString proxy_username;
    QString proxy_password;
};

struct BllDnsInfoStructIn
{
    QString domain;
    QString ip;
};

struct BllSetEmergencyDataUpdateOptionStructIn
{
    bool auto_update_checklists = false;
    bool auto_update_roster = false;
    bool auto_update_contact = false;
    bool auto_update_map = false;
    bool never_remind = false;
    // The one option a request changes: 0 checklists, 1 roster, 2 contact,
    // 3 map, 4 never remind.
    int option_type = 0;
};

struct BllClearStorageStructIn
{
    QList<qint64> per_group_arr;
    QList<qint64> org_group_arr;
    QList<qint64> spe_group_arr;
};

struct BllVipVerifyStructIn
{
    QString vip_code;
    QString password;
    qint64 group_id = 0;
    quint8 verify_type = 0; // 1 a VIP code with its password, 2 the VIP of an existing group
};

Q_DECLARE_METATYPE(BllTLLogicInitStructIn)
Q_DECLARE_METATYPE(BllLoginStructIn)
Q_DECLARE_METATYPE(BllLoginWithAccountStructIn)
Q_DECLARE_METATYPE(BllNetworkStateChangeStructIn)
Q_DECLARE_METATYPE(BllEmailBindReqStructIn)
Q_DECLARE_METATYPE(BllEmailUnbindReqStructIn)
Q_DECLARE_METATYPE(BllEmailVerificationCodeReqStructIn)
Q_DECLARE_METATYPE(BllMobileBindReqStructIn)
Q_DECLARE_METATYPE(BllMobileUnbindReqStructIn)
Q_DECLARE_METATYPE(BllMobileVerificationCodeReqStructIn)
Q_DECLARE_METATYPE(BllOrgPhoneBindReqStructIn)
Q_DECLARE_METATYPE(BllOrgPhoneUnbindReqStructIn)
Q_DECLARE_METATYPE(BllSubmitHttpDataStructIn)
Q_DECLARE_METATYPE(BllAccountAliasSetStructIn)
Q_DECLARE_METATYPE(BllAccountModifyStructIn)
Q_DECLARE_METATYPE(BllUserInfoContactStructIn)
Q_DECLARE_METATYPE(BllUserInfoSetReqStructIn)
Q_DECLARE_METATYPE(ProfileInfoStruct)
Q_DECLARE_METATYPE(BllGetStoredAccountUpperDataStructIn)
Q_DECLARE_METATYPE(BllGetUrlByTypeStructIn)
Q_DECLARE_METATYPE(BllSetUserConfigStructIn)
Q_DECLARE_METATYPE(BllSetProxyConfigStructIn)
Q_DECLARE_METATYPE(BllDnsInfoStructIn)
Q_DECLARE_METATYPE(BllSetEmergencyDataUpdateOptionStructIn)
Q_DECLARE_METATYPE(BllClearStorageStructIn)
Q_DECLARE_METATYPE(BllVipVerifyStructIn)
