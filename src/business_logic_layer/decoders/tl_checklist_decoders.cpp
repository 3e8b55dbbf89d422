/*
 * Decodes the list of checklist roles, the checklist of one role and the answers stored for its
 * steps. The role checklist is a tree, read by one small function per level: a disaster holds
 * actions, an action holds communication entries and buildings, a building holds steps, and a step
 * holds options. Each function passes the next one to appendElements, so array order is kept at
 * every level, and an absent inner array just leaves its list empty.
 */
#include "tl_checklist_decoders.h"

#include "tl_decoding.h"

namespace {

// The checklist of a role is read directly throughout.
void readIdName(const TLJsonReader &r, ChecklistIdNameInfo *entry)
{
    // The direct path accepts strings only: an id sent as the number 12 reads as empty, whereas
    // toString in the role list gives "12".
    entry->id = r.jsonString("id");
    entry->name = r.jsonString("name");
}

void readCheckItem(const TLJsonReader &r, ChecklistCheckItemInfo *step)
{
    step->type = r.jsonString("type");
    step->id = r.jsonString("id");
    step->name = r.jsonString("name");
    appendElements(r.value("option_arr"), &step->option_arr, readIdName);
}

void readBuilding(const TLJsonReader &r, ChecklistBuildingInfo *building)
{
    building->id = r.jsonString("id");
    appendElements(r.value("checkitem_arr"), &building->checkitem_arr, readCheckItem);
}

void readAction(const TLJsonReader &r, ChecklistActionInfo *action)
{
    action->type = r.jsonString("type");
    appendElements(r.value("communication_arr"), &action->communication_arr, readIdName);
    appendElements(r.value("building_arr"), &action->building_arr, readBuilding);
}

void readDisaster(const TLJsonReader &r, ChecklistDisasterInfo *disaster)
{
    disaster->type = r.jsonString("type");
    disaster->parent = r.jsonString("parent");
    disaster->id = r.jsonString("id");
    appendElements(r.value("action_arr"), &disaster->action_arr, readAction);
}

} // namespace

bool decodeChecklistRoleItemInfoList(const char *json, QList<ChecklistRoleItemInfo> *roles)
{
    return decodeJsonObject(json, roles, [](const TLJsonReader &r, QList<ChecklistRoleItemInfo> *o) {
        if (!r.isArray("role_arr"))
            return false;
        appendElements(r.value("role_arr"), o, [](const TLJsonReader &e, ChecklistRoleItemInfo *role) {
            role->workspace = e.toString("workspace");
            role->id = e.toString("id");
            // The variant path also accepts 1 or "true" as true; "0" and "false" read as false.
            role->is_updata = e.toBool("is_updata");
        });
        return true;
    });
}

bool decodeBllGetChecklistRoleInfoStructOut(const char *json, BllGetChecklistRoleInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetChecklistRoleInfoStructOut *o) {
        o->workspace = r.jsonString("workspace");
        o->id = r.jsonString("id");
        o->url = r.jsonString("url");
        // Tells a missing array, which fails, from an empty one, which succeeds with no disasters.
        if (!r.isArray("disaster_arr"))
            return false;
        // The level readers return nothing, so appendElements has no malformed entry to report and
        // its result can be ignored.
        appendElements(r.value("disaster_arr"), &o->disaster_arr, readDisaster);
        return true;
    });
}

bool decodeChecklistCheckedItemInfoList(const char *json, QList<ChecklistCheckedItemInfo> *items)
{
    return decodeJsonObject(json, items, [](const TLJsonReader &r, QList<ChecklistCheckedItemInfo> *o) {
        appendElements(r.value("item_arr"), o, [](const TLJsonReader &e, ChecklistCheckedItemInfo *item) {
            item->role = e.jsonString("role");
            item->disaster = e.jsonString("disaster");
            item->action = e.jsonString("action");
            item->building_id = e.jsonString("building_id");
            item->checkitem_id = e.jsonString("checkitem_id");
            item->type = e.jsonString("type");
            item->comment = e.jsonString("comment");
            item->text_info = e.jsonString("text_info");
            // Unlike the fields around it, this uses the variant path, so a timestamp sent as a
            // string of digits still counts.
            item->timestamp = e.toLongLong("timestamp");
            // Only a JSON true counts as checked; 1 or "true" reads as false.
            item->is_checked = e.jsonBool("is_checked");
            // The options are plain strings, not objects. A value of another type is added as an
            // empty string, so ["a", 3, "b"] gives three entries with the second empty.
            appendValues(e.value("option"), &item->option, jsonStringOf);
        });
    });
}
