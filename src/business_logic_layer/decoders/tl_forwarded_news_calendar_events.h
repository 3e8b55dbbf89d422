#pragma once

#include "records/tl_notice_embedded_records.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Safety-channel news posts and calendar items arriving in a group, new or
// forwarded, and the local paths of their downloaded images.

struct CallbackForwardNewsInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    quint8 sender_type = 0;
    quint8 recever_type = 0;
    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    bool anonymous = false;
    qint64 news_id = 0;
    QString cp_creator_image_url;
    QString cp_creator_image_path;
    QString cp_org_name;
    QString cp_creator;
    QString cp_creator_url;
    QString subject;
    int news_type = 0;
    QString preview_image_url;
    QString preview_image_path;
    QString media_image_url;
    QString media_image_path;
    QString media_video_url;
    QString media_text_url;
    QString push_timestamp; // text, not a number
    QString forward_info;   // text, not parsed
    qint64 news_group_id = 0;
    QList<NewsSponsorInfo> sponsors;
};

// New and forwarded calendar items share this record.
struct CallbackNewCalendarInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    quint8 sender_type = 0;
    quint8 recever_type = 0;
    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    bool anonymous = false;
    BLLForwardCalendarInfoStructOut calendar_info; // its one sponsor is held flat
};

struct CallbackDownloadNewsImageStructOut
{
    qint64 sql_id = 0;
    QString cp_creator_image_url;
    QString cp_creator_image_path;
    QString preview_image_url;
    QString preview_image_path;
    QString media_image_url;
    QString media_image_path;
    QString sponsor_logo_url;
    QString sponsor_logo_path;
};

struct CallbackDownloadCalendarImageStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    QString top_image_url;
    QString top_image_path;
    QString media_image_url;
    QString media_image_path;
    QString sponsor_logo_url;
    QString sponsor_logo_path;
};

Q_DECLARE_METATYPE(CallbackForwardNewsInfoStructOut)
Q_DECLARE_METATYPE(CallbackNewCalendarInfoStructOut)
Q_DECLARE_METATYPE(CallbackDownloadNewsImageStructOut)
Q_DECLARE_METATYPE(CallbackDownloadCalendarImageStructOut)

// False when `sponsors` is not an array (every other field is filled);
// sponsor texts are read only from JSON strings.
bool decodeCallbackForwardNewsInfoStructOut(const char *json, CallbackForwardNewsInfoStructOut *out);
bool decodeCallbackNewCalendarInfoStructOut(const char *json, CallbackNewCalendarInfoStructOut *out);
bool decodeCallbackDownloadNewsImageStructOut(const char *json, CallbackDownloadNewsImageStructOut *out);
bool decodeCallbackDownloadCalendarImageStructOut(const char *json, CallbackDownloadCalendarImageStructOut *out);
