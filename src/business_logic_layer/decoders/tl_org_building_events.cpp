/*
 * Decodes the buildings of an organisation and flattens them into a list of names. The decoder
 * walks the reply part by part and stops at the first part of the wrong type, so the order of its
 * checks decides what a failed decode leaves behind. BuildingNames then works on the filled record
 * alone and needs no JSON.
 */
#include "tl_org_building_events.h"

#include "tl_decoding.h"

QStringList BuildingNames(const BllOrgInfoStructOut &info, bool withManagementScope)
{
    // The main building's name goes in even when it is empty, so index 0 is always the main
    // building. Names are not compared, so a building present in two lists appears twice. With two
    // other buildings and one in the scope, the result has three names, or four with the scope.
    QStringList names{info.main_building_name};
    for (const BuildingInfo &building : info.other_buildings)
        names << building.building_name;
    if (withManagementScope)
        for (const MgtScopeBuildingInfo &building : info.mgt_scope_buildings)
            names << building.building_name;
    return names;
}

bool decodeBllOrgInfoStructOut(const char *json, BllOrgInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllOrgInfoStructOut *o) {
        if (!r.isObject("main_building"))
            return false;
        const TLJsonReader main = r.child("main_building");
        o->main_building_uid = main.jsonString("building_uid");
        o->main_building_name = main.jsonString("building_name");

        if (!r.isArray("other_buildings"))
            return false;
        appendElements(r.value("other_buildings"), &o->other_buildings, [](const TLJsonReader &e, BuildingInfo *building) {
            building->building_uid = e.jsonString("building_uid");
            building->building_name = e.jsonString("building_name");
        });

        if (!r.isObject("mgt_scope"))
            return false;
        const TLJsonReader scope = r.child("mgt_scope");
        // The scope's type arrives as decimal text.
        const int scopeType = scope.jsonString("type").toInt();
        if (!scope.isArray("buildings"))
            return false;
        // The type belongs to the scope as a whole, so it is captured and repeated in each of the
        // scope's buildings.
        appendElements(scope.value("buildings"), &o->mgt_scope_buildings, [scopeType](const TLJsonReader &e, MgtScopeBuildingInfo *building) {
            building->type = scopeType;
            building->building_uid = e.jsonString("building_uid");
            building->building_name = e.jsonString("building_name");
        });
        return true;
    });
}
