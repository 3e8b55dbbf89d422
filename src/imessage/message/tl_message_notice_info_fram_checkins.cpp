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

// A check-in started or restarted, as its row shows it.
NoticeInfoStruct CheckInStartNotice(qint64 group_id, qint64 sql_id, const CheckInObjStruct &check_in)
{
    NoticeInfoStruct notice;
    notice.group_id = group_id;
    notice.sql_id = sql_id;
    notice.notice_type = check_in.is_restart_check_in == 1 ? 999 : 201;
    notice.sender_id = check_in.sender_user_id;
    notice.sender_name = check_in.sender_name;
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
    return notice;
}

// A check-in closed, from its event or the result of the user's own close.
template <typename Closed>
NoticeInfoStruct CheckInClosedNotice(const Closed &closed)
{
    NoticeInfoStruct notice;
    notice.group_id = closed.group_id;
    notice.sql_id = closed.sql_id;
    notice.notice_type = 203;
    notice.sender_id = closed.close_sender_user_id;
    notice.sender_name = closed.close_sender_name;
    notice.send_time = closed.close_time;
    notice.check_in_close_json = CheckInCloseInfoJsonStruct{closed.close_time,         closed.check_in_id,
                                                            closed.check_in_subject,   closed.close_sender_name,
                                                            closed.close_sender_alias, closed.close_sender_user_id};
    return notice;
}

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
    NoticeInfoStruct notice = CheckInStartNotice(tag.group_id, tag.sql_id, check_in);
    notice.sender_name = CheckInSenderName(check_in.sender_alias, check_in.sender_name);
    const bool own = check_in.sender_user_id == my_user_id_;
    if (check_in.is_restart_check_in == 0)
        ReceiveBySender(notice, &TLMessageChatInfo::onAddCheckInInfo, OwnRows::WholeGroupOnly, kCheckInOwnSide,
                        kCheckInOtherSide);
    else if (check_in.is_restart_check_in == 1)
        DeliverTo(kGroupChat, &TLMessageChatInfo::onCheckInReport, notice, kCheckInReported, !own); // not counted
}

void TLMessageNoticeInfoFrame::onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    NoticeInfoStruct notice = CheckInClosedNotice(tag);
    notice.sender_name = CheckInSenderName(tag.close_sender_alias, tag.close_sender_name);
    ReceiveBySender(notice, &TLMessageChatInfo::onCheckInReport, OwnRows::WholeGroupOnly, kCheckInClosedOwn,
                    kCheckInClosedOthers);
}

void TLMessageNoticeInfoFrame::onCheckInClosedRes(CallbackCheckInClosedResStructOut tag)
{
    ShowGroupChat();
    if (!IsThisGroup(tag.group_id) || tag.result != 1)
        return;
    DeliverTo(kGroupChat, &TLMessageChatInfo::onCheckInReport, CheckInClosedNotice(tag), kCheckInClosedOwn, false);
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

void TLMessageNoticeInfoFrame::onAddCheckInStart(CallbackCheckInSendResStructOut tag)
{
    // The caller is this group's workspace, after the user started a check-in.
    ShowGroupChat();
    NoticeInfoStruct notice = CheckInStartNotice(tag.group_id, tag.sql_id, tag.check_in);
    notice.notice_type = 201;
    DeliverTo(kGroupChat, &TLMessageChatInfo::onAddCheckInInfo, notice, kCheckInOwnSide, false);
}

void TLMessageNoticeInfoFrame::onCallbackCheckInRestartRes(CallbackCheckInSendResStructOut tag)
{
    if (!IsThisGroup(tag.group_id) || tag.sql_id == 0)
        return;
    ShowGroupChat();
    NoticeInfoStruct notice = CheckInStartNotice(tag.group_id, tag.sql_id, tag.check_in);
    notice.notice_type = 999;
    DeliverTo(kGroupChat, &TLMessageChatInfo::onCheckInReport, notice, kCheckInReported, false);
}

void TLMessageNoticeInfoFrame::onCallbackCheckInReportInfo(CallbackCheckInReportInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id) || tag.sql_id == 0)
        return;
    const CheckInReportMemberStruct &member = tag.member;
    NoticeInfoStruct notice;
    notice.group_id = tag.group_id;
    notice.sql_id = tag.sql_id;
    notice.notice_type = 202;
    notice.sender_id = member.report_by_member_id;
    notice.sender_name = member.report_by_member_name;
    notice.send_time = tag.report.report_time;
    CheckInReportInfoJsonStruct &part = notice.check_in_report_json;
    part.report_time = tag.report.report_time;
    part.check_in_id = tag.report.check_in_id;
    part.check_in_option_id = tag.report.check_in_option_id;
    part.check_in_subject = tag.check_in_subject;
    part.comment = tag.report.comment;
    for (const CheckInReportOptionInfo &option : tag.check_in_options)
        if (option.check_in_option_id == tag.report.check_in_option_id)
            part.check_in_option_name = option.check_in_option;
    for (const CheckInReportUserInfo &user : member.report_users)
        part.report_users << CheckInReporterInfo{user.id, user.name};
    part.report_by_user_id = member.report_by_member_id;
    part.report_by_user_name = member.report_by_member_name;
    // A report by or about the user raises no tip.
    const bool others = member.member_id != my_user_id_ && member.report_by_member_id != my_user_id_;
    DeliverTo(kGroupChat, &TLMessageChatInfo::onCheckInReport, notice, kCheckInReported, others);
}
