#include "tl_roster_panic_map_events.h"

#include "tl_decoding.h"

bool decodeBllRosterEventInfoStructOut(const char *json, BllRosterEventInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllRosterEventInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->group_name = r.toString("group_name");
        o->information = r.toString("information");
        o->need_play = r.toBool("need_play");
        o->prompt_window = r.toBool("prompt_window");
        o->roster_event_id = r.toLongLong("roster_event_id");
        o->roster_event_uuid = r.toString("roster_event_uuid");
        o->sender_id = r.toLongLong("sender_id");
        o->sender_name = r.toString("sender_name");
        o->sql_id = r.toLongLong("sql_id");
        o->timestamp = r.toLongLong("timestamp");
    });
}

bool decodeBllRosterEventActiveInfoStructOut(const char *json, BllRosterEventActiveInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllRosterEventActiveInfoStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->is_active = r.toBool("is_active");
        o->roster_event_id = r.toLongLong("roster_event_id");
        o->roster_event_uuid = r.toString("roster_event_uuid");
    });
}

bool decodeBllGetPanicMapSettingsStructOut(const char *json, BllGetPanicMapSettingsStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetPanicMapSettingsStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->compass = r.toBool("compass");
        o->map_switch = r.toString("map_switch");
        o->zoom = r.toBool("zoom");
    });
}
