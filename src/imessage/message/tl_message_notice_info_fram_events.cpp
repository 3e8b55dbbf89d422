// The receive side of a group's notice area for events that are not a
// member's notice: task steps, roster events, shared maps, changes of the
// group's members and assessments.

#include "tl_log_line.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_notice_info_frame.h"

namespace {

constexpr qint64 kGroupChat = -1;

// Row codes: the own event's and another member's.
struct RowCodes
{
    int own;
    int others;
};
constexpr RowCodes kTaskStart{18, 19};
constexpr RowCodes kTaskClose{20, 21};
constexpr RowCodes kTaskStep{22, 22};
constexpr RowCodes kRosterStart{12, 13};
constexpr RowCodes kRosterClose{14, 15};
constexpr RowCodes kMapShareStart{23, 24};
constexpr RowCodes kMapShareClose{25, 26};
constexpr int kMembersChanged = 33;

NoticeInfoStruct EventNotice(qint64 sql_id, int notice_type, qint64 sender_id, const QString &sender_name,
                             qint64 send_time)
{
    NoticeInfoStruct notice;
    notice.sql_id = sql_id;
    notice.notice_type = notice_type;
    notice.sender_id = sender_id;
    notice.sender_name = sender_name;
    notice.send_time = send_time;
    return notice;
}

template <typename Event>
NoticeInfoStruct TaskHandlingNotice(const Event &event, int notice_type)
{
    NoticeInfoStruct notice =
        EventNotice(event.sql_id, notice_type, event.handle_user_id, event.sender_name, event.handle_time);
    // The row asks the group for the user's role: a closed task's details
    // link shows only with one.
    notice.group_id = event.group_id;
    auto fill = [&event](auto &part) {
        part.group_id = event.group_id;
        part.group_name = event.group_name;
        part.taskm_id = event.taskm_id;
        part.taskm_name = event.taskm_name;
        part.handle_user_id = event.handle_user_id;
        part.sender_name = event.sender_name;
        part.handle_information = event.handle_information;
        part.handle_time = event.handle_time;
    };
    if (notice_type == 204)
        fill(notice.taskm_start_json);
    else
        fill(notice.taskm_close_json);
    return notice;
}

// The fields every sub-task step carries.
template <typename Event, typename Part>
void FillTaskStep(const Event &event, Part &part)
{
    part.group_id = event.group_id;
    part.group_name = event.group_name;
    part.taskm_id = event.taskm_id;
    part.taskm_name = event.taskm_name;
    part.task_id = event.task_id;
    part.task_name = event.task_name;
}

NoticeInfoStruct RosterNotice(const BllRosterEventInfoStructOut &event, quint8 status_code)
{
    NoticeInfoStruct notice = EventNotice(event.sql_id, 1, event.sender_id, event.sender_name, event.timestamp);
    notice.status_code = status_code;
    notice.roster_event_json.roster_event_id = event.roster_event_id;
    notice.roster_event_json.roster_event_uuid = event.roster_event_uuid;
    notice.roster_event_json.information = event.information;
    return notice;
}

NoticeInfoStruct MapShareNotice(const BllCallbackMapShareInfoStructOut &event, quint8 status_code)
{
    NoticeInfoStruct notice = EventNotice(event.sql_id, 1, event.sender_id, event.sender_name, event.timestamp);
    notice.status_code = status_code;
    notice.map_share_json.map_share_id = event.map_share_id;
    notice.map_share_json.map_name = event.map_name;
    notice.map_share_json.information = event.information;
    return notice;
}

template <typename Event, typename Part>
NoticeInfoStruct AssessmentNotice(const Event &event, int notice_type, Part &part_of(NoticeInfoStruct &))
{
    NoticeInfoStruct notice =
        EventNotice(event.sql_id, notice_type, event.handle_user_id, event.sender_name, event.handle_time);
    notice.group_id = event.group_id;
    Part &part = part_of(notice);
    part.group_id = event.group_id;
    part.group_name = event.group_name;
    part.notice_id = event.notice_id;
    part.assessment_id = event.assessment_id;
    part.assessment_name = event.assessment_name;
    part.assessment_type = event.assessment_type;
    part.handle_user_id = event.handle_user_id;
    part.sender_name = event.sender_name;
    part.handle_user_alias = event.handle_user_alias;
    part.handle_information = event.handle_information;
    part.handle_time = event.handle_time;
    return notice;
}

AssessmentStartInfoJsonStruct &StartPart(NoticeInfoStruct &notice) { return notice.assessment_start_json; }
AssessmentCloseInfoJsonStruct &ClosePart(NoticeInfoStruct &notice) { return notice.assessment_close_json; }

} // namespace

void TLMessageNoticeInfoFrame::ReceiveEvent(const NoticeInfoStruct &notice, RowAdder add, int own_code, int others_code)
{
    if (notice.sql_id <= 0)
        return; // no stored notice behind it
    TL_LOG_INFO << "event" << notice.notice_type << notice.status_code << "of group" << group_info_.group_id;
    ReceiveBySender(notice, add, OwnRows::WholeGroupOnly, own_code, others_code);
}

void TLMessageNoticeInfoFrame::onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveEvent(TaskHandlingNotice(tag, 204), &TLMessageChatInfo::onAddTaskmStartInfo, kTaskStart.own,
                     kTaskStart.others);
}

void TLMessageNoticeInfoFrame::onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveEvent(TaskHandlingNotice(tag, 206), &TLMessageChatInfo::onAddTaskmCloseInfo, kTaskClose.own,
                     kTaskClose.others);
}

void TLMessageNoticeInfoFrame::onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    NoticeInfoStruct notice = EventNotice(tag.sql_id, 205, tag.submit_user_id, tag.sender_name, tag.submit_time);
    TaskmTaskStatusSubmitInfoJsonStruct &part = notice.taskm_task_status_submit_json;
    FillTaskStep(tag, part);
    part.submit_user_id = tag.submit_user_id;
    part.sender_name = tag.sender_name;
    part.submit_action = tag.submit_action;
    part.submit_time = tag.submit_time;
    ReceiveEvent(notice, &TLMessageChatInfo::onAddTaskmInfo, kTaskStep.own, kTaskStep.others);
}

void TLMessageNoticeInfoFrame::onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    NoticeInfoStruct notice = EventNotice(tag.sql_id, 207, tag.edit_user_id, tag.sender_name, tag.edit_time);
    TaskmTaskAssigneeEditInfoJsonStruct &part = notice.taskm_task_assignee_edit_json;
    FillTaskStep(tag, part);
    part.edit_user_id = tag.edit_user_id;
    part.sender_name = tag.sender_name;
    part.edit_time = tag.edit_time;
    part.edit_info = tag.edit_info;
    ReceiveEvent(notice, &TLMessageChatInfo::onAddTaskmInfo, kTaskStep.own, kTaskStep.others);
}

void TLMessageNoticeInfoFrame::onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id) || tag.sql_id <= 0)
        return;
    // No sender, never the user's own: the whole group only.
    NoticeInfoStruct notice = EventNotice(tag.sql_id, 208, 0, QString(), tag.completed_time);
    TaskmPreviousTaskCompletedInfoJsonStruct &part = notice.taskm_previous_task_completed_json;
    FillTaskStep(tag, part);
    part.completed_time = tag.completed_time;
    if (DeliverTo(kGroupChat, &TLMessageChatInfo::onAddTaskmInfo, notice, kTaskStep.others, true))
        CountInWholeGroup(notice, false);
}

void TLMessageNoticeInfoFrame::onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveEvent(RosterNotice(tag, 20), &TLMessageChatInfo::onAddRosterEventStartInfo, kRosterStart.own,
                     kRosterStart.others);
}

void TLMessageNoticeInfoFrame::onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveEvent(RosterNotice(tag, 21), &TLMessageChatInfo::onAddRosterEventCloseInfo, kRosterClose.own,
                     kRosterClose.others);
}

void TLMessageNoticeInfoFrame::onCallbackMapShareStartInfo(BllCallbackMapShareInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveBySender(MapShareNotice(tag, 22), &TLMessageChatInfo::onAddMapShareStartInfo, OwnRows::WholeGroupOnly,
                        kMapShareStart.own,
                        kMapShareStart.others);
}

void TLMessageNoticeInfoFrame::onCallbackMapShareCloseInfo(BllCallbackMapShareInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveBySender(MapShareNotice(tag, 23), &TLMessageChatInfo::onAddMapShareCloseInfo, OwnRows::WholeGroupOnly,
                        kMapShareClose.own,
                        kMapShareClose.others);
}

void TLMessageNoticeInfoFrame::onCallbackNoticeGroupMembersChangedInfo(
    BllCallbackNoticeGroupMembersChangedInfoStructOut tag)
{
    const GroupMembersChangeInfoJsonStruct &change = tag.members_change;
    if (!IsThisGroup(change.group_id))
        return;
    const int notice_type = change.type == 1 ? 211 : change.type == 2 ? 212 : 0;
    NoticeInfoStruct notice = EventNotice(tag.sql_id, notice_type, 0, QString(), change.time);
    notice.group_id = change.group_id;
    notice.notice_id = change.notice_id;
    notice.group_members_change_Json = change;
    // Shown, never counted: no tip, no read state.
    DeliverTo(kGroupChat, &TLMessageChatInfo::onAddMemberChangeInfo, notice, kMembersChanged, false);
}

void TLMessageNoticeInfoFrame::ReceiveAssessment(const NoticeInfoStruct &notice, int own_code, int private_code,
                                                 int others_code)
{
    const RowAdder add = notice.notice_type == 209 ? &TLMessageChatInfo::onAddAssessmentStartInfo
                                                   : &TLMessageChatInfo::onAddAssessmentCloseInfo;
    if (notice.sender_id == my_user_id_) {
        DeliverTo(kGroupChat, add, notice, own_code, false);
        return;
    }
    bool seen = false;
    if (DeliverTo(notice.sender_id, add, notice, private_code, true))
        seen = AddChatUnread(notice.sender_id);
    if (DeliverTo(kGroupChat, add, notice, others_code, true))
        CountInWholeGroup(notice, seen);
}

void TLMessageNoticeInfoFrame::onCallbackAssessmentStartInfo(BllCallbackAssessmentStartInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    const bool threat = tag.assessment_type == 2;
    ReceiveAssessment(AssessmentNotice(tag, 209, StartPart), threat ? 27 : 39, 28, threat ? 28 : 40);
}

void TLMessageNoticeInfoFrame::onCallbackAssessmentCloseInfo(BllCallbackAssessmentCloseInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    const bool threat = tag.assessment_type == 2;
    ReceiveAssessment(AssessmentNotice(tag, 210, ClosePart), threat ? 29 : 41, 30, threat ? 30 : 42);
}
