#include "tl_fast_alert_decoders.h"

#include "tl_decoding.h"

namespace {

void readFastAlertGroup(const TLJsonReader &r, FastAlertGroupInfoStructOut *group)
{
    group->alert_sender_name = r.toString("alert_sender_name");
    group->alert_sender_role_type = r.toInt("alert_sender_role_type");
    group->alert_sound_type = r.toInt("alert_sound_type");
    group->group_id = r.toLongLong("group_id");
    group->group_name = r.toString("group_name");
    group->manager_alias = r.toString("manager_alias");
    group->member_alias = r.toString("member_alias");
    group->alert_receiver_type = r.toInt("alert_receiver_type");
    group->is_share_building_location_on = r.toInt("is_share_building_location_on");
    group->is_group_e911 = r.toInt("is_group_e911");
}

bool readFastAlertType(const TLJsonReader &r, FastAlertListStructOut *type)
{
    type->alert_type = r.toString("alert_type");
    type->alert_icon_path = r.toString("alert_icon_path");
    type->order = r.toInt("order");
    type->is_e911 = r.toInt("is_e911");
    if (!r.isArray("alert_group_list"))
        return false;
    appendElements(r.value("alert_group_list"), &type->alert_group_list, readFastAlertGroup);
    return true;
}

} // namespace

bool decodeBllCallbackFastAlertIconUpdateStructOut(const char *json, BllCallbackFastAlertIconUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackFastAlertIconUpdateStructOut *o) {
        o->alert_type = r.jsonString("alert_type");
        o->alert_icon_path = r.jsonString("alert_icon_path");
    });
}

bool decodeBllCallbackFastAlertSendResStructOut(const char *json, BllCallbackFastAlertSendResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackFastAlertSendResStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
    });
}

bool decodeBllFastAlertListStructOut(const char *json, BllFastAlertListStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllFastAlertListStructOut *o) {
        if (!r.isArray("alert_list"))
            return false;
        // A type without its group list is dropped silently.
        appendElements(r.value("alert_list"), &o->alert_list, readFastAlertType);
        return true;
    });
}

bool decodeBllGetAlertActionStructOut(const char *json, BllGetAlertActionStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetAlertActionStructOut *o) {
        o->workspace = r.jsonString("workspace");
        o->id = r.jsonString("id");
        if (!r.isArray("action_arr"))
            return false;
        appendValues(r.value("action_arr"), &o->action_arr, jsonStringOf);
        return true;
    });
}

bool decodeBllGetAlertGroupListStructOut(const char *json, BllGetAlertGroupListStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetAlertGroupListStructOut *o) {
        if (!r.isArray("alert_group_arr"))
            return false;
        appendElements(r.value("alert_group_arr"), &o->alert_group_arr, [](const TLJsonReader &e, AlertGroupInfo *group) {
            group->group_id = e.toLongLong("group_id");
            group->group_name = e.toString("group_name");
            group->creator = e.toLongLong("creator");
            group->member_timestamp = e.toLongLong("member_timestamp");
            group->member_url = e.toString("member_url");
        });
        return true;
    });
}

bool decodeBllGetAlertGroupMembersFilePathStructOut(const char *json, BllGetAlertGroupMembersFilePathStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetAlertGroupMembersFilePathStructOut *o) {
        o->file_path = r.toString("file_path");
        // 0 means "ready": a wider status must not wrap to it.
        o->file_status = r.toCodeUInt8("file_status");
    });
}

bool decodeBllGetAlertTypeStructOut(const char *json, BllGetAlertTypeStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetAlertTypeStructOut *o) {
        o->workspace = r.jsonString("workspace");
        if (!r.isArray("alert_type_arr"))
            return false;
        appendElements(r.value("alert_type_arr"), &o->alert_type_arr, [](const TLJsonReader &e, AlertTypeInfo *type) {
            type->id = e.toString("id");
            type->name = e.toString("name");
        });
        return true;
    });
}
