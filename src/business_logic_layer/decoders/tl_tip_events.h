#pragma once

#include "records/tl_tip_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Tip events: the groups a tip can be forwarded to, the processing history
// of one tip, tip list updates and a new tip template file.

// A group a tip can be forwarded to.
struct TipForwardListItemStruct
{
    qint64 group_id = 0;
    QString group_name;
};

struct CallbackTipForwardListResStructOut
{
    int result = 0;
    qint64 seq = 0;
    QList<TipForwardListItemStruct> forward_list;
};

struct CallbackTipProcessInfoResStructOut
{
    qint64 seq = 0;
    int result = 0;
    quint8 ststus = 0;
    qint64 group_id = 0;
    qint64 url_timestamp = 0;
    QList<TipProcessRecordInfo> new_tip_process_record;
    QList<TipForwardRecordInfo> new_tip_forward_record;
    QString url;
};

struct CallbackTipUpdateInfoStructOut
{
    quint8 state = 0;
    qint64 group_id = 0;
    QList<TipUpdateMemberInfo> member_array;
};

struct TipEntryFileUpdateStructOut
{
    QString vip_id;
    bool update_status = false;
};

Q_DECLARE_METATYPE(TipForwardListItemStruct)
Q_DECLARE_METATYPE(CallbackTipForwardListResStructOut)
Q_DECLARE_METATYPE(CallbackTipProcessInfoResStructOut)
Q_DECLARE_METATYPE(CallbackTipUpdateInfoStructOut)
Q_DECLARE_METATYPE(TipEntryFileUpdateStructOut)

bool decodeCallbackTipForwardListResStructOut(const char *json, CallbackTipForwardListResStructOut *out);
bool decodeCallbackTipProcessInfoResStructOut(const char *json, CallbackTipProcessInfoResStructOut *out);
bool decodeCallbackTipUpdateInfoStructOut(const char *json, CallbackTipUpdateInfoStructOut *out);
bool decodeTipEntryFileUpdateStructOut(const char *json, TipEntryFileUpdateStructOut *out);
