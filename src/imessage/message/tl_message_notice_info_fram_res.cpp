// The receive side of a group's notice area: events of the library for this group.

#include "tl_forwarded_news_share.h"
#include "tl_log_line.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_notice_info_frame.h"
#include "tl_message_received_notice.h"

namespace {

// Keys in chat_frames_ that are not member ids; private conversations use the member's id as key.
// The frame's own file defines the same two values, and both places have to agree.
constexpr qint64 kGroupChat = -1;
constexpr qint64 kManagersChat = -2;
// Passed to the row adders as the row code. ReceiveAddressed picks between own and other by the
// sender; kCentred serves rows that belong to neither side.
constexpr int kOtherSide = 1;
constexpr int kOwnSide = 2;
constexpr int kCentred = 3;
// Row codes of external messages: own, another member's, the sender hidden.
constexpr int kExternalOwn = 201;
constexpr int kExternalOthers = 202;
constexpr int kExternalAnonymous = 200;

// Type 2 is audio here, 3 video, 4 picture and 5 a file. The duration is taken over for audio
// only.
NoticeInfoStruct MediaNotice(const CallbackMediaNoticeInfoStructOut &event, int notice_type)
{
    NoticeInfoStruct notice = ReceivedNotice(event, notice_type);
    notice.file_name = event.file_name;
    notice.file_url = event.file_url;
    if (notice_type == 2)
        notice.file_duration = event.file_duration;
    return notice;
}

// An e-mail or SMS the user sent to the group from another device.
template <typename Event>
NoticeInfoStruct OwnMessageNotice(const Event &event, int notice_type)
{
    // The callers have already checked that the sender is the current user, and they add the text
    // fields themselves.
    NoticeInfoStruct notice;
    notice.notice_type = notice_type;
    notice.sql_id = event.sql_id;
    notice.sender_id = event.sender_id;
    notice.send_time = event.time;
    notice.scope = event.scope;
    return notice;
}

// Calendar rows share notice type 1 with texts and news; the status code tells them apart, 17 for
// a new item and 18 for a forwarded one.
NoticeInfoStruct CalendarNotice(const CallbackNewCalendarInfoStructOut &event, quint8 status_code)
{
    NoticeInfoStruct notice = ReceivedNotice(event, 1);
    notice.status_code = status_code;
    // The cast assigns just the base part of the calendar record. The group and row ids are set
    // after it, so that nothing in the copied part can replace them.
    static_cast<BLLForwardCalendarInfoStructOut &>(notice.calendar) = event.calendar_info;
    notice.calendar.group_id = event.group_id;
    notice.calendar.sql_id = event.sql_id;
    return notice;
}

} // namespace

// Completes a member file request that could not be answered at once: status 0 means the file is
// there to be read, as in onReadGroupMember.
void TLMessageNoticeInfoFrame::onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut tag)
{
    if (IsThisGroup(tag.group_id) && tag.file_status == 0)
        onReadXml(tag.file_path);
}

void TLMessageNoticeInfoFrame::onSetIsChatActivation(bool checked)
{
    // A repeated call with the same state must not reset the count; only a real change starts it
    // again from 0.
    if (checked == chat_active_)
        return;
    chat_active_ = checked;
    unread_count_ = 0;
}

// Returns true when the view exists but its count is still 0 after the increase: the view is not
// counting because it is in front or the All tab is selected. With 2 unread before, the tab gets 3
// and the result is false. A missing view also gives false.
bool TLMessageNoticeInfoFrame::AddChatUnread(qint64 chat_key)
{
    TLMessageChatInfoFrame *view = chat_frames_.value(chat_key);
    if (!view)
        return false;
    view->IncreaseUnreadNumber();
    const int unread = view->GetUnreadNumber();
    if (unread == 0)
        return true;
    onSetItemUnreadNum(chat_key, unread);
    return false;
}

void TLMessageNoticeInfoFrame::CountForWorkspace()
{
    if (chat_active_)
        return;
    // The signal carries the running total since the last change of activation, not an increment.
    ++unread_count_;
    emit SigChatUnread(unread_count_);
}

// A notice already seen in a private or managers' conversation adds nothing to the All tab, but it
// still counts for the workspace, which depends only on whether the chat is active.
void TLMessageNoticeInfoFrame::CountInWholeGroup(const NoticeInfoStruct &notice, bool seen_elsewhere)
{
    if (!seen_elsewhere)
        AddChatUnread(kGroupChat);
    TL_LOG_INFO << "counted" << notice.sql_id;
    CountForWorkspace();
}

// Returns true only when a new row was added, so callers can use the result to decide whether to
// count. A conversation that is not open gives false, as does a row that is already there.
bool TLMessageNoticeInfoFrame::DeliverTo(qint64 chat_key, RowAdder add, const NoticeInfoStruct &notice, int row_code,
                                         bool from_other, bool delivered_mark)
{
    TLMessageChatInfoFrame *view = chat_frames_.value(chat_key);
    if (!view || !view->ChatInfo())
        return false;
    TLMessageChatInfo *list = view->ChatInfo();
    // The same event twice (a repeat of the library, or history first) is one row, counted once.
    if (list->Row(notice.sql_id))
        return false;
    (list->*add)(false, row_code, notice);
    if (from_other)
        list->ShowNewMessageTip(notice);
    // The state is set by the row's id, so this has to follow the adding of the row.
    if (delivered_mark)
        view->SetItemSendState(notice.sql_id, true);
    if (from_other)
        view->onSetMessageChatStatus(notice);
    return true;
}

// Picks the private or managers' conversation from the receivers, then adds the row to the whole
// group as well. Own notices, sent from another device, get rows but are never counted.
template <typename Event>
void TLMessageNoticeInfoFrame::ReceiveAddressed(const Event &event, NoticeInfoStruct notice, RowAdder add,
                                                bool delivered_mark)
{
    TL_LOG_INFO << "group" << event.group_id;
    const qint64 sender = event.sender_id;
    const bool own = sender == my_user_id_;
    // A private or managers' conversation that shows the notice; whether the
    // user sees it there (and so not as unread in the whole group).
    auto deliverPrivate = [&](qint64 key) {
        // DeliverTo stands first in the condition so that an own notice still gets its row before
        // the early return.
        if (!DeliverTo(key, add, notice, own ? kOwnSide : kOtherSide, !own, delivered_mark) || own)
            return false;
        return AddChatUnread(key);
    };
    bool seen = false;
    if (event.recver_list.isEmpty() && event.sender_type != 0 && event.recever_type == 1) {
        // A manager writing to all managers.
        if (chat_frames_.contains(kManagersChat))
            seen = deliverPrivate(kManagersChat);
        if (chat_frames_.contains(sender)) {
            // Delivered into a variable first: written directly behind the && it would be skipped
            // whenever seen is false. If the managers' tab is in front and the sender's chat is
            // open behind it, the result is false and the All tab counts the notice.
            const bool seenBySender = deliverPrivate(sender);
            seen = seen && seenBySender;
        }
        // Set after the private deliveries, so only the row in the whole group names the receiver.
        notice.receiver_id = kManagersChat;
        notice.receiver_name = tr("All Managers");
    } else if (event.recver_list.isEmpty()) {
        seen = deliverPrivate(sender);
    } else {
        // Only the first receiver decides. With own id 5, a notice from 7 to 5 and one from 5 to 7
        // both belong to conversation 7.
        const qint64 addressee = event.recver_list.first();
        seen = deliverPrivate(addressee == my_user_id_ ? sender : addressee);
        notice.receiver_id = addressee;
        notice.receiver_name = group_members_.value(addressee).name;
    }
    const bool fresh = DeliverTo(kGroupChat, add, notice, own ? kOwnSide : kOtherSide, !own, delivered_mark);
    if (own || !fresh)
        return;
    CountInWholeGroup(notice, seen);
}

// Rows here are filed by the sender alone, without looking at receivers. Calendar and news calls
// leave out the two codes and take the declared defaults.
void TLMessageNoticeInfoFrame::ReceiveBySender(NoticeInfoStruct notice, RowAdder add, OwnRows own_rows, int own_code,
                                               int others_code)
{
    const bool own = notice.sender_id == my_user_id_;
    const int code = own ? own_code : others_code;
    bool seen = false;
    if (own) {
        if (own_rows == OwnRows::AlsoOwnChat)
            DeliverTo(notice.sender_id, add, notice, code, false);
    } else if (DeliverTo(notice.sender_id, add, notice, code, true)) {
        // Reached only for a new row, so a repeated event does not raise the sender's count again.
        seen = AddChatUnread(notice.sender_id);
    }
    const bool fresh = DeliverTo(kGroupChat, add, notice, code, !own);
    if (own || !fresh)
        return;
    CountInWholeGroup(notice, seen);
}

void TLMessageNoticeInfoFrame::onSigCallbackTextNoticeInfo(CallbackTextNoticeInfoStructOut tag)
{
    TL_LOG_INFO << "text notice of group" << tag.group_id;
    if (!IsThisGroup(tag.group_id))
        return;
    NoticeInfoStruct notice = ReceivedNotice(tag, 1);
    notice.msg = tag.msg;
    ReceiveAddressed(tag, notice, &TLMessageChatInfo::onAddMsgInfo, true);
}

void TLMessageNoticeInfoFrame::onSigCallbackAudioNoticeInfo(CallbackMediaNoticeInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveAddressed(tag, MediaNotice(tag, 2), &TLMessageChatInfo::onAddAudioInfo, true);
}

void TLMessageNoticeInfoFrame::onSigCallbackVideoNoticeInfo(CallbackMediaNoticeInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveAddressed(tag, MediaNotice(tag, 3), &TLMessageChatInfo::onAddVideoInfo, true);
}

void TLMessageNoticeInfoFrame::onSigCallbackPictureNoticeInfo(CallbackMediaNoticeInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveAddressed(tag, MediaNotice(tag, 4), &TLMessageChatInfo::onAddPictureInfo, true);
}

void TLMessageNoticeInfoFrame::onSigCallbackFileNoticeInfo(CallbackMediaNoticeInfoStructOut tag)
{
    if (IsThisGroup(tag.group_id))
        ReceiveAddressed(tag, MediaNotice(tag, 5), &TLMessageChatInfo::onAddFileInfo, true);
}

void TLMessageNoticeInfoFrame::onSigCallbackLocationInfo(CallbackLocationInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    NoticeInfoStruct notice = ReceivedNotice(tag, 7);
    notice.location_msg = tag.msg;
    notice.latitude = tag.latitude;
    notice.longitude = tag.longtitude;
    // Unlike texts and media, a location does not get the delivered mark.
    ReceiveAddressed(tag, notice, &TLMessageChatInfo::onAddLocationInfo, false);
}

void TLMessageNoticeInfoFrame::onSigCallbackForwardCalendarInfo(CallbackNewCalendarInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    TL_LOG_INFO << "forwarded calendar item of group" << tag.group_id;
    ReceiveBySender(CalendarNotice(tag, 18), &TLMessageChatInfo::onAddCalendarInfo, OwnRows::AlsoOwnChat);
}

void TLMessageNoticeInfoFrame::onSigCallbackForwardNewsInfo(CallbackForwardNewsInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    TL_LOG_INFO << "forwarded news of group" << tag.group_id;
    NoticeInfoStruct notice = ReceivedNotice(tag, 1);
    // This 19 is a status code under notice type 1; it is unrelated to notice type 19, which marks
    // an SMS.
    notice.status_code = 19;
    notice.news_share = ForwardedNewsShare(tag);
    ReceiveBySender(notice, &TLMessageChatInfo::onAddNewsInfo, OwnRows::AlsoOwnChat);
}

// Goes to the whole group only, as a centred row, and is counted whoever sent it. It does not use
// DeliverTo, so it checks for a missing view and a repeated row itself.
void TLMessageNoticeInfoFrame::onSigCallbackNewCalendarInfo(CallbackNewCalendarInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    TL_LOG_INFO << "new calendar item of group" << tag.group_id;
    const NoticeInfoStruct notice = CalendarNotice(tag, 17);
    TLMessageChatInfoFrame *view = chat_frames_.value(kGroupChat);
    if (!view || !view->ChatInfo() || view->ChatInfo()->Row(notice.sql_id))
        return;
    view->ChatInfo()->onAddCalendarInfo(false, kCentred, notice);
    view->ChatInfo()->ShowNewMessageTip(notice);
    CountInWholeGroup(notice, false);
}

// E-mail and SMS of the group are shown only when the user sent them from another device.

void TLMessageNoticeInfoFrame::onCallbackNewEmailInfo(BllCallbackNewEmailInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id) || tag.sender_id != my_user_id_)
        return;
    NoticeInfoStruct notice = OwnMessageNotice(tag, 20);
    notice.email_title = tag.email_title;
    notice.email_context = tag.email_context;
    // The last argument is false and the result is ignored: an own message raises no tip and no
    // count.
    DeliverTo(kGroupChat, &TLMessageChatInfo::onAddEmailInfo, notice, kOwnSide, false);
}

void TLMessageNoticeInfoFrame::onCallbackNewSmsInfo(BllCallbackNewSmsInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id) || tag.sender_id != my_user_id_)
        return;
    NoticeInfoStruct notice = OwnMessageNotice(tag, 19);
    notice.sms_msg = tag.msg;
    DeliverTo(kGroupChat, &TLMessageChatInfo::onAddSmsInfo, notice, kOwnSide, false);
}

void TLMessageNoticeInfoFrame::onCallbackExternalMessageInfo(BllCallbackExternalMessageInfoStructOut tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    TL_LOG_INFO << "external message of group" << tag.group_id;
    NoticeInfoStruct notice;
    notice.notice_type = 213;
    notice.sql_id = tag.sql_id;
    notice.group_id = tag.group_id;
    notice.notice_id = tag.notice_id;
    notice.sender_id = tag.sender_id;
    notice.sender_name = tag.sender_name;
    notice.send_time = tag.timestamp;
    notice.external_message = tag.external_message;
    // The ids are written after the whole record was copied, so the outer event's values win.
    notice.external_message.group_id = tag.group_id;
    notice.external_message.sql_id = tag.sql_id;
    notice.external_message.notice_id = tag.notice_id;
    if (tag.external_message.show_sender == 1) {
        ReceiveBySender(notice, &TLMessageChatInfo::onAddHtmlMessageInfo, OwnRows::AlsoOwnChat, kExternalOwn,
                        kExternalOthers);
        return;
    }
    // The sender is hidden: one centred row in the whole group, counted.
    if (!DeliverTo(kGroupChat, &TLMessageChatInfo::onAddHtmlMessageInfo, notice, kExternalAnonymous, false))
        return;
    // DeliverTo returned true, so the view and its list exist. It was told the row is not from
    // another member, which is why the tip has to be shown here.
    chat_frames_.value(kGroupChat)->ChatInfo()->ShowNewMessageTip(notice);
    CountInWholeGroup(notice, false);
}
