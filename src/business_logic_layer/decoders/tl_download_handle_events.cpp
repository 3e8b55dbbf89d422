#include "tl_download_handle_events.h"

#include "tl_decoding.h"

bool decodeHttpId(const char *json, qint64 *httpId)
{
    return decodeJsonObject(json, httpId, [](const TLJsonReader &r, qint64 *out) { *out = r.toLongLong("http_id"); });
}

bool decodeHttpId(const char *json, quint64 *httpId)
{
    return decodeJsonObject(json, httpId, [](const TLJsonReader &r, quint64 *out) { *out = r.toULongLong("http_id"); });
}

bool decodeSubmitHttpDataId(const char *json, qint64 *httpId)
{
    return decodeHttpId(json, httpId);
}

bool decodeStatisticReqResult(const char *json, int *reqResult)
{
    return decodeJsonObject(json, reqResult, [](const TLJsonReader &r, int *out) { *out = r.jsonInt("req_result"); });
}
