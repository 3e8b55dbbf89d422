// Alerts, releases and panics of the group arriving: their rows, the panic
// marks of the conversations, the panic buttons, and the report windows a
// row opens.

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_alert_report.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_chat_info_item.h"
#include "tl_message_notice_info_frame.h"
#include "tl_message_received_notice.h"

namespace {

constexpr qint64 kGroupChat = -1;
constexpr qint64 kManagersChat = -2;
constexpr int kOtherSide = 1;
constexpr int kOwnSide = 2;

template <typename Event>
NoticeInfoStruct EventNotice(const Event &event, int notice_type, quint8 status_code)
{
    NoticeInfoStruct notice = ReceivedNotice(event, notice_type);
    notice.status_code = status_code;
    notice.group_id = event.group_id;
    return notice;
}

template <typename Event>
NoticeInfoStruct AlertNotice(const Event &event, quint8 status_code)
{
    NoticeInfoStruct notice = EventNotice(event, 15, status_code);
    notice.alert_type = event.alert_type;
    notice.alert_id = event.alert_id;
    notice.alert_msg = event.msg;
    notice.alert_information = event.alert_information;
    notice.drill = event.drill != 0;
    notice.escalation_groups = event.escalation_groups;
    return notice;
}

template <typename Event>
NoticeInfoStruct PanicNotice(const Event &event, quint8 status_code)
{
    NoticeInfoStruct notice = EventNotice(event, 17, status_code);
    notice.panic_msg = event.msg;
    return notice;
}

} // namespace

bool TLMessageNoticeInfoFrame::SharesBuildingLocation(const CallbackAlertOrReleaseInfoStructOut &alert) const
{
    // An alert escalated from other groups shares a location exactly when it carries one.
    if (!alert.escalation_groups.isEmpty())
        return !alert.alert_location_json.isEmpty();
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_info_.group_id, &state);
    for (const AlertDefineInfo &define : state.alert_define)
        if (define.name.compare(alert.alert_type, Qt::CaseInsensitive) == 0)
            return define.is_share_building_location_on != 0;
    return false;
}

void TLMessageNoticeInfoFrame::onSigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut info)
{
    if (!IsThisGroup(info.group_id))
        return;
    TL_LOG_INFO << "alert of group" << info.group_id;
    NoticeInfoStruct notice = AlertNotice(info, 3);
    notice.alert_locations.locations = info.alert_location_json;
    notice.alert_locations.share_building_location = SharesBuildingLocation(info);
    // A broadcast names the groups it reached only in the group it was sent from.
    if (info.is_broadcast_alert && static_cast<quint64>(info.broadcast_alert_obj.alert_group_id) == group_info_.group_id)
        for (const BroadcastAlertGroupInfo &group : info.broadcast_alert_obj.alert_scope)
            notice.alert_groups << AlertScopeGroupInfo{group.group_id, group.group_name};
    ReceiveAlert(notice, &TLMessageChatInfo::onAddAlertInfo);
}

void TLMessageNoticeInfoFrame::onSigCallbackAlertReleaseInfo(CallbackAlertReleaseInfoStructOut info)
{
    if (!IsThisGroup(info.group_id))
        return;
    TL_LOG_INFO << "alert release of group" << info.group_id;
    ReceiveAlert(AlertNotice(info, 4), &TLMessageChatInfo::onAddReleaseAlertInfo);
}

void TLMessageNoticeInfoFrame::ReceiveAlert(const NoticeInfoStruct &notice, RowAdder add)
{
    if (notice.sender_id == my_user_id_) {
        // Sent by the user from another device: the whole group only.
        DeliverTo(kGroupChat, add, notice, kOwnSide, false);
        return;
    }
    bool seen = false;
    if (DeliverTo(notice.sender_id, add, notice, kOtherSide, true, true))
        seen = AddChatUnread(notice.sender_id);
    if (!DeliverTo(kGroupChat, add, notice, kOtherSide, true, true))
        return;
    CountInWholeGroup(notice, seen);
}

void TLMessageNoticeInfoFrame::RefreshPanicMarks(qint64 chat_key)
{
    if (TLMessageChatInfoFrame *view = chat_frames_.value(chat_key))
        view->onUpdataMemberFlag(group_info_.group_id, IsGroupManager(), HasMemberAlias());
}

bool TLMessageNoticeInfoFrame::DeliverPanicRow(qint64 chat_key, RowAdder add, const NoticeInfoStruct &notice,
                                               bool own)
{
    const bool fresh = DeliverTo(chat_key, add, notice, own ? kOwnSide : kOtherSide, false, true);
    if (fresh && !own)
        chat_frames_.value(chat_key)->ChatInfo()->ShowNewMessageTip(notice);
    return fresh;
}

void TLMessageNoticeInfoFrame::ReceivePanic(const NoticeInfoStruct &notice, RowAdder add, bool own_release)
{
    const qint64 sender = notice.sender_id;
    const bool own = sender == my_user_id_;
    bool seen = false;
    if (chat_frames_.contains(sender)) {
        const bool fresh = DeliverPanicRow(sender, add, notice, own);
        RefreshPanicMarks(sender);
        if (fresh && !own)
            seen = AddChatUnread(sender);
    }
    const bool fresh = DeliverPanicRow(kGroupChat, add, notice, own);
    if (own_release)
        onSetPanicStatus(false);
    RefreshPanicMarks(kGroupChat);
    RefreshPanicMarks(kManagersChat);
    if (own || !fresh)
        return;
    CountInWholeGroup(notice, seen);
}

void TLMessageNoticeInfoFrame::ReceivePanicStartOrQuit(const CallbackPanicStartOrQuitInfoStructOut &info, bool start)
{
    if (!IsThisGroup(info.group_id))
        return;
    TL_LOG_INFO << (start ? "panic of group" : "panic quit of group") << info.group_id;
    const NoticeInfoStruct notice = PanicNotice(info, start ? 1 : 2);
    const RowAdder add = start ? &TLMessageChatInfo::onAddPanicInfo : &TLMessageChatInfo::onAddPanicQuitInfo;
    if (info.sender_id == my_user_id_) {
        // The user's own panic, from another device.
        DeliverPanicRow(kGroupChat, add, notice, true);
        onSetPanicStatus(start);
        return;
    }
    ReceivePanic(notice, add, false);
}

void TLMessageNoticeInfoFrame::onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut info)
{
    ReceivePanicStartOrQuit(info, true);
}

void TLMessageNoticeInfoFrame::onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut info)
{
    ReceivePanicStartOrQuit(info, false);
}

void TLMessageNoticeInfoFrame::onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut info)
{
    if (!IsThisGroup(info.group_id))
        return;
    TL_LOG_INFO << "panic release of group" << info.group_id;
    NoticeInfoStruct notice = PanicNotice(info, 5);
    notice.panic_send_id = info.panic_sender_id;
    ReceivePanic(notice, &TLMessageChatInfo::onAddReleasePanicInfo, info.panic_sender_id == my_user_id_);
}

void TLMessageNoticeInfoFrame::onSigCallbackPanicSendStatusUpdateInfo(CallbackUpdateSendPanicNoticeStructOut info)
{
    if (!IsThisGroup(info.group_id))
        return;
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    TLMessageChatInfoItem *row = whole && whole->ChatInfo() ? whole->ChatInfo()->Row(info.sql_id) : nullptr;
    if (!row)
        return;
    row->SetSending(false);
    const quint8 kind = row->NoticeInfo().status_code;
    if (row->NoticeInfo().notice_type != 17)
        return;
    if (kind == 1)
        ShowPanicStartState(row, info.send_status == 1 ? QString() : PanicFailedText());
    else if (kind == 2)
        ShowPanicQuitState(row, info.send_status == 1 ? QString() : tr("This Panic might not be quit successfully due to network error. Please try again"));
}

void TLMessageNoticeInfoFrame::onSigCallbackPanicCoordinateInfo(CallbackPanicCoordinateInfoStructOut info)
{
    // The group frame follows the coordinates; nothing to show here.
    if (IsThisGroup(info.group_id) && info.sender_id != my_user_id_)
        TL_LOG_DEBUG << "panic coordinates in group" << info.group_id;
}

void TLMessageNoticeInfoFrame::onSigCallbackPanicStatusInGroup(CallbackPanicStatusInGroupStructOut info)
{
    if (IsThisGroup(info.group_id))
        onSetPanicStatus(info.is_sending);
}

void TLMessageNoticeInfoFrame::onReportDrillAlert(qlonglong alert_id)
{
    auto *report = new TLMessageAlertReport(this, 0);
    AlertReportParamStruct param;
    param.alert_id = alert_id;
    report->LoadReportUrl(param);
    report->show();
}

void TLMessageNoticeInfoFrame::onViewAlertDetails(qlonglong alert_id, int status)
{
    auto *report = new TLMessageAlertReport(this, 1);
    AlertReportParamStruct param;
    param.group_id = static_cast<qint64>(group_info_.group_id);
    param.alert_id = alert_id;
    param.alert_state = status == 3 ? 1 : status == 4 ? 2 : 0;
    if (status == 4)
        report->setWindowTitle(tr("Alert Release Details"));
    report->LoadReportUrl(param);
    report->show();
}
