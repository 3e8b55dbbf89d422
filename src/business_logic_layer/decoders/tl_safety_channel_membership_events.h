#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The user joined or left a safety channel (events, not the results of the
// user's own join and quit requests).

struct BllSafetyChannelJoinInfoStructOut
{
    qint64 channel_id = 0;
    QString channel_name;
    QString channel_logo_url;
    qint64 update_time = 0; // time of the channel's last change
    int unread_count = 0;
};

struct BllSafetyChannelQuitInfoStructOut
{
    qint64 channel_id = 0;
};

Q_DECLARE_METATYPE(BllSafetyChannelJoinInfoStructOut)
Q_DECLARE_METATYPE(BllSafetyChannelQuitInfoStructOut)

bool decodeBllSafetyChannelJoinInfoStructOut(const char *json, BllSafetyChannelJoinInfoStructOut *out);
bool decodeBllSafetyChannelQuitInfoStructOut(const char *json, BllSafetyChannelQuitInfoStructOut *out);
