#pragma once

#include "records/tl_group_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Events about groups: an alert group added or modified, a group removed,
// and the pending requests to join groups.

struct CallbackAlertGroupAddInfoStructOut
{
    qint64 group_id = 0;
    QString group_name;
    qint64 member_timestamp = 0;
    QString member_url;
    qint64 creator = 0; // user id of the creator
};

struct CallbackAlertGroupModifyInfoStructOut
{
    qint64 group_id = 0;
    qint64 member_timestamp = 0;
    QString member_url;
};

struct CallbackAllGroupJoinApplyListInfoStructOut
{
    QList<AllGroupJoinMemeberInfo> member_arr;
};

Q_DECLARE_METATYPE(CallbackAlertGroupAddInfoStructOut)
Q_DECLARE_METATYPE(CallbackAlertGroupModifyInfoStructOut)
Q_DECLARE_METATYPE(CallbackAllGroupJoinApplyListInfoStructOut)

bool decodeCallbackAlertGroupAddInfoStructOut(const char *json, CallbackAlertGroupAddInfoStructOut *out);
bool decodeCallbackAlertGroupModifyInfoStructOut(const char *json, CallbackAlertGroupModifyInfoStructOut *out);
// The id of a removed group; the unsigned signals carry the same 64 bits.
bool decodeGroupId(const char *json, qint64 *groupId);
bool decodeCallbackAllGroupJoinApplyListInfoStructOut(const char *json, CallbackAllGroupJoinApplyListInfoStructOut *out);
