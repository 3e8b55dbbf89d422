#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Events of a panic raised in a group: start and quit, release, the
// sender's position and the group's sending state.

// A panic started or quit.
struct CallbackPanicStartOrQuitInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    qint64 notice_id = 0;
    QString msg;
    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    bool anonymous = false;
};

struct CallbackPanicReleaseInfoStructOut
{
    qint64 sql_id = 0;
    qint64 group_id = 0;
    QString msg;
    qint64 panic_sender_id = 0; // the member whose panic is released
    QString sender_name;
    QString panic_start_name;
    qint64 sender_id = 0;
    qint64 notice_id = 0;
    qint64 send_time = 0;
    bool anonymous = false;
};

struct CallbackPanicReleaseResStructOut
{
    int result = 0;
    qint64 res_seq_id = 0;
    qint64 notice_id = 0;
    qint64 group_id = 0;
    qint64 panic_sender_id = 0;
    qint64 server_time = 0;
};

struct CallbackPanicCoordinateInfoStructOut
{
    qint64 group_id = 0;
    double latitude = 0.0;
    double longtitude = 0.0;
    QString sender_name;
    qint64 sender_id = 0;
    qint64 notice_id = 0;
    qint64 send_time = 0;
};

struct CallbackPanicStatusInGroupStructOut
{
    qint64 group_id = 0;
    bool is_sending = false;
};

struct CallbackUpdateSendPanicNoticeStructOut
{
    qint64 group_id = 0;
    qint64 sql_id = 0;
    int send_status = 0;
};

Q_DECLARE_METATYPE(CallbackPanicStartOrQuitInfoStructOut)
Q_DECLARE_METATYPE(CallbackPanicReleaseInfoStructOut)
Q_DECLARE_METATYPE(CallbackPanicReleaseResStructOut)
Q_DECLARE_METATYPE(CallbackPanicCoordinateInfoStructOut)
Q_DECLARE_METATYPE(CallbackPanicStatusInGroupStructOut)
Q_DECLARE_METATYPE(CallbackUpdateSendPanicNoticeStructOut)

// One decoder for the start and the quit event.
bool decodeCallbackPanicStartOrQuitInfoStructOut(const char *json, CallbackPanicStartOrQuitInfoStructOut *out);
bool decodeCallbackPanicReleaseInfoStructOut(const char *json, CallbackPanicReleaseInfoStructOut *out);
bool decodeCallbackPanicReleaseResStructOut(const char *json, CallbackPanicReleaseResStructOut *out);
bool decodeCallbackPanicCoordinateInfoStructOut(const char *json, CallbackPanicCoordinateInfoStructOut *out);
bool decodeCallbackPanicStatusInGroupStructOut(const char *json, CallbackPanicStatusInGroupStructOut *out);
bool decodeCallbackUpdateSendPanicNoticeStructOut(const char *json, CallbackUpdateSendPanicNoticeStructOut *out);
