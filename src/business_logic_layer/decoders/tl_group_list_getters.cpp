#include "tl_group_list_getters.h"

#include "tl_list_getters.h"

bool decodeBllGetAllGroupListStructOut(const char *json, QList<AllGroupInfo> *out)
{
    return decodeListReply(json, out, "group_arr", ListKey::MustBeArray, [](const TLJsonReader &r, AllGroupInfo *group) {
        group->group_id = r.toLongLong("group_id");
        group->group_subtype = r.toUInt8("group_subtype");
        group->group_name = r.toString("group_name");
        group->vip_id = r.toString("vip_id");
        group->vip_logo_path = r.toString("vip_logo_path");
        group->extended_group_type = r.toInt("extended_group_type");
    });
}

bool decodeInvitationReqResult(const char *json, qint64 *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, qint64 *result) { *result = r.toLongLong("req_result"); });
}
