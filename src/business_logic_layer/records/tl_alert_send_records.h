#pragma once

#include "records/tl_conversation_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The records of composing, confirming, listing and releasing a group's
// alerts on this client. Every number and flag starts at 0, every text and
// list empty.

// One more group a group's alert goes to.
struct AlertScopeInfo
{
    qint64 group_id = 0;
    QString group_name;
    int is_group_e911 = 0;
};

// An alert on its way from the alert type page through the alert-send wizard
// to the group workspace, which sends it.
struct BllV50AlertSendStruct
{
    qint64 group_id = 0;
    QString group_name;
    QString alert_type;
    QList<AlertScopeInfo> alert_scope;
    QString alert_information;
    QString msg;
    int drill = 0;
    bool scope_selected = false; // the group page filled alert_scope
    int alert_receiver_type = 0; // 0: everyone in the group; else its managers
    int is_share_building_location_on = 0;
    QString building_name;
    QString street_name;
    QString street_number;
    QString location_name;
    double latitude = 0;
    double longitude = 0;
    int radius = 0;
    int is_send_alert_to_email_enable = 0;
    int send_alert_to_email_type = 0;
    int is_send_alert_to_sms_enable = 0;
    int send_alert_to_sms_type = 0;
};

// What the sender chose when confirming an alert.
struct AlertSendBoxStruct
{
    QString alert_information; // trimmed
    QString location_name;     // trimmed
    bool drill = false;
};

struct AlertGroupItem
{
    qint64 group_id = 0;
    QString group_name;
};

// One alert still in force in a group, as the group's list of ongoing
// alerts shows it.
struct AlertListItemStruct
{
    qint64 alert_id = 0;
    qint64 send_id = 0;
    QString send_name;
    QString alert_type; // may have the form crisis:action
    QString alert_information;
    qint64 send_time = 0; // ms since the epoch
    bool can_release = false;
    bool is_broadcast_alert = false;
    bool prompt_window = false;
    QString alert_group_name; // the group that sent the broadcast
    qint64 alert_group_id = 0;
    QList<AlertGroupItem> alert_scope; // the groups the broadcast went to
    bool drill = false;
    AlertLocationListStruct location_info;
    QList<AlertGroupItem> escalation_groups; // the groups it was escalated from
};

// The alert a user asked to release.
struct AlertListReleaseInfoStruct
{
    bool drill = false;
    QString alert_type;
    qint64 alert_id = 0;
};

// What a report page of an alert is opened for.
struct AlertReportParamStruct
{
    qint64 group_id = 0;
    qint64 alert_id = 0;
    quint8 alert_state = 0; // 1 an alert, 2 its release, 0 otherwise
};

Q_DECLARE_METATYPE(AlertScopeInfo)
Q_DECLARE_METATYPE(BllV50AlertSendStruct)
Q_DECLARE_METATYPE(AlertSendBoxStruct)
Q_DECLARE_METATYPE(AlertGroupItem)
Q_DECLARE_METATYPE(AlertListItemStruct)
Q_DECLARE_METATYPE(AlertListReleaseInfoStruct)
Q_DECLARE_METATYPE(AlertReportParamStruct)

// Registers, once per process, the records above that travel in signals.
// Further calls do nothing.
void registerAlertSendRecordTypes();
