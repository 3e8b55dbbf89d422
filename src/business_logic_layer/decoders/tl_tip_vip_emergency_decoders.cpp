#include "tl_tip_vip_emergency_decoders.h"

#include "tl_decoding.h"

bool decodeCallbackDownloadTipAttachPercentageStructOut(const char *json, CallbackDownloadTipAttachPercentageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadTipAttachPercentageStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->tip_id = r.toLongLong("tip_id");
        o->http_id = r.toLongLong("http_id");
        o->percentage = r.toDouble("percentage");
    });
}

bool decodeCallbackDownloadTipAttachStatusStructOut(const char *json, CallbackDownloadTipAttachStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackDownloadTipAttachStatusStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->tip_id = r.toLongLong("tip_id");
        o->http_id = r.toLongLong("http_id");
        o->status = r.toInt("status");
        o->file_path = r.toString("file_path");
    });
}

bool decodeBllCallbackSubmitHttpDataStatusStructOut(const char *json, BllCallbackSubmitHttpDataStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackSubmitHttpDataStatusStructOut *o) {
        o->http_id = r.toLongLong("http_id");
        o->status = r.toInt("status");
        o->response_data = r.toString("response_data");
    });
}

bool decodeBllCallbackTipReadFlagUpdateStructOut(const char *json, BllCallbackTipReadFlagUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackTipReadFlagUpdateStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        if (!r.isArray("array"))
            return false;
        appendElements(r.value("array"), &o->array, [](const TLJsonReader &e, TipReadFlagInfo *flag) {
            flag->tip_id = e.toLongLong("tip_id");
            flag->read_flag = e.toInt("read_flag");
        });
        return true;
    });
}

bool decodeCallbackVipVerifyResStructOut(const char *json, CallbackVipVerifyResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackVipVerifyResStructOut *o) {
        o->req_seq_id = r.toLongLong("req_seq_id");
        o->result = r.toInt("result");
        o->vip_logo_url = r.toString("vip_logo_url");
        const TLJsonReader tipTemplate = r.child("tip_template");
        o->tip_template.timestamp = tipTemplate.toLongLong("timestamp");
        o->tip_template.url = tipTemplate.toString("url");
        appendValues(r.value("purview"), &o->purview, jsonIntLowByteOf);
        o->vip_code = r.toString("vip_code");
        o->vip_id = r.toString("vip_id");
        o->vip_code_name = r.toString("vip_code_name");
        o->verify_type = r.toUInt8("verify_type");
    });
}

bool decodeBllEmgAutoDownloadingNotifyStructOut(const char *json, BllEmgAutoDownloadingNotifyStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllEmgAutoDownloadingNotifyStructOut *o) {
        o->auto_downloading_checklists = r.jsonBool("auto_downloading_checklists");
        o->auto_downloading_external_contact = r.jsonBool("auto_downloading_external_contact");
        o->auto_downloading_internal_contact = r.jsonBool("auto_downloading_internal_contact");
        o->auto_downloading_map = r.jsonBool("auto_downloading_map");
        o->auto_downloading_roster = r.jsonBool("auto_downloading_roster");
    });
}
