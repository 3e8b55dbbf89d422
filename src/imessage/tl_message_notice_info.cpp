/*
 * Turns the business library's message signals into tray cards, taskbar alerts and sounds. Most
 * handlers build one line of text and queue it; showPendingLines later drops the user's own lines,
 * keeps the newest per group and lets showLine choose how to announce it. Closing events skip the
 * queue and only sound, and join requests build their own card after flushing it. The current
 * group id and the muted groups decide what stays quiet, so the chat windows must keep them up to
 * date.
 */
#include "tl_message_notice_info.h"

#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_frame.h"
#include "tl_log_line.h"
#include "tl_notice_sound.h"
#include "tl_tray_icon.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace {

TLMessageNoticeInfo *g_noticeInfo = nullptr;
// 0 means that no group is current. The id lives outside the object, so the static accessors work
// before any instance exists.
quint64 g_currentGroupId = 0;

constexpr quint64 kMySafetyNetworkId = 9999999999ULL;

// Values for a card's kind: showLine pairs GroupNotice with the group's own id, while join
// requests pair JoinRequestNotice with the fixed network id.
enum TrayNoticeKind
{
    GroupNotice = 2,
    JoinRequestNotice = 3,
};

} // namespace

TLMessageNoticeInfo *TLMessageNoticeInfo::GetInstance(QObject *)
{
    // Without a parent: the presenter and the messaging window outlive the
    // tab that first asks for it.
    if (!g_noticeInfo)
        g_noticeInfo = new TLMessageNoticeInfo(nullptr);
    return g_noticeInfo;
}

bool TLMessageNoticeInfo::HasInstance()
{
    return g_noticeInfo != nullptr;
}

quint64 TLMessageNoticeInfo::GetCurrentGroupId()
{
    return g_currentGroupId;
}

void TLMessageNoticeInfo::SetCurrentGroupId(quint64 group_id)
{
    g_currentGroupId = group_id;
}

void TLMessageNoticeInfo::ClearCurrentGroupId()
{
    g_currentGroupId = 0;
}

TLMessageNoticeInfo::TLMessageNoticeInfo(QObject *parent)
    : QObject(parent)
{
    BLLController *bll = BLLController::GetInstance();
    // Queued delivery runs each handler from the event loop of this object's thread and not inside
    // the library's emitting call, whichever thread that is on. It needs every argument type to be
    // known to Qt's metatype system.
    const auto queued = Qt::QueuedConnection;
    connect(bll, &BLLController::SigCallbackTextNoticeInfo, this, &TLMessageNoticeInfo::onTextNoticeInfo, queued);
    connect(bll, &BLLController::SigCallbackAudioNoticeInfo, this, &TLMessageNoticeInfo::onAudioNoticeInfo, queued);
    connect(bll, &BLLController::SigCallbackVideoNoticeInfo, this, &TLMessageNoticeInfo::onVideoNoticeInfo, queued);
    connect(bll, &BLLController::SigCallbackPictureNoticeInfo, this, &TLMessageNoticeInfo::onPictureNoticeInfo, queued);
    connect(bll, &BLLController::SigCallbackFileNoticeInfo, this, &TLMessageNoticeInfo::onFileNoticeInfo, queued);
    connect(bll, &BLLController::SigCallbackLocationInfo, this, &TLMessageNoticeInfo::onSigCallbackLocationInfo, queued);
    connect(bll, &BLLController::SigCallbackNewCalendarInfo, this, &TLMessageNoticeInfo::onSigCallbackNewCalendarInfo,
            queued);
    connect(bll, &BLLController::SigCallbackForwardCalendarInfo, this,
            &TLMessageNoticeInfo::onSigCallbackForwardCalendarInfo, queued);
    connect(bll, &BLLController::SigCallbackForwardNewsInfo, this, &TLMessageNoticeInfo::onSigCallbackForwardNewsInfo,
            queued);
    connect(bll, &BLLController::SigCallbackNewReportInfo, this, &TLMessageNoticeInfo::onCallbackNewReportInfo, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupJoinApplyInfo, this,
            &TLMessageNoticeInfo::onCallbackNoticeGroupJoinApplyInfo, queued);
    connect(bll, &BLLController::SigCallbackCheckInClosedInfo, this, &TLMessageNoticeInfo::onCheckInClosedInfo, queued);
    connect(bll, &BLLController::SigCallbackCheckInReportInfo, this, &TLMessageNoticeInfo::onCallbackCheckInReportInfo,
            queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupUnreadStatusNotify, this,
            &TLMessageNoticeInfo::onCallbackNoticeGroupUnreadStatusNotify, queued);
    connect(bll, &BLLController::SigCallbackRosterEventCloseInfo, this,
            &TLMessageNoticeInfo::onCallbackRosterEventCloseInfo, queued);
    connect(bll, &BLLController::SigCallbackTaskMCloseInfo, this, &TLMessageNoticeInfo::onCallbackTaskMCloseInfo, queued);
    connect(bll, &BLLController::SigCallbackTaskMTaskStatusSubmitInfo, this,
            &TLMessageNoticeInfo::onCallbackTaskMTaskStatusSubmitInfo, queued);
    connect(bll, &BLLController::SigCallbackTaskMTaskAssigneeEditInfo, this,
            &TLMessageNoticeInfo::onCallbackTaskMTaskAssigneeEditInfo, queued);
    connect(bll, &BLLController::SigCallbackTaskMPreviousTaskCompletedInfo, this,
            &TLMessageNoticeInfo::onCallbackTaskMPreviousTaskCompletedInfo, queued);
    connect(bll, &BLLController::SigCallbackMapShareStartInfo, this, &TLMessageNoticeInfo::onCallbackMapShareStartInfo,
            queued);
    connect(bll, &BLLController::SigCallbackMapShareCloseInfo, this, &TLMessageNoticeInfo::onCallbackMapShareCloseInfo,
            queued);
    connect(bll, &BLLController::SigCallbackAssessmentCloseInfo, this,
            &TLMessageNoticeInfo::onCallbackAssessmentCloseInfo, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupMembersChangedInfo, this,
            &TLMessageNoticeInfo::onCallbackNoticeGroupMembersChangedInfo, queued);
    connect(bll, &BLLController::SigCallbackExternalMessageInfo, this, &TLMessageNoticeInfo::onCallbackExternalMessageInfo,
            queued);
}

TLMessageNoticeInfo::~TLMessageNoticeInfo()
{
    // After this the next GetInstance call builds a new presenter, and HasInstance reports false
    // until then.
    if (g_noticeInfo == this)
        g_noticeInfo = nullptr;
}

bool TLMessageNoticeInfo::IsGroupMuted(quint64 group_id) const
{
    return m_mutedGroups.contains(group_id);
}

// Muting a group twice stores its id twice; removeAll takes out every copy, so a single unmute is
// enough.
void TLMessageNoticeInfo::UpdateGroupFlag(quint64 group_id, bool muted)
{
    if (muted)
        m_mutedGroups.append(group_id);
    else
        m_mutedGroups.removeAll(group_id);
}

// The user is asked for at each call and not kept here, so the answer follows whoever is signed in
// at that moment.
bool TLMessageNoticeInfo::IsSignedInUser(qint64 user_id) const
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    return user_id == user.user_id;
}

void TLMessageNoticeInfo::showMessageInfo(qint64 group_id, const QString &line)
{
    queueLine({group_id, line});
}

void TLMessageNoticeInfo::queueLine(const PendingLine &pending)
{
    // Only the first line of a batch posts the call, so this test must come before the append.
    // Five lines arriving before the event loop gets to it lead to one showPendingLines call, and
    // not five.
    if (m_pendingLines.isEmpty())
        QMetaObject::invokeMethod(this, &TLMessageNoticeInfo::showPendingLines, Qt::QueuedConnection);
    m_pendingLines.append(pending);
}

void TLMessageNoticeInfo::showPendingLines()
{
    // Emptying the queue first lets a line that arrives during the work below start a new batch
    // with its own posted call. When a join request has flushed the queue directly, the call
    // already posted finds nothing and shows nothing.
    const QVector<PendingLine> pending = std::exchange(m_pendingLines, {});
    UserBasicInfoStruct user;
    // One lookup serves the whole batch, and none is made when no line depends on the sender.
    // user.user_id is read below only for lines with unless_own set, so it is filled whenever it
    // matters.
    if (std::any_of(pending.begin(), pending.end(), [](const PendingLine &line) { return line.unless_own; }))
        BLLController::GetInstance()->GetUserBasicInfo(&user);
    // Each group's newest line, in the order the newest lines came: the card
    // ends on the notice that came last, as it would one notice at a time.
    QVector<PendingLine> newest;
    for (const PendingLine &line : pending) {
        // Own lines are skipped before the erase below, so the user's own reply does not push out
        // an earlier unseen line from someone else in the same group.
        if (line.unless_own && line.sender_id == user.user_id)
            continue;
        // Dropping the group's older line and appending the new one also moves the group to the
        // end. Lines A1, B1, A2 become [A1], then [A1, B1], then [B1, A2], so B1 is shown first
        // and A2 last.
        newest.erase(std::remove_if(newest.begin(), newest.end(),
                                    [&line](const PendingLine &kept) { return kept.group_id == line.group_id; }),
                     newest.end());
        newest.append(line);
    }
    for (const PendingLine &line : qAsConst(newest))
        showLine(line.group_id, line.line);
}

// Announces one line. Without a messaging window, or when the group is open nowhere, it shows a
// tray card; an open chat in an inactive window makes the taskbar flash instead; a chat the user
// is looking at gets nothing. Each path that does not return early ends in the sound, and muting
// the group silences just that sound, not the card.
void TLMessageNoticeInfo::showLine(qint64 group_id, const QString &line)
{
    // The state is fetched when the line is shown, not when it was queued, and once per group and
    // batch, as only the newest line of each group gets here.
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(quint64(group_id), &state);
    TrayNotifyInfoStruct card;
    card.kind = GroupNotice;
    card.id = group_id;
    card.title = state.group_name;
    card.text = line;
    TL_LOG_INFO << "notice of" << state.group_name;

    const bool tipChatOpen = OpenTipChatGroups.contains(group_id);
    if (!TLMessageFrame::HasInstance()) {
        TLTrayIcon::GetInstance()->ShowNewMessage(card);
    } else {
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        const bool active = frame->isActiveWindow();
        if (TLMessageFrame::IsGroupChatting(quint64(group_id))) {
            // With the window in front, silence needs this very group to be current or its tip
            // chat to be open. If another group is current, there is no card and no flash, but the
            // sound still plays.
            if (active && (GetCurrentGroupId() == quint64(group_id) || tipChatOpen))
                return;
            // A duration of 0 keeps the alert going until the window becomes active.
            if (!active)
                QApplication::alert(frame, 0);
        } else if (tipChatOpen) {
            // The group's own chat is not open here, only its tip chat, so an active window alone
            // is enough to stay quiet.
            if (active)
                return;
            QApplication::alert(frame, 0);
        } else {
            TLTrayIcon::GetInstance()->ShowNewMessage(card);
        }
    }
    playUnlessMuted(group_id);
}

void TLMessageNoticeInfo::playUnlessMuted(qint64 group_id)
{
    if (!IsGroupMuted(quint64(group_id)))
        TLNoticeSound::GetInstance()->Play();
}

// The sender is not compared here but in showPendingLines, so a burst of messages costs one user
// lookup and not one for each message.
void TLMessageNoticeInfo::showUnlessOwn(qint64 sender_id, qint64 group_id, const QString &line)
{
    queueLine({group_id, line, true, sender_id});
}

// For events that make a sound without any text. It acts at once, outside the queue, and so has to
// check the sender itself.
void TLMessageNoticeInfo::soundUnlessOwn(qint64 sender_id, qint64 group_id)
{
    if (IsSignedInUser(sender_id))
        return;
    playUnlessMuted(group_id);
}

void TLMessageNoticeInfo::onTextNoticeInfo(CallbackTextNoticeInfoStructOut tag)
{
    // Joined with + and not through arg(), so percent signs in the message stay plain text.
    showUnlessOwn(tag.sender_id, tag.group_id, tag.sender_name + QStringLiteral(": ") + tag.msg);
}

void TLMessageNoticeInfo::onAudioNoticeInfo(CallbackMediaNoticeInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: [Audio]").arg(tag.sender_name));
}

void TLMessageNoticeInfo::onVideoNoticeInfo(CallbackMediaNoticeInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: [Video]").arg(tag.sender_name));
}

void TLMessageNoticeInfo::onPictureNoticeInfo(CallbackMediaNoticeInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: [Image]").arg(tag.sender_name));
}

void TLMessageNoticeInfo::onFileNoticeInfo(CallbackMediaNoticeInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: [File]").arg(tag.sender_name));
}

void TLMessageNoticeInfo::onSigCallbackLocationInfo(CallbackLocationInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: [Location]").arg(tag.sender_name));
}

void TLMessageNoticeInfo::onSigCallbackNewCalendarInfo(CallbackNewCalendarInfoStructOut tag)
{
    // A post of the user's own channel announces itself too.
    showMessageInfo(tag.group_id, tag.sender_name + QStringLiteral(": ") + tag.calendar_info.subject);
}

void TLMessageNoticeInfo::onSigCallbackForwardCalendarInfo(CallbackNewCalendarInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tag.sender_name + QStringLiteral(": ") + tag.calendar_info.subject);
}

void TLMessageNoticeInfo::onSigCallbackForwardNewsInfo(CallbackForwardNewsInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: [News]").arg(tag.sender_name));
}

void TLMessageNoticeInfo::onCallbackNewReportInfo(BllCallbackNewReportInfoStructOut tag)
{
    qint64 handler = 0;
    QString type;
    // Each event kind has its own record; all name the handler and the type.
    const auto take = [&](const auto &report) {
        handler = report.handle_user_id;
        type = report.report_type;
    };
    switch (tag.report_event_type) {
    case 1:
        take(tag.report_new);
        break;
    case 2:
        take(tag.report_close);
        break;
    case 3:
        take(tag.report_open);
        break;
    case 4:
        take(tag.report_comment);
        break;
    case 5:
        take(tag.report_forward_from);
        break;
    case 6:
        take(tag.report_forward_to);
        break;
    case 7:
        take(tag.report_escalation_from);
        break;
    // An unlisted event kind has no record to take a handler from, so the line goes out without
    // the own-sender check and with the general text.
    default:
        showMessageInfo(tag.group_id, tr("You have a tip report message."));
        return;
    }
    QString line;
    if (type == QLatin1String("0"))
        line = tr("You have a tip report message.");
    else if (type == QLatin1String("1"))
        line = tr("You have a bully report message.");
    // The handler stands in for the sender. For event 2 with type "1" the handler comes from
    // report_close and the bully text is queued, then dropped later if the handler is the
    // signed-in user.
    showUnlessOwn(handler, tag.group_id, line);
}

void TLMessageNoticeInfo::onCallbackNoticeGroupJoinApplyInfo(CallbackNoticeGroupJoinApplyInfoStructOut tag)
{
    TL_LOG_INFO << tag.group_id << tag.status << GetCurrentGroupId();
    // Only status 0 is announced; any other value ends here, before the queue is flushed.
    if (tag.status != 0)
        return;
    // The texts in hand came first: their cards go before this one.
    showPendingLines();
    TrayNotifyInfoStruct card;
    card.kind = JoinRequestNotice;
    // Every request carries the same fixed id and not that of the applicant or a group, so the
    // card points to the network's own chat.
    card.id = qint64(kMySafetyNetworkId);
    card.title = tr("Za Vuravu Roziviz");
    card.text = tr("Subscription Request: %1").arg(tag.user_name);
    if (TLMessageFrame::HasInstance() && TLMessageFrame::getInstance()->IsMySafetyNetworkGroupChatting()) {
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        // In an active window there is never a card or a flash: the request is silent if the
        // network is the current group and only sounds if another one is.
        if (frame->isActiveWindow()) {
            if (GetCurrentGroupId() != kMySafetyNetworkId)
                TLNoticeSound::GetInstance()->Play();
            return;
        }
        QApplication::alert(frame, 0);
    } else {
        TLTrayIcon::GetInstance()->ShowNewMessage(card);
    }
    // Reached after both the flash and the card. This path does not consult the muted groups.
    TLNoticeSound::GetInstance()->Play();
}

void TLMessageNoticeInfo::onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag)
{
    soundUnlessOwn(tag.close_sender_user_id, tag.group_id);
}

void TLMessageNoticeInfo::onCallbackCheckInReportInfo(CallbackCheckInReportInfoStructOut tag)
{
    // A report with sql_id 0 is dropped without card or sound.
    if (tag.sql_id == 0)
        return;
    showUnlessOwn(tag.member.member_id, tag.group_id,
                  tr("%1: Reported Check In (%2)").arg(tag.member.member_name, tag.check_in_subject));
}

void TLMessageNoticeInfo::onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag)
{
    soundUnlessOwn(tag.sender_id, tag.group_id);
}

void TLMessageNoticeInfo::onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag)
{
    soundUnlessOwn(tag.handle_user_id, tag.group_id);
}

void TLMessageNoticeInfo::onCallbackAssessmentCloseInfo(BllCallbackAssessmentCloseInfoStructOut tag)
{
    soundUnlessOwn(tag.handle_user_id, tag.group_id);
}

void TLMessageNoticeInfo::onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag)
{
    showUnlessOwn(tag.submit_user_id, tag.group_id,
                  tag.sender_name + tr(": Sub-task Status Updated (") + tag.taskm_name + QStringLiteral(": ") +
                      tag.task_name + QStringLiteral(")"));
}

void TLMessageNoticeInfo::onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag)
{
    // The editor's own change is filtered here because showMessageInfo queues lines without a
    // sender check.
    if (IsSignedInUser(tag.edit_user_id))
        return;
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    bool assigned = false;
    for (const TaskMAssigneeEditItem &edit : qAsConst(tag.edit_info)) {
        // The first entry naming the signed-in user decides and later ones are not looked at;
        // edit_type 1 selects the assigned text.
        if (edit.assignee_user_id == user.user_id) {
            assigned = edit.edit_type == 1;
            break;
        }
    }
    const QString what = assigned ? tr(": Sub-task Assigned (") : tr(": Removed You from Sub-task (");
    showMessageInfo(tag.group_id,
                    tag.sender_name + what + tag.taskm_name + QStringLiteral(": ") + tag.task_name + QStringLiteral(")"));
}

void TLMessageNoticeInfo::onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut tag)
{
    // Tells the user that their own step can begin, so it is queued without comparing any sender.
    showMessageInfo(tag.group_id, tr("Sub-task Ready to Start (%1: %2)").arg(tag.taskm_name, tag.task_name));
}

void TLMessageNoticeInfo::onCallbackMapShareStartInfo(BllCallbackMapShareInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: [Map Shared: %2]").arg(tag.sender_name, tag.map_name));
}

void TLMessageNoticeInfo::onCallbackMapShareCloseInfo(BllCallbackMapShareInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: [Map Unshared: %2]").arg(tag.sender_name, tag.map_name));
}

void TLMessageNoticeInfo::onCallbackExternalMessageInfo(BllCallbackExternalMessageInfoStructOut tag)
{
    showUnlessOwn(tag.sender_id, tag.group_id, tr("%1: %2").arg(tag.sender_name, tag.external_message.subject));
}

void TLMessageNoticeInfo::onCallbackNoticeGroupMembersChangedInfo(BllCallbackNoticeGroupMembersChangedInfoStructOut tag)
{
    const GroupMembersChangeInfoJsonStruct &change = tag.members_change;
    QStringList names;
    for (const GroupMembersChangeUserInfo &user : change.users)
        names.append(user.name);
    const QString joined = names.join(QStringLiteral(", "));
    // The bare list of names is the fallback for a change type other than 1 and 2. For type 1 with
    // Ann and Bob, joined is "Ann, Bob" and the line reads "Ann, Bob has joined this group."
    QString line = joined;
    if (change.type == 1)
        line = tr("%1 has joined this group.").arg(joined);
    else if (change.type == 2)
        line = tr("%1 has left this group.").arg(joined);
    showMessageInfo(change.group_id, line);
    // This sounds at once, ahead of the queued line, so it is heard even if showLine later finds
    // the chat in front and shows nothing.
    playUnlessMuted(change.group_id);
}

// Builds the text from the record alone: msg_type picks the family, and within some families
// status_code, tip_type or another field picks the wording. A msg_type of 15 with status_code 3,
// drill set, sender Ann and alert_info "Fire" gives "Ann: [Drill Alert: Fire]".
QString TLMessageNoticeInfo::UnreadStatusLine(const MessageGroupUnReadInfoStruct &unread)
{
    // In the returns below arg() binds tighter than +, so it runs on the translated text before
    // the prefix is joined, and a "%1" in a sender's name stays as it is.
    const QString prefix = unread.sender_name + QStringLiteral(": ");
    const bool drill = unread.drill != 0;
    switch (unread.msg_type) {
    case 2:
        return prefix + tr("[Audio]");
    case 3:
        return prefix + tr("[Video]");
    case 4:
        return prefix + tr("[Image]");
    case 5:
        return prefix + tr("[File]");
    case 7:
        return prefix + tr("[Location]");
    case 1:
        // These codes are separate from the msg_type values although the numbers overlap: 19 here
        // is news, while msg_type 19 further down is an SMS.
        switch (unread.status_code) {
        case 19:
            return prefix + tr("[News]");
        case 20:
            return prefix + tr("[Roster Event: %1]").arg(unread.msg_info);
        case 21:
            return prefix + tr("[Roster Event Ended: %1]").arg(unread.msg_info);
        case 22:
            return prefix + tr("[Map Shared: %1]").arg(unread.map_name);
        case 23:
            return prefix + tr("[Map Unshared: %1]").arg(unread.map_name);
        default:
            return prefix + unread.msg_info;
        }
    case 15:
        if (unread.status_code == 3)
            return prefix + (drill ? tr("[Drill Alert: %1]") : tr("[Alert: %1]")).arg(unread.alert_info);
        if (unread.status_code == 4)
            return prefix + (drill ? tr("[Drill Alert Released: %1]") : tr("[Alert Released: %1]")).arg(unread.alert_info);
        return prefix;
    case 17:
        if (unread.status_code == 1)
            return prefix + tr("[Panic]");
        if (unread.status_code == 2)
            return prefix + tr("[Panic Quit]");
        if (unread.status_code == 5)
            return prefix + unread.msg_info;
        return prefix;
    case 18:
        // Report lines name no sender: both known tip types return their text without the prefix.
        if (unread.tip_type == 0)
            return tr("You have a tip report message.");
        if (unread.tip_type == 1)
            return tr("You have a bully report message.");
        return prefix;
    case 19:
        // SMS and email lines carry a channel mark in place of the sender's name.
        return tr("[SMS] %1").arg(unread.msg_info);
    case 20:
        return tr("[Email] %1").arg(unread.msg_info);
    case 201:
        return prefix + (unread.check_in_restart ? tr("[Check In Restarted: %1]") : tr("[Check In Started: %1]"))
                            .arg(unread.check_in_subject);
    case 202:
        return prefix + tr("Reported Check In (%1)").arg(unread.check_in_subject);
    case 203:
        return prefix + tr("[Check In Ended: %1]").arg(unread.check_in_subject);
    case 204:
        return prefix + tr("[Task Started: %1]").arg(unread.taskm_name);
    case 205:
        return prefix + tr("Sub-task Status Updated (%1: %2)").arg(unread.taskm_name, unread.taskm_task_name);
    case 206:
        return prefix + tr("[Task Completed: %1]").arg(unread.taskm_name);
    case 207:
        // The flag chooses the whole sentence and not just a word, so that each form can be
        // translated by itself; both take the task name as %1 and the sub-task name as %2.
        return prefix + (unread.taskm_assigned ? tr("Assigned Sub-task (%1: %2)") : tr("Removed You from Sub-task (%1: %2)"))
                            .arg(unread.taskm_name, unread.taskm_task_name);
    case 208:
        return tr("Sub-task Ready to Start (%1)").arg(unread.taskm_name);
    case 209:
        return prefix + (unread.assessment_type == 2 ? tr("[Threat Assessment Started: %1]")
                                                     : tr("[Site Assessment Started: %1]"))
                            .arg(unread.assessment_name);
    case 210:
        return prefix + (unread.assessment_type == 2 ? tr("[Threat Assessment Completed: %1]")
                                                     : tr("[Site Assessment Completed: %1]"))
                            .arg(unread.assessment_name);
    case 213:
        return prefix + unread.external_message_subject;
    // For a type not listed, the library's own text is shown as it came, without the sender.
    default:
        return unread.msg_info;
    }
}

void TLMessageNoticeInfo::onCallbackNoticeGroupUnreadStatusNotify(MessageGroupUnReadInfoStruct tag)
{
    // A notification with no new notices, such as a count falling to 0, must not raise a card.
    if (tag.new_notice_count < 1)
        return;
    MessageGroupUnReadInfoStruct unread;
    // The signal serves as a trigger: sender and text come from the record fetched here, while the
    // group id is still taken from the signal.
    BLLController::GetInstance()->BllGetNoticeGroupUnReadInfo(qint64(tag.group_id), &unread);
    // A muted group gets neither card nor sound on this path, whereas showLine by itself would
    // still show the card.
    if (IsSignedInUser(unread.sender_id) || IsGroupMuted(tag.group_id))
        return;
    showMessageInfo(qint64(tag.group_id), UnreadStatusLine(unread));
    // Played without another mute check, as muted groups have already returned above.
    TLNoticeSound::GetInstance()->Play();
}
