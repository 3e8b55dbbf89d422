#pragma once

#include <QtGlobal>

// Events and results of one-to-one calls. The bridge only logs them.

// A call cancelled, stopped or switched to audio by the other side.
struct CallbackCallInCancelStructOut
{
    qint64 sender_uid = 0;
    qint64 recver_uid = 0;
};

struct CallbackCallInReqStructOut
{
    quint8 call_type = 0;
    qint64 sender_uid = 0;
    qint64 recver_uid = 0;
    qint64 caller_short_num = 0;
};

struct CallbackCallOutResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0;
    qint64 sender_uid = 0;
    qint64 recver_uid = 0;
};

struct CallbackCallVerifyResStructOut
{
    qint64 res_seq_id = 0;
    quint8 result = 0;
    qint64 caller_uid = 0;
    qint64 callee_uid = 0;
};

bool decodeCallbackCallInCancelStructOut(const char *json, CallbackCallInCancelStructOut *out);
bool decodeCallbackCallInReqStructOut(const char *json, CallbackCallInReqStructOut *out);
bool decodeCallbackCallOutResStructOut(const char *json, CallbackCallOutResStructOut *out);
bool decodeCallbackCallVerifyResStructOut(const char *json, CallbackCallVerifyResStructOut *out);
