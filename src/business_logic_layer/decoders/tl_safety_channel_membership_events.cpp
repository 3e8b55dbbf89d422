#include "tl_safety_channel_membership_events.h"

#include "tl_decoding.h"

bool decodeBllSafetyChannelJoinInfoStructOut(const char *json, BllSafetyChannelJoinInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllSafetyChannelJoinInfoStructOut *o) {
        o->channel_id = r.toLongLong("channel_id");
        o->channel_logo_url = r.toString("channel_logo_url");
        o->channel_name = r.toString("channel_name");
        o->unread_count = r.toInt("unread_count");
        o->update_time = r.toLongLong("update_time");
    });
}

bool decodeBllSafetyChannelQuitInfoStructOut(const char *json, BllSafetyChannelQuitInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllSafetyChannelQuitInfoStructOut *o) {
        o->channel_id = r.toLongLong("channel_id");
    });
}
