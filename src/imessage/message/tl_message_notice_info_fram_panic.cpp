// The user's panic in the group: raising and quitting it from the whole-group
// conversation, a manager releasing another member's panic, their results,
// and the panic buttons that show which of them applies.

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_chat_info.h"
#include "tl_message_chat_info_frame.h"
#include "tl_message_chat_info_item.h"
#include "tl_message_notice_info_frame.h"

#include <QDateTime>

namespace {

// Keys into chat_frames_ for the two shared conversations. A private conversation is keyed by the
// other member's user id, which is why a finished release can refresh the marks under
// res.panic_sender_id as well.
constexpr qint64 kGroupChat = -1;
constexpr qint64 kManagersChat = -2;
// The panic start result with which the library says it cannot confirm the panic.
constexpr int kPanicUnconfirmed = 254;

qint64 Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The result is rich text, so head and warning are read as markup; the callers pass translated
// literals. The colour tag around the head is needed where the bubble's own text colour would not
// suit it.
QString TwoPartText(const QString &head, const QString &warning, bool whiteHead)
{
    const QString first = whiteHead ? QStringLiteral("<font color=white>%1</font>").arg(head) : head;
    // The two-argument arg() fills both places in one pass, so a percent sequence inside the head
    // is not taken for a second placeholder.
    return QStringLiteral("%1<hr><font color=#FF2A2A>%2</font>").arg(first, warning);
}

} // namespace

// One wording for two failures: no request could be made, or the result came back as neither 1 nor
// kPanicUnconfirmed.
QString TLMessageNoticeInfoFrame::PanicFailedText()
{
    return tr("Failed to send Panic due to network error. Please call for help if still needed.");
}

void TLMessageNoticeInfoFrame::ShowBox(const QString &text)
{
    ShowModalMessageBox(tr("Notification"), text, QMessageBox::Ok, this);
}

// An empty warning means the panic is confirmed, so the next action offered is quitting it. With a
// warning the panic counts as not started: the send button and the initial icon state come back.
// The row must not be null, while a missing whole-group conversation is tolerated.
void TLMessageNoticeInfoFrame::ShowPanicStartState(TLMessageChatInfoItem *row, const QString &warning)
{
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    if (warning.isEmpty()) {
        if (whole)
            whole->ShowQuitPanicButton();
        row->SetBubbleText(tr("Panic"), 1);
        row->SetBubbleStyle(1);
        return;
    }
    if (whole)
        whole->ShowSendPanicButton();
    onInitializationPanicIconState();
    // The white head goes together with bubble style 2. The quit counterpart leaves the style
    // alone and therefore asks for an uncoloured head.
    row->SetBubbleText(TwoPartText(tr("Panic"), warning, true), 1);
    row->SetBubbleStyle(2);
}

// Mirror image of ShowPanicStartState: a confirmed quit offers sending again, while a warning
// keeps the quit button because the panic may still be running.
void TLMessageNoticeInfoFrame::ShowPanicQuitState(TLMessageChatInfoItem *row, const QString &warning)
{
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    if (warning.isEmpty()) {
        if (whole)
            whole->ShowSendPanicButton();
        onInitializationPanicIconState();
        row->SetBubbleText(tr("Quit Panic"), 1);
        return;
    }
    if (whole)
        whole->ShowQuitPanicButton();
    row->SetBubbleText(TwoPartText(tr("Quit Panic"), warning, false), 1);
}

// The button's checked state picks the direction: true starts a panic, false quits it. The text
// built here goes into the request, while the row gets its own short text in OwnPanicNotice.
void TLMessageNoticeInfoFrame::onSendPanic(bool checked)
{
    if (checked)
        onPanicStart(tr("%1 send panic.").arg(group_info_.nick_name));
    else
        onPanicQuit(tr("%1 quit panic.").arg(group_info_.nick_name));
}

// Builds the notice that serves both as row content and as pending entry. The library's db_seq_id
// becomes sql_id, the id by which the row is found again when the result arrives. In this code
// status_code is 1 for a start, 2 for a quit and 5 for a release.
NoticeInfoStruct TLMessageNoticeInfoFrame::OwnPanicNotice(quint8 status_code, const NoticeReqReturnStruct &ids,
                                                         const QString &text) const
{
    NoticeInfoStruct notice;
    notice.notice_type = 17;
    notice.status_code = status_code;
    notice.send_state = 1;
    notice.send_time = Now();
    notice.sql_id = static_cast<qint64>(ids.db_seq_id);
    notice.chat_key = kGroupChat;
    notice.panic_msg = text;
    // For a release, panic_send_id must name the member whose panic is released, so it is left for
    // the caller to fill; in the other cases it is the user.
    if (status_code != 5) {
        UserBasicInfoStruct me;
        BLLController::GetInstance()->GetUserBasicInfo(&me);
        notice.panic_send_id = me.user_id;
    }
    return notice;
}

// The member pointer lets start, quit and release share the same steps and differ only in the kind
// of row added. Null comes back when the whole-group conversation is not open, so callers test the
// row before touching it.
TLMessageChatInfoItem *TLMessageNoticeInfoFrame::AddOwnPanicRow(const NoticeInfoStruct &notice, RowAdder add)
{
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    if (!whole || !whole->ChatInfo())
        return nullptr;
    (whole->ChatInfo()->*add)(false, 2, notice);
    whole->SetItemSendState(notice.sql_id, false);
    return whole->ChatInfo()->Row(notice.sql_id);
}

// The request goes out before the row is made, because the row needs the store id the library
// returns. After that the request id decides: nonzero waits for onCallbackPanicStartRes, zero is
// settled here as a failure.
void TLMessageNoticeInfoFrame::onPanicStart(QString msg)
{
    TL_LOG_INFO << "panic start in group" << group_info_.group_id;
    BllPanicStartStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    in.msg = msg;
    in.sender_name = group_info_.nick_name;
    in.sender_type = group_info_.role_type;
    in.time = Now();
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllPanicStart(in, &ids);
    const NoticeInfoStruct notice = OwnPanicNotice(1, ids, QStringLiteral("Panic"));
    TLMessageChatInfoItem *row = AddOwnPanicRow(notice, &TLMessageChatInfo::onAddPanicInfo);
    if (ids.req_seq_id != 0) {
        if (row)
            row->SetSending(true);
        // Filed under the request id, since that is what the result carries. This happens even
        // without a row; PanicResultRow then finds none and the result is passed over.
        pending_notices_.insert(static_cast<qint64>(ids.req_seq_id), notice);
        TL_LOG_INFO << "panic sent" << ids.req_seq_id;
        return;
    }
    // With no request id there is nothing a later result could match, so the failed state has to
    // be shown now.
    if (row)
        ShowPanicStartState(row, PanicFailedText());
    ShowNetworkError();
    emit SigSendInfoRes(group_info_.group_id);
}

// Same course as onPanicStart, with its own request type and row. When no request could be made,
// ShowPanicQuitState puts the quit button back so that the user can try again.
void TLMessageNoticeInfoFrame::onPanicQuit(QString msg)
{
    TL_LOG_INFO << "panic quit in group" << group_info_.group_id;
    BllPanicQuitStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    in.msg = msg;
    in.sender_name = group_info_.nick_name;
    in.time = Now();
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllPanicQuit(in, &ids);
    const NoticeInfoStruct notice = OwnPanicNotice(2, ids, tr("Quit"));
    TLMessageChatInfoItem *row = AddOwnPanicRow(notice, &TLMessageChatInfo::onAddPanicQuitInfo);
    if (ids.req_seq_id != 0) {
        if (row)
            row->SetSending(true);
        pending_notices_.insert(static_cast<qint64>(ids.req_seq_id), notice);
        TL_LOG_INFO << "panic quit sent" << ids.req_seq_id;
        return;
    }
    if (row)
        ShowPanicQuitState(row, tr("This Panic might not be quit successfully due to network error. Please try again later."));
    ShowNetworkError();
    emit SigSendInfoRes(group_info_.group_id);
}

// First half of both result handlers: finds the filed notice, hands it out and stops the row's
// sending state. Null means either a request this frame did not file or a row that is gone; the
// caller stops in both cases.
TLMessageChatInfoItem *TLMessageNoticeInfoFrame::PanicResultRow(qint64 res_seq_id, NoticeInfoStruct *notice)
{
    const auto pending = pending_notices_.constFind(res_seq_id);
    if (pending == pending_notices_.constEnd())
        return nullptr;
    // The entry stays: a repeated result is handled again.
    *notice = pending.value();
    TLMessageChatInfoItem *row = Row(notice->chat_key, notice->sql_id);
    if (row)
        row->SetSending(false);
    return row;
}

// Three outcomes: 1 confirms the panic, 254 warns that it could not be verified, and another
// value, say 0, gives the plain failure text. The last two show the warning twice, in the row and
// in a box.
void TLMessageNoticeInfoFrame::onCallbackPanicStartRes(CallbackNoticeSendResStructOut res)
{
    NoticeInfoStruct notice;
    TLMessageChatInfoItem *row = PanicResultRow(res.res_seq_id, &notice);
    if (!row)
        return;
    TL_LOG_INFO << "panic start result" << res.result;
    if (res.result == 1) {
        // The server's time replaces the local one on success only; a failed panic keeps the time
        // at which it was tried.
        SetTimeLabel(notice.chat_key, row, res.server_time);
        ShowPanicStartState(row, QString());
    } else {
        const QString warning =
            res.result == kPanicUnconfirmed
                ? tr("We cannot verify that the Panic was sent successfully due to network error. Please call for help if still needed.")
                : PanicFailedText();
        ShowPanicStartState(row, warning);
        ShowBox(warning);
    }
    emit SigSendInfoRes(group_info_.group_id);
}

// Quit counterpart of onCallbackPanicStartRes, with a single warning for results other than 1. In
// that case the button stays on quitting.
void TLMessageNoticeInfoFrame::onCallbackPanicQuitRes(CallbackNoticeSendResStructOut res)
{
    NoticeInfoStruct notice;
    TLMessageChatInfoItem *row = PanicResultRow(res.res_seq_id, &notice);
    if (!row)
        return;
    TL_LOG_INFO << "panic quit result" << res.result;
    if (res.result == 1) {
        SetTimeLabel(notice.chat_key, row, res.server_time);
        ShowPanicQuitState(row, QString());
    } else {
        const QString warning = tr("This Panic might not be quit successfully due to network error. Please try again later.");
        ShowPanicQuitState(row, warning);
        ShowBox(warning);
    }
    emit SigSendInfoRes(group_info_.group_id);
}

// Shared by the first release and its resend. The sql_id is left unset here; the resend adds the
// existing row's id.
BllPanicReleaseStructIn TLMessageNoticeInfoFrame::PanicReleaseRequest(const QString &text, qint64 panic_sender_id) const
{
    BllPanicReleaseStructIn in;
    in.group_id = static_cast<qint64>(group_info_.group_id);
    in.msg = text;
    in.sender_name = group_info_.nick_name;
    in.panic_sender_id = panic_sender_id;
    in.time = Now();
    return in;
}

// A manager's release of another member's panic. The user's own id is turned into a quit first, so
// the release request below is made for other members only.
void TLMessageNoticeInfoFrame::onSendReleasePanic(QString releaase_info, qlonglong panic_sender_id)
{
    if (panic_sender_id == my_user_id_) {
        // Releasing one's own panic is quitting it.
        if (TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat)) {
            // The button changes ahead of the result. If the quit cannot be requested, onPanicQuit
            // switches it back through the row's failed state.
            whole->ShowSendPanicButton();
            onPanicQuit(tr("%1 quit panic.").arg(group_info_.nick_name));
        }
        return;
    }
    TL_LOG_INFO << "panic release in group" << group_info_.group_id << "of" << panic_sender_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllPanicRelease(PanicReleaseRequest(releaase_info, panic_sender_id), &ids);
    NoticeInfoStruct notice = OwnPanicNotice(5, ids, releaase_info);
    // OwnPanicNotice leaves this field open for status code 5; the id is that of the member whose
    // panic ends, not of the manager sending the release.
    notice.panic_send_id = panic_sender_id;
    TLMessageChatInfoItem *row = AddOwnPanicRow(notice, &TLMessageChatInfo::onAddReleasePanicInfo);
    if (ids.req_seq_id != 0) {
        // Release rows show progress with the sending animation and failure with the status icon,
        // unlike start and quit rows, which use SetSending and the bubble text. The result handler
        // has to clear the same pair.
        if (row)
            row->SetSendingAnimation(true);
        pending_notices_.insert(static_cast<qint64>(ids.req_seq_id), notice);
        return;
    }
    if (row)
        row->SetStatusIconVisible(true);
    ShowBox(tr("Failed to release Panic due to network error. Please try again later."));
    emit SigSendInfoRes(group_info_.group_id);
}

// Settles first releases and resends alike. Unlike start and quit, the entry is removed at once,
// so a repeated result finds nothing and is ignored.
void TLMessageNoticeInfoFrame::onSigCallbackPanicReleaseRes(CallbackPanicReleaseResStructOut res)
{
    const auto pending = pending_notices_.constFind(res.res_seq_id);
    if (pending == pending_notices_.constEnd())
        return;
    TL_LOG_INFO << "panic release result" << res.result;
    // Copied before remove(), which destroys the entry the iterator points to.
    NoticeInfoStruct notice = pending.value();
    pending_notices_.remove(res.res_seq_id);
    notice.send_time = res.server_time;
    TLMessageChatInfoItem *row = Row(notice.chat_key, notice.sql_id);
    if (!row)
        return;
    row->SetSendingAnimation(false);
    if (res.result == 1) {
        // When the panic just released is the user's own, the button must offer sending again, as
        // after a quit.
        if (res.panic_sender_id == my_user_id_ && chat_frames_.contains(kGroupChat)) {
            chat_frames_.value(kGroupChat)->ShowSendPanicButton();
            onInitializationPanicIconState();
        }
        SetTimeLabel(notice.chat_key, row, res.server_time);
    }
    // Runs for both outcomes, so a success also clears a failed mark left on the row.
    row->SetStatusIconVisible(res.result != 1);
    emit SigSendInfoRes(group_info_.group_id);
    if (res.result != 1) {
        ShowBox(tr("This Panic might not be released successfully due to network error. Please try again later."));
        return;
    }
    // The released panic can be shown in the whole group, the managers' conversation and the
    // private one with its sender. Their marks are refreshed only after a success; a failed
    // release returns above.
    RefreshPanicMarks(kGroupChat);
    RefreshPanicMarks(kManagersChat);
    RefreshPanicMarks(res.panic_sender_id);
}

// The pending test comes first, so a second click on a row still waiting for its result sends
// nothing. SenderKey then needs the call to come from a conversation's signal.
void TLMessageNoticeInfoFrame::onResendReleasePanic(ResendReleasePanicStruct tag)
{
    qint64 key = 0;
    if (!IsPending(tag.sql_id) && SenderKey(&key))
        onResendReleasePanicProcess(key, tag);
}

void TLMessageNoticeInfoFrame::onResendReleasePanicProcess(qlonglong key, ResendReleasePanicStruct tag)
{
    TL_LOG_INFO << "panic release resent" << tag.sql_id;
    BllPanicReleaseStructIn in = PanicReleaseRequest(tag.panic_msg, tag.panic_send_id);
    in.sql_id = tag.sql_id;
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllPanicRelease(in, &ids);
    NoticeInfoStruct notice = OwnPanicNotice(5, ids, tag.panic_msg);
    // The fresh notice carries the id from the new request; it is overwritten with the row's own
    // id so that the result settles the row being resent and not another one.
    notice.sql_id = tag.sql_id;
    notice.send_state = 2;
    notice.chat_key = key;
    notice.panic_send_id = tag.panic_send_id;
    TLMessageChatInfoItem *row = Row(kGroupChat, tag.sql_id);
    if (!row)
        return;
    // The failed mark is cleared further down, after this test, so a resend that never left keeps
    // its row marked as failed.
    if (ids.req_seq_id == 0) {
        ShowBox(tr("Failed to release Panic due to network error. Please try again later."));
        return;
    }
    row->SetStatusIconVisible(false);
    row->SetSendingAnimation(true);
    pending_notices_.insert(static_cast<qint64>(ids.req_seq_id), notice);
}

// Sets the buttons from a known panic state without adding a row: a running panic offers quitting,
// none offers sending and resets the icon. Nothing happens when the whole-group conversation is
// not open.
void TLMessageNoticeInfoFrame::onSetPanicStatus(bool sending)
{
    TLMessageChatInfoFrame *whole = chat_frames_.value(kGroupChat);
    if (!whole)
        return;
    if (sending) {
        whole->ShowQuitPanicButton();
        return;
    }
    whole->ShowSendPanicButton();
    onInitializationPanicIconState();
}
