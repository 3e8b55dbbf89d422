#include "tl_address_permission_getters.h"

#include "tl_decoding.h"

bool decodeBllGetUrlByTypeStructOut(const char *json, BllGetUrlByTypeStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetUrlByTypeStructOut *o) {
        o->register_ = r.toString("register");
        o->faq = r.toString("faq");
        o->uses = r.toString("uses");
        o->feedback = r.toString("feedback");
        o->features = r.toString("features");
        o->terms = r.toString("terms");
        o->privacy = r.toString("privacy");
        o->forgot_password = r.toString("forgot_password");
        o->feedback_attach = r.toString("feedback_attach");
        o->feedback_web = r.toString("feedback_web");
        o->sso_web = r.toString("sso_web");
        o->welcome = r.toString("welcome");
    });
}

bool decodeBllGetUserOrgPropertyStructOut(const char *json, BllGetUserOrgPropertyStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetUserOrgPropertyStructOut *o) {
        o->alert_group = TLJsonReader::lowByte(r.jsonInt("alert_group"));
        o->notice_group = TLJsonReader::lowByte(r.jsonInt("notice_group"));
        o->alert_send = TLJsonReader::lowByte(r.jsonInt("alert_send"));
        o->roster_permission = TLJsonReader::lowByte(r.jsonInt("roster_permission"));
        o->map_access = TLJsonReader::lowByte(r.jsonInt("map_access"));
    });
}
