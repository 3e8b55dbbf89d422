#include "tl_request_result_events.h"

#include "tl_decoding.h"

namespace {

template <typename StartRes>
void readStartRes(const TLJsonReader &r, StartRes *o)
{
    o->res_seq_id = r.toLongLong("res_seq_id");
    o->result = r.toCodeUInt8("result");
    o->url = r.toString("url");
}

} // namespace

bool decodeCallbackAlertGroupCreateResStructOut(const char *json, CallbackRequestResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackRequestResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toCodeUInt8("result");
    });
}

bool decodeCallbackUserInfoSetResStructOut(const char *json, CallbackUserInfoSetResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackUserInfoSetResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        const int result = r.toInt("result");
        o->result = result >= -128 && result <= 127 ? static_cast<qint8>(result) : qint8(-128);
    });
}

bool decodeCallbackBstRecvStartResStructOut(const char *json, CallbackBstRecvStartResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackBstRecvStartResStructOut *o) {
        readStartRes(r, o);
        o->bst_id = r.toLongLong("bst_id");
    });
}

bool decodeCallbackBstSendStartResStructOut(const char *json, CallbackSessionStartResStructOut *out)
{
    return decodeJsonObject(json, out, readStartRes<CallbackSessionStartResStructOut>);
}
