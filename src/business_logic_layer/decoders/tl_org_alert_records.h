#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One group an alert may be broadcast to. The alert-scope lists of notices
// and group alert states use it too and fill only `group_id` and
// `group_name`.
struct BroadcastAlertGroupInfo
{
    qint64 group_id = 0;
    QString group_name;
    int is_group_e911 = 0;
    QList<QString> group_filter_tags;
    bool is_own_group = false; // set by the broadcast group page for the sending group; no key fills it
};

struct CallbackBroadcastAlertGroupListResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 group_id = 0;
    QList<BroadcastAlertGroupInfo> group_list;
    QList<QString> all_filters;
};

struct BizAlertSenderUnitInfo
{
    QString unit_uid;
    QString unit_name;
    quint8 main_flag = 0; // non-zero marks the sender's main unit
};

struct BizAlertUnitInfo
{
    QString unit_uid;
    QString unit_name;
};

// One organisation alert.
struct CallbackV50BizAlertInfoStructOut
{
    bool exist_alert = false;
    bool need_play = false;
    int sound_type = 0;
    qint64 alert_id = 0;
    quint8 type = 0; // 1 a new alert, 2 the release of an alert
    QString alert_type;
    QString action;
    QString alert_info;
    qint64 alert_time = 0;
    QString sender_account;
    QString sender_name;
    quint8 silence = 0;
    QString district_name;
    QList<BizAlertSenderUnitInfo> sender_unit;
    quint8 alert_scope = 0;
    QString alert_group_name;
    QList<BizAlertUnitInfo> alert_units;
};

struct CallbackV50BizAlertListInfoStructOut
{
    QList<CallbackV50BizAlertInfoStructOut> alert_array;
};

Q_DECLARE_METATYPE(BroadcastAlertGroupInfo)
Q_DECLARE_METATYPE(CallbackBroadcastAlertGroupListResStructOut)
Q_DECLARE_METATYPE(CallbackV50BizAlertInfoStructOut)
Q_DECLARE_METATYPE(CallbackV50BizAlertListInfoStructOut)
