/*
 * Decodes one page of a group's check-ins. The page decoder reads the paging keys, requires the
 * list to be an array, and runs readCheckInMemberInfo on its elements; that reader's return value
 * decides whether an element stays in the page.
 */
#include "tl_checkin_list_decoders.h"

#include "tl_decoding.h"

bool readCheckInMemberInfo(const TLJsonReader &entry, CheckInMemberInfoStruct *checkIn)
{
    checkIn->check_in_id = entry.toLongLong("check_in_id");
    checkIn->check_in_title = entry.toString("check_in_title");
    checkIn->end_time = entry.toLongLong("end_time");
    checkIn->reported_count = entry.toInt("reported_count");
    checkIn->report_state = entry.toInt("report_state");
    checkIn->sender_name = entry.toString("sender_name");
    checkIn->sender_user_id = entry.toLongLong("sender_user_id");
    checkIn->start_time = entry.toLongLong("start_time");
    // The fields above are already written when this fails, so a caller must go by the return
    // value and not by a filled id. An empty array passes.
    if (!entry.isArray("options"))
        return false;
    appendElements(entry.value("options"), &checkIn->options, [](const TLJsonReader &o, CheckInOptionReportInfo *option) {
        option->option_name = o.jsonString("option_name");
        option->option_report_count = o.jsonInt("option_report_count");
    });
    return true;
}

bool decodeBllCompletedCheckInListResStructOut(const char *json, BllCompletedCheckInListResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCompletedCheckInListResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->read_count = r.toInt("read_count");
        o->read_start_index = r.toInt("read_start_index");
        // An empty array is a valid page with no check-ins. The number of records kept can be
        // smaller than the array's length, so do not derive paging positions from it.
        if (!r.isArray("check_in_list"))
            return false;
        // A check-in without options is dropped silently: the page still decodes.
        appendElements(r.value("check_in_list"), &o->check_in_list, readCheckInMemberInfo);
        return true;
    });
}
