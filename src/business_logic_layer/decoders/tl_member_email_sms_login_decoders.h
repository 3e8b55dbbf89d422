#pragma once

#include "records/tl_notice_embedded_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Account and notice-group events: sign-in elsewhere, new e-mail and SMS
// notices, and the members of notice groups.

struct BllCallbackLoginInfoStructOut
{
    int device_type = 0; // kind of device that signed in
    QString device_name;
    qint64 login_time = 0;
};

struct BllCallbackNewEmailInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    QString email_title;
    QString email_context;
    quint8 scope = 0;
    qint64 sender_id = 0;
    qint64 time = 0;
};

struct BllCallbackNewSmsInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    QString msg;
    quint8 sender_type = 0;
    quint8 recver_type = 0;
    quint8 scope = 0;
    qint64 sender_id = 0;
    qint64 time = 0;
};

// One receiver outside the service, reached by e-mail or SMS.
struct SmsOrEmailReceiversMember
{
    QString name;
    QString countrycode; // telephone country code
    QString phone;
    QString email;
    // The receivers event marks the list an entry came from: 0 has_permission,
    // 1 no_permission, 2 unsubscrib.
    int spare_code = 0;
};

struct BllCallbackNoticeGroupExtMemberStructOut
{
    qint64 group_id = 0;
    QList<SmsOrEmailReceiversMember> member;
};

// The members of a notice group changed. The event is flat: the keys of
// `members_change` stand beside `sql_id`.
struct BllCallbackNoticeGroupMembersChangedInfoStructOut
{
    qint64 sql_id = 0; // local store id of the event's notice
    GroupMembersChangeInfoJsonStruct members_change;
};

Q_DECLARE_METATYPE(BllCallbackLoginInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackNewEmailInfoStructOut)
Q_DECLARE_METATYPE(BllCallbackNewSmsInfoStructOut)
Q_DECLARE_METATYPE(SmsOrEmailReceiversMember)
Q_DECLARE_METATYPE(BllCallbackNoticeGroupExtMemberStructOut)
Q_DECLARE_METATYPE(BllCallbackNoticeGroupMembersChangedInfoStructOut)

bool decodeBllCallbackLoginInfoStructOut(const char *json, BllCallbackLoginInfoStructOut *out);
bool decodeBllCallbackNewEmailInfoStructOut(const char *json, BllCallbackNewEmailInfoStructOut *out);
bool decodeBllCallbackNewSmsInfoStructOut(const char *json, BllCallbackNewSmsInfoStructOut *out);
// False when `member` is not an array (`group_id` is filled).
bool decodeBllCallbackNoticeGroupExtMemberStructOut(const char *json, BllCallbackNoticeGroupExtMemberStructOut *out);
bool decodeBllCallbackNoticeGroupMembersChangedInfoStructOut(const char *json, BllCallbackNoticeGroupMembersChangedInfoStructOut *out);
