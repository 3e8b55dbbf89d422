// What a row of a group's notice area asks besides sending: forwarding its
// notice, deleting it, joining the group a post offers, a private chat with
// its sender.

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_chat_info_item.h"
#include "tl_message_notice_forward.h"
#include "tl_message_notice_info_frame.h"

namespace {

constexpr quint8 kCircleSubtype = 8;

} // namespace

// Forwarding.

void TLMessageNoticeInfoFrame::OpenForwardPicker(const NoticeToForwardStruct &record)
{
    auto *picker = new TLMessageNoticeForward(this);
    connect(picker, &TLMessageNoticeForward::SigSendInfo, this, &TLMessageNoticeInfoFrame::onSendInfo);
    picker->SetForwardInfo(record);
    picker->LoadForwardGroups(group_info_.vip_id, record.kind);
    picker->show();
}

void TLMessageNoticeInfoFrame::onMsgInfoForward(QString msg_info)
{
    NoticeToForwardStruct record;
    record.kind = 1;
    record.msg = msg_info;
    OpenForwardPicker(record);
}

void TLMessageNoticeInfoFrame::onMideaInfoForward(ForwardMediaNotice tag)
{
    TL_LOG_INFO << "forward of a media notice, kind" << tag.notice_type;
    NoticeToForwardStruct record;
    record.kind = static_cast<quint8>(tag.notice_type);
    record.file_name = tag.file_name;
    record.file_path = tag.file_path;
    record.file_duration = tag.file_duration;
    OpenForwardPicker(record);
}

void TLMessageNoticeInfoFrame::onLocationInfoForward(double longitude, double latitude, QString name)
{
    TL_LOG_INFO << "forward of a location";
    NoticeToForwardStruct record;
    record.kind = 7;
    record.longitude = longitude;
    record.latitude = latitude;
    record.location_name = name;
    OpenForwardPicker(record);
}

void TLMessageNoticeInfoFrame::onSMSForward(QString msg)
{
    NoticeToForwardStruct record;
    record.kind = 19;
    record.sms_msg = msg;
    OpenForwardPicker(record);
}

void TLMessageNoticeInfoFrame::onEmailForward(QString title, QString body)
{
    NoticeToForwardStruct record;
    record.kind = 20;
    record.email_title = title;
    record.email_context = body;
    OpenForwardPicker(record);
}

void TLMessageNoticeInfoFrame::onHtmlForwardToInfo(MessageE911Info tag)
{
    NoticeToForwardStruct record;
    record.kind = 213;
    record.external_message = tag;
    OpenForwardPicker(record);
}

// Deleting.

void TLMessageNoticeInfoFrame::onDeleteNotice(qlonglong sql_id, qlonglong)
{
    TL_LOG_INFO << "delete notice" << sql_id;
    int kind = 0;
    bool removed = false;
    for (TLMessageChatInfoFrame *view : qAsConst(chat_frames_)) {
        TLMessageChatInfoItem *row = view->ChatInfo() ? view->ChatInfo()->Row(sql_id) : nullptr;
        if (!row)
            continue;
        kind = row->NoticeInfo().notice_type;
        view->RemoveNoticeRecord(sql_id);
        removed = true;
    }
    if (kind >= 2 && kind <= 5) {
        MediaPlayInfo info;
        info.group_id = group_info_.group_id;
        info.sql_id = sql_id;
        info.media_type = static_cast<quint8>(kind);
        emit SigMediaCloseinfo(info);
    }
    if (!removed)
        return;
    BllDeleteNoticeReqStruct request;
    request.group_id = group_info_.group_id;
    request.db_seq_array = {sql_id};
    BLLController::GetInstance()->BllDeleteNotice(request);
    emit SigSendInfoRes(group_info_.group_id);
    // Other views of the client showing the notice drop it too; this frame's
    // own announcement comes back and finds no row.
    BLLController::EmitDeleteNoticeReq(request);
}

void TLMessageNoticeInfoFrame::onDeleteNoticeReq(BllDeleteNoticeReqStruct tag)
{
    if (!IsThisGroup(tag.group_id))
        return;
    for (qint64 sql_id : qAsConst(tag.db_seq_array))
        onDeleteNotice(sql_id, -1);
}

// Joining a group offered by a post.

void TLMessageNoticeInfoFrame::onSigNewJoinGroup(qulonglong group_id)
{
    const qint64 id = static_cast<qint64>(group_id);
    if (pending_subscriptions_.contains(id))
        return;
    quint64 req_seq_id = 0;
    BLLController::GetInstance()->BllServiceSubscrib(id, &req_seq_id);
    if (req_seq_id == 0) {
        ShowNetworkError();
        return;
    }
    pending_subscriptions_.insert(id, req_seq_id);
}

void TLMessageNoticeInfoFrame::onSigCallbackServiceSubscribRes(tagCallbackCommonRes tag)
{
    for (auto entry = pending_subscriptions_.begin(); entry != pending_subscriptions_.end(); ++entry) {
        if (entry.value() != tag.res_seq_id)
            continue;
        pending_subscriptions_.erase(entry);
        ShowModalMessageBox(tr("Notification"),
                            tag.result == 1 ? tr("Success.") : tr("Sorry, failed to subscribe to the group."),
                            QMessageBox::Ok, this);
        return;
    }
}

// A private chat with the sender of a row.

void TLMessageNoticeInfoFrame::onSigPrivateChatMember(qlonglong member_id, QString name)
{
    if (group_info_.group_subtype == kCircleSubtype || !IsGroupManager() || !group_members_.contains(member_id))
        return;
    if (group_members_.value(member_id).type == 0) {
        // Members appear under the alias and cannot be addressed.
        if (HasMemberAlias())
            return;
    } else {
        BllGetNoticeGroupPanicInfoStructOut panics;
        BLLController::GetInstance()->BllGetNoticeGroupPanicInfo(group_info_.group_id, &panics);
        bool inPanic = false;
        for (const NoticeGroupPanicItemInfo &panic : qAsConst(panics.panic_info))
            inPanic = inPanic || panic.send_id == member_id;
        if (!inPanic)
            return;
    }
    onAddChatMemberItem(member_id, name);
}
