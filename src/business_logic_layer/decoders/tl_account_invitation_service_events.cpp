#include "tl_account_invitation_service_events.h"

#include "tl_decoding.h"

bool decodeCallbackMyAccountRegisterStructOut(const char *json, CallbackMyAccountRegisterStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackMyAccountRegisterStructOut *o) {
        o->result = r.toInt("result");
        o->error = r.toString("error");
    });
}

bool decodeCallbackInvitationResStructOut(const char *json, CallbackInvitationResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackInvitationResStructOut *o) {
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->url = r.toString("url");
        o->email_subject = r.toString("email_subject");
        o->email_template = r.toString("email_template");
        o->sms_text = r.toString("sms_text");
        o->err = r.toString("err");
    });
}

bool decodeCallbackCloseTipListResStructOut(const char *json, CallbackCloseTipListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCloseTipListResStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->group_id = r.toLongLong("group_id");
        o->state = r.toLongLong("state") != 0;
    });
}

bool decodeCallbackMyServiceListReStructOut(const char *json, CallbackMyServiceListReStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackMyServiceListReStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->url = r.toString("url");
        if (!r.isArray("service_info_arr"))
            return false;
        appendElements(r.value("service_info_arr"), &o->service_info_arr, [](const TLJsonReader &e, MyServiceInfo *service) {
            service->group_id = e.toLongLong("group_id");
            service->status = e.toCodeUInt8("status");
            service->group_name = e.toString("group_name");
        });
        return true;
    });
}

bool decodeCallbackNewBstSendInfoStructOut(const char *json, CallbackNewBstSendInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNewBstSendInfoStructOut *o) {
        o->bst_id = r.toLongLong("bst_id");
        o->bst_name = r.toString("bst_name");
        o->bst_type = r.toUInt8("bst_type");
        o->sender_short_num = r.toLongLong("sender_short_num");
    });
}

bool decodeCallbackNewBstStopInfoStructOut(const char *json, CallbackNewBstStopInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackNewBstStopInfoStructOut *o) {
        o->bst_id = r.toLongLong("bst_id");
        o->bst_name = r.toString("bst_name");
    });
}
