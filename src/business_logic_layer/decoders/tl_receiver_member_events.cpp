#include "tl_receiver_member_events.h"

#include "tl_decoding.h"

namespace {

void appendReceivers(const TLJsonReader &r, const char *key, int list, QList<SmsOrEmailReceiversMember> *members)
{
    appendElements(r.value(key), members, [list](const TLJsonReader &e, SmsOrEmailReceiversMember *member) {
        member->email = e.jsonString("email");
        member->name = e.jsonString("name");
        member->phone = e.jsonString("phone");
        member->spare_code = list;
    });
}

} // namespace

bool decodeBllSmsOrEmailReceiversMemberStructOut(const char *json, BllSmsOrEmailReceiversMemberStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllSmsOrEmailReceiversMemberStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->download_status = r.toBool("download_status");
        appendReceivers(r, "has_permission", 0, &o->has_permission);
        appendReceivers(r, "no_permission", 1, &o->no_permission);
        appendReceivers(r, "unsubscrib", 2, &o->unsubscrib);
    });
}
