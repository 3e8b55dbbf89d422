#pragma once

#include "tl_alert_parts_records.h"
#include "records/tl_notice_embedded_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// An alert raised in a notice group, its release, and the result of the
// user's own release request.

struct CallbackAlertOrReleaseInfoStructOut
{
    qint64 sql_id = 0; // local record id of the alert's notice
    qint64 group_id = 0;
    QString msg;
    QString alert_type;
    qint64 alert_id = 0;
    qint64 notice_id = 0;
    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    int sound_type = 0;
    QString custom_sound_file_path;
    bool need_play = false;
    bool anonymous = false;
    bool is_broadcast_alert = false;
    BroadcastAlertObjStruct broadcast_alert_obj; // filled only for a broadcast alert
    QString alert_information;
    bool is_fast_alert = false;
    FastAlertObjStruct fast_alert_obj; // filled only for a fast alert
    int drill = 0;                     // non-zero for a drill
    QList<AlertLocationInfoStruct> alert_location_json;
    QList<EscalationGroupInfo> escalation_groups;
};

struct CallbackAlertReleaseInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    QString msg;
    QString alert_type;
    qint64 alert_id = 0;
    qint64 notice_id = 0;
    QString sender_name;
    bool anonymous = false;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    quint8 release_sound_type = 0;
    bool prompt_window = false;
    QString alert_group_name;
    QString alert_information;
    int drill = 0;
    QList<EscalationGroupInfo> escalation_groups;
};

struct CallbackAlertReleaseResStructOut
{
    int result = 0;
    qint64 res_seq_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    qint64 alert_release_id = 0;
    qint64 server_time = 0;
};

Q_DECLARE_METATYPE(CallbackAlertOrReleaseInfoStructOut)
Q_DECLARE_METATYPE(CallbackAlertReleaseInfoStructOut)
Q_DECLARE_METATYPE(CallbackAlertReleaseResStructOut)

bool decodeCallbackAlertOrReleaseInfoStructOut(const char *json, CallbackAlertOrReleaseInfoStructOut *out);
bool decodeCallbackAlertReleaseInfoStructOut(const char *json, CallbackAlertReleaseInfoStructOut *out);
bool decodeCallbackAlertReleaseResStructOut(const char *json, CallbackAlertReleaseResStructOut *out);
