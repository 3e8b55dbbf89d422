/*
 * Turns the JSON texts of four check-in results into their records. Each decoder hands
 * decodeJsonObject a reader, which runs once the text has parsed to an object and fills the
 * top-level fields first, then those of the nested check_in object. A missing check_in or an
 * unusable option list gives false, but what was read before that point stays in the record, so
 * res_seq_id and result are already filled. The send and status decoders leave options and sender
 * to readCheckInOptionsAndSender; the other two read their option lists themselves.
 */
#include "tl_checkin_result_events.h"

#include "tl_checkin_reading.h"

bool decodeCallbackCheckInSendResStructOut(const char *json, CallbackCheckInSendResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInSendResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->result_desc = r.toString("result_desc");
        o->sql_id = r.toLongLong("sql_id");
        // child() turns a missing or mistyped member into an empty object whose keys read as 0 or
        // empty. Without this test, a check_in of null would pass as a check-in with id 0.
        if (!r.isObject("check_in"))
            return false;
        const TLJsonReader c = r.child("check_in");
        o->check_in.check_in_id = c.toLongLong("check_in_id");
        o->check_in.check_in_subject = c.toString("check_in_subject");
        // A false from the helper ends the decode here, so version is set only after options and
        // sender were accepted.
        if (!readCheckInOptionsAndSender(c, &o->check_in))
            return false;
        o->check_in.version = c.toInt("version");
        return true;
    });
}

// Id and version occur on both levels of this text. Each pair is stored separately, and the two
// values are neither compared nor copied over each other.
bool decodeCallbackCheckInStatusResStructOut(const char *json, CallbackCheckInStatusResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInStatusResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        o->check_in_status = r.toInt("check_in_status");
        o->version = r.toLongLong("version");
        o->check_in_id = r.toLongLong("check_in_id");
        o->check_in_query_type = r.toInt("check_in_query_type");
        if (!r.isObject("check_in"))
            return false;
        const TLJsonReader c = r.child("check_in");
        o->check_in.check_in_id = c.toLongLong("check_in_id");
        o->check_in.check_in_reported_count = c.toInt("check_in_reported_count");
        o->check_in.check_in_subject = c.toString("check_in_subject");
        if (!readCheckInOptionsAndSender(c, &o->check_in))
            return false;
        // Keeps 64 bits: 3000000000 stays as it is, where toInt would stop at 2147483647.
        o->check_in.version = c.toLongLong("version");
        return true;
    });
}

// The record has no nested check-in: id, subject, counts and version come from the check_in object
// but land beside res_seq_id and result.
bool decodeCallbackCheckInDetailResStructOut(const char *json, CallbackCheckInDetailResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInDetailResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->group_id = r.toLongLong("group_id");
        if (!r.isObject("check_in"))
            return false;
        const TLJsonReader c = r.child("check_in");
        o->check_in_id = c.toLongLong("check_in_id");
        o->check_in_sender_name = c.toString("check_in_sender_name");
        o->check_in_start_time = c.toLongLong("check_in_start_time");
        o->check_in_subject = c.toString("check_in_subject");
        o->reported_member_num = c.toInt("reported_member_num");
        // An empty array passes and gives no options; a missing key or another type fails.
        if (!c.isArray("check_in_options"))
            return false;
        // Options are added to what the list already holds, so decoding twice into one record
        // doubles them. An entry that is not an object still adds an option, with id 0 and empty
        // text.
        appendElements(c.value("check_in_options"), &o->check_in_options, [](const TLJsonReader &e, CheckInOptionInfo *option) {
            option->check_in_option_id = e.toLongLong("check_in_option_id");
            option->check_in_option = e.toString("check_in_option");
            option->check_in_option_order = e.toInt("check_in_option_order");
            option->option_reported_member_num = e.toInt("option_reported_member_num");
        });
        // Read after the list test: when that fails, reported_member_num is already set but this
        // count and version keep their former values.
        o->unreported_member_num = c.toInt("unreported_member_num");
        o->version = c.toLongLong("version");
        return true;
    });
}

bool decodeCallbackCheckInSelectedStatusResStructOut(const char *json, CallbackCheckInSelectedStatusResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInSelectedStatusResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->result = r.toInt("result");
        o->result_desc = r.toString("result_desc");
        o->group_id = r.toLongLong("group_id");
        o->user_id = r.toLongLong("user_id");
        if (!r.isObject("check_in"))
            return false;
        const TLJsonReader c = r.child("check_in");
        o->check_in_id = c.toLongLong("check_in_id");
        o->check_in_report_state = c.toInt("check_in_report_state");
        o->check_in_subject = c.toString("check_in_subject");
        o->comment = c.toString("comment");
        o->report_by_user_id = c.toLongLong("report_by_user_id");
        o->report_by_user_name = c.toString("report_by_user_name");
        o->report_user_id = c.toLongLong("report_user_id");
        o->report_user_name = c.toString("report_user_name");
        o->start_time = c.toLongLong("start_time");
        o->start_user_name = c.toString("start_user_name");
        o->start_user_id = c.toLongLong("start_user_id");
        o->end_user_id = c.toLongLong("end_user_id");
        o->end_user_name = c.toString("end_user_name");
        o->end_time = c.toLongLong("end_time");
        // The names, times and comment above are kept even when this test fails.
        if (!c.isArray("check_in_option_list"))
            return false;
        appendElements(c.value("check_in_option_list"), &o->check_in_option_list, [](const TLJsonReader &e, CheckInOptionInfo *option) {
            option->check_in_option_id = e.toLongLong("check_in_option_id");
            option->check_in_option = e.toString("check_in_option");
            option->check_in_option_order = e.toInt("check_in_option_order");
            // Goes through the variant path, so a selected of true, 1 or "1" is stored as 1, and a
            // missing key as 0.
            option->option_reported_member_num = e.toInt("selected");
        });
        return true;
    });
}
