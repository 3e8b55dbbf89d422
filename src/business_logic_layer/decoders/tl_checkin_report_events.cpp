/*
 * Decodes the two messages about an answer to a check-in: the event that a member reported, with
 * the updated counts, and the result of a report request. Both read the root keys first and then
 * step into nested objects, giving up as soon as a required one has the wrong type. The event
 * requires `report`, `member` and `check_in_options`, the result only `report`. Similar keys sit
 * at different levels in the two messages, so the readers cannot simply be merged.
 */
#include "tl_checkin_report_events.h"

#include "tl_decoding.h"

bool decodeCallbackCheckInReportInfoStructOut(const char *json, CallbackCheckInReportInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInReportInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->report_id = r.toLongLong("report_id");

        // Tested before child(), which would otherwise turn a wrong type into an empty report and
        // let the event through.
        if (!r.isObject("report"))
            return false;
        const TLJsonReader report = r.child("report");
        o->report.check_in_id = report.toLongLong("check_in_id");
        o->report.check_in_option_id = report.toLongLong("check_in_option_id");
        o->report.comment = report.toString("comment");
        // Taken from inside the report here, while the request's result carries report_time at its
        // root.
        o->report.report_time = report.toLongLong("report_time");

        // A sibling of "report", not inside it.
        if (!r.isObject("member"))
            return false;
        const TLJsonReader member = r.child("member");
        o->member.member_id = member.toLongLong("member_id");
        o->member.member_name = member.toString("member_name");
        o->member.member_type = member.toInt("member_type");
        o->member.report_by_member_id = member.toLongLong("report_by_member_id");
        o->member.report_by_member_name = member.toString("report_by_member_name");
        // Not tested, so an event without this list still decodes, with no report users.
        appendElements(member.value("report_users"), &o->member.report_users, [](const TLJsonReader &e, CheckInReportUserInfo *user) {
            user->id = e.toLongLong("id");
            user->name = e.toString("name");
            user->member_type = e.toInt("member_type");
        });

        o->reported_member_num = r.toInt("reported_member_num");
        // The counts are only useful together with their options, and a value that is not an array
        // ends the read before the unreported count, version and subject. An empty array passes.
        if (!r.isArray("check_in_options"))
            return false;
        appendElements(r.value("check_in_options"), &o->check_in_options, [](const TLJsonReader &e, CheckInReportOptionInfo *option) {
            option->check_in_option_id = e.toLongLong("check_in_option_id");
            option->option_reported_member_num = e.toInt("option_reported_member_num");
            option->check_in_option = e.toString("check_in_option");
        });
        o->unreported_member_num = r.toInt("unreported_member_num");
        o->version = r.toLongLong("version");
        // The subject is a root key in this event, but part of the report object in the result
        // below.
        o->check_in_subject = r.toString("check_in_subject");
        return true;
    });
}

bool decodeCallbackCheckInReportResStructOut(const char *json, CallbackCheckInReportResStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, CallbackCheckInReportResStructOut *o) {
        o->res_seq_id = r.toLongLong("res_seq_id");
        o->sql_id = r.toLongLong("sql_id");
        o->result = r.toInt("result");
        o->result_desc = r.toString("result_desc");
        o->group_id = r.toLongLong("group_id");
        o->report_time = r.toLongLong("report_time");
        o->report_id = r.toLongLong("report_id");

        // Applies whatever `result` says: a failure answer that has no report object is rejected
        // too, although its code and text were read above.
        if (!r.isObject("report"))
            return false;
        const TLJsonReader report = r.child("report");
        o->report.check_in_id = report.toLongLong("check_in_id");
        o->report.check_in_option_id = report.toLongLong("check_in_option_id");
        o->report.check_in_subject = report.toString("check_in_subject");
        o->report.comment = report.toString("comment");
        o->report.check_in_option_name = report.toString("check_in_option_name");

        // A sibling of "report"; anything but an object reads as empty.
        const TLJsonReader trigger = r.child("trigger_report");
        o->trigger_report.file_url = trigger.toString("file_url");
        o->trigger_report.file_name = trigger.toString("file_name");
        o->trigger_report.timestamp = trigger.toLongLong("timestamp");
        o->trigger_report.bully_type = trigger.toInt("bully_type");
        o->trigger_report.report_type = trigger.toString("report_type");

        // Back to the report reader after the trigger keys; using the trigger reader here would
        // look for the users in the wrong object.
        appendElements(report.value("report_users"), &o->report.report_users, [](const TLJsonReader &e, CheckInReporterInfo *user) {
            user->id = e.toLongLong("id");
            user->name = e.toString("name");
        });
        o->report.report_by_user_id = report.toLongLong("report_by_user_id");
        o->report.report_by_user_name = report.toString("report_by_user_name");
        return true;
    });
}
