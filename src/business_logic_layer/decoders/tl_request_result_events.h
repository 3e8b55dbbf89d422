#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// Results that carry only the request's sequence id and a result code, and
// the start results of broadcast and video-on-demand sessions.

// The shape of every two-field result; each result keeps its own name for
// the signals that carry it.
struct CallbackRequestResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0; // 1 is success; a code beyond the byte reads as 255
};
struct CallbackAlertGroupCreateResStructOut : CallbackRequestResStructOut {};
struct CallbackAlertGroupDeleteResStructOut : CallbackRequestResStructOut {};
struct CallbackAlertGroupModifyResStructOut : CallbackRequestResStructOut {};
struct CallbackOrgGroupDeleteResStructOut : CallbackRequestResStructOut {};
struct CallbackOrgGroupModifyResStructOut : CallbackRequestResStructOut {};
struct CallbackProfileUpdateResStructOut : CallbackRequestResStructOut {};
struct callbackSpeGroupCreateResStructOut : CallbackRequestResStructOut {};
struct CallbackSpeGroupDeleteResStructOut : CallbackRequestResStructOut {};
struct callbackSpeGroupModifyResStructOut : CallbackRequestResStructOut {};
struct CallbackBstRecvStopResStructOut : CallbackRequestResStructOut {};

// The user-info result has a negative code: -2 is a network failure.
struct CallbackUserInfoSetResStructOut
{
    qint64 res_seq_id = 0;
    qint8 result = 0; // a code beyond the signed byte reads as -128, refused
};
struct CallbackBstSendStopResStructOut : CallbackRequestResStructOut {};
struct CallbackVodRecvStopResStructOut : CallbackRequestResStructOut {};

// The start result of a broadcast send or a video-on-demand session.
struct CallbackSessionStartResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0;
    QString url;
};
struct CallbackBstSendStartResStructOut : CallbackSessionStartResStructOut {};
struct CallbackVodRecvStartResStructOut : CallbackSessionStartResStructOut {};

struct CallbackBstRecvStartResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0;
    QString url;
    qint64 bst_id = 0;
};

Q_DECLARE_METATYPE(CallbackAlertGroupCreateResStructOut)
Q_DECLARE_METATYPE(CallbackAlertGroupDeleteResStructOut)
Q_DECLARE_METATYPE(CallbackAlertGroupModifyResStructOut)
Q_DECLARE_METATYPE(CallbackOrgGroupDeleteResStructOut)
Q_DECLARE_METATYPE(CallbackOrgGroupModifyResStructOut)
Q_DECLARE_METATYPE(CallbackProfileUpdateResStructOut)
Q_DECLARE_METATYPE(callbackSpeGroupCreateResStructOut)
Q_DECLARE_METATYPE(CallbackSpeGroupDeleteResStructOut)
Q_DECLARE_METATYPE(callbackSpeGroupModifyResStructOut)
Q_DECLARE_METATYPE(CallbackUserInfoSetResStructOut)

// Fills any of the two-field results.
bool decodeCallbackAlertGroupCreateResStructOut(const char *json, CallbackRequestResStructOut *out);
bool decodeCallbackUserInfoSetResStructOut(const char *json, CallbackUserInfoSetResStructOut *out);
bool decodeCallbackBstRecvStartResStructOut(const char *json, CallbackBstRecvStartResStructOut *out);
// Fills the broadcast send and the video-on-demand start result.
bool decodeCallbackBstSendStartResStructOut(const char *json, CallbackSessionStartResStructOut *out);
