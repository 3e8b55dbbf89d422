// The safety-channel news and calendar posts of a report's chat: sharing one
// here or into another group, the forward's row and result, resends, posts
// that arrive, forwards other views announced, and joining an advertised group.
#include "tl_tip_chat_fram.h"

#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_forward_group.h"
#include "message/tl_forwarded_news_share.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_received_notice.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_move_widget_to_screen_center.h"

#include <QDateTime>

namespace {
// FilePost and AddIncomingPost ask only whether the code is kNewsShare and file every other code
// as a calendar post, so a further kind of post would need its own branch in both.
constexpr quint8 kNewCalendar = 17;
constexpr quint8 kCalendarShare = 18;
constexpr quint8 kNewsShare = 19;
// The side on which the list lays out a row. The sender decides between the first two; only the
// new calendar post is centred.
constexpr int kOtherSide = 1;
constexpr int kOwnSide = 2;
constexpr int kCentred = 3;
} // namespace

// The picker's signal brings back just a group id and a text, so the item waits in news_to_share
// until onSendNewInfo puts the three together. Closing the picker without choosing leaves the item
// there unused.
void TLTipChatFram::onSigNewShareInfo(CallbackSafetyNewsInfoStructOut item)
{
    news_to_share = item;
    auto *picker = new TLChannelForwardGroup(this);
    connect(picker, &TLChannelForwardGroup::SigSendInfo, this, &TLTipChatFram::onSendNewInfo);
    picker->onGetNoticeForwardList();
    picker->showNormal();
    MoveWidgetToScreenCenter(picker);
}

void TLTipChatFram::onSigCalendarShareInfo(NewCalendarInfoStruct item)
{
    calendar_to_share = item;
    auto *picker = new TLChannelForwardGroup(this);
    connect(picker, &TLChannelForwardGroup::SigSendInfo, this, &TLTipChatFram::onSendCalendarInfo);
    // The mode is set before the group list is requested, and only for calendar type 0; other
    // types keep the mode the picker starts with.
    if (item.calendar_type == 0)
        picker->SetForwardMode(1);
    picker->onGetNoticeForwardList();
    picker->showNormal();
    MoveWidgetToScreenCenter(picker);
}

// Works on a copy, so the stored item keeps its own group and text. A share into the chat on
// screen is sent from here and gets a row; one into another group is only announced through
// BLLController. The key -1 stands in the notice's chat_key.
void TLTipChatFram::onSendNewInfo(qulonglong group_id, QString forward_info)
{
    BLLForwardNewsInfoStructOut record = news_to_share;
    record.group_id = static_cast<qint64>(group_id);
    record.forward_info = forward_info;
    if (record.group_id == chat_group_id)
        onForwardNews(-1, record);
    else
        BLLController::EmitForwardNewsInfoReq(record);
}

void TLTipChatFram::onSendCalendarInfo(qulonglong group_id, QString forward_info)
{
    BLLForwardCalendarInfoStructOut record = calendar_to_share;
    record.group_id = static_cast<qint64>(group_id);
    record.forward_info = forward_info;
    if (record.group_id == chat_group_id)
        onForwardCalendar(-1, record);
    else
        BLLController::EmitForwardCalendarInfoReq(record);
}

// Fills the fields that news and calendar, first sends and resends have in common. TextRequest has
// to run first, because role_type is read from the state passed to it; callers also take group_id
// from that state afterwards. send_time, news_id and is_resend are left to the caller.
ForwardNewsAndCalendarStructIn TLTipChatFram::PostRequest(qint64 sql_id, const QString &forward_msg,
                                                          MessageGroupStateInfoStruct *state) const
{
    // The post keeps the sender's role as it is, where a text keeps only whether there is one.
    TextNoticeSendStructIn text = TextRequest(forward_msg, state);
    ForwardNewsAndCalendarStructIn in;
    in.group_id = chat_group_id;
    in.sql_id = sql_id;
    in.forward_msg = forward_msg;
    in.sender_type = state->role_type;
    in.sender_name = text.sender_name;
    in.incognito_flag = text.incognito_flag;
    return in;
}

// The local record behind an own post's row. Its sql_id is the database id returned by the send
// call, and SettlePost later finds the row by it.
NoticeInfoStruct TLTipChatFram::PostNotice(qint64 key, qint64 sql_id, qint64 send_time, quint8 status_code) const
{
    NoticeInfoStruct notice;
    notice.chat_key = key;
    notice.send_time = send_time;
    notice.sql_id = sql_id;
    notice.notice_type = 1;
    notice.status_code = status_code;
    notice.send_state = 1;
    notice.sender_id = my_user_id;
    return notice;
}

// Adds the row before looking at the request id, so a post that could not be sent still appears in
// the chat, with its status widget shown. The row may be null after the add, hence the checks.
void TLTipChatFram::FilePost(NoticeInfoStruct notice, const NoticeReqReturnStruct &ids)
{
    if (notice.status_code == kNewsShare)
        chat_list->onAddNewsInfo(false, kOwnSide, notice);
    else
        chat_list->onAddCalendarInfo(false, kOwnSide, notice);
    TLMessageChatInfoItem *row = chat_list->Row(notice.sql_id);
    // With a request id of 0 there is no answer to wait for, so the row is marked at once and
    // nothing enters pending_sends.
    if (ids.req_seq_id == 0) {
        if (row)
            row->SetStatusWidgetVisible(true);
        return;
    }
    if (row)
        row->StartLoadingMovie();
    // The answer names the post only by its request id; this entry leads from there to the sql_id
    // and so to the row.
    pending_sends.insert(static_cast<qint64>(ids.req_seq_id), notice);
    TL_LOG_INFO << (notice.status_code == kNewsShare ? "onForwardNews: exit" : "onForwardCalendar: exit");
}

// The request goes out before the row is built, because the row needs the database id that the
// call hands back in ids. FilePost then shows the post and, if a request is under way, waits for
// its result.
void TLTipChatFram::onForwardNews(qlonglong key, BLLForwardNewsInfoStructOut tag)
{
    TL_LOG_INFO << "onForwardNews";
    MessageGroupStateInfoStruct state;
    ForwardNewsAndCalendarStructIn in = PostRequest(tag.sql_id, tag.forward_info, &state);
    // A post shown as a notice goes by its local id, one straight from the channel by its own.
    if (tag.sql_id == 0)
        in.news_id = tag.news_id;
    // One reading of the clock serves both the request and the row, so the two agree until the
    // server's time replaces it in SettlePost.
    in.send_time = QDateTime::currentMSecsSinceEpoch();
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllForwardNews(in, &ids);
    NoticeInfoStruct notice = PostNotice(key, static_cast<qint64>(ids.db_seq_id), in.send_time, kNewsShare);
    // Assigns through the base type, so only the forwarded part of news_share is replaced and its
    // other fields keep their initial values.
    static_cast<BLLForwardNewsInfoStructOut &>(notice.news_share) = tag;
    FilePost(notice, ids);
}

// Takes the same steps as onForwardNews, except that the calendar entry is named by its sql_id in
// every case.
void TLTipChatFram::onForwardCalendar(qlonglong key, BLLForwardCalendarInfoStructOut tag)
{
    TL_LOG_INFO << "onForwardCalendar";
    MessageGroupStateInfoStruct state;
    ForwardNewsAndCalendarStructIn in = PostRequest(tag.sql_id, tag.forward_info, &state);
    in.send_time = QDateTime::currentMSecsSinceEpoch();
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllForwardCalendar(in, &ids);
    NoticeInfoStruct notice = PostNotice(key, static_cast<qint64>(ids.db_seq_id), in.send_time, kCalendarShare);
    static_cast<BLLForwardCalendarInfoStructOut &>(notice.calendar) = tag;
    // Overrides the group copied from the tag with the one in the state that PostRequest filled,
    // so it has to follow the assignment above.
    notice.calendar.group_id = static_cast<qint64>(state.group_id);
    notice.calendar.forward_info = tag.forward_info;
    FilePost(notice, ids);
}

// Ends a send or resend of either kind. An answer whose id is not in pending_sends is ignored, so
// a repeated answer changes nothing. The entry is dropped even when its row is gone or the send
// failed, which lets ResendPost try that post again.
void TLTipChatFram::SettlePost(const CallbackNoticeSendResStructOut &res, bool news)
{
    const auto pending = pending_sends.constFind(res.res_seq_id);
    if (pending == pending_sends.constEnd())
        return;
    TL_LOG_INFO << (news ? "onSigCallbackForwardNewsRes" : "onSigCallbackForwardCalendarRes") << res.result;
    // Copied out first, since erase invalidates the iterator.
    const qint64 sql_id = pending->sql_id;
    pending_sends.erase(pending);
    TLMessageChatInfoItem *row = chat_list->Row(sql_id);
    if (!row)
        return;
    row->StopLoadingMovie();
    // Only 1 counts as success. After any other result the row stays with its status widget shown,
    // and nothing is announced to other views.
    if (res.result != 1) {
        row->SetStatusWidgetVisible(true);
        return;
    }
    row->SetTimeText(chat_list->GetSendTimer(res.server_time));
    // The row holds the whole post; a resend's pending entry only its id.
    NoticeInfoStruct announced = row->NoticeInfo();
    announced.send_time = res.server_time;
    row->SetNoticeInfo(announced);
    // Set on the copy after the row has taken its notice. The handlers of the announcement compare
    // this id with their own chat's group to decide whether the post concerns them.
    announced.group_id = chat_group_id;
    if (news)
        BLLController::EmitForwardNewsInfoRes(announced);
    else
        BLLController::EmitForwardCalendarInfoRes(announced);
}

void TLTipChatFram::onSigCallbackForwardNewsRes(CallbackNoticeSendResStructOut res)
{
    SettlePost(res, true);
}

void TLTipChatFram::onSigCallbackForwardCalendarRes(CallbackNoticeSendResStructOut res)
{
    SettlePost(res, false);
}

// Sends a post again under its old sql_id and reuses its row instead of adding one. The result
// comes back through SettlePost like that of a first send.
void TLTipChatFram::ResendPost(const ResendNewAndCalendarStruct &tag, bool news)
{
    TL_LOG_INFO << (news ? "onResendNewsInfo" : "onResendCalendarInfo");
    // A post still waiting for an answer is not sent a second time, so repeated clicks on resend
    // have no effect until the result is in.
    for (const NoticeInfoStruct &pending : qAsConst(pending_sends)) {
        if (pending.sql_id == tag.sql_id)
            return;
    }
    MessageGroupStateInfoStruct state;
    ForwardNewsAndCalendarStructIn in = PostRequest(tag.sql_id, tag.forward_msg, &state);
    // A resend goes to the group the local store knows.
    in.group_id = static_cast<qint64>(state.group_id);
    in.is_resend = true;
    // The news resend keeps no time of its own; the calendar resend sends now.
    if (!news)
        in.send_time = QDateTime::currentMSecsSinceEpoch();
    NoticeReqReturnStruct ids;
    if (news)
        BLLController::GetInstance()->BllForwardNews(in, &ids);
    else
        BLLController::GetInstance()->BllForwardCalendar(in, &ids);
    TLMessageChatInfoItem *row = chat_list->Row(tag.sql_id);
    // Nothing was sent. News reports this in any case, a calendar post only when its row is in
    // this list; the row's status widget is left as it was.
    if (ids.req_seq_id == 0) {
        if (news || row)
            ShowNetworkMessage();
        return;
    }
    // The request is already out at this point. Without a row there is nothing to update, so its
    // answer is not waited for.
    if (!row)
        return;
    NoticeInfoStruct notice;
    notice.sql_id = tag.sql_id;
    notice.chat_key = -1;
    notice.send_state = 2;
    // Takes the failure mark away while the new attempt runs; SettlePost brings it back if that
    // fails too.
    row->SetStatusWidgetVisible(false);
    row->StartLoadingMovie();
    pending_sends.insert(static_cast<qint64>(ids.req_seq_id), notice);
    TL_LOG_INFO << (news ? "onResendNewsInfo: exit" : "onResendCalendarInfo: exit");
}

void TLTipChatFram::onResendNewsInfo(ResendNewAndCalendarStruct tag)
{
    ResendPost(tag, true);
}

void TLTipChatFram::onResendCalendarInfo(ResendNewAndCalendarStruct tag)
{
    ResendPost(tag, false);
}

// A post of the user's own that arrives this way goes to the own side and raises no new-message
// tip.
void TLTipChatFram::AddIncomingPost(const NoticeInfoStruct &notice)
{
    const bool news = notice.status_code == kNewsShare;
    const int side = notice.sender_id == my_user_id ? kOwnSide : kOtherSide;
    if (news)
        chat_list->onAddNewsInfo(false, side, notice);
    else
        chat_list->onAddCalendarInfo(false, side, notice);
    if (side == kOtherSide)
        chat_list->ShowNewMessageTip(notice);
}

void TLTipChatFram::onSigCallbackForwardNewsInfo(CallbackForwardNewsInfoStructOut tag)
{
    // Zero is tested separately, because a chat without a group would otherwise match a post whose
    // group_id is 0.
    if (chat_group_id == 0 || tag.group_id != chat_group_id)
        return;
    NoticeInfoStruct notice = ReceivedNotice(tag, 1);
    notice.status_code = kNewsShare;
    notice.news_share = ForwardedNewsShare(tag);
    AddIncomingPost(notice);
}

void TLTipChatFram::onSigCallbackForwardCalendarInfo(CallbackNewCalendarInfoStructOut tag)
{
    if (chat_group_id == 0 || tag.group_id != chat_group_id)
        return;
    AddIncomingPost(CalendarPost(tag, kCalendarShare));
}

// A new calendar entry is centred and raises the tip whoever created it, unlike the shares that go
// through AddIncomingPost.
void TLTipChatFram::onSigCallbackNewCalendarInfo(CallbackNewCalendarInfoStructOut tag)
{
    if (chat_group_id == 0 || tag.group_id != chat_group_id)
        return;
    const NoticeInfoStruct notice = CalendarPost(tag, kNewCalendar);
    chat_list->onAddCalendarInfo(false, kCentred, notice);
    chat_list->ShowNewMessageTip(notice);
}

NoticeInfoStruct TLTipChatFram::CalendarPost(const CallbackNewCalendarInfoStructOut &tag, quint8 status_code) const
{
    NoticeInfoStruct notice = ReceivedNotice(tag, 1);
    notice.status_code = status_code;
    static_cast<BLLForwardCalendarInfoStructOut &>(notice.calendar) = tag.calendar_info;
    // Has to follow the assignment, which would overwrite the group set here.
    notice.calendar.group_id = tag.group_id;
    return notice;
}

// A forward some view announced; the list keeps one row per notice, so the
// thread's own announcement adds nothing twice.

void TLTipChatFram::onForwardNewsInfoRes(NoticeInfoStruct notice)
{
    if (chat_group_id != 0 && notice.group_id == chat_group_id)
        chat_list->onAddNewsInfo(false, kOwnSide, notice);
}

void TLTipChatFram::onForwardCalendarInfoRes(NoticeInfoStruct notice)
{
    if (chat_group_id != 0 && notice.group_id == chat_group_id)
        chat_list->onAddCalendarInfo(false, kOwnSide, notice);
}

// Allows one open request per group: further calls for the same group return until the answer has
// removed the entry. A request that could not be sent leaves no entry, so the user can try again
// at once.
void TLTipChatFram::onSigNewJoinGroup(qulonglong group_id)
{
    const qint64 id = static_cast<qint64>(group_id);
    if (pending_subscriptions.contains(id))
        return;
    quint64 req_seq_id = 0;
    BLLController::GetInstance()->BllServiceSubscrib(id, &req_seq_id);
    if (req_seq_id == 0) {
        ShowNetworkMessage();
        return;
    }
    pending_subscriptions.insert(id, static_cast<qint64>(req_seq_id));
}

void TLTipChatFram::onSigCallbackServiceSubscribRes(tagCallbackCommonRes tag)
{
    // The map is keyed by group but the answer carries only the request id, so the entry is
    // searched by value.
    for (auto it = pending_subscriptions.begin(); it != pending_subscriptions.end(); ++it) {
        if (it.value() != static_cast<qint64>(tag.res_seq_id))
            continue;
        TL_LOG_INFO << "onSigCallbackServiceSubscribRes" << tag.result;
        // Erased before the message box opens, so the group can be requested again from then on.
        // The loop must end here, as the iterator is no longer valid.
        pending_subscriptions.erase(it);
        ShowModalMessageBox(tr("Notification"),
                            tag.result == 1 ? tr("Success.") : tr("Sorry, failed to subscribe to the group."),
                            QMessageBox::Ok, this);
        return;
    }
}
