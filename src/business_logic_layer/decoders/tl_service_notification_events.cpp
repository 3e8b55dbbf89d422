#include "tl_service_notification_events.h"

#include "tl_decoding.h"

bool decodeCallbackTolvarenNotificationStructOut(const char *json, CallbackTolvarenNotificationStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackTolvarenNotificationStructOut *o) {
        o->type = r.jsonString("type");
        o->title = r.jsonString("title");
        const QJsonValue summary = r.value("summary");
        if (summary.isString())
            o->summary.append(summary.toString());
        else
            appendValues(summary, &o->summary, jsonStringOf);
        o->url = r.jsonString("url");
        o->ip_url = r.jsonString("ip_url");
        o->sound = r.jsonInt("sound");
    });
}
