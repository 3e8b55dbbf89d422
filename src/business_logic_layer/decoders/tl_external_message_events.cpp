#include "tl_external_message_events.h"

#include "tl_decoding.h"

namespace {

MessageE911Color readColor(const TLJsonReader &color)
{
    MessageE911Color rgb;
    rgb.r = color.jsonInt("r");
    rgb.g = color.jsonInt("g");
    rgb.b = color.jsonInt("b");
    return rgb;
}

MessageE911Info readCard(const TLJsonReader &c)
{
    MessageE911Info card;
    card.subject = c.toString("subject");
    card.share_enable = c.toInt("share_enable");
    card.show_sender = c.toInt("show_sender");
    card.text_color = readColor(c.child("text_color"));
    card.background_color = readColor(c.child("background_color"));
    card.link_url = c.toString("link_url");
    card.icon_url = c.toString("icon_url");
    card.icon_path = c.toString("icon_path");
    card.links_open_type = c.toInt("links_open_type");
    card.links_auth_type = c.toInt("links_auth_type");
    return card;
}

} // namespace

bool decodeBllCallbackExternalMessageInfoStructOut(const char *json, BllCallbackExternalMessageInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackExternalMessageInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->notice_id = r.toLongLong("notice_id");
        o->sender_id = r.toLongLong("sender_id");
        o->timestamp = r.toLongLong("timestamp");
        o->group_name = r.toString("group_name");
        o->sender_name = r.toString("sender_name");
        o->sender_type = r.toUInt8("sender_type");
        o->external_message = readCard(r.child("external_message"));
    });
}

bool decodeBllCallbackExternalIconUpdateInfoStructOut(const char *json, BllCallbackExternalIconUpdateInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackExternalIconUpdateInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->icon_path = r.toString("icon_path");
    });
}
