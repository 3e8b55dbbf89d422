// News and calendar posts of the safety channels shared into a group: the
// forward and its row, the result, the resend of a failed one, and forwards
// other views of the client announced.

#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_forward_group.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_log_line.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_chat_info_item.h"
#include "tl_message_notice_info_frame.h"

#include <QDateTime>

namespace {

constexpr qint64 kGroupChat = -1;
// Status codes of the two kinds of post. FilePostForward reads them back from the notice to choose
// which row to add, so ShareNotice must be given the matching one.
constexpr quint8 kNewsShare = 19;
constexpr quint8 kCalendarShare = 18;
// Side argument for rows of the user's own notices, passed whenever a post is added here.
constexpr int kOwnSide = 2;

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The own notice of a first share, before its post is put in.
NoticeInfoStruct ShareNotice(quint8 status_code, qint64 chat_key, qint64 sql_id, qint64 send_time)
{
    NoticeInfoStruct notice;
    notice.notice_type = 1;
    // The notice_type is the same for news and calendar posts; the status code alone tells them
    // apart when the row is added.
    notice.status_code = status_code;
    notice.send_state = 1;
    notice.send_time = send_time;
    notice.sql_id = sql_id;
    notice.chat_key = chat_key;
    return notice;
}

} // namespace

// Sharing a post of a row: the channel's group picker answers with the group and a comment.

void TLMessageNoticeInfoFrame::onSigNewShareInfo(CallbackSafetyNewsInfoStructOut info)
{
    // Kept in a member because the picker's signal brings back only a group and a comment;
    // onSendNewInfo joins them with the post. A later share replaces the stored post.
    shared_news_ = info;
    auto *picker = new TLChannelForwardGroup(this);
    connect(picker, &TLChannelForwardGroup::SigSendInfo, this, &TLMessageNoticeInfoFrame::onSendNewInfo);
    picker->onGetNoticeForwardList();
    picker->show();
    MoveWidgetToScreenCenter(picker);
}

void TLMessageNoticeInfoFrame::onSigCalendarShareInfo(NewCalendarInfoStruct info)
{
    shared_calendar_ = info;
    auto *picker = new TLChannelForwardGroup(this);
    connect(picker, &TLChannelForwardGroup::SigSendInfo, this, &TLMessageNoticeInfoFrame::onSendCalendarInfo);
    // The mode is set before the list of groups is requested below, and only for calendar_type 0;
    // other types keep the picker's default.
    if (info.calendar_type == 0)
        picker->SetForwardMode(1);
    picker->onGetNoticeForwardList();
    picker->show();
    MoveWidgetToScreenCenter(picker);
}

// Works on a copy of the stored post, to which the chosen group and the comment are added. A
// choice of this group is sent directly into the whole-group conversation; for another group the
// record is handed on by signal, because this frame holds only its own group's rows.
void TLMessageNoticeInfoFrame::onSendNewInfo(qulonglong group_id, QString forward_info)
{
    BLLForwardNewsInfoStructOut record = shared_news_;
    record.group_id = static_cast<qint64>(group_id);
    record.forward_info = forward_info;
    if (group_id == group_info_.group_id)
        onForwardNews(kGroupChat, record);
    else
        emit SigForwardNewInfo(record);
}

void TLMessageNoticeInfoFrame::onSendCalendarInfo(qulonglong group_id, QString forward_info)
{
    BLLForwardCalendarInfoStructOut record = shared_calendar_;
    record.group_id = static_cast<qint64>(group_id);
    record.forward_info = forward_info;
    if (group_id == group_info_.group_id)
        onForwardCalendar(kGroupChat, record);
    else
        emit SigForwardCalendarInfo(record);
}

// Fields common to first forwards and resends of both kinds. The callers add what differs: the
// send time, the news id for a post without a store id, and the resend flag.
ForwardNewsAndCalendarStructIn TLMessageNoticeInfoFrame::PostForwardRequest(qint64 sql_id, const QString &message) const
{
    ForwardNewsAndCalendarStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    in.sql_id = sql_id;
    in.forward_msg = message;
    in.sender_type = group_info_.role_type;
    in.sender_name = group_info_.nick_name;
    in.incognito_flag = IncognitoFlag();
    return in;
}

// Adds the row and files the notice under the request id, or shows the failed state when that id
// is 0. Without an open conversation neither row nor entry is made, and SettlePostForward then
// passes over the result.
void TLMessageNoticeInfoFrame::FilePostForward(qint64 chat_key, const NoticeInfoStruct &notice, qint64 req_seq_id)
{
    TLMessageChatInfoFrame *view = chat_frames_.value(chat_key);
    if (!view || !view->ChatInfo())
        return;
    if (notice.status_code == kNewsShare)
        view->ChatInfo()->onAddNewsInfo(false, kOwnSide, notice);
    else
        view->ChatInfo()->onAddCalendarInfo(false, kOwnSide, notice);
    TLMessageChatInfoItem *row = view->ChatInfo()->Row(notice.sql_id);
    if (req_seq_id != 0) {
        if (row)
            row->StartLoadingMovie();
        pending_notices_.insert(req_seq_id, notice);
        return;
    }
    // No result will follow a zero id, so the failed mark and the signal that SettlePostForward
    // would otherwise give come from here.
    if (row)
        row->SetStatusWidgetVisible(true);
    emit SigSendInfoRes(group_info_.group_id);
}

void TLMessageNoticeInfoFrame::onForwardNews(qlonglong key, BLLForwardNewsInfoStructOut tag)
{
    TL_LOG_INFO << "forward news" << tag.news_id << "into" << group_info_.group_id;
    ForwardNewsAndCalendarStructIn in = PostForwardRequest(tag.sql_id, tag.forward_info);
    // A post shown as a notice goes by its store id, one straight from the channel by its own id.
    if (tag.sql_id == 0)
        in.news_id = tag.news_id;
    // The same moment goes into the request and the notice, so the row's first time agrees with
    // what was sent.
    in.send_time = NowMs();
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllForwardNews(in, &ids);

    NoticeInfoStruct notice = ShareNotice(kNewsShare, key, ids.db_seq_id, in.send_time);
    // Copies the forward record into that part of news_share and leaves its remaining fields as
    // constructed.
    static_cast<BLLForwardNewsInfoStructOut &>(notice.news_share) = tag;
    FilePostForward(key, notice, ids.req_seq_id);
}

void TLMessageNoticeInfoFrame::onForwardCalendar(qlonglong key, BLLForwardCalendarInfoStructOut tag)
{
    TL_LOG_INFO << "forward calendar item" << tag.event_id << "into" << group_info_.group_id;
    ForwardNewsAndCalendarStructIn in = PostForwardRequest(tag.sql_id, tag.forward_info);
    in.send_time = NowMs();
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllForwardCalendar(in, &ids);

    NoticeInfoStruct notice = ShareNotice(kCalendarShare, key, ids.db_seq_id, in.send_time);
    static_cast<BLLForwardCalendarInfoStructOut &>(notice.calendar) = tag;
    // The tag may have been shared from another group; the row's calendar item has to carry the
    // group it now belongs to.
    notice.calendar.group_id = static_cast<qint64>(group_info_.group_id);
    notice.forward_msg = tag.forward_info;
    FilePostForward(key, notice, ids.req_seq_id);
}

// Common end of first forwards and resends. The entry is taken out first, then the row is settled,
// and a success is announced; the news flag only chooses which announcement goes out.
void TLMessageNoticeInfoFrame::SettlePostForward(const CallbackNoticeSendResStructOut &res, bool news)
{
    const auto pending = pending_notices_.constFind(static_cast<qint64>(res.res_seq_id));
    if (pending == pending_notices_.constEnd())
        return;
    TL_LOG_INFO << "post forward result" << res.result;
    // The copy must be made before erase(), which ends the iterator's life.
    NoticeInfoStruct notice = *pending;
    pending_notices_.erase(pending);
    TLMessageChatInfoItem *row = Row(notice.chat_key, notice.sql_id);
    if (!row)
        return;
    row->StopLoadingMovie();
    if (res.result == 1) {
        SetTimeLabel(notice.chat_key, row, res.server_time);
        // The row keeps the server's time; the announced notice carries the
        // whole post (a resend's filed notice holds only its id).
        NoticeInfoStruct announced = row->NoticeInfo();
        announced.send_time = res.server_time;
        row->SetNoticeInfo(announced);
        // Set after SetNoticeInfo, so it goes only into the announced copy. The receiving slots
        // compare this id with their own group before they add a row.
        announced.group_id = static_cast<qint64>(group_info_.group_id);
        if (news)
            BLLController::EmitForwardNewsInfoRes(announced);
        else
            BLLController::EmitForwardCalendarInfoRes(announced);
    } else {
        row->SetStatusWidgetVisible(true);
    }
    emit SigSendInfoRes(group_info_.group_id);
}

void TLMessageNoticeInfoFrame::onSigCallbackForwardNewsRes(CallbackNoticeSendResStructOut res)
{
    SettlePostForward(res, true);
}

void TLMessageNoticeInfoFrame::onSigCallbackForwardCalendarRes(CallbackNoticeSendResStructOut res)
{
    SettlePostForward(res, false);
}

// Sends a failed post again under its existing store id. A post whose earlier request is still
// waiting is left alone, so quick repeated clicks make one request.
void TLMessageNoticeInfoFrame::ResendPostForward(const ResendNewAndCalendarStruct &tag, bool news)
{
    if (IsPending(tag.sql_id))
        return;
    TL_LOG_INFO << "resend post forward" << tag.sql_id;
    ForwardNewsAndCalendarStructIn in = PostForwardRequest(tag.sql_id, tag.forward_msg);
    in.is_resend = true;
    // The news resend keeps no time of its own; the calendar resend sends now.
    if (!news)
        in.send_time = NowMs();
    NoticeReqReturnStruct ids;
    if (news)
        BLLController::GetInstance()->BllForwardNews(in, &ids);
    else
        BLLController::GetInstance()->BllForwardCalendar(in, &ids);
    // Only what the result handler needs is filed: the ids that find the row. The post itself is
    // read from the row when the result is announced.
    NoticeInfoStruct notice;
    notice.sql_id = tag.sql_id;
    notice.chat_key = kGroupChat;
    notice.send_state = 2;
    TLMessageChatInfoItem *row = Row(kGroupChat, tag.sql_id);
    if (!row)
        return;
    // Tested before the failed mark is hidden, so the row can still be resent after a request that
    // could not be made.
    if (ids.req_seq_id == 0) {
        ShowNetworkError();
        return;
    }
    row->SetStatusWidgetVisible(false);
    row->StartLoadingMovie();
    pending_notices_.insert(ids.req_seq_id, notice);
}

void TLMessageNoticeInfoFrame::onResendNewsInfo(ResendNewAndCalendarStruct tag)
{
    ResendPostForward(tag, true);
}

void TLMessageNoticeInfoFrame::onResendCalendarInfo(ResendNewAndCalendarStruct tag)
{
    ResendPostForward(tag, false);
}

// Forwards announced client-wide; the conversation keeps one row per notice,
// so the frame that sent it does not show it twice.

void TLMessageNoticeInfoFrame::onForwardNewsInfoRes(NoticeInfoStruct tag)
{
    // The announcement is not meant for one frame, so the notice's group id decides whether this
    // one takes it. A closed whole-group conversation skips it.
    TLMessageChatInfoFrame *view = chat_frames_.value(kGroupChat);
    if (IsThisGroup(tag.group_id) && view && view->ChatInfo())
        view->ChatInfo()->onAddNewsInfo(false, kOwnSide, tag);
}

void TLMessageNoticeInfoFrame::onForwardCalendarInfoRes(NoticeInfoStruct tag)
{
    TLMessageChatInfoFrame *view = chat_frames_.value(kGroupChat);
    if (IsThisGroup(tag.group_id) && view && view->ChatInfo())
        view->ChatInfo()->onAddCalendarInfo(false, kOwnSide, tag);
}
