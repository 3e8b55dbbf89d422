#include "tl_download_progress_events.h"

#include "tl_decoding.h"

bool decodeCallbackDownloadAlertGroupMemberStatusStructOut(const char *json, CallbackDownloadAlertGroupMemberStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadAlertGroupMemberStatusStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->status = r.toCodeUInt8("status");
        o->file_path = r.toString("file_path");
    });
}

bool decodeCallbackDownloadOrgNoticePercentageStructOut(const char *json, CallbackDownloadOrgNoticePercentageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadOrgNoticePercentageStructOut *o) {
        o->http_id = r.toLongLong("http_id");
        o->percentage = r.toDouble("percentage");
    });
}

bool decodeCallbackDownloadOrgNoticeStatusStructOut(const char *json, CallbackDownloadOrgNoticeStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadOrgNoticeStatusStructOut *o) {
        o->http_id = r.toLongLong("http_id");
        o->result = r.toCodeUInt8("result");
        o->file_path = r.toString("file_path");
    });
}

bool decodeCallbackDownloadPercentageStructOut(const char *json, CallbackDownloadPercentageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadPercentageStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->percentage = r.toDouble("percentage");
    });
}

bool decodeCallbackDownloadSafetyNewsFileStatusStructOut(const char *json, CallbackDownloadSafetyNewsFileStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadSafetyNewsFileStatusStructOut *o) {
        o->channel_id = r.toLongLong("channel_id");
        o->media_type = r.toInt("media_type");
        o->file_path = r.toString("file_path");
        o->status = r.toInt("status");
    });
}

bool decodeCallbackDownloadTipFileStatusStructOut(const char *json, CallbackDownloadTipFileStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadTipFileStatusStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->tip_id = r.toLongLong("tip_id");
        o->file_content = r.toString("file_content");
        o->status = r.toInt("status");
    });
}

bool decodeCallbackDownloadTipTempFileStatusStructOut(const char *json, CallbackDownloadTipTempFileStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadTipTempFileStatusStructOut *o) {
        o->vip_id = r.toString("vip_id");
        o->report_file_name = r.toString("report_file_name");
        o->file_path = r.toString("file_path");
        o->status = r.toInt("status");
    });
}

bool decodeCallbackDownloadWebLogoResStructOut(const char *json, CallbackDownloadWebLogoResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadWebLogoResStructOut *o) {
        o->http_id = r.toLongLong("http_id");
        o->group_id = r.toLongLong("group_id");
        o->status = r.toBool("status");
        o->logo_path = r.toString("logo_path");
        o->url = r.toString("url");
    });
}
