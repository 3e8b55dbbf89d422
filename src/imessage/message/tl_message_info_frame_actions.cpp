// The workspace's group actions: the group menu, ending a template chat,
// private chats, notices forwarded into the group, the alert hand-off and
// the audio marks.

#include "tl_message_info_frame.h"

#include "alert_send/tl_message_alert_info_send.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_alert_report.h"
#include "tl_message_boxes.h"
#include "tl_message_box_modal.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_notice_info_frame.h"
#include "tl_online_state.h"
#include "ui_main_tab_item.h"
#include "group_admin/ui_message_group_menu.h"

namespace {

// Group-menu entries.
constexpr int kMenuDetails = 0x001;
// These entries are single bits, OR-ed together into the mask that decides which items the group
// menu offers.
constexpr int kMenuRemoveFromGroup = 0x002;
constexpr int kMenuRemoveFromCircle = 0x004;
constexpr int kMenuClearHistory = 0x010;
constexpr int kMenuDeEscalation = 0x200;
// The code the menu's signal reports for De-escalation is a plain number, unrelated to the mask
// bit 0x200 that makes the entry appear.
constexpr int kDeEscalationCode = 8;
// The report window's mode for Manage De-escalation.
constexpr int kDeEscalationWindow = 2;
// End and Cancel, the first one red.
constexpr int kEndCancelButtons = 13;

} // namespace

// Subtype 8 is tested first, so it wins over role and switches: its mask is 0x001 | 0x004 | 0x010
// = 0x015. Otherwise a nonzero role with both assessment switches at 0 gets 0x213, which includes
// De-escalation; a zero role, or either switch on, gets 0x013.
int TLMessageInfoFrame::GroupMenuMask() const
{
    if (group_info_.group_subtype == 8)
        return kMenuDetails | kMenuRemoveFromCircle | kMenuClearHistory;
    if (group_info_.role_type != 0 && group_info_.site_assessment_switch == 0
        && group_info_.threat_assessment_switch == 0)
        return kMenuDetails | kMenuRemoveFromGroup | kMenuClearHistory | kMenuDeEscalation;
    return kMenuDetails | kMenuRemoveFromGroup | kMenuClearHistory;
}

// Builds a fresh menu on each call from the current group state, so a changed role or switch shows
// the next time it is opened; group_menu_ then points to the newest one.
void TLMessageInfoFrame::onSettingGroup()
{
    group_menu_ = new UIMessageGroupMenu(this);
    // The signal is connected twice: first it is relayed to the frame's own listeners, then
    // handled here. Qt runs the connections in the order they were made, so the outside listeners
    // hear of the choice first.
    connect(group_menu_, &UIMessageGroupMenu::SigGroupInfoProcess, this, &TLMessageInfoFrame::SigGroupInfoProcess);
    connect(group_menu_, &UIMessageGroupMenu::SigGroupInfoProcess, this, &TLMessageInfoFrame::onGroupInfoProcess);
    group_menu_->InitMenuItems(GroupMenuMask());
    group_menu_->SetGroupId(group_info_.group_id);
    // The tab's corner is turned into screen coordinates, and the menu is placed 35 scaled pixels
    // below it.
    const QPoint corner = settings_tab_->mapToGlobal(QPoint(0, 0));
    group_menu_->MoveTo(corner.x(), corner.y() + S(35));
    group_menu_->show();
}

// Acts on De-escalation alone and leaves other codes to whoever listens to the relayed signal. The
// id argument is ignored; the report window gets its group from group_info_.
void TLMessageInfoFrame::onGroupInfoProcess(qulonglong, int code)
{
    if (code != kDeEscalationCode)
        return;
    auto *window = new TLMessageAlertReport(this, kDeEscalationWindow);
    AlertReportParamStruct param;
    param.group_id = qint64(group_info_.group_id);
    window->LoadReportUrl(param);
    window->showNormal();
}

// Ends nothing by itself: it refuses while offline, then asks, and the request goes out from
// onLeaveGroupChooseOk once Ok is chosen.
void TLMessageInfoFrame::onQuitGroup()
{
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        return;
    }
    // The role decides the wording as it later decides the request: nonzero closes the group, 0
    // leaves it.
    const QString text =
        group_info_.role_type != 0
            ? tr("After ending this chat, you will close this chat group. You could initiate the chat again to obtain "
                 "information from the reporter. Are you sure you want to end this chat?")
            : tr("After ending this chat, you will leave this chat group. Your admin could initiate the chat again to "
                 "obtain information from you. Are you sure you want to end this chat?");
    UI_MessageBoxModal *box =
        ShowModalMessageBoxEx(tr("<font style=\"color:rgb(255, 0, 0);\">Warning</font>"), text,
                              QMessageBox::Ok | QMessageBox::Cancel, this, kEndCancelButtons);
    // Connecting after the call relies on the box being returned before the user answers it.
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageInfoFrame::onLeaveGroupChooseOk);
}

void TLMessageInfoFrame::onLeaveGroupChooseOk()
{
    BLLController *bll = BLLController::GetInstance();
    // Cleared first, so that an answer to an earlier attempt can't be taken for one to this
    // attempt.
    leave_seq_id_ = 0;
    // A member leaves for good: the local history goes first. A manager
    // keeps it, and the chat can be started again.
    if (group_info_.role_type == 0)
        bll->BllClearNotice(qint64(group_info_.group_id));
    BllServiceSubscribDeleteStructIn request;
    request.group_id = qint64(group_info_.group_id);
    // True for a nonzero role and false for role 0, matching the history cleared just above.
    request.reserve_resource = group_info_.role_type != 0;
    // Stays 0 unless the call fills in a sequence number, so 0 serves below as the sign that no
    // answer is to be expected.
    quint64 seq = 0;
    bll->BllTemplateChatGroupEndReq(request, &seq);
    leave_seq_id_ = qint64(seq);
    TL_LOG_INFO << "onLeaveGroupChooseOk:" << group_info_.group_id << leave_seq_id_;
    // With no number to wait for, the failure is told at once; otherwise
    // onCallbackTemplateChatGroupEndRes reports it.
    if (leave_seq_id_ == 0)
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to leave the group."));
}

// Reports a failed ending of this workspace's own request. With leave_seq_id_ at 7, an answer 7
// with result 0 shows the message, while answer 5, or answer 7 with result 1, passes silently. The
// test for 0 keeps a workspace without a request from matching an answer numbered 0.
void TLMessageInfoFrame::onCallbackTemplateChatGroupEndRes(BllCallbackTemplateChatGroupEndResStructOut tag)
{
    if (tag.res_seq_id == leave_seq_id_ && leave_seq_id_ != 0 && tag.result != 1)
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to leave the group."));
}

// The frame is checked before the tab is switched, so without a conversation the user stays where
// they are.
void TLMessageInfoFrame::onPrivateChat(qlonglong member_id, QString name)
{
    if (!notice_frame_)
        return;
    TL_LOG_INFO << "onPrivateChat:" << member_id;
    onShowchat();
    notice_frame_->onAddChatMemberItem(member_id, name);
}

// The notice frame's own dispatch by kind sends it into the whole group.
void TLMessageInfoFrame::onNoticeForwardInfo(NoticeToForwardStruct tag)
{
    TL_LOG_INFO << "onNoticeForwardInfo:" << group_info_.group_id << tag.kind;
    onShowchat();
    // The chat page is already in front by now, but a notice for another group goes no further, so
    // it can't be sent into this one.
    if (!notice_frame_ || tag.group_id != qint64(group_info_.group_id))
        return;
    // The group conversation is brought up before sending, in case a private chat was the open
    // one.
    notice_frame_->ShowGroupChat();
    notice_frame_->onSendInfo(tag);
}

// The record's group id is logged but not compared here, so picking the right workspace is up to
// the caller; the same holds for ForwardCalendar.
void TLMessageInfoFrame::ForwardNews(const BLLForwardNewsInfoStructOut &info)
{
    TL_LOG_INFO << "ForwardNews:" << info.group_id << info.news_id;
    onShowchat();
    if (notice_frame_)
        notice_frame_->onForwardNews(-1, info);
}

void TLMessageInfoFrame::ForwardCalendar(const BLLForwardCalendarInfoStructOut &info)
{
    TL_LOG_INFO << "ForwardCalendar:" << info.group_id;
    onShowchat();
    if (notice_frame_)
        notice_frame_->onForwardCalendar(-1, info);
}

void TLMessageInfoFrame::onSendAlertType(BllV50AlertSendStruct tag)
{
    // The message text is written into this stored copy, and the copy is what gets sent.
    alert_send_info_ = tag;
    if (alert_send_view_)
        alert_send_view_->onClearAlertItemSatus();
    onShowchat();
    // Nickname Ann and type Fire give "Ann send Fire alert." Both values go into one arg call, so
    // a %2 inside a nickname isn't replaced by the type.
    alert_send_info_.msg = tr("%1 send %2 alert.").arg(group_info_.nick_name, tag.alert_type);
    TL_LOG_INFO << "onSendAlertType:" << alert_send_info_.group_id << alert_send_info_.alert_type;
    if (notice_frame_)
        notice_frame_->onSendAlert(alert_send_info_);
}

// The mark goes to the group's and the private chat views alike, with the message's sql_id to find
// it by; MarkAudioStopped must reach the same views to take it off again.
void TLMessageInfoFrame::MarkAudioPlaying(const MediaPlayInfo &info)
{
    TL_LOG_INFO << "MarkAudioPlaying" << info.group_id << info.sql_id;
    if (!notice_frame_)
        return;
    for (TLMessageChatInfoFrame *view : notice_frame_->ChatViews())
        view->UpdateAllItems(info.sql_id, true);
}

void TLMessageInfoFrame::MarkAudioStopped(const MediaPlayInfo &info)
{
    TL_LOG_INFO << "MarkAudioStopped" << info.group_id << info.sql_id;
    if (!notice_frame_)
        return;
    for (TLMessageChatInfoFrame *view : notice_frame_->ChatViews())
        view->UpdateAllItems(info.sql_id, false);
}

UIMessageGroupMenu *TLMessageInfoFrame::GroupMenu() const
{
    return group_menu_;
}
