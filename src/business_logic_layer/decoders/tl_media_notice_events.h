#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Received media and location notices, the upload progress of a media
// notice, and the media-info event. The callback tells the media kind; the
// text does not.

struct CallbackMediaNoticeInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    qint64 file_size = 0;
    int file_duration = 0; // of audio or video
    QString file_name;
    QString file_url;
    quint8 sender_type = 0;
    quint8 recever_type = 0;
    quint16 recver_number = 0;
    QList<qint64> recver_list;
    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    bool anonymous = false;
};

struct CallbackLocationInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    QString msg;
    double latitude = 0.0;
    double longtitude = 0.0;
    quint8 sender_type = 0;
    quint8 recever_type = 0;
    quint16 recver_number = 0;
    QList<qint64> recver_list;
    int spare_value = 0; // no key fills it
    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    bool anonymous = false;
};

struct CallbackNoticeSendPercentageStructOut
{
    qint64 seq_id = 0; // the sequence id of the send request
    double percentage = 0.0; // always a whole number
};

struct CallbackMediaInfoInStructOut
{
    qint64 sender_uid = 0;
    qint64 recver_uid = 0;
    QString token;
};

Q_DECLARE_METATYPE(CallbackMediaNoticeInfoStructOut)
Q_DECLARE_METATYPE(CallbackLocationInfoStructOut)
Q_DECLARE_METATYPE(CallbackNoticeSendPercentageStructOut)

bool decodeCallbackMediaNoticeInfoStructOut(const char *json, CallbackMediaNoticeInfoStructOut *out);
bool decodeCallbackLocationInfoStructOut(const char *json, CallbackLocationInfoStructOut *out);
bool decodeCallbackNoticeSendPercentageStructOut(const char *json, CallbackNoticeSendPercentageStructOut *out);
bool decodeCallbackMediaInfoInStructOut(const char *json, CallbackMediaInfoInStructOut *out);
