/*
 * Connects the library's events to the controller's slots and handles them together with the
 * clicks on the tray and the greeting dialog. The group events keep three shared maps up to date,
 * OwnPanicGroups, ActiveCheckIns and ActiveRosterEvents, each keyed by group id; the check-in and
 * roster slots then have the group list refresh that group. A changed password or a deleted
 * account ends in runExitSequence, which tears the client down before it shows its text.
 */
#include "tl_tolvarenapp.h"

#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "fast_alert/tl_fast_alert_frame.h"
#include "message/tl_message_frame.h"
#include "message/tl_message_group_list_updata.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_tray_flags.h"
#include "tl_tray_icon.h"
#include "ui_mainplatform.h"

#include <QApplication>
#include <QDateTime>

namespace {

// The handlers that change a map do so first and call this last, so the refresh runs with the new
// state in place.
void refreshGroup(qint64 group_id)
{
    TLMessageGroupListUpdata::GetInstance()->onGetGroupInfoStatus(group_id);
}

} // namespace

// Called once, from initApp: a second call would connect each slot twice and run it twice per
// event. A queued slot runs later from the event loop, so its argument type must be known to Qt's
// meta-type system. An automatic one runs inside the emission when the signal comes from this
// object's own thread, and is queued otherwise. Only queued calls arrive as MetaCall events, which
// event() drops after the tear-down has begun; a direct call does not pass through it.
void TolvarenApp::connectLibraryEvents()
{
    BLLController *c = BLLController::GetInstance();
    const auto queued = Qt::QueuedConnection;
    const auto automatic = Qt::AutoConnection;
    // The slots of these two signals can run the exit sequence, which releases the controller that
    // emits them. Queued, they start from the event loop and not inside the controller's emission.
    connect(c, &BLLController::SigCallbackPasswordModifyInfo, this, &TolvarenApp::onCallbackPasswordModifyInfo, queued);
    connect(c, &BLLController::SigCallbackAccountDeleteInfo, this, &TolvarenApp::onCallbackAccountDeleteInfo, queued);
    connect(c, &BLLController::SigCallbackAllGroupJoinApplyListInfo, this,
            &TolvarenApp::onCallbackAllGroupJoinApplyListInfo, automatic);
    connect(c, &BLLController::SigCallbackNoticeGroupJoinApplyListInfo, this,
            &TolvarenApp::onCallbackNoticeGroupJoinApplyListInfo, automatic);
    connect(c, &BLLController::SigCallbackNoticeGroupRemove, this, &TolvarenApp::onCallbackNoticeGroupRemove, automatic);
    connect(c, &BLLController::SigCallbackNoticeGroupJoinApplyInfo, this,
            &TolvarenApp::onCallbackNoticeGroupJoinApplyInfo, automatic);
    connect(c, &BLLController::SigCallbackPanicStatusInGroup, this, &TolvarenApp::onSigCallbackPanicStatusInGroup,
            automatic);
    connect(c, &BLLController::SigCallbackPanicStartInfo, this, &TolvarenApp::onSigCallbackPanicStartInfo, automatic);
    connect(c, &BLLController::SigCallbackPanicStartRes, this, &TolvarenApp::onCallbackPanicStartRes, automatic);
    connect(c, &BLLController::SigCallbackPanicQuitInfo, this, &TolvarenApp::onSigCallbackPanicQuitInfo, automatic);
    connect(c, &BLLController::SigCallbackPanicQuitRes, this, &TolvarenApp::onCallbackPanicQuitRes, automatic);
    connect(c, &BLLController::SigCallbackPanicReleaseInfo, this, &TolvarenApp::onSigCallbackPanicReleaseInfo,
            automatic);
    connect(c, &BLLController::SigCallbackPanicReleaseRes, this, &TolvarenApp::onSigCallbackPanicReleaseRes, automatic);
    connect(c, &BLLController::SigCallbackCheckInSendRes, this, &TolvarenApp::onCheckInSendRes, automatic);
    connect(c, &BLLController::SigCallbackCheckInInfo, this, &TolvarenApp::onCheckInInfo, queued);
    connect(c, &BLLController::SigCallbackCheckInReportRes, this, &TolvarenApp::onCheckInReportRes, queued);
    connect(c, &BLLController::SigCallbackCheckInClosedRes, this, &TolvarenApp::onCheckInClosedRes, queued);
    connect(c, &BLLController::SigCallbackCheckInClosedInfo, this, &TolvarenApp::onCheckInClosedInfo, queued);
    connect(c, &BLLController::SigCallbackCheckInActiveInfo, this, &TolvarenApp::onCheckInActiveInfo, queued);
    connect(c, &BLLController::SigCallbackRosterEventStartInfo, this, &TolvarenApp::onCallbackRosterEventStartInfo,
            queued);
    connect(c, &BLLController::SigCallbackRosterEventCloseInfo, this, &TolvarenApp::onCallbackRosterEventCloseInfo,
            queued);
    connect(c, &BLLController::SigCallbackRosterEventActiveInfo, this, &TolvarenApp::onCallbackRosterEventActiveInfo,
            queued);
    connect(c, &BLLController::SigCallbackAccountDeleteRes, this, &TolvarenApp::onAccountDeleteRes, automatic);
    connect(c, &BLLController::SigCallbackLoginInfo, this, &TolvarenApp::onCallbackLoginInfo, queued);
    connect(c, &BLLController::SigCallbackFastAlertPropertyUpdate, this,
            &TolvarenApp::onCallbackFastAlertPropertyUpdate, queued);
}

qint64 TolvarenApp::myUserId() const
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    return user.user_id;
}

void TolvarenApp::onCallbackPasswordModifyInfo()
{
    // By the time the user reads this text, the library has been logged out and released; closing
    // the box only lets the process end.
    runExitSequence(tr("Your password has been changed."));
}

void TolvarenApp::onCallbackAccountDeleteInfo()
{
    // The user's own deletion is followed by this event: one exit is enough.
    if (m_accountDeleted)
        return;
    runExitSequence(tr("This account does not exist. Please verify the information entered and retry."));
}

void TolvarenApp::onAccountDeleteRes(tagCallbackCommonRes tag)
{
    if (tag.result == 1) {
        // Set before the exit starts, so that the deletion event finds it whenever it is
        // delivered. After a failed deletion it stays false, and a later deletion event still ends
        // the client.
        m_accountDeleted = true;
        TL_LOG_INFO << "Account delete success.";
        runExitSequence(tr("Success."));
        return;
    }
    TL_LOG_INFO << "Account delete fail." << tag.error_info;
    ExecMessageBox(tr("Notification"), tr("Sorry, failed to delete the account."), QMessageBox::Ok, 0);
}

void TolvarenApp::onCallbackLoginInfo(BllCallbackLoginInfoStructOut tag)
{
    QString text;
    switch (tag.device_type) {
    case 1:
    case 2:
    case 9:
        text = tr("An Android device logged into your account at %1.");
        break;
    case 3:
    case 4:
    case 11:
        text = tr("An iOS device logged into your account at %1.");
        break;
    case 6:
        text = tr("A Mac logged into your account at %1.");
        break;
    case 8:
    case 10:
        text = tr("A Chromebook logged into your account at %1.");
        break;
    default:
        // Other device types, 5 or 7 for instance, are not announced at all.
        return;
    }
    // login_time is in milliseconds since the epoch and is shown in local time. The pattern is
    // translatable, and its case matters: MM is the month, mm the minutes.
    const QString time =
        QDateTime::fromMSecsSinceEpoch(tag.login_time).toLocalTime().toString(tr("MM/dd/yyyy HH:mm"));
    ExecMessageBox(tr("Notification"), text.arg(time), QMessageBox::Ok, 0);
}

void TolvarenApp::onCallbackFastAlertPropertyUpdate(BllCallbackFastAlertPropertyUpdateStructOut tag)
{
    // Stored before the comparison, so that the other properties are kept even when the permission
    // is unchanged. The menu and the button are touched only when the permission changes.
    FastAlertProperty = tag;
    if (tag.permission == g_fastAlertEnabled)
        return;
    g_fastAlertEnabled = tag.permission;
    TLTrayIcon::GetInstance()->RebuildMenu(g_fastAlertEnabled);
    if (m_mainPlatform)
        m_mainPlatform->SetFastAlertBtnVisible(g_fastAlertEnabled);
}

void TolvarenApp::onSigCallbackPanicStatusInGroup(CallbackPanicStatusInGroupStructOut tag)
{
    // A group that is not sending gets an entry too, with that value, whereas the quit and release
    // slots remove theirs. An entry's presence alone therefore does not mean that a panic is being
    // sent.
    OwnPanicGroups[tag.group_id] = tag.is_sending;
}

void TolvarenApp::onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag)
{
    // The event and the reply to a start both set the same entry to true, so their order does not
    // matter. A panic started by someone else is not recorded.
    if (tag.sender_id == myUserId())
        OwnPanicGroups[tag.group_id] = true;
}

void TolvarenApp::onCallbackPanicStartRes(CallbackNoticeSendResStructOut tag)
{
    if (tag.result == 1)
        OwnPanicGroups[tag.group_id] = true;
}

void TolvarenApp::onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut tag)
{
    // The map is looked up first, so the library is asked for the user's id only when the group
    // has an entry.
    if (OwnPanicGroups.contains(tag.group_id) && tag.sender_id == myUserId())
        OwnPanicGroups.remove(tag.group_id);
}

void TolvarenApp::onCallbackPanicQuitRes(CallbackNoticeSendResStructOut tag)
{
    if (tag.result == 1)
        OwnPanicGroups.remove(tag.group_id);
}

void TolvarenApp::onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut tag)
{
    // The id compared is that of the panic's sender: the release of another member's panic leaves
    // the user's own entry for the group in place.
    if (OwnPanicGroups.contains(tag.group_id) && tag.panic_sender_id == myUserId())
        OwnPanicGroups.remove(tag.group_id);
}

void TolvarenApp::onSigCallbackPanicReleaseRes(CallbackPanicReleaseResStructOut tag)
{
    if (tag.result == 1 && OwnPanicGroups.contains(tag.group_id) && tag.panic_sender_id == myUserId())
        OwnPanicGroups.remove(tag.group_id);
}

void TolvarenApp::onCheckInSendRes(CallbackCheckInSendResStructOut tag)
{
    if (tag.result != 1)
        return;
    // One check-in is kept per group and the latest id wins: if group 7 holds check-in 40 and 41
    // is sent, it then holds 41. A failed send changes nothing.
    ActiveCheckIns[tag.group_id] = tag.check_in.check_in_id;
    refreshGroup(tag.group_id);
}

void TolvarenApp::onCheckInInfo(CallbackCheckInInfoStructOut tag)
{
    ActiveCheckIns[tag.group_id] = tag.check_in.check_in_id;
    refreshGroup(tag.group_id);
}

void TolvarenApp::onCheckInActiveInfo(CallbackCheckInActiveInfoStructOut tag)
{
    // An active report always stores the id and refreshes. An inactive one refreshes only if there
    // was an entry to remove, so repeated inactive reports cost nothing.
    if (tag.is_active)
        ActiveCheckIns[tag.group_id] = tag.check_in_id;
    else if (!ActiveCheckIns.remove(tag.group_id))
        return;
    refreshGroup(tag.group_id);
}

void TolvarenApp::onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag)
{
    if (ActiveCheckIns.remove(tag.group_id))
        refreshGroup(tag.group_id);
}

void TolvarenApp::onCheckInClosedRes(CallbackCheckInClosedResStructOut tag)
{
    // The reply and the closing event may both come for one check-in: whichever is first removes
    // the entry and refreshes, and the second finds nothing to remove.
    if (tag.result == 1 && ActiveCheckIns.remove(tag.group_id))
        refreshGroup(tag.group_id);
}

void TolvarenApp::onCheckInReportRes(CallbackCheckInReportResStructOut tag)
{
    // A report leaves ActiveCheckIns alone, as the check-in goes on; only the group's display is
    // renewed.
    if (tag.result == 1)
        refreshGroup(tag.group_id);
}

void TolvarenApp::onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag)
{
    // The lookup creates the entry if the group has none. Only the id and the uuid are written:
    // the other fields keep their defaults in a new entry and their former values in an existing
    // one.
    BllRosterEventActiveInfoStructOut &entry = ActiveRosterEvents[tag.group_id];
    entry.roster_event_id = tag.roster_event_id;
    entry.roster_event_uuid = tag.roster_event_uuid;
    refreshGroup(tag.group_id);
}

void TolvarenApp::onCallbackRosterEventActiveInfo(BllRosterEventActiveInfoStructOut tag)
{
    if (tag.is_active) {
        auto entry = ActiveRosterEvents.find(tag.group_id);
        // A group not yet known takes the whole report; for a known one only the id and the uuid
        // are replaced, and the entry's other fields stay.
        if (entry == ActiveRosterEvents.end()) {
            ActiveRosterEvents.insert(tag.group_id, tag);
        } else {
            entry->roster_event_id = tag.roster_event_id;
            entry->roster_event_uuid = tag.roster_event_uuid;
        }
    } else if (!ActiveRosterEvents.remove(tag.group_id)) {
        return;
    }
    refreshGroup(tag.group_id);
}

void TolvarenApp::onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag)
{
    if (ActiveRosterEvents.remove(tag.group_id))
        refreshGroup(tag.group_id);
}

void TolvarenApp::onTrayClicked()
{
    // Before the main window is loaded, while the login dialog is open for example, a click does
    // nothing.
    if (m_mainPlatform)
        m_mainPlatform->Show();
}

void TolvarenApp::onTrayExit()
{
    // Only the result 1, taken as the second button, Yes, goes on; any other answer keeps the
    // client running.
    if (ExecConfirmBox(tr("Notification"), tr("Are you sure you want to sign out?"), tr("No"), tr("Yes")) != 1)
        return;
    TL_LOG_INFO << "click tray and exit app.";
    runExitSequence(QString());
}

void TolvarenApp::onTrayNotifyClicked(TrayNotifyInfoStruct info)
{
    // The group type passed on is not the notification's kind: kind 2 opens a group of type 1,
    // kind 3 one of type 3.
    const auto openGroup = [&info](uchar groupType) {
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        frame->showNormal();
        frame->activateWindow();
        frame->onAddGroup(info.id, info.title, groupType);
    };
    switch (info.kind) {
    case 2:
        // A role record with group id 0 is taken as no such group, and the main window comes up
        // instead of a conversation.
        if (onGetGroupRole(qulonglong(info.id)).group_id != 0)
            openGroup(1);
        else if (m_mainPlatform)
            m_mainPlatform->Show();
        break;
    case 3:
        openGroup(3);
        break;
    case 1:
        if (m_mainPlatform)
            m_mainPlatform->OpenOrgNoticeGroup(info.id);
        break;
    default:
        break;
    }
}

void TolvarenApp::onFastAlert()
{
    // Asked before GetInstance, which creates the frame when there is none; afterwards the two
    // cases could not be told apart.
    const bool existed = TLFastAlertFrame::HasInstance();
    TLFastAlertFrame *frame = TLFastAlertFrame::GetInstance();
    frame->showNormal();
    frame->activateWindow();
    if (existed)
        frame->RefreshFastAlertList();
    else
        frame->ApplyStoredProperty();
}

void TolvarenApp::onActiveWindowsTimer()
{
    // Any window of ours counts as the client being active.
    const int state = QApplication::activeWindow() ? 1 : 2;
    // The remembered state starts at 0, which is neither 1 (active) nor 2 (inactive), so the first
    // tick always reports. After that only a change does: the states 1, 1, 2 give the calls true
    // and false. With a tick every 10 seconds, a switch away and back between two ticks goes
    // unseen.
    if (state == m_activeWindowState)
        return;
    m_activeWindowState = state;
    BLLController::GetInstance()->BllAppResumeActive(state == 1);
}

void TolvarenApp::onVardoGreetExit()
{
    // Despite the signal's name, ExitApp, the client keeps running and only the dialog goes. It is
    // the sender of this signal, so closeVardoGreet deletes it through the event loop.
    closeVardoGreet();
}

void TolvarenApp::onVardoGreetIn()
{
    closeVardoGreet();
}
