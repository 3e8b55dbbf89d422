// The receive side of a group's notice area for the steps of a tip or bully
// report: one event, dispatched by its step to the step's row.

#include "tl_log_line.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_notice_info_frame.h"

namespace {

constexpr qint64 kGroupChat = -1;
// Codes handed to DeliverTo along with the row. Incoming and closing steps have one for the user's
// own step and one for someone else's; processing steps use the same code on both sides.
constexpr int kReportInOwn = 34; // a new, forwarded or escalated report
constexpr int kReportInOthers = 35;
constexpr int kReportCloseOwn = 36;
constexpr int kReportCloseOthers = 37;
constexpr int kReportProcess = 38; // opened, commented, forwarded to another group

// Copies the event fields common to the steps. The shown id and name are parameters because the
// row names the handler for new, closed, forwarded-from and escalated reports, but the sender for
// opened, commented and forwarded-to ones.
NoticeInfoStruct ReportNotice(const BllCallbackNewReportInfoStructOut &event, qint64 shown_id, const QString &shown_name)
{
    NoticeInfoStruct notice;
    notice.notice_type = 18;
    notice.group_id = event.group_id;
    notice.sql_id = event.sql_id;
    notice.send_time = event.send_time;
    notice.sender_id = shown_id;
    notice.sender_name = shown_name;
    notice.anonymous = event.anonymous;
    notice.report_kind = event.report_event_type;
    return notice;
}

} // namespace

void TLMessageNoticeInfoFrame::onCallbackNewReportInfo(BllCallbackNewReportInfoStructOut tag)
{
    // The event carries its group, and steps of other groups are dropped before any row is built.
    if (!IsThisGroup(tag.group_id))
        return;
    // Picks the handler by step; an unknown step is ignored. Step 5, for example, goes to
    // onReportForwardFromInfo and ends as an incoming report with code 34 or 35.
    switch (tag.report_event_type) {
    case 1:
        onReportNewInfo(tag);
        break;
    case 2:
        onReportCloseInfo(tag);
        break;
    case 3:
        onReportOpenInfo(tag);
        break;
    case 4:
        onReportCommentInfo(tag);
        break;
    case 5:
        onReportForwardFromInfo(tag);
        break;
    case 6:
        onReportForwardToInfo(tag);
        break;
    case 7:
        onReportEscalationFromInfo(tag);
        break;
    default:
        break;
    }
}

// The user's own step goes to the whole group without counting as unread. Another person's step
// goes first to the private conversation under private_key, then to the whole group. For sender 7
// that means conversation 7 and then -1; a key of 0 skips the private part.
void TLMessageNoticeInfoFrame::ReceiveReportStep(const NoticeInfoStruct &notice, bool own, qint64 private_key,
                                                 RowAdder add, int own_code, int others_code)
{
    if (own) {
        DeliverTo(kGroupChat, add, notice, own_code, false, true);
        return;
    }
    // Remembers what the private conversation's unread count answered, since CountInWholeGroup
    // needs it. That is why the private delivery comes before the whole-group one.
    bool seen = false;
    if (private_key != 0 && DeliverTo(private_key, add, notice, others_code, true, true))
        seen = AddChatUnread(private_key);
    // The step is counted only if DeliverTo reports that the whole group took the row.
    if (DeliverTo(kGroupChat, add, notice, others_code, true, true))
        CountInWholeGroup(notice, seen);
}

// Shared by opened, commented and forwarded-to steps, where the event's sender decides both whose
// step it is and which private conversation gets it.
void TLMessageNoticeInfoFrame::ReceiveReportProcess(const BllCallbackNewReportInfoStructOut &tag,
                                                    const NoticeInfoStruct &notice)
{
    ReceiveReportStep(notice, tag.sender_id == my_user_id_, tag.sender_id, &TLMessageChatInfo::onAddTipReportProcessInfo,
                      kReportProcess, kReportProcess);
}

void TLMessageNoticeInfoFrame::onReportNewInfo(BllCallbackNewReportInfoStructOut tag)
{
    const TipOrBullyReportNewInfoStruct &step = tag.report_new;
    NoticeInfoStruct notice = ReportNotice(tag, step.handle_user_id, step.handle_user_name);
    // The step's own flag replaces the event's, which ReportNotice has just copied. It has to be
    // set before the delivery below, whose private key depends on it.
    notice.anonymous = step.is_anonymous != 0;
    notice.report_new = step;
    // An anonymous report never goes to a private conversation.
    ReceiveReportStep(notice, step.handle_user_id == my_user_id_, notice.anonymous ? 0 : tag.sender_id,
                      &TLMessageChatInfo::onAddTipReportInInfo, kReportInOwn, kReportInOthers);
}

// Ownership follows the handler, but the private conversation is the event sender's; the two ids
// need not be the same.
void TLMessageNoticeInfoFrame::onReportCloseInfo(BllCallbackNewReportInfoStructOut tag)
{
    const TipOrBullyReportCloseInfoStruct &step = tag.report_close;
    NoticeInfoStruct notice = ReportNotice(tag, step.handle_user_id, step.handle_user_name);
    notice.report_close = step;
    ReceiveReportStep(notice, step.handle_user_id == my_user_id_, tag.sender_id,
                      &TLMessageChatInfo::onAddTipReportCloseInfo, kReportCloseOwn, kReportCloseOthers);
}

// The step's details go into their own field of the notice, while id and name come from the
// event's sender, who is the person that opened the report.
void TLMessageNoticeInfoFrame::onReportOpenInfo(BllCallbackNewReportInfoStructOut tag)
{
    NoticeInfoStruct notice = ReportNotice(tag, tag.sender_id, tag.sender_name);
    notice.report_open = tag.report_open;
    ReceiveReportProcess(tag, notice);
}

void TLMessageNoticeInfoFrame::onReportCommentInfo(BllCallbackNewReportInfoStructOut tag)
{
    NoticeInfoStruct notice = ReportNotice(tag, tag.sender_id, tag.sender_name);
    notice.report_comment = tag.report_comment;
    ReceiveReportProcess(tag, notice);
}

// The receiving end of a forward is shown like a new report, with the same row routine and codes,
// but its details stay in report_forward_from.
void TLMessageNoticeInfoFrame::onReportForwardFromInfo(BllCallbackNewReportInfoStructOut tag)
{
    const TipOrBullyReportForwardFromInfoStruct &step = tag.report_forward_from;
    NoticeInfoStruct notice = ReportNotice(tag, step.handle_user_id, step.handle_user_name);
    notice.report_forward_from = step;
    ReceiveReportStep(notice, step.handle_user_id == my_user_id_, tag.sender_id,
                      &TLMessageChatInfo::onAddTipReportInInfo, kReportInOwn, kReportInOthers);
}

// The sending end of a forward counts as processing, so it adds a process row and not an incoming
// one.
void TLMessageNoticeInfoFrame::onReportForwardToInfo(BllCallbackNewReportInfoStructOut tag)
{
    NoticeInfoStruct notice = ReportNotice(tag, tag.sender_id, tag.sender_name);
    notice.report_forward_to = tag.report_forward_to;
    ReceiveReportProcess(tag, notice);
}

void TLMessageNoticeInfoFrame::onReportEscalationFromInfo(BllCallbackNewReportInfoStructOut tag)
{
    const TipOrBullyReportEscalationFromInfoStruct &step = tag.report_escalation_from;
    NoticeInfoStruct notice = ReportNotice(tag, step.handle_user_id, step.handle_user_name);
    // As for a new report, the step's anonymous flag overrides the event's. Here it marks the
    // notice but does not hold back the private delivery.
    notice.anonymous = step.is_anonymous != 0;
    notice.report_escalation_from = step;
    // Own only when the event's sender is the user, whoever handles it.
    ReceiveReportStep(notice, tag.sender_id == my_user_id_, tag.sender_id, &TLMessageChatInfo::onAddTipReportInInfo,
                      kReportInOwn, kReportInOthers);
}
