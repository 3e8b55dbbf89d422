/*
 * Runs the commands a user can give for one message group or circle: show details, leave, clear
 * the history, mute and unmute. A command arrives as a group id and a type number, waits in two
 * members for a short timer, and is then dispatched to its handler. Leaving and clearing first ask
 * in a box, and the OK slot takes the group from a member set before the box was shown. Leave and
 * mute requests are sent through BLLController, and their sequence ids are kept so that results of
 * requests sent elsewhere are ignored. Success is only logged or passes silently, while a failure
 * opens a message box.
 */
#include "tl_message_group_info_process.h"

#include "message/tl_message_frame.h"
#include "message/tl_message_group_list_updata.h"
#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_group_state_decoders.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_box_modal.h"
#include "tl_message_details_circel.h"
#include "tl_message_edit_circel.h"
#include "tl_message_details_group.h"
#include "tl_message_group_edit.h"
#include "tl_online_state.h"

#include <QApplication>
#include <QTimer>

namespace {

// Only marked for translation here; the lookup happens in tr(kOffline) at the point of use. The
// context string has to stay equal to the class name, or tr() will not find the translation.
const char *const kOffline = QT_TRANSLATE_NOOP("TLMessageGroupInfoProcess",
                                               "Network unavailable, please check your network settings.");

// Asks the controller anew on each call and returns a copy, so a caller holds a snapshot that does
// not follow later changes.
MessageGroupStateInfoStruct GroupState(quint64 group_id)
{
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &state);
    return state;
}

// The application's main window, found by its class so that this folder
// does not depend on the one above it.
QWidget *MainPlatformWindow()
{
    // inherits() compares class names as strings through the meta-object, so renaming that class
    // would still compile but make this search come back empty.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("UI_MainPlatform"))
            return widget;
    return nullptr;
}

} // namespace

TLMessageGroupInfoProcess *TLMessageGroupInfoProcess::GetInstance()
{
    static TLMessageGroupInfoProcess *instance = new TLMessageGroupInfoProcess;
    return instance;
}

TLMessageGroupInfoProcess::TLMessageGroupInfoProcess()
{
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackServiceSubscribDeleteRes, this,
            &TLMessageGroupInfoProcess::onSigCallbackServiceSubscribDeleteRes);
    connect(bll, &BLLController::SigCallbackNoticeGroupSettingRes, this,
            &TLMessageGroupInfoProcess::onSigCallbackNoticeGroupSettingRes);
}

// Picks the warning from the most specific case to the most general. With broadcast_alert_switch
// and esc_group_panic_switch both 1, the combined text is returned; testing either one alone first
// would hide it. Subtype 8, a circle, is decided before any switch is looked at.
QString TLMessageGroupInfoProcess::LeaveText(const MessageGroupStateInfoStruct &state)
{
    if (state.group_subtype == 8)
        return tr("You will no longer receive any Messages or Panic after leaving this circle (%1). Are you sure you "
                  "want to leave this circle?")
            .arg(state.group_name);
    // One of the three switches is enough to make the group count as an escalation group.
    const bool escalation =
        state.esc_group_alert_switch == 1 || state.esc_group_panic_switch == 1 || state.esc_group_report_switch == 1;
    const bool broadcast = state.broadcast_alert_switch == 1;
    if (broadcast && escalation)
        return tr("You will no longer receive any escalated Alerts, Panics, Reports, or  Broadcast Alerts after "
                  "leaving this group. Are you sure you want to leave?");
    if (broadcast)
        return tr("You will no longer be able to send or receive Broadcast Alerts after leaving this emergency "
                  "broadcast group. Are you sure you want to leave?");
    if (escalation)
        return tr("You will no longer receive any escalated Alerts, Panics, or Reports after leaving this escalation "
                  "group. Are you sure you want to leave?");
    return tr("You will no longer receive any Messages, Alerts, or Reports after leaving this group (%1). Are you sure "
              "you want to leave this message group?")
        .arg(state.group_name);
}

// Returns before the command has run: the event loop calls the slot about 20 ms later. The timer
// passes no arguments, so the slot reads the group and type from the members as they stand when it
// fires.
void TLMessageGroupInfoProcess::onGroupInfoProcess(quint64 group_id, int type)
{
    TL_LOG_INFO << "onGroupInfoProcess: " << group_id << " " << type;
    m_groupId = group_id;
    m_type = type;
    QTimer::singleShot(20, this, &TLMessageGroupInfoProcess::onProcessGroupTimer);
}

void TLMessageGroupInfoProcess::onProcessGroupTimer()
{
    // Types 1 to 5 are the known commands; any other number is dropped without a message.
    switch (m_type) {
    case 1:
        onGroupDetail(m_groupId);
        break;
    case 2:
        onLeaveGroup(m_groupId);
        break;
    case 3:
        onClearGroupChatHistory(m_groupId);
        break;
    case 4:
        onMuteGroup(m_groupId);
        break;
    case 5:
        onUnmuteGroup(m_groupId);
        break;
    default:
        break;
    }
}

void TLMessageGroupInfoProcess::onGroupDetail(quint64 group_id)
{
    TL_LOG_INFO << "onGroupDetail: " << group_id;
    const MessageGroupStateInfoStruct state = GroupState(group_id);
    QWidget *dialog = nullptr;
    if (state.group_subtype == 8) {
        // If this very group is already open in its editor, the editor is brought forward and no
        // details window is shown beside it. The other branch keeps the same rule for groups.
        if (TLMessageEditCircel::HasInstance() && TLMessageEditCircel::getInstance()->GroupId() == group_id) {
            TLMessageEditCircel::getInstance()->showNormal();
            TLMessageEditCircel::getInstance()->activateWindow();
            return;
        }
        TLMessageDetailsCircel *details = TLMessageDetailsCircel::getInstance();
        // The window is filled only when it holds a different group; for the same group it is just
        // raised with its present contents.
        if (details->GroupId() != group_id)
            details->onDetailInitial(state);
        dialog = details;
    } else {
        if (TLMessageGroupEdit::HasInstance() && TLMessageGroupEdit::getInstance()->EditedGroupId() == group_id) {
            TLMessageGroupEdit::getInstance()->ShowForm();
            return;
        }
        TLMessageDetailsGroup *details = TLMessageDetailsGroup::getInstance();
        if (details->GroupId() != group_id)
            details->onDetailInitial(state);
        dialog = details;
    }
    dialog->showNormal();
    dialog->activateWindow();
}

void TLMessageGroupInfoProcess::onLeaveGroup(quint64 group_id)
{
    // The OK slot has no parameters, so the group has to be remembered here. Clearing the history
    // uses the same member.
    m_confirmGroupId = group_id;
    TL_LOG_INFO << "onLeaveGroup" << group_id;
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr(kOffline));
        return;
    }
    // The box shows its text as plain text: the group's name as it is.
    const MessageGroupStateInfoStruct state = GroupState(group_id);
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(
        QStringLiteral("<font style=\"color:rgb(255, 0, 0);\">%1</font>").arg(tr("Warning")), LeaveText(state),
        QMessageBox::Ok | QMessageBox::Cancel, TLMessageFrame::getInstance(), 3);
    // Only OK is connected, so cancelling the box sends nothing.
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageGroupInfoProcess::onLeaveGroupChooseOk);
}

void TLMessageGroupInfoProcess::onLeaveGroupChooseOk()
{
    // Starts at 0, which stands for "not sent": if the call leaves it so, the failure is shown at
    // once, otherwise the id waits in m_pending for its result.
    quint64 id = 0;
    BLLController::GetInstance()->BllServiceSubscribDelete(BllServiceSubscribDeleteStructIn{qint64(m_confirmGroupId), false},
                                                           &id);
    TL_LOG_INFO << "onLeaveGroupChooseOk: " << m_confirmGroupId << " " << id;
    if (id != 0)
        m_pending.append(id);
    else
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to leave the group."));
}

// removeAll() returns how many entries it removed, so one call both tests whether the request was
// sent from here and forgets it. A second result with the same id is then ignored. Leave and mute
// requests share this list.
bool TLMessageGroupInfoProcess::TakePending(qint64 res_seq_id)
{
    return m_pending.removeAll(quint64(res_seq_id)) > 0;
}

void TLMessageGroupInfoProcess::onSigCallbackServiceSubscribDeleteRes(tagCallbackCommonRes res)
{
    if (!TakePending(qint64(res.res_seq_id)))
        return;
    // A result of 1 means success and needs no message here.
    if (res.result != 1)
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to leave the group."));
}

// Unlike leaving and muting, this does not ask whether the client is online.
void TLMessageGroupInfoProcess::onClearGroupChatHistory(quint64 group_id)
{
    m_confirmGroupId = group_id;
    TL_LOG_INFO << "onClearGroupChatHistory" << group_id;
    const QString text = GroupState(group_id).group_subtype == 8
                             ? tr("Are you sure you want to delete all chat records of the circle?")
                             : tr("Are you sure you want to delete all chat records of the group?");
    // The box belongs to the message frame if there is one, otherwise to the main window; if that
    // is not found either, the parent is null.
    QWidget *parent = TLMessageFrame::HasInstance() ? TLMessageFrame::getInstance() : MainPlatformWindow();
    UI_MessageBoxModal *box =
        ShowModalMessageBoxEx(tr("Notification"), text, QMessageBox::Ok | QMessageBox::Cancel, parent, 1);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageGroupInfoProcess::onClearRecordsOfGroupChooseOk);
}

void TLMessageGroupInfoProcess::onClearRecordsOfGroupChooseOk()
{
    TL_LOG_INFO << "onClearRecordsOfGroupChooseOk()" << m_confirmGroupId;
    // The records are cleared first, and only then are the group list and an existing message
    // frame told about it.
    BLLController::GetInstance()->BllClearNotice(qint64(m_confirmGroupId));
    TLMessageGroupListUpdata::GetInstance()->onGetGroupInfoStatus(qint64(m_confirmGroupId));
    if (TLMessageFrame::HasInstance())
        TLMessageFrame::getInstance()->onClearNoticeGroupInfo(m_confirmGroupId);
}

void TLMessageGroupInfoProcess::onMuteGroup(quint64 group_id)
{
    SendMuteSetting(group_id, true);
}

void TLMessageGroupInfoProcess::onUnmuteGroup(quint64 group_id)
{
    SendMuteSetting(group_id, false);
}

// Muting and unmuting differ only in the flag and the texts.
void TLMessageGroupInfoProcess::SendMuteSetting(quint64 group_id, bool mute)
{
    const MessageGroupStateInfoStruct state = GroupState(group_id);
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr(kOffline));
        return;
    }
    TL_LOG_INFO << (mute ? "onMuteGroup: " : "onUnmuteGroup: ") << group_id;
    BllNoticeGroupSettingStructIn in;
    in.group_id = qint64(group_id);
    // The request carries the nickname along with the mute flag, so the current one is sent back
    // unchanged; left out, the request would go with an empty name.
    in.nick_name = state.nick_name;
    in.mute_flag = mute;
    quint64 id = 0;
    BLLController::GetInstance()->BllNoticeGroupSetting(in, &id);
    if (id != 0)
        m_pending.append(id);
    else
        ShowMessageBox(tr("Notification"), mute ? tr("Sorry, failed to mute notifications.")
                                                : tr("Sorry, failed to unmute notifications."));
}

void TLMessageGroupInfoProcess::onSigCallbackNoticeGroupSettingRes(tagCallbackCommonRes tag)
{
    if (!TakePending(qint64(tag.res_seq_id)))
        return;
    TL_LOG_INFO << "onSigCallbackNoticeGroupSettingRes: " << tag.result;
    // A failed unmute reads the same as a failed mute.
    if (tag.result != 1)
        ShowMessageBox(tr("Notification"), tr("Sorry, failed to mute notifications."));
}
