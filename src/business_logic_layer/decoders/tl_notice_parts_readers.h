#pragma once

#include "records/tl_notice_embedded_records.h"
#include "records/tl_notice_report_records.h"
#include "tl_decoding.h"

// Readers of the parts a notice carries that other texts carry too: the news
// item (also a page of safety news), the calendar item (also the calendar
// event), the member change (also the members event) and the seven report
// steps (also the new-report event).

// False when its `sponsors` is not an array; the item is then malformed.
bool readNewsItem(const TLJsonReader &r, BLLForwardNewsInfoStructOut *news);
void readCalendarItem(const TLJsonReader &r, BLLForwardCalendarInfoStructOut *calendar);
void readGroupMembersChange(const TLJsonReader &r, GroupMembersChangeInfoJsonStruct *change);

// The keys every report step carries.
template <typename Step>
void readReportStepHead(const TLJsonReader &r, Step *step)
{
    step->report_id = r.toLongLong("report_id");
    step->group_id = r.toLongLong("group_id");
    step->group_name = r.toString("group_name");
    step->report_type = r.toString("report_type");
    step->report_title = r.toString("report_title");
    step->report_tpl_type = r.toInt("report_tpl_type");
    step->handle_user_id = r.toLongLong("handle_user_id");
    step->handle_user_name = r.toString("handle_user_name");
    step->handle_user_role = r.toInt("handle_user_role");
    step->handle_user_alias = r.toString("handle_user_alias");
    step->handle_time = r.toLongLong("handle_time");
}

// What each step adds to the head.
void readReportStepRest(const TLJsonReader &r, TipOrBullyReportNewInfoStruct *step);
void readReportStepRest(const TLJsonReader &r, TipOrBullyReportOpenInfoStruct *step);
void readReportStepRest(const TLJsonReader &r, TipOrBullyReportCommentInfoStruct *step);
void readReportStepRest(const TLJsonReader &r, TipOrBullyReportCloseInfoStruct *step);
void readReportStepRest(const TLJsonReader &r, TipOrBullyReportForwardToInfoStruct *step);
void readReportStepRest(const TLJsonReader &r, TipOrBullyReportForwardFromInfoStruct *step);
void readReportStepRest(const TLJsonReader &r, TipOrBullyReportEscalationFromInfoStruct *step);

// Reads a report step when the value is an object, into a fresh step
// assigned to the field; returns the step's number when it has a report id,
// else 0.
template <typename Step>
int readReportStep(const QJsonValue &value, int eventType, Step *field)
{
    if (!value.isObject())
        return 0;
    const TLJsonReader object(value.toObject());
    Step step;
    readReportStepHead(object, &step);
    readReportStepRest(object, &step);
    *field = step;
    return step.report_id != 0 ? eventType : 0;
}

// Each report step is read only when its key holds an object; a step with a
// non-zero `report_id` sets `report_event_type` to its number, so the last
// such step, in reading order, names the event. The steps are numbered in
// that order.
template <typename Record>
void readReportSteps(const TLJsonReader &r, Record *record)
{
    const int types[] = {
        readReportStep(r.value("report_new"), 1, &record->report_new),
        readReportStep(r.value("report_close"), 2, &record->report_close),
        readReportStep(r.value("report_open"), 3, &record->report_open),
        readReportStep(r.value("report_comment"), 4, &record->report_comment),
        readReportStep(r.value("report_forward_from"), 5, &record->report_forward_from),
        readReportStep(r.value("report_forward_to"), 6, &record->report_forward_to),
        readReportStep(r.value("report_escalation_from"), 7, &record->report_escalation_from),
    };
    for (const int type : types) {
        if (type != 0)
            record->report_event_type = type;
    }
}
