/*
 * Decodes one JSON object into the storage page's three group lists. All three arrays go through
 * the same TLListReader and the same readGroupStorage, so a change to how an entry is read applies
 * to every kind of group at once.
 */
#include "tl_storage_getters.h"

#include "tl_list_getters.h"

namespace {

void readGroupStorage(const TLJsonReader &r, GroupStorageInfo *group)
{
    group->group_id = r.toULongLong("group_id");
    group->group_name = r.toString("group_name");
    group->file_size = r.toULongLong("file_size");
}

} // namespace

bool decodeBllGetStorageStructOut(const char *json, BllGetStorageStructOut *out)
{
    return decodeObjectWithLists(json, out, [](const TLJsonReader &r, BllGetStorageStructOut *o, TLListReader *lists) {
        lists->append(r.value("per_group_arr"), &o->per_group_arr, readGroupStorage);
        lists->append(r.value("org_group_arr"), &o->org_group_arr, readGroupStorage);
        lists->append(r.value("spe_group_arr"), &o->spe_group_arr, readGroupStorage);
    });
}
