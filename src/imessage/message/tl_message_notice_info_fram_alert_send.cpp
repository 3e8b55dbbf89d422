// Alerts and alert releases the user sends from the group: the request, the
// sending row, the result, and the resend of a failed row.

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_chat_info_item.h"
#include "tl_message_notice_info_frame.h"

#include <QDateTime>

namespace {

// Key of the group's own chat in chat_frames_. First sends are filed under it as chat_key; resends
// use the key that SenderKey supplies.
constexpr qint64 kGroupChat = -1;

// Local clock in milliseconds since the epoch. It stands in as the send time until a successful
// result brings the server's time.
qint64 Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// Used when a resend is not taken and when a result reports failure; a first alert that is not
// taken shows the general network error instead.
QString TLMessageNoticeInfoFrame::AlertSendFailedText()
{
    return tr("Sorry, failed to send Alert due to network error.");
}

QString TLMessageNoticeInfoFrame::AlertReleaseFailedText()
{
    return tr("Sorry, failed to release Alert due to network error.");
}

// Builds the request for first sends and resends alike. sql_id is not set here:
// onResendAlertProcess adds it afterwards so that the request refers to the existing record.
BllAlertSendStructIn TLMessageNoticeInfoFrame::AlertRequest(const QString &type, const QString &msg,
                                                           const QList<AlertScopeGroupInfo> &groups,
                                                           const QString &information, int drill,
                                                           const QString &location_name,
                                                           const AlertSendScopeInfo &scope) const
{
    BllAlertSendStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    in.msg = msg;
    // Any role other than 0 sends as type 1; for role 0 the struct's default stays.
    if (group_info_.role_type != 0)
        in.sender_type = 1;
    in.alert_type = type;
    in.sender_name = group_info_.nick_name;
    in.time = Now();
    if (!groups.isEmpty())
        in.alert_scope = groups;
    in.alert_information = information;
    in.drill = drill;
    in.location_name = location_name;
    in.send_alert_to_email_type = scope.send_alert_to_email_type;
    in.send_alert_to_sms_type = scope.send_alert_to_sms_type;
    return in;
}

BllAlertReleaseStructIn TLMessageNoticeInfoFrame::AlertReleaseRequest(const ResendReleaseAlertStruct &tag) const
{
    BllAlertReleaseStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    in.msg = tag.alert_msg;
    in.sender_name = group_info_.nick_name;
    if (group_info_.role_type != 0)
        in.sender_type = 1;
    // The id of the alert being released, which the caller already knows; a new alert gets its id
    // only with the result.
    in.alert_release_id = tag.alert_id;
    in.alert_type = tag.alert_type;
    in.time = Now();
    in.alert_information = tag.alert_information;
    in.drill = tag.drill ? 1 : 0;
    return in;
}

// Fills the part that alerts and releases share. The callers pass status_code 3 for an alert and 4
// for a release, and send_state 1 for a first send and 2 for a resend; groups, locations and the
// alert id are theirs to add.
NoticeInfoStruct TLMessageNoticeInfoFrame::OwnAlertNotice(quint8 status_code, quint8 send_state, qint64 sql_id,
                                                         qint64 chat_key, const QString &type, const QString &msg,
                                                         const QString &information, bool drill) const
{
    NoticeInfoStruct notice;
    notice.notice_type = 15;
    notice.status_code = status_code;
    notice.send_state = send_state;
    notice.send_time = Now();
    notice.sql_id = sql_id;
    notice.chat_key = chat_key;
    notice.alert_type = type;
    notice.alert_msg = msg;
    notice.alert_information = information;
    notice.drill = drill;
    return notice;
}

// The own alert or release row, added sending or failed.
void TLMessageNoticeInfoFrame::FileOwnAlert(const NoticeInfoStruct &notice, RowAdder add, qint64 req_seq_id,
                                            const QString &not_taken_text)
{
    // value() gives null when the group chat has no frame. The row is therefore optional, and a
    // request that was taken is still tracked without one.
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    TLMessageChatInfoItem *row = nullptr;
    if (whole && whole->ChatInfo()) {
        (whole->ChatInfo()->*add)(false, 2, notice);
        whole->SetItemSendState(notice.sql_id, false);
        row = whole->ChatInfo()->Row(notice.sql_id);
    }
    // A req_seq_id other than 0 means the request was taken and a result will be matched by that
    // number. With 0 there is nothing to wait for, so the row is marked failed at once and no
    // pending entry is made.
    if (req_seq_id != 0) {
        if (row)
            row->SetSendingAnimation(true);
        pending_notices_.insert(req_seq_id, notice);
        TL_LOG_INFO << "alert sent" << req_seq_id;
        return;
    }
    if (row)
        row->SetStatusIconVisible(true);
    // onSendAlert passes an empty text and gets the general network error; onSendReleaseAlert
    // passes its own wording.
    if (not_taken_text.isEmpty())
        ShowNetworkError();
    else
        ShowBox(not_taken_text);
    emit SigSendInfoRes(group_info_.group_id);
}

// The request goes out before the row exists, because the call fills in both ids: db_seq_id
// becomes the row's sql_id and req_seq_id the key under which the result finds the notice. With
// ids 70 and 5, row 70 is shown as sending and pending_notices_ holds it under 5.
void TLMessageNoticeInfoFrame::onSendAlert(BllV50AlertSendStruct tag)
{
    TL_LOG_INFO << "alert from group" << group_info_.group_id << tag.alert_type;
    QList<AlertScopeGroupInfo> groups;
    for (const AlertScopeInfo &group : tag.alert_scope)
        groups << AlertScopeGroupInfo{group.group_id, group.group_name};
    AlertSendScopeInfo scope;
    scope.is_send_alert_to_email_enable = tag.is_send_alert_to_email_enable;
    scope.send_alert_to_email_type = tag.send_alert_to_email_type;
    scope.is_send_alert_to_sms_enable = tag.is_send_alert_to_sms_enable;
    scope.send_alert_to_sms_type = tag.send_alert_to_sms_type;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllAlertSend(
        AlertRequest(tag.alert_type, tag.msg, groups, tag.alert_information, tag.drill, tag.location_name, scope), &ids);

    NoticeInfoStruct notice = OwnAlertNotice(3, 1, static_cast<qint64>(ids.db_seq_id), kGroupChat, tag.alert_type,
                                             tag.msg, tag.alert_information, tag.drill != 0);
    notice.group_id = group_info_.group_id;
    notice.alert_groups = groups;
    notice.alert_send_scope = scope;
    // Without location sharing the notice's location list stays empty and the building fields of
    // the tag are not used.
    if (tag.is_share_building_location_on != 0) {
        AlertLocationInfoStruct location;
        location.group_id = static_cast<qint64>(group_info_.group_id);
        location.building_name = tag.building_name;
        location.street_name = tag.street_name;
        location.street_number = tag.street_number;
        location.location_name = tag.location_name;
        location.latitude = tag.latitude;
        location.longitude = tag.longitude;
        location.radius = tag.radius;
        notice.alert_locations.locations << location;
    }
    FileOwnAlert(notice, &TLMessageChatInfo::onAddAlertInfo, static_cast<qint64>(ids.req_seq_id), QString());
}

void TLMessageNoticeInfoFrame::onSigCallbackAlertSendRes(CallbackNoticeSendResStructOut res)
{
    // A result whose number is not pending here belongs to some other request and is ignored.
    const auto pending = pending_notices_.constFind(res.res_seq_id);
    if (pending == pending_notices_.constEnd())
        return;
    TL_LOG_INFO << "alert result" << res.result;
    // Copied before the removal, since the iterator and the value it points to do not outlive the
    // entry.
    NoticeInfoStruct notice = pending.value();
    pending_notices_.remove(res.res_seq_id);
    if (res.result == 1) {
        notice.send_time = res.server_time;
        // Announced before the row is looked up, so listeners hear of a successful alert even when
        // its row is gone.
        AlertSendResStruct sent;
        sent.alert_type = notice.alert_type;
        sent.notice_id = res.notice_id;
        sent.server_time = res.server_time;
        sent.alert_groups = notice.alert_groups;
        sent.alert_information = notice.alert_information;
        sent.drill = notice.drill;
        sent.alert_locations = res.alert_location_json;
        emit SigAlertSendRes(sent);
    }
    TLMessageChatInfoItem *row = Row(notice.chat_key, notice.sql_id);
    if (!row)
        return;
    // After a success this is the server's time, after a failure still the local time from when
    // the notice was built.
    SetTimeLabel(notice.chat_key, row, notice.send_time);
    row->SetSendingAnimation(false);
    // Starts from what the row holds now, not from the pending copy, and changes only the alert id
    // and the locations.
    NoticeInfoStruct shown = row->NoticeInfo();
    shown.alert_id = res.notice_id;
    shown.alert_locations.locations = res.alert_location_json;
    row->SetNoticeInfo(shown);
    row->SetStatusIconVisible(res.result != 1);
    emit SigSendInfoRes(group_info_.group_id);
    if (res.result != 1) {
        ShowBox(AlertSendFailedText());
        return;
    }
    // Reached only after a success. The group's alert definitions decide whether the row offers
    // its location button.
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(res.group_id), &state);
    for (const AlertDefineInfo &define : state.alert_define) {
        // Names are compared without regard to case, so "Fire" matches "FIRE", and the first match
        // decides. With no match the button is left as it was.
        if (define.name.toLower() == shown.alert_type.toLower()) {
            row->SetLocationButtonVisible(define.is_share_building_location_on != 0 &&
                                          !shown.alert_locations.locations.isEmpty());
            break;
        }
    }
}

// Follows the same path as onSendAlert, but the notice carries the id of the alert it releases
// from the start, and the row is added by onAddReleaseAlertInfo.
void TLMessageNoticeInfoFrame::onSendReleaseAlert(ResendReleaseAlertStruct tag)
{
    TL_LOG_INFO << "alert release in group" << group_info_.group_id << tag.alert_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllAlertRelease(AlertReleaseRequest(tag), &ids);
    NoticeInfoStruct notice = OwnAlertNotice(4, 1, static_cast<qint64>(ids.db_seq_id), kGroupChat, tag.alert_type,
                                             tag.alert_msg, tag.alert_information, tag.drill);
    notice.group_id = group_info_.group_id;
    notice.alert_id = tag.alert_id;
    FileOwnAlert(notice, &TLMessageChatInfo::onAddReleaseAlertInfo, static_cast<qint64>(ids.req_seq_id),
                 AlertReleaseFailedText());
}

// Matches the result as the alert handler does. The row's notice is not rewritten, because the
// alert id was known when it was sent; only the time, the animation and the failure icon change.
void TLMessageNoticeInfoFrame::onSigCallbackAlertReleaseRes(CallbackAlertReleaseResStructOut res)
{
    const auto pending = pending_notices_.constFind(res.res_seq_id);
    if (pending == pending_notices_.constEnd())
        return;
    TL_LOG_INFO << "alert release result" << res.result;
    NoticeInfoStruct notice = pending.value();
    pending_notices_.remove(res.res_seq_id);
    if (res.result == 1)
        notice.send_time = res.server_time;
    TLMessageChatInfoItem *row = Row(notice.chat_key, notice.sql_id);
    if (!row)
        return;
    SetTimeLabel(notice.chat_key, row, notice.send_time);
    row->SetSendingAnimation(false);
    row->SetStatusIconVisible(res.result != 1);
    emit SigSendInfoRes(group_info_.group_id);
    if (res.result != 1)
        ShowBox(AlertReleaseFailedText());
}

void TLMessageNoticeInfoFrame::onResendAlert(ResendAlertStruct tag)
{
    TL_LOG_INFO << "alert resend" << tag.sql_id;
    qint64 key = 0;
    // A row still waiting for a result is not sent a second time. The pending check comes first,
    // so SenderKey is asked only when a resend is possible.
    if (!IsPending(tag.sql_id) && SenderKey(&key))
        onResendAlertProcess(key, tag);
}

// Sends again under the old sql_id and looks for the existing row under the same id, so only
// req_seq_id is taken from the returned ids. That new number is what ties the coming result to the
// row.
void TLMessageNoticeInfoFrame::onResendAlertProcess(qlonglong key, ResendAlertStruct tag)
{
    BllAlertSendStructIn in = AlertRequest(tag.alert_type, tag.alert_msg, tag.alert_groups, tag.alert_information,
                                           tag.drill ? 1 : 0, tag.location_name, tag.alert_send_scope);
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllAlertSend(in, &ids);
    NoticeInfoStruct notice =
        OwnAlertNotice(3, 2, tag.sql_id, key, tag.alert_type, tag.alert_msg, tag.alert_information, tag.drill);
    notice.alert_groups = tag.alert_groups;
    ResendWaitingRow(notice, static_cast<qint64>(ids.req_seq_id), AlertSendFailedText());
}

void TLMessageNoticeInfoFrame::onResendReleaseAlert(ResendReleaseAlertStruct tag)
{
    TL_LOG_INFO << "alert release resend" << tag.sql_id;
    qint64 key = 0;
    if (!IsPending(tag.sql_id) && SenderKey(&key))
        onResendReleaseAlertProcess(key, tag);
}

// The release counterpart of onResendAlertProcess: the same sql_id, a new request number, and the
// alert id carried over from the tag.
void TLMessageNoticeInfoFrame::onResendReleaseAlertProcess(qlonglong key, ResendReleaseAlertStruct tag)
{
    BllAlertReleaseStructIn in = AlertReleaseRequest(tag);
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllAlertRelease(in, &ids);
    NoticeInfoStruct notice =
        OwnAlertNotice(4, 2, tag.sql_id, key, tag.alert_type, tag.alert_msg, tag.alert_information, tag.drill);
    notice.alert_id = tag.alert_id;
    ResendWaitingRow(notice, static_cast<qint64>(ids.req_seq_id), AlertReleaseFailedText());
}

// Turns a failed row back into a sending one without adding another. If the request was not taken,
// the row keeps its failure icon and only the box appears.
void TLMessageNoticeInfoFrame::ResendWaitingRow(const NoticeInfoStruct &notice, qint64 req_seq_id,
                                                const QString &not_taken_text)
{
    TLMessageChatInfoItem *row = Row(notice.chat_key, notice.sql_id);
    if (!row)
        return;
    if (req_seq_id == 0) {
        ShowBox(not_taken_text);
        return;
    }
    // The icon and the animation change together; the result handlers stop the animation and show
    // the icon again on failure.
    row->SetStatusIconVisible(false);
    row->SetSendingAnimation(true);
    pending_notices_.insert(req_seq_id, notice);
}
