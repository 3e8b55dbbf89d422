/*
 * Holds the records that organisation alert and notice events are decoded into, and declares the
 * functions that fill them. Where two events have equal fields, the fields live in a base record
 * and each event gets an empty struct derived from it. The decoder takes the base pointer and so
 * fills either one, while the derived types stay distinct for Qt's meta-type system. A QVariant
 * can therefore tell a release result from a send result although their contents look the same.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Events and results of the organisation's alerts, notice groups and
// notices.

struct CallbackOrgAlertInfoUpdateStructOut
{
    // Numbers here and in the records below start at 0 and strings start null, so a record that
    // was never decoded still has defined values.
    qint64 alert_id = 0;
    QString account;
    QString unit_name;
};

// Shares its first seven fields, by name, with the history and new-alert records. One template in
// the .cpp file fills them in all three, so renaming a field in one record alone breaks the build.
struct CallbackOrgAlertReleaseInfoStructOut
{
    qint64 alert_id = 0;
    QString crisis;
    QString action;
    QString account;
    QString unit_name;
    QString info;
    qint64 time = 0;
    quint8 release_sound = 0;
};

// Has no sound field, unlike the release and new-alert records.
struct CallbackOrgHistoryAlertInfoStructOut
{
    qint64 alert_id = 0;
    QString crisis;
    QString action;
    QString account;
    QString unit_name;
    QString info;
    qint64 time = 0;
};

struct CallbackOrgNewAlertInfoStructOut
{
    qint64 alert_id = 0;
    QString crisis;
    QString action;
    QString account;
    QString unit_name;
    QString info;
    qint64 time = 0;
    // One byte wide, so it holds 0 to 255.
    quint8 alert_sound = 0;
    bool play_sound = false;
};

// The send and the release of an organisation alert answer alike.
struct CallbackOrgAlertResStructOut
{
    qint64 res_seq_id = 0;
    qint64 alert_id = 0;
    // Stays 0 until a reply is decoded, so 0 alone does not show that an answer has arrived.
    quint8 result = 0;
};
// Leave the derived structs empty: the decoder knows the base alone and would not fill a field
// added here.
struct CallbackOrgAlertReleaseResStructOut : CallbackOrgAlertResStructOut {};
struct CallbackOrgAlertSendResStructOut : CallbackOrgAlertResStructOut {};

// The lower-case first letter is part of the type's name; the meta-type declaration and the
// decoder below use the same spelling.
struct callbackOrgGroupAddStructOut
{
    qint64 group_id = 0;
    QString group_name;
    qint64 creator = 0;
};

// Answers a create request with an id and a code; `group_id` is 0 until decoded.
struct CallbackOrgGroupCreateResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0;
    qint64 group_id = 0;
};

// A media notice: it names a file and has a title, where the text notice further down has
// `msg_info` instead.
struct CallbackOrgMMNoticeInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    QString notice_title;
    quint8 notice_type = 0;
    QString sender_name;
    qint64 sender_short_num = 0;
    qint64 time = 0;
    QString file_name;
};

// Upload progress of an organisation or special-group media notice.
struct CallbackMMNoticeSendPercentageStructOut
{
    // The key in the JSON is spelled `req_seq_id` too, unlike the `res_seq_id` of the send
    // results.
    qint64 req_seq_id = 0;
    double percentage = 0.0;
};
// Two types for one shape, so that progress of an organisation send and of a special-group send
// can be handled separately.
struct CallbackOrgMMNoticeSendPercentageStructOut : CallbackMMNoticeSendPercentageStructOut {};
struct CallbackSpeMMNoticeSendPercentageStructOut : CallbackMMNoticeSendPercentageStructOut {};

// Result of an organisation or special-group media notice send.
struct CallbackMMNoticeSendResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0;
    qint64 notice_id = 0;
    // The media result carries both the notice's id and its time; the text send result below has
    // the time but no id.
    qint64 time = 0;
};
struct CallbackOrgMMNoticeSendResStructOut : CallbackMMNoticeSendResStructOut {};
struct CallbackSpeMMNoticeSendResStructOut : CallbackMMNoticeSendResStructOut {};

// A text notice of an organisation or special notice group.
struct CallbackGroupTextNoticeInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    QString msg_info;
    QString sender_name;
    qint64 sender_short_num = 0;
    qint64 time = 0;
};
// An organisation notice and a special-group notice differ in type alone, not in content.
struct CallbackOrgTextNoticeInfoStructOut : CallbackGroupTextNoticeInfoStructOut {};
struct CallbackSpeTextNoticeInfoStructOut : CallbackGroupTextNoticeInfoStructOut {};

struct CallbackOrgTextNoticeSendResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0;
    qint64 time = 0;
};

// Q_DECLARE_METATYPE lets these types travel in a QVariant. The shared bases are not declared, so
// store the derived type: a base object put in a QVariant would not compile. A type used in a
// queued signal must also be registered at run time under the rules of the Qt version in use.
Q_DECLARE_METATYPE(CallbackOrgAlertInfoUpdateStructOut)
Q_DECLARE_METATYPE(CallbackOrgAlertReleaseInfoStructOut)
Q_DECLARE_METATYPE(CallbackOrgHistoryAlertInfoStructOut)
Q_DECLARE_METATYPE(CallbackOrgNewAlertInfoStructOut)
Q_DECLARE_METATYPE(CallbackOrgAlertReleaseResStructOut)
Q_DECLARE_METATYPE(CallbackOrgAlertSendResStructOut)
Q_DECLARE_METATYPE(callbackOrgGroupAddStructOut)
Q_DECLARE_METATYPE(CallbackOrgGroupCreateResStructOut)
Q_DECLARE_METATYPE(CallbackOrgMMNoticeInfoStructOut)
Q_DECLARE_METATYPE(CallbackOrgMMNoticeSendPercentageStructOut)
Q_DECLARE_METATYPE(CallbackSpeMMNoticeSendPercentageStructOut)
Q_DECLARE_METATYPE(CallbackOrgMMNoticeSendResStructOut)
Q_DECLARE_METATYPE(CallbackSpeMMNoticeSendResStructOut)
Q_DECLARE_METATYPE(CallbackOrgTextNoticeInfoStructOut)
Q_DECLARE_METATYPE(CallbackSpeTextNoticeInfoStructOut)
Q_DECLARE_METATYPE(CallbackOrgTextNoticeSendResStructOut)

bool decodeCallbackOrgAlertInfoUpdateStructOut(const char *json, CallbackOrgAlertInfoUpdateStructOut *out);
// Fills the seven shared alert fields and `release_sound`.
bool decodeCallbackOrgAlertReleaseInfoStructOut(const char *json, CallbackOrgAlertReleaseInfoStructOut *out);
bool decodeCallbackOrgHistoryAlertInfoStructOut(const char *json, CallbackOrgHistoryAlertInfoStructOut *out);
// Fills the seven shared alert fields and both sound fields.
bool decodeCallbackOrgNewAlertInfoStructOut(const char *json, CallbackOrgNewAlertInfoStructOut *out);
// Fills the send result and the release result alike.
bool decodeCallbackOrgAlertReleaseResStructOut(const char *json, CallbackOrgAlertResStructOut *out);
bool decodeCallbackOrgGroupAddStructOut(const char *json, callbackOrgGroupAddStructOut *out);
bool decodeCallbackOrgGroupCreateResStructOut(const char *json, CallbackOrgGroupCreateResStructOut *out);
bool decodeCallbackOrgMMNoticeInfoStructOut(const char *json, CallbackOrgMMNoticeInfoStructOut *out);
// Organisation and special-group media sends.
bool decodeCallbackOrgMMNoticeSendPercentageStructOut(const char *json, CallbackMMNoticeSendPercentageStructOut *out);
// Pass the derived record of the send in question; it converts to the base pointer.
bool decodeCallbackOrgMMNoticeSendResStructOut(const char *json, CallbackMMNoticeSendResStructOut *out);
// The special-group text notice has the same keys.
bool decodeCallbackOrgTextNoticeInfoStructOut(const char *json, CallbackGroupTextNoticeInfoStructOut *out);
bool decodeCallbackOrgTextNoticeSendResStructOut(const char *json, CallbackOrgTextNoticeSendResStructOut *out);
// Writes the number under `unread_count` straight to the caller's variable.
bool decodeOrgUnreadCount(const char *json, quint32 *unreadCount);
