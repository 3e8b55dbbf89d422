#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// What a group's alert-sending views hand each other: the alert being
// composed, from the alert type page through the wizard to the group
// workspace, and the sender's answer in the alert send box.

// One further group that receives the alert.
struct AlertScopeInfo
{
    qint64 group_id = 0;
    QString group_name;
    int is_group_e911 = 0;
};

struct BllV50AlertSendStruct
{
    qint64 group_id = 0;
    QString group_name;
    QString alert_type;
    QList<AlertScopeInfo> alert_scope; // empty when the alert goes to this group only
    QString alert_information;
    QString msg;
    int drill = 0;
    bool scope_selected = false; // the group page filled alert_scope
    int alert_receiver_type = 0;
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

// The answer of the alert send box: trimmed texts and the Drill choice.
struct AlertSendBoxStruct
{
    QString alert_information;
    QString location_name;
    bool drill = false;
};

Q_DECLARE_METATYPE(AlertScopeInfo)
Q_DECLARE_METATYPE(BllV50AlertSendStruct)
Q_DECLARE_METATYPE(AlertSendBoxStruct)
