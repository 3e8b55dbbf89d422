#include "tl_request_replies.h"

#include "tl_decoding.h"

QString jsonTextToString(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

bool decodeReqSeqId(const char *json, quint64 *reqSeqId)
{
    return decodeJsonObject(json, reqSeqId, [](const TLJsonReader &reader, quint64 *out) {
        *out = reader.toULongLong("req_seq_id");
    });
}

bool decodeReqSeqIdAndDbSeqId(const char *json, NoticeReqReturnStruct *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &reader, NoticeReqReturnStruct *reply) {
        reply->req_seq_id = reader.toULongLong("req_seq_id");
        reply->db_seq_id = reader.toULongLong("db_seq_id");
    });
}

bool decodeTagCallbackCommonRes(const char *json, tagCallbackCommonRes *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &reader, tagCallbackCommonRes *res) {
        res->result = reader.toInt("result");
        res->res_seq_id = reader.toULongLong("res_seq_id");
        res->error_info = reader.toString("error_info");
    });
}

bool decodeRequestTimeout(const char *json, qint64 *reqSeqId)
{
    return decodeJsonObject(json, reqSeqId, [](const TLJsonReader &reader, qint64 *out) {
        *out = reader.toLongLong("req_seq_id");
    });
}
