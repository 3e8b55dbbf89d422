#include "tl_alert_events.h"

#include "tl_alert_parts_readers.h"
#include "tl_decoding.h"

bool decodeCallbackAlertOrReleaseInfoStructOut(const char *json, CallbackAlertOrReleaseInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackAlertOrReleaseInfoStructOut *o) {
        // Every scalar comes first, so a malformed part further on still
        // delivers them.
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->msg = r.toString("msg");
        o->alert_type = r.toString("alert_type");
        o->alert_information = r.toString("alert_information");
        o->alert_id = r.toLongLong("alert_id");
        o->notice_id = r.toLongLong("notice_id");
        o->sender_name = r.toString("sender_name");
        o->sender_id = r.toLongLong("sender_id");
        o->send_time = r.toLongLong("send_time");
        o->sound_type = r.toInt("sound_type");
        o->custom_sound_file_path = r.toString("custom_sound_file_path");
        o->need_play = r.toBool("need_play");
        o->anonymous = r.toBool("anonymous");
        o->drill = r.toInt("drill");
        o->is_broadcast_alert = r.toBool("is_broadcast_alert");
        if (o->is_broadcast_alert) {
            if (!r.isObject("broadcast_alert_obj")
                || !readBroadcastAlertObj(r.child("broadcast_alert_obj"), &o->broadcast_alert_obj))
                return false;
        }
        o->is_fast_alert = r.toBool("is_fast_alert");
        if (o->is_fast_alert) {
            if (!r.isObject("fast_alert_obj") || !readFastAlertObj(r.child("fast_alert_obj"), &o->fast_alert_obj))
                return false;
        }
        appendAlertLocationsAndEscalations(r, &o->alert_location_json, &o->escalation_groups);
        return true;
    });
}

bool decodeCallbackAlertReleaseInfoStructOut(const char *json, CallbackAlertReleaseInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackAlertReleaseInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->msg = r.toString("msg");
        o->alert_type = r.toString("alert_type");
        o->alert_id = r.toLongLong("alert_id");
        o->notice_id = r.toLongLong("notice_id");
        o->sender_name = r.toString("sender_name");
        o->sender_id = r.toLongLong("sender_id");
        o->send_time = r.toLongLong("send_time");
        o->release_sound_type = r.toUInt8("release_sound_type");
        o->anonymous = r.toBool("anonymous");
        o->prompt_window = r.toBool("prompt_window");
        o->alert_group_name = r.toString("alert_group_name");
        o->alert_information = r.toString("alert_information");
        o->drill = r.toInt("drill");
        appendElements(r.value("escalation_groups"), &o->escalation_groups, readEscalationGroup);
    });
}

bool decodeCallbackAlertReleaseResStructOut(const char *json, CallbackAlertReleaseResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackAlertReleaseResStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->alert_release_id = r.toLongLong("alert_release_id");
        o->server_time = r.toLongLong("server_time");
    });
}
