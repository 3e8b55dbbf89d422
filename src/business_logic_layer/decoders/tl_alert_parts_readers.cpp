#include "tl_alert_parts_readers.h"

#include "tl_decoding.h"

void readAlertLocation(const TLJsonReader &r, AlertLocationInfoStruct *location)
{
    location->radius = r.toInt("radius");
    location->latitude = r.toDouble("latitude");
    location->longitude = r.toDouble("longitude");
    location->building_name = r.toString("building_name");
    location->location_name = r.toString("location_name");
    location->street_number = r.toString("street_number");
    location->street_name = r.toString("street_name");
    location->group_id = r.toLongLong("group_id");
    location->group_name = r.toString("group_name");
}

void readEscalationGroup(const TLJsonReader &r, EscalationGroupInfo *group)
{
    group->group_id = r.toLongLong("group_id");
    group->group_name = r.toString("group_name");
}

void appendAlertLocationsAndEscalations(const TLJsonReader &alert, QList<AlertLocationInfoStruct> *locations,
                                        QList<EscalationGroupInfo> *escalations)
{
    // A nested array, never JSON text to be parsed again.
    appendElements(alert.value("alert_location_json"), locations, readAlertLocation);
    appendElements(alert.value("escalation_groups"), escalations, readEscalationGroup);
}

bool readBroadcastAlertObj(const TLJsonReader &r, BroadcastAlertObjStruct *part)
{
    part->alert_group_name = r.toString("alert_group_name");
    part->alert_group_id = r.toLongLong("alert_group_id");
    part->prompt_window = r.toBool("prompt_window");
    if (!r.isArray("alert_scope"))
        return false;
    return appendElements(r.value("alert_scope"), &part->alert_scope, [](const TLJsonReader &e, BroadcastAlertGroupInfo *group) {
        group->group_name = e.toString("group_name");
        group->group_id = e.toLongLong("group_id");
    });
}

bool readFastAlertObj(const TLJsonReader &r, FastAlertObjStruct *part)
{
    part->prompt_window = r.jsonBool("prompt_window");
    if (!r.isArray("fast_alert_group_list"))
        return false;
    return appendElements(r.value("fast_alert_group_list"), &part->fast_alert_group_list,
                          [](const TLJsonReader &e, FastAlertGroupItemStruct *group) {
                              group->group_id = e.toLongLong("group_id");
                              group->alert_id = e.toLongLong("alert_id");
                              group->group_name = e.toString("group_name");
                          });
}
