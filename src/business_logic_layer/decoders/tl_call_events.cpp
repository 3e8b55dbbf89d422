/*
 * Copies four flat call messages from JSON into plain records, one decoder per message. The
 * lambdas test no key and return nothing, so a key that is absent does not make them reject the
 * message, and callers cannot take success as proof that the ids were present.
 */
#include "tl_call_events.h"

#include "tl_decoding.h"

bool decodeCallbackCallInCancelStructOut(const char *json, CallbackCallInCancelStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCallInCancelStructOut *o) {
        o->sender_uid = r.toLongLong("sender_uid");
        o->recver_uid = r.toLongLong("recver_uid");
    });
}

bool decodeCallbackCallInReqStructOut(const char *json, CallbackCallInReqStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCallInReqStructOut *o) {
        o->call_type = r.toUInt8("call_type");
        o->sender_uid = r.toLongLong("sender_uid");
        o->recver_uid = r.toLongLong("recver_uid");
        o->caller_short_num = r.toLongLong("caller_short_num");
    });
}

bool decodeCallbackCallOutResStructOut(const char *json, CallbackCallOutResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCallOutResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        // Both result codes go through toCodeUInt8, not the toUInt8 used for call_type; keep the
        // two result readers alike.
        o->result = r.toCodeUInt8("result");
        o->sender_uid = r.toLongLong("sender_uid");
        o->recver_uid = r.toLongLong("recver_uid");
    });
}

bool decodeCallbackCallVerifyResStructOut(const char *json, CallbackCallVerifyResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCallVerifyResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toCodeUInt8("result");
        // The two sides are keyed caller_uid and callee_uid here, not sender_uid and recver_uid as
        // in the other three messages.
        o->caller_uid = r.toLongLong("caller_uid");
        o->callee_uid = r.toLongLong("callee_uid");
    });
}
