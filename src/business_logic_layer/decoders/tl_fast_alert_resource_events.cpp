#include "tl_fast_alert_resource_events.h"

#include "tl_decoding.h"

namespace {

void readImportantGroup(const TLJsonReader &e, FastAlertImportantGroupInfo *group)
{
    group->group_id = e.toLongLong("group_id");
    group->group_name = e.toString("group_name");
    group->member_alias = e.toString("member_alias");
    group->manager_alias = e.toString("manager_alias");
    group->alert_sender_name = e.toString("alert_sender_name");
    group->alert_sender_type = e.toInt("alert_sender_type");
    group->alert_receiver_type = e.toInt("alert_receiver_type");
    group->alert_sender_role_type = e.toInt("alert_sender_role_type");
    group->is_share_building_location_on = e.toInt("is_share_building_location_on");
}

void readReportGroup(const TLJsonReader &e, FastAlertReportTypeInfoStructOut *group)
{
    group->file_url = e.toString("file_url");
    group->group_id = e.toLongLong("group_id");
    group->file_name = e.toString("file_name");
    group->role_type = e.toInt("role_type");
    group->bully_type = e.toInt("bully_type");
    group->group_name = e.toString("group_name");
    group->member_alias = e.toString("member_alias");
    group->manager_alias = e.toString("manager_alias");
}

} // namespace

bool decodeBllCallbackFastAlertPropertyUpdateStructOut(const char *json, BllCallbackFastAlertPropertyUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackFastAlertPropertyUpdateStructOut *o) {
        o->permission = r.jsonBool("permission");
        o->report_switch = r.jsonInt("report_switch");
        o->critical_switch = r.jsonInt("critical_switch");
        o->important_switch = r.jsonInt("important_switch");
    });
}

bool decodeBllCallbackFastAlertResourceUpdateStructOut(const char *json, BllCallbackFastAlertResourceUpdateStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackFastAlertResourceUpdateStructOut *o) {
        o->resource_type = r.toInt("resource_type");
        appendElements(r.value("important_alert_list"), &o->important_alert_list,
                       [](const TLJsonReader &e, FastAlertImportantAlertTypeInfoStructOut *type) {
                           type->alert_name = e.toString("alert_name");
                           appendElements(e.value("alert_groups"), &type->alert_groups, readImportantGroup);
                       });
        appendElements(r.value("report_list"), &o->report_list, [](const TLJsonReader &e, FastAlertReportInfoStructOut *type) {
            type->report_type_name = e.toString("report_type_name");
            appendElements(e.value("report_groups"), &type->report_groups, readReportGroup);
        });
    });
}
