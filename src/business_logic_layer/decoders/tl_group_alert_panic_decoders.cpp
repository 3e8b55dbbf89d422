#include "tl_group_alert_panic_decoders.h"

#include "tl_alert_parts_readers.h"
#include "tl_decoding.h"

namespace {

enum class AlertEntry { Kept, Dropped, Malformed };

AlertEntry readGroupAlert(const TLJsonReader &r, GroupAlertSound sound, NoticeGroupAlertItemInfo *alert)
{
    alert->alert_id = r.toLongLong("alert_id");
    alert->send_id = r.toLongLong("send_id");
    alert->send_name = r.toString("send_name");
    alert->send_time = r.toLongLong("send_time");
    alert->alert_type = r.toString("alert_type");
    alert->alert_information = r.toString("alert_information");
    if (sound == GroupAlertSound::Read) {
        alert->sound_type = r.toInt("sound_type");
        alert->custom_sound_file_path = r.toString("custom_sound_file_path");
        alert->need_play = r.toBool("need_play");
    }
    alert->drill = r.toInt("drill");
    alert->is_broadcast_alert = r.toBool("is_broadcast_alert");
    if (alert->is_broadcast_alert
        && (!r.isObject("broadcast_alert_obj") || !readBroadcastAlertObj(r.child("broadcast_alert_obj"), &alert->broadcast_alert_obj)))
        return AlertEntry::Dropped;
    alert->is_fast_alert = r.toBool("is_fast_alert");
    if (alert->is_fast_alert && (!r.isObject("fast_alert_obj") || !readFastAlertObj(r.child("fast_alert_obj"), &alert->fast_alert_obj)))
        return AlertEntry::Malformed;
    appendAlertLocationsAndEscalations(r, &alert->alert_location_json, &alert->escalation_groups);
    return AlertEntry::Kept;
}

} // namespace

bool decodeBllGetNoticeGroupAlertInfoStructOut(const char *json, BllGetNoticeGroupAlertInfoStructOut *out)
{
    return decodeGroupAlertList(json, out, GroupAlertSound::NotRead);
}

bool decodeGroupAlertList(const char *json, BllGetNoticeGroupAlertInfoStructOut *out, GroupAlertSound sound)
{
    return decodeJsonObject(json, out, [sound](const TLJsonReader &r, BllGetNoticeGroupAlertInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        if (!r.isArray("alert_info"))
            return false;
        bool allWellFormed = true;
        appendElements(r.value("alert_info"), &o->alert_info, [&allWellFormed, sound](const TLJsonReader &e, NoticeGroupAlertItemInfo *alert) {
            const AlertEntry entry = readGroupAlert(e, sound, alert);
            if (entry == AlertEntry::Malformed)
                allWellFormed = false;
            return entry == AlertEntry::Kept;
        });
        return allWellFormed;
    });
}

bool decodeBllGetNoticeGroupPanicInfoStructOut(const char *json, BllGetNoticeGroupPanicInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetNoticeGroupPanicInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        if (!r.isArray("panic_info"))
            return false;
        appendElements(r.value("panic_info"), &o->panic_info, [](const TLJsonReader &e, NoticeGroupPanicItemInfo *panic) {
            panic->panic_id = e.toLongLong("panic_id");
            panic->send_id = e.toLongLong("send_id");
            panic->send_name = e.toString("send_name");
            panic->send_time = e.toLongLong("send_time");
        });
        return true;
    });
}
