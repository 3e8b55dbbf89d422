#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Safety channels: the elements of the channel lists.

struct SafetyChannelInfo
{
    qint64 channel_id = 0;
    QString subject;
    QString script; // the channel's description
    QString preview_url;
    int preview_type = 0;
    QString preview_path;
    QString video_url;
    QString content_url;
    int is_enable_subscribe = 0;
};

struct SubscribedChannelInfo
{
    qint64 channel_id = 0;
    QString channel_name;
    QString channel_logo_url;
    QString channel_logo_path;
    int unread_count = 0;
    int channel_type = 0;
    quint64 last_news_time = 0;
};

Q_DECLARE_METATYPE(SafetyChannelInfo)
Q_DECLARE_METATYPE(SubscribedChannelInfo)
