#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_notice_info_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"

// The user's own check-in results, handed in by the workspace: each becomes
// a row of the whole-group conversation.

namespace {

constexpr qint64 kGroupChat = -1;

} // namespace

TLMessageChatInfo *TLMessageNoticeInfoFrame::GroupChatList() const
{
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    return whole ? whole->ChatInfo() : nullptr;
}

void TLMessageNoticeInfoFrame::onAddCheckInStart(CallbackCheckInSendResStructOut tag)
{
    TL_LOG_INFO << "onAddCheckInStart:" << tag.group_id << tag.sql_id;
    ShowGroupChat();
    NoticeInfoStruct notice;
    notice.notice_type = 201;
    notice.sql_id = tag.sql_id;
    notice.group_id = tag.group_id;
    notice.sender_id = tag.check_in.sender_user_id;
    notice.sender_name = tag.check_in.sender_name;
    CheckInStartInfoJsonStruct &start = notice.check_in_start_json;
    start.check_in_id = tag.check_in.check_in_id;
    start.check_in_subject = tag.check_in.check_in_subject;
    for (const CheckInOptionStruct &option : tag.check_in.check_in_option_list)
        start.check_in_option_list.append({option.check_in_option_id, option.check_in_option, option.check_in_option_order});
    start.sound = tag.check_in.sound;
    start.send_time = tag.check_in.send_time;
    start.sender_user_id = tag.check_in.sender_user_id;
    start.sender_alias = tag.check_in.sender_alias;
    start.sender_name = tag.check_in.sender_name;
    if (TLMessageChatInfo *list = GroupChatList())
        list->onAddCheckInInfo(false, 2, notice);
}

void TLMessageNoticeInfoFrame::onCheckInClosedRes(CallbackCheckInClosedResStructOut tag)
{
    TL_LOG_INFO << "onCheckInClosedRes:" << tag.group_id << tag.result;
    ShowGroupChat();
    if (!IsThisGroup(tag.group_id) || tag.result != 1)
        return;
    NoticeInfoStruct notice;
    notice.notice_type = 203;
    notice.sql_id = tag.sql_id;
    notice.group_id = tag.group_id;
    notice.sender_id = tag.close_sender_user_id;
    notice.sender_name = tag.close_sender_name;
    CheckInCloseInfoJsonStruct &closed = notice.check_in_close_json;
    closed.close_time = tag.close_time;
    closed.check_in_id = tag.check_in_id;
    closed.check_in_subject = tag.check_in_subject;
    closed.close_sender_name = tag.close_sender_name;
    closed.close_sender_alias = tag.close_sender_alias;
    closed.close_sender_user_id = tag.close_sender_user_id;
    if (TLMessageChatInfo *list = GroupChatList())
        list->onCheckInReport(false, 4, notice);
}

void TLMessageNoticeInfoFrame::onCheckInReportRes(CallbackCheckInReportResStructOut tag)
{
    TL_LOG_INFO << "onCheckInReportRes:" << tag.group_id << tag.result;
    ShowGroupChat();
    if (!IsThisGroup(tag.group_id) || tag.result != 1)
        return;
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    NoticeInfoStruct notice;
    notice.notice_type = 202;
    notice.sql_id = tag.sql_id;
    notice.group_id = qint64(group_info_.group_id);
    notice.sender_id = user.user_id;
    notice.sender_name = tag.report.report_by_user_name;
    CheckInReportInfoJsonStruct &report = notice.check_in_report_json;
    report.report_time = tag.report_time;
    report.check_in_id = tag.report.check_in_id;
    report.check_in_option_id = tag.report.check_in_option_id;
    report.check_in_subject = tag.report.check_in_subject;
    report.comment = tag.report.comment;
    report.check_in_option_name = tag.report.check_in_option_name;
    report.report_users = tag.report.report_users;
    report.report_by_user_id = tag.report.report_by_user_id;
    report.report_by_user_name = tag.report.report_by_user_name;
    if (TLMessageChatInfo *list = GroupChatList())
        list->onCheckInReport(false, 3, notice);
}
