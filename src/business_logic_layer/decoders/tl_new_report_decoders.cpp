/*
 * Decodes a report event: the common keys go straight into the record, then readReportSteps fills
 * the step records and picks the event type.
 */
#include "tl_new_report_decoders.h"

#include "tl_notice_parts_readers.h"

bool decodeBllCallbackNewReportInfoStructOut(const char *json, BllCallbackNewReportInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllCallbackNewReportInfoStructOut *o) {
        o->sql_id = r.toLongLong("sql_id");
        o->group_id = r.toLongLong("group_id");
        o->anonymous = r.toBool("anonymous");
        o->notice_id = r.toLongLong("notice_id");
        o->send_time = r.toLongLong("send_time");
        o->sender_id = r.toLongLong("sender_id");
        o->sender_name = r.toString("sender_name");
        o->sender_type = r.toUInt8("sender_type");
        o->recever_type = r.toUInt8("recever_type");
        // If `report_new` and `report_comment` both have a non-zero id, they yield 1 and 4, and
        // the later 4 stays. With no such step `report_event_type` is left untouched.
        readReportSteps(r, o);
    });
}
