/*
 * Decodes the list of closed tips into the caller's list, and the two groups of geo-fencing alert
 * receivers into one record. The tip decoder insists on its array, while the receiver decoder
 * accepts any JSON object and uses readReceiver for both of its lists.
 */
#include "tl_closed_tip_geofence_decoders.h"

#include "tl_decoding.h"

namespace {

void readReceiver(const TLJsonReader &r, AlertReceiversInfoStructOut *receiver)
{
    receiver->name = r.toString("name");
    receiver->joinTime = r.toLongLong("joinTime");
}

} // namespace

bool decodeCloseTipListMemberInfoList(const char *json, QList<CloseTipListMemberInfo> *tips)
{
    return decodeJsonObject(json, tips, [](const TLJsonReader &r, QList<CloseTipListMemberInfo> *o) {
        // Without this test a missing list would look the same as a group with no closed tips.
        if (!r.isArray("tip_list"))
            return false;
        appendElements(r.value("tip_list"), o, [](const TLJsonReader &e, CloseTipListMemberInfo *tip) {
            tip->group_id = e.toLongLong("group_id");
            tip->tip_name = e.toString("tip_name");
            tip->tip_id = e.toLongLong("tip_id");
            tip->send_id = e.toLongLong("send_id");
            tip->send_name = e.toString("send_name");
            tip->send_time = e.toLongLong("send_time");
            tip->tip_url = e.toString("tip_url");
            // Keeps the low 8 bits of the number, so 258 would read as 2.
            tip->tip_delete_purview = e.toUInt8("tip_delete_purview");
            tip->tip_title = e.toString("tip_title");
            tip->tip_type = e.toUInt8("tip_type");
        });
        return true;
    });
}

bool decodeBllGetGeoFencingAlertReceiversResStructOut(const char *json, BllGetGeoFencingAlertReceiversResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetGeoFencingAlertReceiversResStructOut *o) {
        o->resultCode = r.toInt("resultCode");
        o->groupId = r.toLongLong("groupId");
        // If this member is missing, child() gives an empty object, both look-ups below find
        // nothing, and the lists gain no entries.
        const TLJsonReader receivers = r.child("geoFencingAlertReceivers");
        appendElements(receivers.value("fixedReceivers"), &o->fixedReceivers, readReceiver);
        appendElements(receivers.value("geoFencingReceivers"), &o->geoFencingReceivers, readReceiver);
    });
}
