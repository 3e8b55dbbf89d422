#include "tl_group_alert_status_events.h"

#include "tl_alert_parts_readers.h"
#include "tl_decoding.h"

namespace {

enum class AlertEntry { Kept, Dropped, Malformed };

AlertEntry readAlertWithSound(const TLJsonReader &r, NoticeGroupAlertItemInfo *alert)
{
    alert->alert_id = r.toLongLong("alert_id");
    alert->send_id = r.toLongLong("send_id");
    alert->send_name = r.toString("send_name");
    alert->send_time = r.toLongLong("send_time");
    alert->alert_type = r.toString("alert_type");
    alert->alert_information = r.toString("alert_information");
    alert->sound_type = r.toInt("sound_type");
    alert->custom_sound_file_path = r.toString("custom_sound_file_path");
    alert->need_play = r.toBool("need_play");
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

bool decodeNoticeGroupAlertStatusUpdate(const char *json, BllGetNoticeGroupAlertInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetNoticeGroupAlertInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        if (!r.isArray("alert_info"))
            return false;
        bool allWellFormed = true;
        appendElements(r.value("alert_info"), &o->alert_info, [&allWellFormed](const TLJsonReader &e, NoticeGroupAlertItemInfo *alert) {
            const AlertEntry entry = readAlertWithSound(e, alert);
            if (entry == AlertEntry::Malformed)
                allWellFormed = false;
            return entry == AlertEntry::Kept;
        });
        return allWellFormed;
    });
}
