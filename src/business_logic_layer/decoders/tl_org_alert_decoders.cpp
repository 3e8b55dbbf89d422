/*
 * Decodes the groups an alert can be broadcast to, a single organisation alert, and a list of such
 * alerts. Small readers in the unnamed namespace fill one nested record each, and appendElements
 * runs them over the arrays. The single alert and the list share readAlertWithoutSound, because
 * they differ in where the sound settings stand: inside the alert itself, or once beside the
 * array.
 */
#include "tl_org_alert_decoders.h"

#include "tl_decoding.h"

namespace {

void readBroadcastGroup(const TLJsonReader &r, BroadcastAlertGroupInfo *group)
{
    group->group_id = r.toLongLong("group_id");
    group->group_name = r.toString("group_name");
    group->is_group_e911 = r.toInt("is_group_e911");
    // The tags are plain strings, not objects, so they go through appendValues with a converter
    // instead of appendElements with a reader.
    appendValues(r.value("group_filter_tags"), &group->group_filter_tags, jsonStringOf);
}

void readSenderUnit(const TLJsonReader &r, BizAlertSenderUnitInfo *unit)
{
    unit->unit_uid = r.jsonString("unit_uid");
    unit->unit_name = r.jsonString("unit_name");
    // The record holds this flag in one byte, so the number is cut to its low eight bits: 1 stays
    // 1 and 257 becomes 1 as well.
    unit->main_flag = TLJsonReader::lowByte(r.jsonInt("main_flag"));
}

void readAlertUnit(const TLJsonReader &r, BizAlertUnitInfo *unit)
{
    unit->unit_uid = r.jsonString("unit_uid");
    unit->unit_name = r.jsonString("unit_name");
}

// Every key of an organisation alert but `need_play`, `sound_type` and
// `silence`, which the alert list sets for all its entries.
void readAlertWithoutSound(const TLJsonReader &r, CallbackV50BizAlertInfoStructOut *alert)
{
    alert->exist_alert = r.toBool("exist_alert");
    alert->alert_id = r.toLongLong("alert_id");
    alert->type = r.toUInt8("type");
    alert->alert_type = r.toString("alert_type");
    alert->action = r.toString("action");
    alert->alert_info = r.toString("alert_info");
    alert->alert_time = r.toLongLong("alert_time");
    alert->sender_account = r.toString("sender_account");
    alert->sender_name = r.toString("sender_name");
    alert->district_name = r.toString("district_name");
    // Both unit lists are optional here: the outcome of appendElements is not looked at, and this
    // reader has no result through which it could fail the alert.
    appendElements(r.value("sender_unit"), &alert->sender_unit, readSenderUnit);
    alert->alert_scope = r.toUInt8("alert_scope");
    alert->alert_group_name = r.toString("alert_group_name");
    appendElements(r.value("alert_units"), &alert->alert_units, readAlertUnit);
}

} // namespace

bool decodeCallbackBroadcastAlertGroupListResStructOut(const char *json, CallbackBroadcastAlertGroupListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackBroadcastAlertGroupListResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        // This is the one key whose type decides the result. The sequence id, result and group id
        // above are already written when it fails, while `all_filters` can be absent without
        // making the reply false.
        if (!r.isArray("group_list"))
            return false;
        appendElements(r.value("group_list"), &o->group_list, readBroadcastGroup);
        appendValues(r.value("all_filters"), &o->all_filters, jsonStringOf);
        return true;
    });
}

bool decodeCallbackV50BizAlertInfoStructOut(const char *json, CallbackV50BizAlertInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackV50BizAlertInfoStructOut *o) {
        o->need_play = r.toBool("need_play");
        o->sound_type = r.toInt("sound_type");
        o->silence = r.toUInt8("silence");
        // The sound keys stand beside the alert's other keys in this event, so the same reader `r`
        // serves both parts.
        readAlertWithoutSound(r, o);
    });
}

bool decodeCallbackV50BizAlertListInfoStructOut(const char *json, CallbackV50BizAlertListInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackV50BizAlertListInfoStructOut *o) {
        // These two stand at the top level of the reply, outside the entries. They are read once
        // and captured by value, so that the lambda can copy them into each alert.
        const bool needPlay = r.jsonBool("need_play");
        const int soundType = r.jsonInt("sound_type");
        // Nothing has been written to the record yet, so a failure here leaves its list as it was.
        if (!r.isArray("alert_array"))
            return false;
        appendElements(r.value("alert_array"), &o->alert_array,
                       [needPlay, soundType](const TLJsonReader &entry, CallbackV50BizAlertInfoStructOut *alert) {
                           alert->need_play = needPlay;
                           alert->sound_type = soundType;
                           readAlertWithoutSound(entry, alert);
                       });
        return true;
    });
}
