/*
 * Decodes the reply that lists a group's tips by handing decodeListReply the list key and a reader
 * that fills one GroupOpenTipList per entry.
 */
#include "tl_open_tip_getters.h"

#include "tl_list_getters.h"

bool decodeOpenTipList(const char *json, QList<GroupOpenTipList> *out)
{
    // MustBeArray makes a reply without a proper "tip_list" array fail instead of passing as an
    // empty list. Keys are matched by name one at a time, so a new field of the tip record stays
    // at its default until a line here reads it.
    return decodeListReply(json, out, "tip_list", ListKey::MustBeArray, [](const TLJsonReader &r, GroupOpenTipList *tip) {
        tip->group_id = r.toLongLong("group_id");
        tip->tip_name = r.toString("tip_name");
        tip->tip_id = r.toLongLong("tip_id");
        tip->send_id = r.toLongLong("send_id");
        tip->send_name = r.toString("send_name");
        tip->send_time = r.toLongLong("send_time");
        tip->tip_url = r.toString("tip_url");
        tip->tip_delete_purview = r.toUInt8("tip_delete_purview");
        tip->tip_title = r.toString("tip_title");
        tip->tip_processing_state = r.toCodeUInt8("tip_processing_state");
        tip->tip_is_read = r.toBool("tip_is_read");
        tip->tip_type = r.toUInt8("tip_type");
    });
}
