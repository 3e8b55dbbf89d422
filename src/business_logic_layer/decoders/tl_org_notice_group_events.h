#pragma once

#include "records/tl_notice_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Events of the organisation's notice groups: alerts read, a group's unread
// status, a page of a group's notice history and how far groups were read.

struct OrgAlertReadState
{
    qint64 alert_id = 0;
    int alert_state = 0;
};

struct BllOrgAlertReadInfoStructOut
{
    QList<OrgAlertReadState> alerts;
};

struct BllOrgGroupUnreadStatusNotifyStructOut
{
    qint64 group_id = 0;
    int notice_group_type = 1; // the notice-group list reacts only to type 1
    int unread_count = 0;
    int msg_count = 0;
    QString sender_name;
    QString group_name;
    int notice_type = 0;
    QString msg_info;
};

struct BllOrgHistoryNoticeUpdateStructOut
{
    qint64 group_id = 0;
    int group_type = 1;
    bool need_show_more = false; // more history is available
    // Here a notice's `send_result` is 0 when the library reports it sent
    // (its code 1) and 1 otherwise: the reverse of the special-group history.
    // No receivers are read.
    QList<OrgNoticeInfo> notice_array;
};

struct OrgGroupReadInfo
{
    qint64 group_id = 0;
    qint64 readed_notice_id = 0;
    qint64 max_notice_id = 0;
    int notice_group_type = 0;
    qint64 unread_notice_count = 0;
};

struct BllOrgMessageReadInfoStructOut
{
    QList<OrgGroupReadInfo> notices;
};

Q_DECLARE_METATYPE(OrgAlertReadState)
Q_DECLARE_METATYPE(BllOrgAlertReadInfoStructOut)
Q_DECLARE_METATYPE(BllOrgGroupUnreadStatusNotifyStructOut)
Q_DECLARE_METATYPE(BllOrgHistoryNoticeUpdateStructOut)
Q_DECLARE_METATYPE(OrgGroupReadInfo)
Q_DECLARE_METATYPE(BllOrgMessageReadInfoStructOut)

// False when `alerts` is not an array.
bool decodeBllOrgAlertReadInfoStructOut(const char *json, BllOrgAlertReadInfoStructOut *out);
bool decodeBllOrgGroupUnreadStatusNotifyStructOut(const char *json, BllOrgGroupUnreadStatusNotifyStructOut *out);
// False, with nothing written, when `notice_array` is not an array; the
// group, its type and the more flag are read only from JSON values of their
// own type.
bool decodeBllOrgHistoryNoticeUpdateStructOut(const char *json, BllOrgHistoryNoticeUpdateStructOut *out);
// False when `notices` is not an array.
bool decodeBllOrgMessageReadInfoStructOut(const char *json, BllOrgMessageReadInfoStructOut *out);
