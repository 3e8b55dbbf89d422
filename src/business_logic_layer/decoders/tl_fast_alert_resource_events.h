#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The user's fast-alert permission and switches, and the fast-alert
// resources: important alert types and fast report types with their groups.

struct BllCallbackFastAlertPropertyUpdateStructOut
{
    bool permission = false;
    int critical_switch = 0;
    int important_switch = 0;
    int report_switch = 0;
};

// One group an important alert may be sent to.
struct FastAlertImportantGroupInfo
{
    int alert_receiver_type = 0;
    int alert_sender_type = 0;
    int is_share_building_location_on = 0;
    qint64 group_id = 0;
    QString group_name;
    QString manager_alias;
    QString member_alias;
    QString alert_sender_name;
    int alert_sender_role_type = 0;
    int alert_sound_type = 0; // no key fills it
    int is_group_e911 = 0;    // no key fills it
};

struct FastAlertImportantAlertTypeInfoStructOut
{
    QString alert_name;
    int is_e911 = 0; // no key fills it
    QList<FastAlertImportantGroupInfo> alert_groups;
};

// One group in which a report of a fast report type may be filed.
struct FastAlertReportTypeInfoStructOut
{
    QString report_type_name; // no key: the report list sets it from its type
    QString file_name;
    QString file_url;
    int bully_type = 0;
    qint64 group_id = 0;
    QString group_name;
    QString manager_alias;
    QString member_alias;
    int role_type = 0;
};

struct FastAlertReportInfoStructOut
{
    QString report_type_name;
    QList<FastAlertReportTypeInfoStructOut> report_groups;
};

struct BllCallbackFastAlertResourceUpdateStructOut
{
    int resource_type = 0; // 1: important alert types, 2: report types
    QList<FastAlertImportantAlertTypeInfoStructOut> important_alert_list;
    QList<FastAlertReportInfoStructOut> report_list;
};

Q_DECLARE_METATYPE(BllCallbackFastAlertPropertyUpdateStructOut)
Q_DECLARE_METATYPE(FastAlertImportantGroupInfo)
Q_DECLARE_METATYPE(FastAlertImportantAlertTypeInfoStructOut)
Q_DECLARE_METATYPE(FastAlertReportTypeInfoStructOut)
Q_DECLARE_METATYPE(FastAlertReportInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackFastAlertResourceUpdateStructOut)

// The switches are read only from JSON values of their own type.
bool decodeBllCallbackFastAlertPropertyUpdateStructOut(const char *json, BllCallbackFastAlertPropertyUpdateStructOut *out);
// Both lists are read whatever `resource_type` says; a list that is not an
// array reads as empty.
bool decodeBllCallbackFastAlertResourceUpdateStructOut(const char *json, BllCallbackFastAlertResourceUpdateStructOut *out);
