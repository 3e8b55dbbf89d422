#pragma once

#include "tl_org_alert_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The broadcast and fast-alert parts of an alert. The incoming alert, the
// alert state of a notice group and its getter share them.

struct BroadcastAlertObjStruct
{
    bool prompt_window = false; // a pop-up is wanted for the broadcast alert
    QString alert_group_name;
    qint64 alert_group_id = 0;
    QList<BroadcastAlertGroupInfo> alert_scope; // only group_id and group_name are filled
};

// One group a fast alert went to.
struct FastAlertGroupItemStruct
{
    qint64 group_id = 0;
    QString group_name;
    qint64 alert_id = 0;
};

struct FastAlertObjStruct
{
    bool prompt_window = false; // a pop-up is wanted for the fast alert
    QList<FastAlertGroupItemStruct> fast_alert_group_list;
};

Q_DECLARE_METATYPE(BroadcastAlertObjStruct)
Q_DECLARE_METATYPE(FastAlertGroupItemStruct)
Q_DECLARE_METATYPE(FastAlertObjStruct)
