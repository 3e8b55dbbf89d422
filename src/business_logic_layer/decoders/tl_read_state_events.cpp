#include "tl_read_state_events.h"

#include "tl_decoding.h"

namespace {

enum class ListCheck { Tested, Untested };

// One read-state list: entries of {group_id, <item>_id, <item>_state}.
template <typename Record, typename State>
bool decodeReadStates(const char *json, Record *out, const char *listKey, QList<State> Record::*list, ListCheck check,
                      const char *idKey, qint64 State::*id, const char *stateKey, int State::*state)
{
    return decodeJsonObject(json, out, [=](const TLJsonReader &r, Record *o) {
        if (check == ListCheck::Tested && !r.isArray(listKey))
            return false;
        appendElements(r.value(listKey), &(o->*list), [=](const TLJsonReader &e, State *entry) {
            entry->group_id = e.toLongLong("group_id");
            entry->*id = e.toLongLong(idKey);
            entry->*state = e.toInt(stateKey);
        });
        return true;
    });
}

template <typename Record>
void readUnreadCounts(const TLJsonReader &r, Record *o)
{
    o->group_id = r.toLongLong("group_id");
    o->unread_notice_count = r.toInt("unread_notice_count");
    o->unread_tip_count = r.toInt("unread_tip_count");
}

} // namespace

bool decodeBllNoticeGroupAlertMessageReadInfoStructOut(const char *json, BllNoticeGroupAlertMessageReadInfoStructOut *out)
{
    return decodeReadStates(json, out, "alerts", &BllNoticeGroupAlertMessageReadInfoStructOut::alerts, ListCheck::Tested,
                            "alert_id", &NoticeGroupAlertReadState::alert_id, "alert_state", &NoticeGroupAlertReadState::alert_state);
}

bool decodeBllNoticeGroupCheckInMessageReadInfoStructOut(const char *json, BllNoticeGroupCheckInMessageReadInfoStructOut *out)
{
    return decodeReadStates(json, out, "check_in_ids", &BllNoticeGroupCheckInMessageReadInfoStructOut::check_in_ids,
                            ListCheck::Tested, "check_in_id", &NoticeGroupCheckInReadState::check_in_id, "check_in_state",
                            &NoticeGroupCheckInReadState::check_in_state);
}

bool decodeBllNoticeGroupCollaborateReportReadedInfoStructOut(const char *json,
                                                              BllNoticeGroupCollaborateReportReadedInfoStructOut *out)
{
    return decodeReadStates(json, out, "collaborative_reports",
                            &BllNoticeGroupCollaborateReportReadedInfoStructOut::collaborative_reports, ListCheck::Tested,
                            "report_id", &NoticeGroupReportReadState::report_id, "report_state",
                            &NoticeGroupReportReadState::report_state);
}

bool decodeBllNoticeGroupPanicMessageReadInfoStructOut(const char *json, BllNoticeGroupPanicMessageReadInfoStructOut *out)
{
    return decodeReadStates(json, out, "panics", &BllNoticeGroupPanicMessageReadInfoStructOut::panics, ListCheck::Tested,
                            "panic_id", &NoticeGroupPanicReadState::panic_id, "panic_state", &NoticeGroupPanicReadState::panic_state);
}

bool decodeBllRosterEventReadInfoStructOut(const char *json, BllRosterEventReadInfoStructOut *out)
{
    return decodeReadStates(json, out, "roster_events", &BllRosterEventReadInfoStructOut::roster_events, ListCheck::Tested,
                            "roster_event_id", &RosterEventReadState::roster_event_id, "roster_event_state",
                            &RosterEventReadState::roster_event_state);
}

bool decodeBllNoticeGroupTaskMReadedInfoStructOut(const char *json, BllNoticeGroupTaskMReadedInfoStructOut *out)
{
    return decodeReadStates(json, out, "taskm", &BllNoticeGroupTaskMReadedInfoStructOut::taskm, ListCheck::Untested, "taskm_id",
                            &NoticeGroupTaskMReadState::taskm_id, "taskm_state", &NoticeGroupTaskMReadState::taskm_state);
}

bool decodeBllNoticeGroupReportMessageReadInfoStructOut(const char *json, BllNoticeGroupReportMessageReadInfoStructOut *out)
{
    return decodeJsonObject(json, out, [](const TLJsonReader &r, BllNoticeGroupReportMessageReadInfoStructOut *o) {
        readUnreadCounts(r, o);
        if (!r.isArray("report_ids"))
            return false;
        appendValues(r.value("report_ids"), &o->report_ids, [](const QJsonValue &id) {
            TipReportReadState report;
            report.report_id = variantLongLongOf(id);
            return report;
        });
        return true;
    });
}

bool decodeBllNoticeGroupSetReadNoticeInfoStructOut(const char *json, BllNoticeGroupSetReadNoticeInfoStructOut *out)
{
    return decodeJsonObject(json, out, readUnreadCounts<BllNoticeGroupSetReadNoticeInfoStructOut>);
}
