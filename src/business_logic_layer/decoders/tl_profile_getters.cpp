#include "tl_profile_getters.h"

#include "tl_list_getters.h"

bool decodeProfileInfoStruct(const char *json, ProfileInfoStruct *out)
{
    return decodeObjectWithLists(json, out, [](const TLJsonReader &r, ProfileInfoStruct *o, TLListReader *lists) {
        o->first_name = r.toString("first_name");
        o->last_name = r.toString("last_name");
        o->email = r.toString("email");
        o->contact_category = r.toString("contact_category");
        o->phone_country_code = r.toString("phone_country_code");
        o->cell_phone = r.toString("cell_phone");
        o->work_phone = r.toString("work_phone");
        o->work_extension = r.toString("work_extension");
        o->home_phone = r.toString("home_phone");
        o->building_group = r.toString("building_group");
        o->role_group = r.toString("role_group");
        o->staff = r.toString("staff");
        o->gmail = r.toString("gmail");
        o->roster_permission = r.toUInt8("roster_permission");
        o->alert_release = r.toUInt8("alert_release");
        o->workspace = r.toString("workspace");
        o->unit_id = r.toString("unit_id");
        lists->appendStrings(r.value("crisis_group_arr"), &o->crisis_group_arr);
    });
}
