#include "tl_history_notice_reader.h"

#include "tl_alert_parts_readers.h"
#include "tl_decoding.h"
#include "tl_notice_parts_readers.h"


namespace {

// A report step read among the members: the steps are numbered in their
// reading order, so the highest number with a report id names the event.
template <auto Field, int EventType>
void setReportStep(const QJsonValue &value, HistoryNoticeInfo *notice)
{
    notice->report_event_type = qMax(notice->report_event_type, readReportStep(value, EventType, &(notice->*Field)));
}

// The members read the same way whatever the notice's kind. A notice names
// few of the keys it may carry, so one pass over its members costs far less
// than looking up every key.
const MemberReaders<HistoryNoticeInfo> &kindlessMemberReaders()
{
    using N = HistoryNoticeInfo;
    using R = TLJsonReader;
    static const MemberReaders<N> readers{
        {QStringLiteral("sql_id"), setMember<&N::sql_id, R::longLongOf, N>},
        {QStringLiteral("notice_id"), setMember<&N::notice_id, R::longLongOf, N>},
        {QStringLiteral("notice_type"), setMember<&N::notice_type, R::uint8Of, N>},
        {QStringLiteral("status_code"), setMember<&N::status_code, R::uint8Of, N>},
        {QStringLiteral("msg"), setMember<&N::msg, R::stringOf, N>},
        {QStringLiteral("file_size"), setMember<&N::file_size, R::uintOf, N>},
        {QStringLiteral("file_name"), setMember<&N::file_name, R::stringOf, N>},
        {QStringLiteral("file_duration"), setMember<&N::file_duration, R::intOf, N>},
        {QStringLiteral("file_path"), setMember<&N::file_path, R::stringOf, N>},
        {QStringLiteral("sender_type"), setMember<&N::sender_type, R::uint8Of, N>},
        {QStringLiteral("recever_type"), setMember<&N::recever_type, R::uint8Of, N>},
        {QStringLiteral("sender_name"), setMember<&N::sender_name, R::stringOf, N>},
        {QStringLiteral("sender_id"), setMember<&N::sender_id, R::longLongOf, N>},
        {QStringLiteral("send_time"), setMember<&N::send_time, R::longLongOf, N>},
        {QStringLiteral("alert_type"), setMember<&N::alert_type, R::stringOf, N>},
        {QStringLiteral("alert_information"), setMember<&N::alert_information, R::stringOf, N>},
        {QStringLiteral("panic_send_id"), setMember<&N::panic_send_id, R::longLongOf, N>},
        {QStringLiteral("alert_id"), setMember<&N::alert_id, R::longLongOf, N>},
        {QStringLiteral("email_title"), setMember<&N::email_title, R::stringOf, N>},
        {QStringLiteral("email_context"), setMember<&N::email_context, R::stringOf, N>},
        {QStringLiteral("scope"), setMember<&N::scope, R::uint8Of, N>},
        {QStringLiteral("latitude"), setMember<&N::latitude, R::coordinateOf, N>},
        {QStringLiteral("longtitude"), setMember<&N::longtitude, R::coordinateOf, N>},
        {QStringLiteral("send_status"), setMember<&N::send_status, R::intOf, N>},
        {QStringLiteral("anonymous"), setMember<&N::anonymous, R::boolOf, N>},
        {QStringLiteral("drill"), setMember<&N::drill, R::intOf, N>},
        {QStringLiteral("alert_location_json"),
         [](const QJsonValue &value, N *n) { appendElements(value, &n->alert_location_json, readAlertLocation); }},
        {QStringLiteral("escalation_groups_json"),
         [](const QJsonValue &value, N *n) { appendElements(value, &n->escalation_groups_json, readEscalationGroup); }},
        {QStringLiteral("recver_list"), [](const QJsonValue &value, N *n) { appendValues(value, &n->recver_list, variantULongLongOf); }},
        {QStringLiteral("alert_scope"), [](const QJsonValue &value, N *n) {
             appendElements(value, &n->alert_scope, [](const TLJsonReader &e, BroadcastAlertGroupInfo *group) {
                 group->group_id = e.toLongLong("group_id");
                 group->group_name = e.toString("group_name");
             });
         }},
        {QStringLiteral("report_new"), setReportStep<&N::report_new, 1>},
        {QStringLiteral("report_close"), setReportStep<&N::report_close, 2>},
        {QStringLiteral("report_open"), setReportStep<&N::report_open, 3>},
        {QStringLiteral("report_comment"), setReportStep<&N::report_comment, 4>},
        {QStringLiteral("report_forward_from"), setReportStep<&N::report_forward_from, 5>},
        {QStringLiteral("report_forward_to"), setReportStep<&N::report_forward_to, 6>},
        {QStringLiteral("report_escalation_from"), setReportStep<&N::report_escalation_from, 7>},
    };
    return readers;
}

// The kinds 201 to 203 carry their part as JSON text inside `json_obj`,
// holding an object under the given key; the part's reader may find it
// malformed too.
template <typename Part, typename Read>
bool readCheckInPart(const TLJsonReader &notice, const char *key, Part *field, Read read)
{
    TLJsonReader payload;
    if (!readJsonObjectText(notice.jsonString("json_obj"), &payload) || !payload.isObject(key))
        return false;
    Part part;
    if (!runReader(read, payload.child(key), &part))
        return false;
    *field = part;
    return true;
}

bool readCheckInStart(const TLJsonReader &startJson, CheckInStartInfoJsonStruct *start)
{
    const TLJsonReader c = startJson.child("check_in");
    if (!startJson.isObject("check_in") || !c.isArray("check_in_option_list"))
        return false;
    start->check_in_id = c.toLongLong("check_in_id");
    start->check_in_subject = c.toString("check_in_subject");
    start->is_restart_check_in = c.toInt("is_restart_check_in");
    appendElements(c.value("check_in_option_list"), &start->check_in_option_list, [](const TLJsonReader &e, CheckInStartOptionInfo *option) {
        option->check_in_option_id = e.toLongLong("check_in_option_id");
        option->check_in_option = e.toString("check_in_option");
        option->check_in_option_order = e.toInt("check_in_option_order");
    });
    start->sound = c.toInt("sound");
    start->send_time = c.toLongLong("send_time");
    start->sender_user_id = c.toLongLong("sender_user_id");
    start->sender_alias = c.toString("sender_alias");
    start->sender_name = c.toString("sender_name");
    return true;
}

void readCheckInReport(const TLJsonReader &c, CheckInReportInfoJsonStruct *report)
{
    report->report_time = c.toLongLong("report_time");
    report->check_in_id = c.toLongLong("check_in_id");
    report->check_in_option_id = c.toLongLong("check_in_option_id");
    report->check_in_subject = c.toString("check_in_subject");
    report->comment = c.toString("comment");
    report->check_in_option_name = c.toString("check_in_option_name");
    appendElements(c.value("report_users"), &report->report_users, [](const TLJsonReader &e, CheckInReporterInfo *user) {
        user->id = e.toLongLong("id");
        user->name = e.toString("name");
    });
    report->report_by_user_id = c.toLongLong("report_by_user_id");
    report->report_by_user_name = c.toString("report_by_user_name");
}

void readCheckInClose(const TLJsonReader &c, CheckInCloseInfoJsonStruct *close)
{
    close->close_time = c.toLongLong("close_time");
    close->check_in_id = c.toLongLong("check_in_id");
    close->check_in_subject = c.toString("check_in_subject");
    close->close_sender_name = c.toString("close_sender_name");
    close->close_sender_alias = c.toString("close_sender_alias");
    close->close_sender_user_id = c.toLongLong("close_sender_user_id");
}

// Every task part names its group and task; all but the start and the close
// also name the sub-task.
template <typename Part>
void readTaskmHead(const TLJsonReader &r, Part *p)
{
    p->group_id = r.toLongLong("group_id");
    p->group_name = r.toString("group_name");
    p->taskm_id = r.toLongLong("taskm_id");
    p->taskm_name = r.toString("taskm_name");
}

template <typename Part>
void readTaskmSubtaskHead(const TLJsonReader &r, Part *p)
{
    readTaskmHead(r, p);
    p->task_id = r.toLongLong("task_id");
    p->task_name = r.toString("task_name");
}

// The task start and close share their keys.
template <typename Part>
void readTaskmAction(const TLJsonReader &r, Part *p)
{
    readTaskmHead(r, p);
    p->handle_user_id = r.toLongLong("handle_user_id");
    p->sender_name = r.toString("sender_name");
    p->handle_information = r.toString("handle_information");
    p->handle_time = r.toLongLong("handle_time");
}

void readTaskmStatusSubmit(const TLJsonReader &r, TaskmTaskStatusSubmitInfoJsonStruct *p)
{
    readTaskmSubtaskHead(r, p);
    p->submit_user_id = r.toLongLong("submit_user_id");
    p->sender_name = r.toString("sender_name");
    p->submit_action = r.toInt("submit_action");
    p->submit_time = r.toLongLong("submit_time");
}

void readTaskmAssigneeEdit(const TLJsonReader &r, TaskmTaskAssigneeEditInfoJsonStruct *p)
{
    readTaskmSubtaskHead(r, p);
    p->edit_user_id = r.toLongLong("edit_user_id");
    p->sender_name = r.toString("sender_name");
    p->edit_time = r.toLongLong("edit_time");
    appendElements(r.value("edit_info"), &p->edit_info, [](const TLJsonReader &e, TaskmAssigneeEditInfo *edit) {
        edit->assignee_user_id = e.toLongLong("assignee_user_id");
        edit->assignee_user_name = e.toString("assignee_user_name");
        edit->edit_type = e.toInt("edit_type");
    });
}

void readTaskmPreviousCompleted(const TLJsonReader &r, TaskmPreviousTaskCompletedInfoJsonStruct *p)
{
    readTaskmSubtaskHead(r, p);
    p->completed_time = r.toLongLong("completed_time");
}

// The assessment start and close share their keys; the sender is the notice's.
template <typename Part>
void readAssessmentAction(const TLJsonReader &r, const QString &noticeSender, Part *p)
{
    p->group_id = r.toLongLong("group_id");
    p->group_name = r.toString("group_name");
    p->notice_id = r.toLongLong("notice_id");
    p->assessment_id = r.toLongLong("assessment_id");
    p->assessment_name = r.toString("assessment_name");
    p->assessment_type = r.toUInt8("assessment_type");
    p->handle_user_id = r.toLongLong("handle_user_id");
    p->sender_name = noticeSender;
    p->handle_user_alias = r.toString("handle_user_alias");
    p->handle_information = r.toString("handle_information");
    p->handle_time = r.toLongLong("handle_time");
}

void readExternalMessage(const TLJsonReader &r, NoticeForwardInfoSturct *m)
{
    m->subject = r.toString("subject");
    m->share_enable = r.toInt("share_enable");
    m->show_sender = r.toInt("show_sender");
    m->links_open_type = r.toInt("links_open_type");
    const TLJsonReader text = r.child("text_color");
    m->text_color_r = text.jsonInt("r");
    m->text_color_g = text.jsonInt("g");
    m->text_color_b = text.jsonInt("b");
    const TLJsonReader background = r.child("background_color");
    m->background_color_r = background.jsonInt("r");
    m->background_color_g = background.jsonInt("g");
    m->background_color_b = background.jsonInt("b");
    m->link_url = r.toString("link_url");
    m->icon_url = r.toString("icon_url");
    m->icon_path = r.toString("icon_path");
    m->links_auth_type = r.toInt("links_auth_type");
}

// Reads the key's object, whatever it holds, into a fresh part assigned to
// the notice's field.
template <typename Part, typename Read>
void readPart(const TLJsonReader &r, const char *key, Part *field, Read read)
{
    Part part;
    read(r.child(key), &part);
    *field = part;
}

bool readKindPart(const TLJsonReader &r, HistoryNoticeInfo *n)
{
    switch (n->notice_type) {
    case 1:
        switch (n->status_code) {
        case 17:
        case 18:
            readPart(r, "json_obj", &n->calendar_info, readCalendarItem);
            return true;
        case 19: {
            BLLForwardNewsInfoStructOut news;
            if (!readNewsItem(r.child("json_obj"), &news))
                return false;
            n->news_info = news;
            return true;
        }
        case 20:
        case 21:
            readPart(r, "roster_event_json", &n->roster_event_json, [](const TLJsonReader &e, RosterEventInfoJsonStruct *p) {
                p->roster_event_id = e.toLongLong("roster_event_id");
                p->roster_event_uuid = e.toString("roster_event_uuid");
                p->information = e.toString("information");
            });
            return true;
        case 22:
        case 23:
            readPart(r, "map_share_json", &n->map_share_json, [](const TLJsonReader &e, MapShareInfoStruct *p) {
                p->map_name = e.toString("map_name");
                p->map_share_id = e.toLongLong("map_share_id");
                p->information = e.toString("information");
            });
            return true;
        default:
            return true;
        }
    case 201:
        return readCheckInPart(r, "check_in_start_json", &n->check_in_start_json, readCheckInStart);
    case 202:
        return readCheckInPart(r, "check_in_report_json", &n->check_in_report_json, readCheckInReport);
    case 203:
        return readCheckInPart(r, "check_in_close_json", &n->check_in_close_json, readCheckInClose);
    case 204:
        readPart(r, "taskm_start_json", &n->taskm_start_json, readTaskmAction<TaskmStartInfoJsonStruct>);
        return true;
    case 205:
        readPart(r, "taskm_task_status_submit_json", &n->taskm_task_status_submit_json, readTaskmStatusSubmit);
        return true;
    case 206:
        readPart(r, "taskm_close_json", &n->taskm_close_json, readTaskmAction<TaskmCloseInfoJsonStruct>);
        return true;
    case 207:
        readPart(r, "taskm_task_assignee_edit_json", &n->taskm_task_assignee_edit_json, readTaskmAssigneeEdit);
        return true;
    case 208:
        readPart(r, "taskm_previous_task_completed_json", &n->taskm_previous_task_completed_json, readTaskmPreviousCompleted);
        return true;
    case 209:
        readPart(r, "assessment_start_json", &n->assessment_start_json, [n](const TLJsonReader &e, AssessmentStartInfoJsonStruct *p) {
            readAssessmentAction(e, n->sender_name, p);
        });
        return true;
    case 210:
        readPart(r, "assessment_close_json", &n->assessment_close_json, [n](const TLJsonReader &e, AssessmentCloseInfoJsonStruct *p) {
            readAssessmentAction(e, n->sender_name, p);
        });
        return true;
    case 211:
    case 212:
        readPart(r, "group_members_change_Json", &n->group_members_change_Json, readGroupMembersChange);
        return true;
    case 213:
        readPart(r, "external_message", &n->external_message, readExternalMessage);
        return true;
    default:
        return true;
    }
}

} // namespace

bool readHistoryNotice(const TLJsonReader &r, HistoryNoticeInfo *notice)
{
    readMembers(r, kindlessMemberReaders(), notice);
    return readKindPart(r, notice);
}
