#pragma once

#include "records/tl_alert_records.h"
#include "records/tl_notice_embedded_records.h"

#include <QList>
#include <QMetaType>
#include <QString>

// An alert the user sent from a group and the service took: what the group
// frame lists among the group's ongoing alerts.
struct AlertSendResStruct
{
    QString alert_type;
    qint64 notice_id = 0; // the service's id of the alert
    qint64 server_time = 0; // ms since the epoch
    QList<AlertScopeGroupInfo> alert_groups;
    QString alert_information;
    bool drill = false;
    QList<AlertLocationInfoStruct> alert_locations;
};

Q_DECLARE_METATYPE(AlertSendResStruct)
