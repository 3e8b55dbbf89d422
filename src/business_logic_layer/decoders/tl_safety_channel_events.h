#pragma once

#include "records/tl_notice_embedded_records.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Results of joining and quitting a safety channel and of a news page
// request, and the events of a channel changing and a news post arriving.

struct CallbackSafetyChannelJoinResStructOut
{
    qint64 channel_id = 0;
    qint64 res_seq_id = 0;
    int result = 0;
    QString channel_name;
    QString channel_logo_url;
    QString channel_logo_path;
    qint64 update_time = 0;
    int unread_count = 0;
};

struct CallbackSafetyChannelQuitResStructOut
{
    qint64 channel_id = 0;
    qint64 res_seq_id = 0;
    int result = 0;
};

struct CallbackSafetyChannelModifyInfoStructOut
{
    int operate_type = 0;
    qint64 channel_id = 0;
    QString subject;
    QString script;
    QString video_url;
    QString preview_url;
    int preview_type = 0;
    QString preview_path;
    QString content_url;
    int is_enable_subscribe = 0;
};

struct CallbackSubscribedChannelModifyInfoStructOut
{
    int operate_type = 0;
    qint64 channel_id = 0;
    QString channel_name;
    QString channel_logo_url;
    QString channel_logo_path;
    int unread_count = 0;
    int channel_type = 0;
};

struct CallbackSafetyNewsResStructOut
{
    qint64 res_seq_id = 0;
    int result = 0;
    qint64 channel_id = 0;
    qint64 farthest_time = 0;
};

// A news post; the news item of a notice has the same fields. Its leading
// `sql_id` is the local id of the news notice, which the event does not carry.
struct CallbackSafetyNewsInfoStructOut : BLLForwardNewsInfoStructOut {};

Q_DECLARE_METATYPE(CallbackSafetyChannelJoinResStructOut)
Q_DECLARE_METATYPE(CallbackSafetyChannelQuitResStructOut)
Q_DECLARE_METATYPE(CallbackSafetyChannelModifyInfoStructOut)
Q_DECLARE_METATYPE(CallbackSubscribedChannelModifyInfoStructOut)
Q_DECLARE_METATYPE(CallbackSafetyNewsResStructOut)
Q_DECLARE_METATYPE(CallbackSafetyNewsInfoStructOut)

bool decodeCallbackSafetyChannelJoinResStructOut(const char *json, CallbackSafetyChannelJoinResStructOut *out);
bool decodeCallbackSafetyChannelQuitResStructOut(const char *json, CallbackSafetyChannelQuitResStructOut *out);
bool decodeCallbackSafetyChannelModifyInfoStructOut(const char *json, CallbackSafetyChannelModifyInfoStructOut *out);
bool decodeCallbackSubscribedChannelModifyInfoStructOut(const char *json, CallbackSubscribedChannelModifyInfoStructOut *out);
bool decodeCallbackSafetyNewsResStructOut(const char *json, CallbackSafetyNewsResStructOut *out);
bool decodeCallbackSafetyNewsInfoStructOut(const char *json, CallbackSafetyNewsInfoStructOut *out);
