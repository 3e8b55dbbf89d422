#include "tl_small_result_decoders.h"

#include "tl_decoding.h"

namespace {

bool decodeVariantResult(const char *json, int *result)
{
    return decodeJsonObject(json, result, [](const TLJsonReader &r, int *out) { *out = r.toInt("result"); });
}

} // namespace

bool decodeIsUpdata(const char *json, bool *is_updata)
{
    return decodeJsonObject(json, is_updata, [](const TLJsonReader &r, bool *out) { *out = r.jsonBool("is_updata"); });
}

bool decodeBllOrgNoticeGroupMediaFilePathStructOut(const char *json, BllOrgNoticeGroupMediaFilePathStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllOrgNoticeGroupMediaFilePathStructOut *o) {
        o->file_path = r.jsonString("file_path");
        o->thumb_path = r.jsonString("thumb_path");
    });
}

bool decodeBllCallbackAssessmentToDoNumsUpdateStructOut(const char *json, BllCallbackAssessmentToDoNumsUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackAssessmentToDoNumsUpdateStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->todo_nums = r.toInt("todo_nums");
    });
}

bool decodeBllCheckInUnreportCountUpdateStructOut(const char *json, BllCheckInUnreportCountUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCheckInUnreportCountUpdateStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->unreported_count = r.toInt("unreported_count");
    });
}

bool decodeCleanChannelUnreadNewsResult(const char *json, int *result)
{
    return decodeVariantResult(json, result);
}

bool decodeDeleteChannelNewsResult(const char *json, int *result)
{
    return decodeVariantResult(json, result);
}

bool decodeResult(const char *json, int *result)
{
    return decodeJsonObject(json, result, [](const TLJsonReader &r, int *out) { *out = r.jsonInt("result"); });
}

bool decodeStatus(const char *json, int *status)
{
    return decodeJsonObject(json, status, [](const TLJsonReader &r, int *out) { *out = r.jsonInt("status"); });
}

bool decodeBoolResult(const char *json, bool *bool_result)
{
    return decodeJsonObject(json, bool_result, [](const TLJsonReader &r, bool *out) { *out = r.jsonBool("bool_result"); });
}
