#pragma once

#include "tl_org_events.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Events of the special notice groups: a group added, modified or removed,
// incoming notices and text-send results. Their media-send progress and
// results use the organisation decoders.

// A special group added or modified.
struct CallbackSpeGroupModifyOrAddStructOut
{
    qint64 group_id = 0;
    QString group_name;
    quint8 group_type = 0;
    QString manage_alias;
    qint64 creator_id = 0;
    quint8 role = 0;
    qint64 member_timestamp = 0;
    QString member_url;
    QString member_alias;
    quint8 edit_type = 0;
    QList<qint64> edit_member;
};

struct CallbackSpeMMNoticeInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    QString sender_name;
    QString notice_title;
    quint8 notice_type = 0;
    qint64 time = 0;
    QString file_name;
};

struct CallbackSpeTextNoticeSendResStructOut
{
    qint64 res_seq_id = 0;
    qint64 notice_id = 0;
    quint8 result = 0;
    qint64 time = 0;
};

Q_DECLARE_METATYPE(CallbackSpeGroupModifyOrAddStructOut)
Q_DECLARE_METATYPE(CallbackSpeMMNoticeInfoStructOut)
Q_DECLARE_METATYPE(CallbackSpeTextNoticeSendResStructOut)

// One decoder for the added and the modified event.
bool decodeCallbackSpeGroupModifyOrAddStructOut(const char *json, CallbackSpeGroupModifyOrAddStructOut *out);
bool decodeSpeGroupRemove(const char *json, qint64 *groupId);
bool decodeCallbackSpeMMNoticeInfoStructOut(const char *json, CallbackSpeMMNoticeInfoStructOut *out);
bool decodeCallbackSpeTextNoticeInfoStructOut(const char *json, CallbackSpeTextNoticeInfoStructOut *out);
bool decodeCallbackSpeTextNoticeSendResStructOut(const char *json, CallbackSpeTextNoticeSendResStructOut *out);
