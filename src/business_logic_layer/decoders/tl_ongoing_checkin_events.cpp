/*
 * Turns the JSON reply for one page of check-ins into a record, plain fields first and then the
 * list, whose entries go through readCheckInMemberInfo.
 */
#include "tl_ongoing_checkin_events.h"

#include "tl_decoding.h"

bool decodeBllOngoingCheckInListResStructOut(const char *json, BllOngoingCheckInListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllOngoingCheckInListResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->read_count = r.toInt("read_count");
        o->read_start_index = r.toInt("read_start_index");
        o->safety_check_in_state = r.toInt("safety_check_in_state");
        // The plain fields are already written when this check fails, so a false result can come
        // with a partly filled record.
        if (!r.isArray("check_in_list"))
            return false;
        // The outcome of the entries becomes the outcome of the page.
        return appendElements(r.value("check_in_list"), &o->check_in_list, readCheckInMemberInfo);
    });
}
