/*
 * Turns the requests that mark an item's pop-up as seen into JSON objects, written through the
 * caller's buffer. Requests that belong to a group share one helper, which takes the names of the
 * id and state keys as arguments because these differ by item. The organisation alert has no group
 * and builds its object itself.
 */
#include "tl_read_state_encoders.h"

#include "tl_json_encoding.h"

namespace {

// The read-state family: a group, the item seen and the kind of pop-up shown.
QByteArray &writeReadState(QByteArray &out, qint64 group_id, const char *idKey, qint64 id, const char *stateKey, int state)
{
    // The lambda holds the parameters by reference, so it has to run before this call returns. For
    // group 7, alert 12 and state 2 it writes group_id 7, alert_id 12 and alert_state 2, in that
    // order.
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("group_id", group_id);
        w.number(idKey, id);
        w.number(stateKey, state);
    });
}

} // namespace

QByteArray &encodeBllNoticeGroupAlertMessageSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupAlertMessageSetReadedStateStructIn &in)
{
    return writeReadState(out, in.group_id, "alert_id", in.alert_id, "alert_state", in.alert_state);
}

QByteArray &encodeBllNoticeGroupPanicMessageSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupPanicMessageSetReadedStateStructIn &in)
{
    return writeReadState(out, in.group_id, "panic_id", in.panic_id, "panic_state", in.panic_state);
}

QByteArray &encodeBllNoticeGroupCheckInMessageSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupCheckInMessageSetReadedStateStructIn &in)
{
    return writeReadState(out, in.group_id, "check_in_id", in.check_in_id, "check_in_state", in.check_in_state);
}

QByteArray &encodeBllNoticeGroupRosterEventSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupRosterEventSetReadedStateStructIn &in)
{
    return writeReadState(out, in.group_id, "roster_event_id", in.roster_event_id, "roster_event_state", in.roster_event_state);
}

// Bypasses writeReadState, which would add a group_id member that this request has no value for.
QByteArray &encodeBllOrgAlertSetReadedStateStructIn(QByteArray &out, const BllOrgAlertSetReadedStateStructIn &in)
{
    return writeJsonObject(out, [&](TLJsonObjectWriter &w) {
        w.number("alert_id", in.alert_id);
        w.number("alert_state", in.alert_state);
    });
}

QByteArray &encodeBllNoticeGroupTaskMSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupTaskMSetReadedStateStructIn &in)
{
    return writeReadState(out, in.group_id, "taskm_id", in.taskm_id, "taskm_state", in.taskm_state);
}

// The record keeps this state as a quint8; the helper's int parameter widens it, so the writer
// receives an ordinary integer as for the other items.
QByteArray &encodeBllNoticeGroupAssessmentSetReadedStateStructIn(QByteArray &out, const BllNoticeGroupAssessmentSetReadedStateStructIn &in)
{
    return writeReadState(out, in.group_id, "assessment_id", in.assessment_id, "assessment_state", in.assessment_state);
}
