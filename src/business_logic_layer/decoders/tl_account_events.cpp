#include "tl_account_events.h"

#include "tl_decoding.h"

bool decodeCallbackUserAuthStateStructOut(const char *json, CallbackUserAuthStateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackUserAuthStateStructOut *o) {
        o->auth_state = r.toInt("auth_state");
        o->welcome = r.toInt("welcome");
        o->exceed_max_account = r.toBool("exceed_max_account");
        o->adfs_account = r.toBool("adfs_account");
        o->adfs_url = r.toString("adfs_url");
        if (!r.isArray("account_list"))
            return false;
        appendValues(r.value("account_list"), &o->account_list, jsonStringOf);
        return true;
    });
}

bool decodeSilenceMode(const char *json, quint8 *silenceMode)
{
    return decodeJsonObject(json, silenceMode, [](const TLJsonReader &r, quint8 *out) { *out = r.toUInt8("silence_mode"); });
}

bool decodeCallbackRegisterApiResStructOut(const char *json, CallbackRegisterApiResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackRegisterApiResStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toULongLong("res_seq_id");
        o->session_id = r.toSecret("session_id");
        o->registered_url = r.toString("registered_url");
        o->sms_verify_url = r.toString("sms_verify_url");
        o->email_verify_url = r.toString("email_verify_url");
        o->sms_or_eamil_verify_url = r.toString("sms_or_eamil_verify_url");
        o->account_verify_url = r.toString("account_verify_url");
    });
}

bool decodeCallbackServiceSearchResStructOut(const char *json, CallbackServiceSearchResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackServiceSearchResStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->group_id = r.toLongLong("group_id");
        o->group_name = r.toString("group_name");
    });
}

bool decodeCallbackVipLogoUpdateStructOut(const char *json, CallbackVipLogoUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackVipLogoUpdateStructOut *o) {
        o->vip_id = r.toString("vip_id");
        o->logo_path = r.toString("logo_path");
    });
}

bool decodeCallbackWebLogoUpdateStructOut(const char *json, CallbackWebLogoUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackWebLogoUpdateStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->logo_path = r.toString("logo_path");
        o->url = r.toString("url");
    });
}

bool decodeClientAppUpdateStruct(const char *json, ClientAppUpdateStruct *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, ClientAppUpdateStruct *o) {
        o->version_name = r.jsonString("version_name");
        o->url = r.jsonString("url");
    });
}

bool decodeStoredAccountUpperData(const char *json, QString *value)
{
    return decodeJsonObject(json, value, [](const TLJsonReader &r, QString *out) { *out = r.jsonString("value"); });
}

bool decodeCallbackParentLinkResStructOut(const char *json, CallbackParentLinkResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackParentLinkResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->parents_name = r.toString("parents_name");
        if (!r.isArray("student_id"))
            return false;
        appendValues(r.value("student_id"), &o->student_id, variantLongLongOf);
        return true;
    });
}

bool decodeCallbackStunTurnAddrResStructOut(const char *json, CallbackStunTurnAddrResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackStunTurnAddrResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->stun_addr = r.toString("stun_addr");
        o->turn_addr = r.toString("turn_addr");
    });
}
