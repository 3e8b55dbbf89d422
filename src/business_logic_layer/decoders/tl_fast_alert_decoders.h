#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Fast alerts and the organisation's alert settings.

struct BllCallbackFastAlertIconUpdateStructOut
{
    QString alert_type;      // the alert type whose icon changed
    QString alert_icon_path; // local path of the icon file
};

struct BllCallbackFastAlertSendResStructOut
{
    int result = 0;
    qint64 res_seq_id = 0;
};

// One group a fast alert may be sent to.
struct FastAlertGroupInfoStructOut
{
    qint64 group_id = 0;
    QString group_name;
    int alert_sound_type = 0;
    QString member_alias;  // the group's name for the member role
    QString manager_alias; // the group's name for the manager role
    QString alert_sender_name;
    int alert_sender_role_type = 0;
    int is_share_building_location_on = 0;
    int alert_receiver_type = 0;
    int is_group_e911 = 0;
};

// One fast alert type with the groups it may be sent to.
struct FastAlertListStructOut
{
    QString alert_type;
    QString alert_icon_path;
    int order = 0;
    int is_e911 = 0;
    QList<FastAlertGroupInfoStructOut> alert_group_list;
};

struct BllFastAlertListStructOut
{
    QList<FastAlertListStructOut> alert_list;
};

struct BllGetAlertActionStructOut
{
    QString workspace;
    QString id; // the alert type the actions belong to
    QList<QString> action_arr;
};

struct AlertGroupInfo
{
    qint64 group_id = 0;
    QString group_name;
    qint64 creator = 0;
    qint64 member_timestamp = 0;
    QString member_url;
};

struct BllGetAlertGroupListStructOut
{
    QList<AlertGroupInfo> alert_group_arr;
};

struct BllGetAlertGroupMembersFilePathStructOut
{
    QString file_path;
    quint8 file_status = 0; // 0: the member file is ready to be read
};

struct AlertTypeInfo
{
    QString id;
    QString name;
};

struct BllGetAlertTypeStructOut
{
    QString workspace;
    QList<AlertTypeInfo> alert_type_arr;
};

Q_DECLARE_METATYPE(BllCallbackFastAlertIconUpdateStructOut)
Q_DECLARE_METATYPE(BllCallbackFastAlertSendResStructOut)
Q_DECLARE_METATYPE(FastAlertGroupInfoStructOut)
Q_DECLARE_METATYPE(FastAlertListStructOut)
Q_DECLARE_METATYPE(BllFastAlertListStructOut)
Q_DECLARE_METATYPE(BllGetAlertActionStructOut)
Q_DECLARE_METATYPE(BllGetAlertGroupListStructOut)
Q_DECLARE_METATYPE(BllGetAlertGroupMembersFilePathStructOut)
Q_DECLARE_METATYPE(BllGetAlertTypeStructOut)

bool decodeBllCallbackFastAlertIconUpdateStructOut(const char *json, BllCallbackFastAlertIconUpdateStructOut *out);
bool decodeBllCallbackFastAlertSendResStructOut(const char *json, BllCallbackFastAlertSendResStructOut *out);
// False when `alert_list` is not an array; a type without an
// `alert_group_list` array is left out.
bool decodeBllFastAlertListStructOut(const char *json, BllFastAlertListStructOut *out);
// The three list getters return false when their list is not an array.
bool decodeBllGetAlertActionStructOut(const char *json, BllGetAlertActionStructOut *out);
bool decodeBllGetAlertGroupListStructOut(const char *json, BllGetAlertGroupListStructOut *out);
bool decodeBllGetAlertGroupMembersFilePathStructOut(const char *json, BllGetAlertGroupMembersFilePathStructOut *out);
bool decodeBllGetAlertTypeStructOut(const char *json, BllGetAlertTypeStructOut *out);
