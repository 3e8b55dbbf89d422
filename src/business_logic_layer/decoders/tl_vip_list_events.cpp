#include "tl_vip_list_events.h"

#include "tl_decoding.h"

bool decodeBllVipListGetResStructOut(const char *json, BllVipListGetResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllVipListGetResStructOut *o) {
        o->result = r.toInt("result");
        o->res_seq_id = r.toLongLong("res_seq_id");
        if (!r.isArray("vip_list"))
            return false;
        appendElements(r.value("vip_list"), &o->vip_list, [](const TLJsonReader &e, VipInfo *vip) {
            vip->vip_id = e.toString("vip_id");
            vip->name = e.toString("name");
            vip->type = e.toString("type").toInt(); // a number arrives as its decimal text
        });
        return true;
    });
}
