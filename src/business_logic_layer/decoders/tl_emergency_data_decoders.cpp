#include "tl_emergency_data_decoders.h"

#include "tl_decoding.h"

void readContactDept(const TLJsonReader &entry, ContactDeptInfo *dept)
{
    dept->id = entry.jsonString("id");
    dept->name = entry.jsonString("name");
}

bool decodeBllSetEmergencyDataUpdateOptionStructIn(const char *json, BllSetEmergencyDataUpdateOptionStructIn *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllSetEmergencyDataUpdateOptionStructIn *o) {
        o->auto_update_checklists = r.toBool("auto_update_checklists");
        o->auto_update_contact = r.toBool("auto_update_contact");
        o->auto_update_map = r.toBool("auto_update_map");
        o->auto_update_roster = r.toBool("auto_update_roster");
        o->never_remind = r.toBool("never_remind");
    });
}

bool decodeBllGetExtContactorInfoStructOut(const char *json, BllGetExtContactorInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetExtContactorInfoStructOut *o) {
        o->workspace = r.jsonString("workspace");
        appendElements(r.value("ext_contactor_arr"), &o->ext_contactor_arr, [](const TLJsonReader &e, ExtContactorInfo *c) {
            c->title = e.jsonString("title");
            c->filter_role = e.jsonString("filter_role");
            c->descriptionbox = e.jsonString("descriptionbox");
            c->companyname = e.jsonString("companyname");
            c->email = e.jsonString("email");
            c->homephone = e.jsonString("homephone");
            c->busphoneext = e.jsonString("busphoneext");
            c->busphone = e.jsonString("busphone");
            c->cellphone = e.jsonString("cellphone");
            c->workphone = e.jsonString("workphone");
            c->countrycode = e.jsonString("countrycode");
            c->lastname = e.jsonString("lastname");
            c->firstname = e.jsonString("firstname");
            c->category = e.jsonString("category");
        });
    });
}

bool decodeBllGetExtContactsStatusStructOut(const char *json, BllGetExtContactsStatusStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetExtContactsStatusStructOut *o) {
        o->workspace = r.jsonString("workspace");
        o->is_updata = r.jsonBool("is_updata");
        o->permission = r.jsonBool("permission");
    });
}

bool decodeBllGetInternalContactorDeptStructOut(const char *json, BllGetInternalContactorDeptStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetInternalContactorDeptStructOut *o) {
        o->workspace = r.jsonString("workspace");
        appendElements(r.value("contact_dept_arr"), &o->contact_dept_arr, readContactDept);
    });
}

bool decodeBllGetInternalContactorStructOut(const char *json, BllGetInternalContactorStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetInternalContactorStructOut *o) {
        o->workspace = r.jsonString("workspace");
        o->gid = r.jsonString("gid");
        o->is_updata = r.jsonBool("is_updata");
    });
}

bool decodeBllGetMapUnitStructOut(const char *json, BllGetMapUnitStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetMapUnitStructOut *o) {
        o->workspace = r.jsonString("workspace");
        appendElements(r.value("map_arr"), &o->map_arr, [](const TLJsonReader &e, MapUnitInfo *unit) {
            unit->id = e.jsonString("id");
            unit->name = e.jsonString("name");
            unit->is_updata = e.jsonBool("is_updata");
        });
    });
}

bool decodeBllGetMapsImageStructOut(const char *json, BllGetMapsImageStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetMapsImageStructOut *o) {
        o->workspace = r.jsonString("workspace");
        o->unit_id = r.jsonString("unit_id");
        appendElements(r.value("image_arr"), &o->image_arr, [](const TLJsonReader &e, MapImageInfo *image) {
            image->name = e.jsonString("name");
            image->file_name = e.jsonString("file_name");
            image->file_path = e.jsonString("file_path");
            image->file_type = e.jsonInt("file_type");
            image->is_updata = e.jsonBool("is_updata");
        });
    });
}
