#pragma once

#include "records/tl_notice_embedded_records.h"
#include "tl_alert_parts_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The ongoing alerts and panics of one notice group.

struct NoticeGroupAlertItemInfo
{
    qint64 alert_id = 0;
    qint64 send_id = 0;
    QString send_name;
    QString alert_type;
    QString alert_information;
    qint64 send_time = 0;
    int sound_type = 0;             // filled only by the alert status event
    QString custom_sound_file_path; // filled only by the alert status event
    bool need_play = false;         // filled only by the alert status event
    bool is_broadcast_alert = false;
    BroadcastAlertObjStruct broadcast_alert_obj;
    bool is_fast_alert = false;
    FastAlertObjStruct fast_alert_obj;
    int drill = 0;
    QList<AlertLocationInfoStruct> alert_location_json;
    QList<EscalationGroupInfo> escalation_groups;
};

struct BllGetNoticeGroupAlertInfoStructOut
{
    qint64 group_id = 0;
    QList<NoticeGroupAlertItemInfo> alert_info;
};

struct NoticeGroupPanicItemInfo
{
    qint64 panic_id = 0;
    qint64 send_id = 0; // the user who raised the panic
    QString send_name;
    qint64 send_time = 0;
};

struct BllGetNoticeGroupPanicInfoStructOut
{
    qint64 group_id = 0;
    QList<NoticeGroupPanicItemInfo> panic_info;
};

Q_DECLARE_METATYPE(NoticeGroupAlertItemInfo)
Q_DECLARE_METATYPE(BllGetNoticeGroupAlertInfoStructOut)
Q_DECLARE_METATYPE(BllGetNoticeGroupPanicInfoStructOut)

// False when `alert_info` is not an array. A broadcast alert whose broadcast
// part is malformed is left out silently; a fast alert whose fast-alert part
// is malformed is left out too, the alerts after it are still read, and the
// decoder returns false. The getter leaves each alert's sound unread.
bool decodeBllGetNoticeGroupAlertInfoStructOut(const char *json, BllGetNoticeGroupAlertInfoStructOut *out);

// The same list as the alert status event carries it, with each alert's
// `sound_type`, `custom_sound_file_path` and `need_play`.
enum class GroupAlertSound { NotRead, Read };
bool decodeGroupAlertList(const char *json, BllGetNoticeGroupAlertInfoStructOut *out, GroupAlertSound sound);
// False when `panic_info` is not an array.
bool decodeBllGetNoticeGroupPanicInfoStructOut(const char *json, BllGetNoticeGroupPanicInfoStructOut *out);
