/*
 * Decodes the unread list and a history page of a group, both through readHistoryNotice, so a
 * notice is read the same way in either list.
 */
#include "tl_notice_list_decoders.h"

#include "tl_decoding.h"
#include "tl_history_notice_reader.h"

bool decodeBllGetAllUnreadNoticeStructOut(const char *json, BllGetAllUnreadNoticeStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetAllUnreadNoticeStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->min_id_get = r.toBool("min_id_get");
        o->push_finish = r.toBool("push_finish");
        // The list is read last and its outcome is the decoder's, so the keys above are filled
        // even when this returns false.
        return appendElements(r.value("notice_array"), &o->notice_array, readHistoryNotice);
    });
}

bool decodeBllGetHistoryNoticeStructOut(const char *json, BllGetHistoryNoticeStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllGetHistoryNoticeStructOut *o) {
        o->group_id = r.toLongLong("group_id");
        o->scope_type = r.toInt("scope_type");
        o->private_user_id = r.toLongLong("private_user_id");
        o->need_show_more = r.toBool("need_show_more");
        // As with the unread list, a false return can come with a partly filled `notice_array`,
        // which holds the notices that could be read.
        return appendElements(r.value("notice_array"), &o->notice_array, readHistoryNotice);
    });
}
