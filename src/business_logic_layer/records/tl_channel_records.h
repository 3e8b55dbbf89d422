#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Safety channels: their requests and the elements of their lists.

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

// Requests of a channel's stored news, its news page, deleting news and
// counting the views of posts.

struct BllGetHistorySafetyNewsStructIn
{
    qint64 channel_id = 0;
    int index = 0;
    int count = 0;
};

// Both are text: the channel id in decimal digits, "0" for the first page.
struct BllSafetyNewsReqStructIn
{
    QString channel_id;
    QString last_news_time;
};

struct BllDeleteChannelNewsStructIn
{
    qint64 channel_id = 0;
    qint64 news_id = 0;
};

struct BllStatisticReqStructIn
{
    int msg_type = 0; // 1 news item, 2 calendar post, 3 safety-network item
    qint64 group_id = 0;
    qint64 id = 0;
};

Q_DECLARE_METATYPE(SafetyChannelInfo)
Q_DECLARE_METATYPE(SubscribedChannelInfo)
Q_DECLARE_METATYPE(BllGetHistorySafetyNewsStructIn)
Q_DECLARE_METATYPE(BllSafetyNewsReqStructIn)
Q_DECLARE_METATYPE(BllDeleteChannelNewsStructIn)
Q_DECLARE_METATYPE(BllStatisticReqStructIn)
