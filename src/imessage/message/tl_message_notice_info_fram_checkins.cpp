// The receive side of a group's notice area for check-ins: started or
// restarted, closed, and the results of the user's own close and report.

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_notice_info_frame.h"

namespace {

constexpr qint64 kGroupChat = -1;
constexpr int kCheckInOwnSide = 2;
constexpr int kCheckInOtherSide = 1;
constexpr int kCheckInReported = 3; // a report, or a restarted check-in
constexpr int kCheckInClosedOwn = 4;
constexpr int kCheckInClosedOthers = 5;

} // namespace

QString TLMessageNoticeInfoFrame::CheckInSenderName(const QString &alias, const QString &name) const
{
    if (alias.isEmpty())
        return name;
    // A member sees the manager's alias; managers see the name.
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_info_.group_id, &state);
    return state.role_type == 0 || !IsGroupManager() ? alias : name;
}

void TLMessageNoticeInfoFrame::onCheckInInfo(CallbackCheckInInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id) || tag.sql_id == 0)
        return;
    const CheckInObjStruct &check_in = tag.check_in;
    TL_LOG_INFO << "check-in" << check_in.check_in_id << "restart" << check_in.is_restart_check_in;
    NoticeInfoStruct notice;
    notice.group_id = tag.group_id;
    notice.sql_id = tag.sql_id;
    notice.notice_type = check_in.is_restart_check_in == 1 ? 999 : 201;
    notice.sender_id = check_in.sender_user_id;
    notice.sender_name = CheckInSenderName(check_in.sender_alias, check_in.sender_name);
    notice.send_time = check_in.send_time;
    CheckInStartInfoJsonStruct &part = notice.check_in_start_json;
    part.check_in_id = check_in.check_in_id;
    part.check_in_subject = check_in.check_in_subject;
    for (const CheckInOptionStruct &option : check_in.check_in_option_list)
        part.check_in_option_list << CheckInStartOptionInfo{option.check_in_option_id, option.check_in_option,
                                                            option.check_in_option_order};
    part.sound = check_in.sound;
    part.send_time = check_in.send_time;
    part.sender_user_id = check_in.sender_user_id;
    part.sender_alias = check_in.sender_alias;
    part.sender_name = check_in.sender_name;
    part.is_restart_check_in = check_in.is_restart_check_in;
    const bool own = check_in.sender_user_id == my_user_id_;
    if (check_in.is_restart_check_in == 0)
        ReceiveBySender(notice, &TLMessageChatInfo::onAddCheckInInfo, kCheckInOwnSide, kCheckInOtherSide);
    else if (check_in.is_restart_check_in == 1)
        DeliverTo(kGroupChat, &TLMessageChatInfo::onCheckInReport, notice, kCheckInReported, !own); // not counted
}

void TLMessageNoticeInfoFrame::onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    NoticeInfoStruct notice;
    notice.group_id = tag.group_id;
    notice.sql_id = tag.sql_id;
    notice.notice_type = 203;
    notice.sender_id = tag.close_sender_user_id;
    notice.sender_name = CheckInSenderName(tag.close_sender_alias, tag.close_sender_name);
    notice.send_time = tag.close_time;
    notice.check_in_close_json = CheckInCloseInfoJsonStruct{tag.close_time,         tag.check_in_id,
                                                            tag.check_in_subject,   tag.close_sender_name,
                                                            tag.close_sender_alias, tag.close_sender_user_id};
    ReceiveBySender(notice, &TLMessageChatInfo::onCheckInReport, kCheckInClosedOwn, kCheckInClosedOthers);
}

void TLMessageNoticeInfoFrame::onCheckInClosedRes(CallbackCheckInClosedResStructOut tag)
{
    ShowGroupChat();
    if (!IsThisGroup(tag.group_id) || tag.result != 1)
        return;
    NoticeInfoStruct notice;
    notice.group_id = tag.group_id;
    notice.sql_id = tag.sql_id;
    notice.notice_type = 203;
    notice.sender_id = tag.close_sender_user_id;
    notice.sender_name = tag.close_sender_name;
    notice.send_time = tag.close_time;
    notice.check_in_close_json = CheckInCloseInfoJsonStruct{tag.close_time,         tag.check_in_id,
                                                            tag.check_in_subject,   tag.close_sender_name,
                                                            tag.close_sender_alias, tag.close_sender_user_id};
    DeliverTo(kGroupChat, &TLMessageChatInfo::onCheckInReport, notice, kCheckInClosedOwn, false);
}

void TLMessageNoticeInfoFrame::onCheckInReportRes(CallbackCheckInReportResStructOut tag)
{
    ShowGroupChat();
    if (!IsThisGroup(tag.group_id) || tag.result != 1)
        return;
    const CheckInReportResObjStruct &report = tag.report;
    NoticeInfoStruct notice;
    notice.group_id = static_cast<qint64>(group_info_.group_id);
    notice.sql_id = tag.sql_id;
    notice.notice_type = 202;
    notice.sender_id = my_user_id_;
    notice.sender_name = report.report_by_user_name;
    notice.send_time = tag.report_time;
    CheckInReportInfoJsonStruct &part = notice.check_in_report_json;
    part.report_time = tag.report_time;
    part.check_in_id = report.check_in_id;
    part.check_in_option_id = report.check_in_option_id;
    part.check_in_subject = report.check_in_subject;
    part.comment = report.comment;
    part.check_in_option_name = report.check_in_option_name;
    part.report_users = report.report_users;
    part.report_by_user_id = report.report_by_user_id;
    part.report_by_user_name = report.report_by_user_name;
    DeliverTo(kGroupChat, &TLMessageChatInfo::onCheckInReport, notice, kCheckInReported, false);
}
