// A conversation pane's history: older pages, the unread push, the feed that
// turns them into rows one by one, the view held in place meanwhile, and the
// group's read state.
#include "tl_message_chat_info_frame.h"

#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_item.h"
#include "tl_online_state.h"

#include <QDateTime>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Used for a pane's first load while first_page_ is set, and for the reload after an unread state
// change. Other loads ask for kPageSize.
constexpr int kFirstPageSize = 5;
constexpr int kPageSize = 20;
// Both delays hand the last scroll step back to the event loop, so that heights and the scroll
// range are read after pending layout work on the new rows has had a chance to run.
constexpr int kShowMoreFinishDelayMs = 20;
constexpr int kPushFinishDelayMs = 50;

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// History records keep the pane's group id in their first spare field.
void SetQueuedGroupId(HistoryNoticeInfo &notice, qint64 groupId)
{
    // Written when a record enters pending_notices_ and read back by onDataSwitch for notice types
    // 209 and 210.
    notice.spare_id = groupId;
}

qint64 QueuedGroupId(const HistoryNoticeInfo &notice)
{
    return notice.spare_id;
}

// Copies the flat record into the nested card that the rows use; the six separate colour fields
// become text_color and background_color.
MessageE911Info ExternalMessageOf(const NoticeForwardInfoSturct &m)
{
    MessageE911Info card;
    card.subject = m.subject;
    card.share_enable = m.share_enable;
    card.show_sender = m.show_sender;
    card.links_open_type = m.links_open_type;
    card.text_color.r = m.text_color_r;
    card.text_color.g = m.text_color_g;
    card.text_color.b = m.text_color_b;
    card.background_color.r = m.background_color_r;
    card.background_color.g = m.background_color_g;
    card.background_color.b = m.background_color_b;
    card.link_url = m.link_url;
    card.icon_url = m.icon_url;
    card.icon_path = m.icon_path;
    card.links_auth_type = m.links_auth_type;
    return card;
}

} // namespace

// Sends the request only; the answer arrives in onSigCallbackHistoryNoticeUpdate. The index is the
// number of notices to skip, so passing the current row count continues behind the rows already
// loaded, and 0 starts again at the newest.
void TLMessageChatInfoFrame::RequestHistoryPage(qint64 index, qint64 count)
{
    BllGetHistoryNoticeStructIn in;
    in.group_id = group_id_;
    in.index = index;
    in.count = count;
    // Filters -1 and -2 are markers and not user ids, so they go out as 0.
    in.user_id = filter_ > 0 ? filter_ : 0;
    BLLController *controller = BLLController::GetInstance();
    if (filter_ == -1)
        controller->BllGetHistoryNotice(in);
    else if (filter_ == -2)
        controller->BllGetHistoryNoticeByManager(in);
    else if (filter_ > 0)
        controller->BllGetHistoryNoticeByUser(in);
}

void TLMessageChatInfoFrame::MarkGroupRead()
{
    BLLController::GetInstance()->BllSetNoticeReadState(group_id_);
}

// Measures the list before and after a page is added, which lets onShowMoreFinish work out how far
// to scroll. Rows of 60 and 40 with a scaled spacing of 20 give 60 + 20 + 40 + 20 = 140.
int TLMessageChatInfoFrame::RowHeightSum() const
{
    if (!chat_info_)
        return 0;
    const int spacing = ScaleTruncated(20, dpi_scale_);
    int sum = 0;
    for (int index = 0; index < chat_info_->NoticeCount(); ++index) {
        // A row counts only if the sql_id lookup leads back to that same row. When two rows share
        // an sql_id, the one the lookup does not hold is left out of the sum.
        if (chat_info_->Rows().value(chat_info_->NoticeAt(index).sql_id) == chat_info_->RowAt(index))
            sum += chat_info_->RowHeight(index) + spacing;
    }
    return sum;
}

// Asks for the next older page. The wait cursor set here stays until onShowMoreFinish, and the
// Show More label stays hidden until the answer says whether there is more.
void TLMessageChatInfoFrame::onShowMoreNotice()
{
    // One request at a time: the index is taken from the current row count, so a second request
    // before the rows are in would fetch the same page twice. onReadTimer lowers the guard once
    // the queue is empty.
    if (request_guard_ || !chat_info_)
        return;
    // onCallbackNoticeGroupUnreadStatusNotify sets this flag, which spares exactly one later load
    // from marking the group read. Otherwise only the whole-group pane marks it; the managers' and
    // private panes leave the state alone.
    if (skip_mark_read_)
        skip_mark_read_ = false;
    else if (filter_ == -1)
        MarkGroupRead();
    request_guard_ = true;
    chat_info_->setCursor(Qt::WaitCursor);
    chat_info_->ShowMoreLabel()->hide();
    const int count = first_page_ ? kFirstPageSize : kPageSize;
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs();
    RequestHistoryPage(chat_info_->NoticeCount(), count);
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs();
}

// Queues a page of history and prepares the scroll area; no row is built here. onReadTimer then
// adds the rows, and onShowMoreFinish places the view.
void TLMessageChatInfoFrame::onSigCallbackHistoryNoticeUpdate(BllGetHistoryNoticeStructOut tag)
{
    if (tag.group_id != group_id_ || !chat_info_)
        return;
    // Panes of the same group can differ in filter, so the scope must match too. With filter_ 42,
    // only an answer of scope 3 whose private_user_id is 42 is accepted.
    const bool ours = (tag.scope_type == 1 && filter_ == -1) || (tag.scope_type == 2 && filter_ == -2) ||
                      (tag.scope_type == 3 && filter_ == tag.private_user_id);
    if (!ours)
        return;
    // The old rows stay on screen until their replacement has arrived. Clearing must come before
    // RowHeightSum below, or height_before_ would include rows that are about to go.
    if (clear_before_next_page_) {
        clear_before_next_page_ = false;
        ClearAllItems();
    }
    chat_info_->ShowPendingItems(true);
    for (HistoryNoticeInfo &notice : tag.notice_array) {
        SetQueuedGroupId(notice, tag.group_id);
        pending_notices_ << notice;
    }
    // The whole queue is sorted again, so a page that arrives while an earlier one is still being
    // shown is merged with it by send time.
    pending_notices_ = onHistoryNoticeSort(pending_notices_);
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs();
    read_timer_->start();
    // Still the height without the new rows although the timer is already started, because a
    // QTimer fires only from the event loop, after this method has returned.
    height_before_ = RowHeightSum();
    chat_info_->ShowMoreLabel()->setVisible(tag.need_show_more);
    BasicVerticalScrollArea *area = chat_info_->ScrollArea();
    // Stops the view from following the bottom and gives it the present height as its baseline, so
    // that it can hold its place while rows are added.
    area->ClearScrollFlags(BasicVerticalScrollArea::FollowBottom);
    area->SetLastContentHeight(height_before_);
    area->SetHoldPosition(true);
    first_page_ = false;
}

// Feeds the queue into the list, one notice per tick, so that the interface can respond between
// rows. The tick that finds the queue empty does the closing work: five queued notices take six
// ticks if nothing else arrives. Unread pushes and history pages share this queue but finish
// differently, as push_mode_ tells.
void TLMessageChatInfoFrame::onReadTimer()
{
    if (!chat_info_) {
        read_timer_->stop();
        return;
    }
    BasicVerticalScrollArea *area = chat_info_->ScrollArea();
    QScrollBar *bar = area->verticalScrollBar();
    // During a push the baseline is renewed on every tick, since the previous tick's row may have
    // changed the scroll range.
    if (push_mode_) {
        area->ClearScrollFlags(BasicVerticalScrollArea::FollowBottom);
        area->SetLastContentHeight(bar->maximum());
    }
    if (!pending_notices_.isEmpty()) {
        const HistoryNoticeInfo notice = pending_notices_.takeFirst();
        onShowAllMember({notice});
        // The unread marker goes away when the group has no entry in the table, or when the row
        // just added is the furthest unread notice itself. The entry is removed with it, so
        // onGetAllUnreadNotice then has nothing left to ask for.
        if (filter_ == -1) {
            const auto entry = FurthestUnreadTable.constFind(group_id_);
            if (entry == FurthestUnreadTable.constEnd()) {
                chat_info_->SetFurthestNotice(false, 0);
            } else if (entry->furthest_unread_notice_id == notice.notice_id) {
                FurthestUnreadTable.remove(group_id_);
                chat_info_->SetFurthestNotice(false, 0);
            }
        }
        return;
    }
    read_timer_->stop();
    // Lowered only now and not when the answer arrives, because the row count used as the next
    // index is right only once the queue has become rows.
    request_guard_ = false;
    // A push can come in several batches, and this runs whenever the queue drains. The cursor is
    // restored and onPushFinish scheduled only after the batch that set push_finished_.
    if (push_mode_) {
        push_mode_ = false;
        TL_LOG_INFO << "unread push shown";
        const int maximum = bar->maximum();
        area->ClearScrollFlags(BasicVerticalScrollArea::FollowBottom);
        area->SetLastContentHeight(maximum);
        // Moves to the top, where the oldest loaded notices are, unless the list scrolls by 30 or
        // less.
        if (maximum > 30)
            bar->setValue(0);
        area->SetHoldPosition(false);
        area->ClearScrollFlags(BasicVerticalScrollArea::FollowBottom);
        if (push_finished_) {
            push_finished_ = false;
            chat_info_->setCursor(Qt::ArrowCursor);
            QTimer::singleShot(kPushFinishDelayMs, this, &TLMessageChatInfoFrame::onPushFinish);
        }
        return;
    }
    TL_LOG_INFO << "page shown";
    chat_info_->ShowPendingItems(false);
    QTimer::singleShot(kShowMoreFinishDelayMs, this, &TLMessageChatInfoFrame::onShowMoreFinish);
    area->ClearScrollFlags(BasicVerticalScrollArea::KeepPosition);
}

// Puts the view back near where the user was before the page was added, then releases the hold and
// the wait cursor. Equal heights mean that no row was added, so the scroll bar is left alone.
void TLMessageChatInfoFrame::onShowMoreFinish()
{
    if (!chat_info_)
        return;
    BasicVerticalScrollArea *area = chat_info_->ScrollArea();
    height_after_ = RowHeightSum();
    if (height_after_ == height_before_) {
        area->SetHoldPosition(false);
    } else {
        QScrollBar *bar = area->verticalScrollBar();
        const int maximum = bar->maximum();
        if (maximum > 0 && height_after_ > 0) {
            // Scales the added height, plus a margin of 200 scaled pixels, to the scroll range.
            // From 1000 to 3000 at scale 1 with maximum 2400: 2200 * 2400 / 3000 = 1760. A first
            // page from 0 to 500 with maximum 100 gives 140, which the scroll bar limits to 100,
            // the bottom. The 64-bit type keeps the product from overflowing on long lists.
            const qint64 added = height_after_ - height_before_ + ScaleTruncated(200, dpi_scale_);
            bar->setValue(static_cast<int>(added * maximum / height_after_));
        }
        area->ClearScrollFlags(BasicVerticalScrollArea::KeepPosition);
        area->SetHoldPosition(false);
        area->ClearScrollFlags(BasicVerticalScrollArea::FollowBottom);
    }
    chat_info_->setCursor(Qt::ArrowCursor);
}

// Asks for everything between the rows already loaded and the furthest unread notice. Only the
// whole-group pane does this, and only while the table has an entry for the group; the answers
// come to onCallbackAllUnreadNoticeUpdate.
void TLMessageChatInfoFrame::onGetAllUnreadNotice()
{
    if (filter_ != -1 || !chat_info_ || request_guard_)
        return;
    const auto entry = FurthestUnreadTable.constFind(group_id_);
    if (entry == FurthestUnreadTable.constEnd())
        return;
    request_guard_ = true;
    chat_info_->setCursor(Qt::WaitCursor);
    BllGetAllUnreadNoticeStructIn in;
    in.group_id = group_id_;
    in.index = chat_info_->NoticeCount();
    in.furthest_unread_notice_id = entry->furthest_unread_notice_id;
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs();
    BLLController::GetInstance()->BllGetAllUnreadNotice(in);
    TL_LOG_INFO << "onShowMoreNotice: " << NowMs();
}

// Takes one batch of the unread push. push_mode_ makes onReadTimer finish at the top of the list
// and not at the held position.
void TLMessageChatInfoFrame::onCallbackAllUnreadNoticeUpdate(BllGetAllUnreadNoticeStructOut tag)
{
    if (tag.group_id != group_id_ || filter_ != -1 || !chat_info_)
        return;
    push_mode_ = true;
    if (tag.min_id_get)
        chat_info_->SetFurthestNotice(false, 0);
    // The push ended offline without reaching the furthest unread notice. The user is told, and
    // the entry and marker are dropped as if it had been reached; the notices that did arrive are
    // still queued below.
    if (!IsClientOnline() && tag.push_finish && !tag.min_id_get) {
        ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                            QMessageBox::Ok, this);
        push_finished_ = true;
        FurthestUnreadTable.remove(group_id_);
        chat_info_->SetFurthestNotice(false, 0);
    } else {
        push_finished_ = tag.push_finish;
    }
    // Only this batch is sorted, then appended, so batches keep their order of arrival; the
    // history callback sorts the whole queue instead.
    QList<HistoryNoticeInfo> notices = onHistoryNoticeSort(tag.notice_array);
    TL_LOG_INFO << "unread push of" << notices.size() << "notices";
    read_timer_->stop();
    for (HistoryNoticeInfo &notice : notices) {
        SetQueuedGroupId(notice, tag.group_id);
        pending_notices_ << notice;
    }
    read_timer_->start();
    chat_info_->ScrollArea()->SetHoldPosition(true);
    first_page_ = false;
}

// Runs a moment after the last push row, when the scroll range may have grown again, and so sets
// the baseline and the top position once more.
void TLMessageChatInfoFrame::onPushFinish()
{
    if (!chat_info_)
        return;
    BasicVerticalScrollArea *area = chat_info_->ScrollArea();
    const int maximum = area->verticalScrollBar()->maximum();
    area->ClearScrollFlags(BasicVerticalScrollArea::KeepPosition);
    area->SetLastContentHeight(maximum);
    area->verticalScrollBar()->setValue(0);
}

// Reloads the newest notices when the group's unread state changes. It does not wait for a request
// already running, and the rows are replaced only when the answer arrives.
void TLMessageChatInfoFrame::onCallbackNoticeGroupUnreadStatusNotify(MessageGroupUnReadInfoStruct tag)
{
    if (static_cast<qint64>(tag.group_id) != group_id_)
        return;
    // All three flags are set before the request goes out, so they are in place however early the
    // answer comes.
    clear_before_next_page_ = true;
    request_guard_ = true;
    skip_mark_read_ = true;
    TL_LOG_INFO << "unread state changed: the newest notices again";
    RequestHistoryPage(0, kFirstPageSize);
    if (filter_ == -1 && chat_info_) {
        if (tag.furthest_unread_notice_id != 0)
            chat_info_->SetFurthestNotice(true, tag.new_notice_count);
        else
            chat_info_->SetFurthestNotice(false, 0);
    }
}

void TLMessageChatInfoFrame::onClearUnread()
{
    if (filter_ == -1)
        MarkGroupRead();
}

void TLMessageChatInfoFrame::onSetFurthestNotice(bool is_visible, int unread_number)
{
    if (chat_info_)
        chat_info_->SetFurthestNotice(is_visible, unread_number);
}

// Turning history records into rows.

QList<HistoryNoticeInfo> TLMessageChatInfoFrame::onHistoryNoticeSort(QList<HistoryNoticeInfo> list)
{
    // Newest first, so send times 100, 300, 200 become 300, 200, 100. Notices with equal times may
    // come out in either order, as std::sort is not stable.
    std::sort(list.begin(), list.end(),
              [](const HistoryNoticeInfo &a, const HistoryNoticeInfo &b) { return a.send_time > b.send_time; });
    return list;
}

// Turns a history record into the notice that rows are built from: the common fields first, then
// those of its type. Receiver, send state and download mark are set only under conditions and
// never reset, so pass a freshly constructed notice or values of an earlier one would remain.
void TLMessageChatInfoFrame::onDataSwitch(HistoryNoticeInfo tag, NoticeInfoStruct *out_tag)
{
    NoticeInfoStruct &n = *out_tag;
    n.group_id = group_id_;
    n.notice_id = tag.notice_id;
    n.notice_type = tag.notice_type;
    n.send_time = tag.send_time;
    n.sender_name = tag.sender_name;
    n.sender_id = tag.sender_id;
    n.anonymous = tag.anonymous;
    n.sql_id = tag.sql_id;
    n.scope = tag.scope;

    n.alert_groups.clear();
    for (const BroadcastAlertGroupInfo &group : tag.alert_scope)
        n.alert_groups << AlertScopeGroupInfo{group.group_id, group.group_name};
    n.alert_locations.locations = tag.alert_location_json;
    n.escalation_groups = tag.escalation_groups_json;
    n.map_share_json = tag.map_share_json;
    n.roster_event_json = tag.roster_event_json;
    n.taskm_start_json = tag.taskm_start_json;
    n.taskm_task_status_submit_json = tag.taskm_task_status_submit_json;
    n.taskm_close_json = tag.taskm_close_json;
    n.taskm_task_assignee_edit_json = tag.taskm_task_assignee_edit_json;
    n.taskm_previous_task_completed_json = tag.taskm_previous_task_completed_json;
    n.assessment_start_json = tag.assessment_start_json;
    n.assessment_close_json = tag.assessment_close_json;
    n.external_message = ExternalMessageOf(tag.external_message);
    n.group_members_change_Json = tag.group_members_change_Json;
    n.report_new = tag.report_new;
    n.report_close = tag.report_close;
    n.report_open = tag.report_open;
    n.report_comment = tag.report_comment;
    n.report_forward_from = tag.report_forward_from;
    n.report_forward_to = tag.report_forward_to;
    n.report_escalation_from = tag.report_escalation_from;
    n.report_kind = tag.report_event_type;

    switch (tag.notice_type) {
    case 1:
        n.msg = tag.msg;
        n.status_code = tag.status_code;
        if (tag.status_code == 17 || tag.status_code == 18) {
            // The cast assigns just the part of the notice's calendar that the history record
            // carries. The group id is set afterwards so that the copy cannot overwrite it; the
            // news branch works the same way.
            static_cast<BLLForwardCalendarInfoStructOut &>(n.calendar) = tag.calendar_info;
            n.calendar.group_id = group_id_;
        } else if (tag.status_code == 19) {
            static_cast<BLLForwardNewsInfoStructOut &>(n.news_share) = tag.news_info;
            n.news_share.group_id = group_id_;
        }
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        n.file_name = tag.file_name;
        n.file_path = tag.file_path;
        n.file_duration = tag.file_duration;
        break;
    case 7:
        n.location_msg = tag.msg;
        n.longitude = tag.longtitude;
        n.latitude = tag.latitude;
        break;
    case 15:
        n.alert_type = tag.alert_type;
        n.alert_information = tag.alert_information;
        n.alert_id = tag.alert_id;
        n.status_code = tag.status_code;
        n.alert_msg = tag.msg;
        n.drill = tag.drill != 0;
        break;
    case 17:
        n.panic_send_id = tag.panic_send_id;
        n.status_code = tag.status_code;
        n.panic_msg = tag.msg;
        break;
    case 19:
        n.sms_msg = tag.msg;
        break;
    case 20:
        n.email_title = tag.email_title;
        n.email_context = tag.email_context;
        break;
    case 201:
        n.check_in_start_json = tag.check_in_start_json;
        // A restarted check-in gets the type 999, so onShowAllMember shows it through
        // onCheckInReport like type 202 and, unlike 201, also sets its message status.
        if (tag.check_in_start_json.is_restart_check_in != 0)
            n.notice_type = 999;
        break;
    case 202:
        n.check_in_report_json = tag.check_in_report_json;
        break;
    case 203:
        n.check_in_close_json = tag.check_in_close_json;
        break;
    case 209:
    case 210:
        // Equal to group_id_ for queued notices, since both callbacks drop answers for other
        // groups.
        n.group_id = QueuedGroupId(tag);
        break;
    default:
        break;
    }

    // Only the whole-group pane names a receiver. The first entry of the list stands for all of
    // them, and its name is empty if the member directory does not know the id. The id -2 matches
    // the managers' filter value.
    if (filter_ == -1) {
        if (!tag.recver_list.isEmpty()) {
            n.receiver_id = static_cast<qint64>(tag.recver_list.first());
            n.receiver_name = members_.value(n.receiver_id).name;
        } else if (tag.sender_type != 0 && tag.recever_type == 1) {
            n.receiver_id = -2;
            n.receiver_name = tr("All Managers");
        }
    }
    if (tag.send_status == 0 || tag.send_status == 2)
        n.send_state = 3;
    if (!tag.file_path.isEmpty())
        n.file_downloaded = 1;
}

// Builds the row for each record and then sets its status. onReadTimer passes one notice at a
// time, but a longer list works too.
void TLMessageChatInfoFrame::onShowAllMember(QList<HistoryNoticeInfo> tag)
{
    if (!chat_info_)
        return;
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    TLMessageChatInfo *list = chat_info_;
    for (const HistoryNoticeInfo &history : tag) {
        NoticeInfoStruct n;
        onDataSwitch(history, &n);
        n.group_id = group_id_;
        const bool own = n.sender_id == user.user_id;
        const int side = own ? 2 : 1;
        // Most kinds of row take side, 2 for the user's own notices and 1 for others. The rest
        // have their own pair of numbers: a type 204 notice gets 18 when own and 19 otherwise.
        const auto pair = [own](int ownKind, int otherKind) { return own ? ownKind : otherKind; };
        // Switches on the converted type and not on the record's, because onDataSwitch may have
        // changed 201 to 999.
        switch (n.notice_type) {
        case 1:
            switch (n.status_code) {
            case 19:
                list->onAddNewsInfo(true, side, n);
                break;
            case 18:
                list->onAddCalendarInfo(true, side, n);
                break;
            case 17:
                list->onAddCalendarInfo(true, 3, n);
                break;
            case 21:
                list->onAddRosterEventCloseInfo(true, pair(14, 15), n);
                break;
            case 20:
                list->onAddRosterEventStartInfo(true, pair(12, 13), n);
                break;
            case 23:
                list->onAddMapShareCloseInfo(true, pair(25, 26), n);
                break;
            case 22:
                list->onAddMapShareStartInfo(true, pair(23, 24), n);
                break;
            default:
                list->onAddMsgInfo(true, side, n);
                break;
            }
            break;
        case 2:
            list->onAddAudioInfo(true, side, n);
            break;
        case 3:
            list->onAddVideoInfo(true, side, n);
            break;
        case 4:
            list->onAddPictureInfo(true, side, n);
            break;
        case 5:
            list->onAddFileInfo(true, side, n);
            break;
        case 7:
            list->onAddLocationInfo(true, side, n);
            break;
        case 15:
            if (n.status_code == 3)
                list->onAddAlertInfo(true, side, n);
            else if (n.status_code == 4)
                list->onAddReleaseAlertInfo(true, side, n);
            break;
        case 17:
            if (n.status_code == 1)
                list->onAddPanicInfo(true, side, n);
            else if (n.status_code == 2)
                list->onAddPanicQuitInfo(true, side, n);
            else if (n.status_code == 5)
                list->onAddReleasePanicInfo(true, side, n);
            break;
        case 18:
            switch (n.report_kind) {
            case 1:
            case 5:
            case 7:
                // These reports carry the name to show inside the report, so it replaces the
                // record's sender name. Kinds 1 and 7 also bring their own anonymous flag, while
                // kind 5 keeps the one from the record.
                if (n.report_kind == 1) {
                    n.sender_name = n.report_new.handle_user_name;
                    n.anonymous = n.report_new.is_anonymous != 0;
                } else if (n.report_kind == 5) {
                    n.sender_name = n.report_forward_from.handle_user_name;
                } else {
                    n.sender_name = n.report_escalation_from.handle_user_name;
                    n.anonymous = n.report_escalation_from.is_anonymous != 0;
                }
                list->onAddTipReportInInfo(true, pair(34, 35), n);
                break;
            case 2:
                list->onAddTipReportCloseInfo(true, pair(36, 37), n);
                break;
            case 3:
            case 4:
            case 6:
                list->onAddTipReportProcessInfo(true, 38, n);
                break;
            default:
                break;
            }
            break;
        case 19:
            list->onAddSmsInfo(true, side, n);
            break;
        case 20:
            list->onAddEmailInfo(true, side, n);
            break;
        case 201:
            list->onAddCheckInInfo(true, side, n);
            break;
        case 202:
        case 999:
            list->onCheckInReport(true, 3, n);
            break;
        case 203:
            list->onCheckInReport(true, pair(4, 5), n);
            break;
        case 204:
            list->onAddTaskmStartInfo(true, pair(18, 19), n);
            break;
        case 205:
        case 207:
        case 208:
            list->onAddTaskmInfo(true, 22, n);
            break;
        case 206:
            list->onAddTaskmCloseInfo(true, pair(20, 21), n);
            break;
        case 209:
            if (n.assessment_start_json.assessment_type == 2)
                list->onAddAssessmentStartInfo(true, pair(27, 28), n);
            else
                list->onAddAssessmentStartInfo(true, pair(39, 40), n);
            break;
        case 210:
            if (n.assessment_close_json.assessment_type == 2)
                list->onAddAssessmentCloseInfo(true, pair(29, 30), n);
            else
                list->onAddAssessmentCloseInfo(true, pair(41, 42), n);
            break;
        case 211:
        case 212:
            list->onAddMemberChangeInfo(true, 33, n);
            break;
        case 213:
            // Without a shown sender there is no own or other side, so everyone gets the same
            // number, 200.
            if (n.external_message.show_sender == 1)
                list->onAddHtmlMessageInfo(true, pair(201, 202), n);
            else
                list->onAddHtmlMessageInfo(true, 200, n);
            break;
        default:
            break;
        }
        // These notices get no message status: shared calendar entries (18), news (19), and
        // check-in starts and closes. Calendar status 17 is not among them. The call below takes
        // the plain side, even for rows that were added with a number from pair.
        const bool noStatus = (n.notice_type == 1 && (n.status_code == 18 || n.status_code == 19)) ||
                              n.notice_type == 201 || n.notice_type == 203;
        if (!noStatus)
            onSetMessageStatus(n, side);
        onSetMessageChatStatus(n);
    }
}
