/*
 * Turns the business library's event callbacks into pop-ups, sounds, tray notices and the
 * newMessageInfo signal. Live events reach their handler directly; alerts and panics listed in a
 * group's status are queued under a lock and replayed, one per timer tick, through this object's
 * own signals into the same handlers. The timers exist only once GetOfflineAlertAndPanic has run,
 * so earlier lists wait. Each pop-up's exit returns to onAlertMsgBoxExit, which ends its siren,
 * opens what was asked for and disposes of it. Group and channel changes are stored until
 * GetOfflineMessageGroupInfo declares the main window ready.
 */
#include "tl_message_alert_info.h"

#include "bridge/tl_bllcontroller.h"
#include "checklist/checklist.h"
#include "message/tl_message_frame.h"
#include "tl_alert_popup_message_box.h"
#include "tl_alert_sound.h"
#include "tl_log_line.h"
#include "tl_message_notice_info.h"
#include "tl_notice_sound.h"
#include "tl_tray_icon.h"

#include <QMutexLocker>
#include <QTimer>

namespace {

// Reset by the destructor, so a GetInstance after the object's end builds a new one instead of
// returning a dangling pointer.
TLMessageAlertInfo *g_messageAlertInfo = nullptr;

// One queued entry is taken per tick, so five waiting alerts are spread over about 100 ms instead
// of opening in one go.
constexpr int kQueueTickMs = 20;

// Event types of the pop-up registry's keys.
enum EventType
{
    // The numbers have to match the cases in AlertPopupMessageBox::onClearUnread, since a type
    // without a case there sends no read state. They are not the pop-up's kind: a drill alert with
    // checklist is kind 19 but event type 2.
    AlertReleaseEvent = 1,
    AlertEvent = 2,
    PanicStartEvent = 7,
    PanicEndEvent = 9,
    CheckInStartEvent = 11,
    CheckInEndEvent = 13,
    RosterStartEvent = 14,
    RosterEndEvent = 16,
    TaskStartEvent = 20,
    TaskEndEvent = 22,
    AssessmentStartEvent = 23,
    AssessmentEndEvent = 25,
};

enum TrayKind : quint8
{
    TrayAlert = 2,
    TrayPanic = 3,
};

// Each Add has its Remove, and the pair must name the event alike: alerts by id, panics by
// PanicKey.
enum TrayAction : quint8
{
    AddAlert = 1,
    RemoveAlert = 2,
    AddPanic = 3,
    RemovePanic = 4,
};

// Built from group and sender, not from the notice id: user 7 in group 12 gives "12_7". Start,
// quit and release can all form it, so the end finds what the start set up.
QString PanicKey(qint64 group_id, qint64 sender_id)
{
    return QStringLiteral("%1_%2").arg(group_id).arg(sender_id);
}

// What a siren sounds for, so that the event's end can stop it.
QString AlertSoundEvent(qint64 group_id, qint64 alert_id)
{
    return QStringLiteral("alert_%1_%2").arg(group_id).arg(alert_id);
}

// The prefix keeps panic "panic_12_7" apart from alert "alert_12_7", although the numbers are the
// same.
QString PanicSoundEvent(qint64 group_id, qint64 sender_id)
{
    return QStringLiteral("panic_") + PanicKey(group_id, sender_id);
}

// The end kinds leave a playing siren alone.
bool StopsSound(int kind)
{
    // These are the ends of check-ins, roster events, tasks and assessments. The pop-ups of a
    // released alert (1, 17) and an ended panic (9, 10) do stop sound when closed.
    return kind != 13 && kind != 16 && kind != 22 && kind != 25;
}

// The read reports name their fields differently; the two member pointers tell which hold id and
// state, so that closeRead can work on plain pairs.
template <typename Element, typename Id, typename State>
QList<QPair<qint64, int>> ReadEvents(const QList<Element> &elements, Id id, State state)
{
    QList<QPair<qint64, int>> events;
    for (const Element &element : elements)
        events.append({qint64(element.*id), int(element.*state)});
    return events;
}

} // namespace

TLMessageAlertInfo *TLMessageAlertInfo::GetInstance(QObject *parent)
{
    // The parent counts only on the call that creates the object; later calls may leave it out.
    if (!g_messageAlertInfo)
        g_messageAlertInfo = new TLMessageAlertInfo(parent);
    return g_messageAlertInfo;
}

TLMessageAlertInfo::TLMessageAlertInfo(QObject *parent)
    : QObject(parent)
{
    // Registered by name so that the type can travel through queued connections.
    qRegisterMetaType<MessageEmergencyStatus>("MessageEmergencyStatus");
    BLLController *bll = BLLController::GetInstance();
    // Queued throughout: a handler runs from this object's event loop after the emitting call has
    // returned, with its own copy of the data, whichever thread emitted.
    const auto queued = Qt::QueuedConnection;
    connect(bll, &BLLController::SigCallbackAlertInfo, this, &TLMessageAlertInfo::onSigCallbackAlertInfo, queued);
    connect(bll, &BLLController::SigCallbackAlertReleaseInfo, this, &TLMessageAlertInfo::onSigCallbackAlertReleaseInfo,
            queued);
    connect(bll, &BLLController::SigCallbackPanicStartInfo, this, &TLMessageAlertInfo::onSigCallbackPanicStartInfo,
            queued);
    connect(bll, &BLLController::SigCallbackPanicQuitInfo, this, &TLMessageAlertInfo::onSigCallbackPanicQuitInfo, queued);
    connect(bll, &BLLController::SigCallbackPanicReleaseInfo, this, &TLMessageAlertInfo::onSigCallbackPanicReleaseInfo,
            queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupAlertStatusUpdate, this,
            &TLMessageAlertInfo::onSigCallbackNoticeGroupAlertStatusUpdate, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupPanicStatusUpdate, this,
            &TLMessageAlertInfo::onSigCallbackNoticeGroupPanicStatusUpdate, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupModifyInfo, this, &TLMessageAlertInfo::onNoticeGroupModifyInfo,
            queued);
    connect(bll, &BLLController::SigCallbackSubscribedChannelModifyInfo, this,
            &TLMessageAlertInfo::onCallbackSubscribedChannelModifyInfo, queued);
    // The two replay signals end in the handlers of live events, so a queued alert gets the same
    // filters, tray notice and sound as a live one.
    connect(this, &TLMessageAlertInfo::SigCallbackAlertInfo, this, &TLMessageAlertInfo::onSigCallbackAlertInfo, queued);
    connect(this, &TLMessageAlertInfo::SigCallbackPanicStartInfo, this, &TLMessageAlertInfo::onSigCallbackPanicStartInfo,
            queued);
    connect(bll, &BLLController::SigCallbackCheckInInfo, this, &TLMessageAlertInfo::onChkInInfo, queued);
    connect(bll, &BLLController::SigCallbackCheckInClosedInfo, this, &TLMessageAlertInfo::onCheckInClosedInfo, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupAlertMessageReadInfo, this,
            &TLMessageAlertInfo::onCallbackNoticeGroupAlertMessageReadInfo, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupPanicMessageReadInfo, this,
            &TLMessageAlertInfo::onCallbackNoticeGroupPanicMessageReadInfo, queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupCheckInMessageReadInfo, this,
            &TLMessageAlertInfo::onCallbackNoticeGroupCheckInMessageReadInfo, queued);
    connect(bll, &BLLController::SigCallbackRosterEventStartInfo, this,
            &TLMessageAlertInfo::onCallbackRosterEventStartInfo, queued);
    connect(bll, &BLLController::SigCallbackRosterEventCloseInfo, this,
            &TLMessageAlertInfo::onCallbackRosterEventCloseInfo, queued);
    connect(bll, &BLLController::SigCallbackRosterEventReadInfo, this, &TLMessageAlertInfo::onCallbackRosterEventReadInfo,
            queued);
    connect(bll, &BLLController::SigCallbackTaskMStartInfo, this, &TLMessageAlertInfo::onCallbackTaskMStartInfo, queued);
    connect(bll, &BLLController::SigCallbackTaskMCloseInfo, this, &TLMessageAlertInfo::onCallbackTaskMCloseInfo, queued);
    connect(bll, &BLLController::SigCallbackTaskMReadedInfo, this, &TLMessageAlertInfo::onCallbackTaskMReadedInfo,
            queued);
    connect(bll, &BLLController::SigCallbackAssessmentStartInfo, this, &TLMessageAlertInfo::onCallbackAssessmentStartInfo,
            queued);
    connect(bll, &BLLController::SigCallbackAssessmentCloseInfo, this, &TLMessageAlertInfo::onCallbackAssessmentCloseInfo,
            queued);
    connect(bll, &BLLController::SigCallbackNoticeGroupAssessmentReadedInfo, this,
            &TLMessageAlertInfo::onCallbackNoticeGroupAssessmentReadedInfo, queued);
}

TLMessageAlertInfo::~TLMessageAlertInfo()
{
    // Compared first, so that the end of another instance would not clear the pointer of the
    // current one.
    if (g_messageAlertInfo == this)
        g_messageAlertInfo = nullptr;
}

void TLMessageAlertInfo::EmitMessageGroupStatusUpdate(const MessageEmergencyStatus &status)
{
    emit MessageGroupStatusUpdate(status);
}

void TLMessageAlertInfo::GetOfflineAlertAndPanic()
{
    TL_LOG_INFO << "start.";
    // Created once; a further call only starts them again. Until then the status handlers find
    // null and leave their entries in the queue.
    if (!m_alertTimer) {
        m_alertTimer = new QTimer(this);
        m_alertTimer->setInterval(kQueueTickMs);
        connect(m_alertTimer, &QTimer::timeout, this, &TLMessageAlertInfo::onNoticeGroupAlertInfoTimer);
    }
    if (!m_panicTimer) {
        m_panicTimer = new QTimer(this);
        m_panicTimer->setInterval(kQueueTickMs);
        connect(m_panicTimer, &QTimer::timeout, this, &TLMessageAlertInfo::onNoticeGroupPanicInfoTimer);
    }
    // Entries that came before the timers existed get their start here; without this they would
    // wait for the next status list.
    if (QueuedPanicCount() > 0)
        m_panicTimer->start();
    if (QueuedAlertCount() > 0)
        m_alertTimer->start();
}

void TLMessageAlertInfo::GetOfflineChannelInfo()
{
    TL_LOG_INFO << "stored channel changes:" << m_channelChanges.size();
    // Copied and cleared before the signals go out, so a listener that causes another call neither
    // changes the list being walked nor receives a change twice.
    const QList<CallbackSubscribedChannelModifyInfoStructOut> changes = m_channelChanges;
    m_channelChanges.clear();
    for (const CallbackSubscribedChannelModifyInfoStructOut &change : changes)
        emit SigCallbackSubscribedChannelModifyInfo(change);
}

void TLMessageAlertInfo::GetOfflineMessageGroupInfo(QList<NoticeGroupListItemInfo> *groups)
{
    // Set even when groups is null. From here on both modify handlers stop storing, so changes
    // have to be handled elsewhere.
    m_mainWindowReady = true;
    if (!groups)
        return;
    // Appends to what the caller's list already holds and keeps the stored changes, so another
    // call would append them again.
    for (const CallbackNoticeGroupModifyInfoStructOut &change : qAsConst(m_groupChanges)) {
        NoticeGroupListItemInfo entry;
        entry.group_id = quint64(change.group_id);
        entry.group_subtype = change.group_subtype;
        entry.group_name = change.group_name;
        entry.vip_id = change.vip_id;
        entry.vip_logo_path = change.vip_logo_path;
        groups->append(entry);
    }
}

// The lock covers just the reading of the size, and the number may be out of date on return. That
// does no harm to a caller starting a timer, as a tick on an empty queue simply stops it.
int TLMessageAlertInfo::QueuedAlertCount()
{
    QMutexLocker lock(&m_alertLock);
    return m_alertQueue.size();
}

int TLMessageAlertInfo::QueuedPanicCount()
{
    QMutexLocker lock(&m_panicLock);
    return m_panicQueue.size();
}

// Asks for the user on each call instead of keeping the id, so a change of account takes effect at
// once. The handlers use it to leave out pop-ups for what the user did.
bool TLMessageAlertInfo::isOwnEvent(qint64 user_id) const
{
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    return user_id == user.user_id;
}

bool TLMessageAlertInfo::isGroupOpen(qint64 group_id)
{
    return TLMessageNoticeInfo::GetCurrentGroupId() == quint64(group_id);
}

// Alerts pass their id and an empty key; panics pass id 0 and a PanicKey. Removal has to use the
// same form as the notice it takes back.
void TLMessageAlertInfo::trayNotice(quint8 kind, quint8 action, qint64 id, const QString &info, const QString &sender,
                                    qint64 time, const QString &key, bool drill)
{
    TrayEmergencyInfoStruct tray;
    tray.drill = drill;
    tray.kind = kind;
    tray.action = action;
    tray.id = id;
    tray.info = info;
    tray.sender = sender;
    tray.time = time;
    tray.key = key;
    TLTrayIcon::GetInstance()->ShowEmergencyNotify(tray);
}

AlertPopupMessageBox *TLMessageAlertInfo::makePopup(const QString &headline, const QString &body, int kind,
                                                    qint64 group_id, int event_type, qint64 event_id)
{
    // Has no parent, so nothing deletes it by itself: the pop-up has to go on to showPopup, whose
    // connection leads to Dispose.
    auto *popup = new AlertPopupMessageBox(headline, body, kind, nullptr);
    // Registers the window before it is shown, so a read report can close it from the first moment
    // on.
    popup->SetEventInfo(quint64(group_id), event_type, event_id);
    return popup;
}

void TLMessageAlertInfo::showPopup(AlertPopupMessageBox *popup)
{
    // Queued, so onAlertMsgBoxExit runs once the click or close handler of the pop-up has returned
    // and may hide and dispose of it. Connected before showing, so that no exit is missed.
    connect(popup, &AlertPopupMessageBox::SigButtonClicked, this, &TLMessageAlertInfo::onAlertMsgBoxExit,
            Qt::QueuedConnection);
    popup->showNormal();
    popup->activateWindow();
    TL_LOG_INFO << "pop-up" << popup->Key() << "active:" << popup->isActiveWindow();
}

// Common path of check-ins, roster events, tasks and assessments. A roster event arrives as kind
// 14 and becomes 15 when its group is open, which leaves a single "OK" that opens the group. This
// needs kind + 1 in the pop-up's table to be that version; alerts do not fit, as 2 + 1 is the
// checklist kind. The group hears of the event whether or not a sound plays.
void TLMessageAlertInfo::presentStart(const QString &headline, const QString &body, int kind, qint64 group_id,
                                      int event_type, qint64 event_id, bool sound)
{
    // The kind after the closed group's is the open group's OK-only one.
    showPopup(makePopup(headline, body, isGroupOpen(group_id) ? kind + 1 : kind, group_id, event_type, event_id));
    if (sound)
        TLAlertSound::GetInstance()->PlayCheckIn();
    emit newMessageInfo(group_id);
}

// An end keeps its kind whether or not the group is open, and plays no sound of its own.
void TLMessageAlertInfo::presentEnd(const QString &headline, const QString &body, int kind, qint64 group_id,
                                    int event_type, qint64 event_id)
{
    showPopup(makePopup(headline, body, kind, group_id, event_type, event_id));
    emit newMessageInfo(group_id);
}

bool TLMessageAlertInfo::isChecklistOffered(const CallbackAlertOrReleaseInfoStructOut &info)
{
    // Asked first, so the library is not queried for alert types that have no checklist.
    if (!Checklist::HasCrisisType(info.alert_type))
        return false;
    BLLController *bll = BLLController::GetInstance();
    MessageGroupStateInfoStruct state;
    bll->BllGetNoticeGroupStateInfo(quint64(info.group_id), &state);
    BllGetBasicInfoStructOut basic;
    bll->BllGetBasicInfo(&basic);
    // Domain 0 means the group id stands alone: group 12 gives "12", and with domain 5 it gives
    // "125". The checklist is offered only when this text equals the vip_id of the alert's group.
    const QString organisation = basic.biz_domain_id == 0
                                     ? QStringLiteral("%1").arg(basic.biz_group_id)
                                     : QStringLiteral("%1%2").arg(basic.biz_group_id).arg(basic.biz_domain_id);
    return organisation == state.vip_id;
}

void TLMessageAlertInfo::onSigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut info)
{
    TL_LOG_INFO << "alert" << info.group_id << info.alert_id;
    // Only broadcast and fast alerts can switch off their window, each by its own flag. Such an
    // alert ends here, without tray notice or sound; an ordinary alert passes.
    if ((info.is_broadcast_alert && !info.broadcast_alert_obj.prompt_window) ||
        (info.is_fast_alert && !info.fast_alert_obj.prompt_window))
        return;
    if (isOwnEvent(info.sender_id))
        return;
    trayNotice(TrayAlert, AddAlert, info.alert_id, info.alert_type, info.sender_name, info.send_time, QString(),
               info.drill != 0);
    // Remembered so that a copy of this alert in the replay queue is skipped. Alerts turned away
    // above are not recorded; their queued copy runs into the same checks.
    m_presentedAlerts.insert(info.alert_id);
    const QString body = buildAlertHtml(info);
    const bool checklist = isChecklistOffered(info);
    const bool drill = info.drill != 0;
    // Checklist and drill together give 19, checklist alone 3, drill alone 18, neither 2. Whether
    // the group is open plays no part, unlike for the other starts.
    const int kind = checklist ? (drill ? 19 : 3) : (drill ? 18 : 2);
    AlertPopupMessageBox *popup = makePopup(info.alert_type, body, kind, info.group_id, AlertEvent, info.alert_id);
    // Needed before any exit: marking the alert read also covers these groups.
    popup->SetMoreGroups(info.fast_alert_obj.fast_alert_group_list);
    if (checklist)
        popup->SetCrisisType(info.alert_type);
    showPopup(popup);
    if (!info.need_play)
        return;
    const QString sound = QString::number(info.sound_type);
    // Sound "0" is silent only without a custom file; type 0 with a file path still plays.
    if (sound != QLatin1String("0") || !info.custom_sound_file_path.isEmpty()) {
        // Filed under the pop-up's key, so that its exit knows which siren is its own. Silent
        // alerts get no entry.
        m_sirenEvents.insert(popup->Key(), AlertSoundEvent(info.group_id, info.alert_id));
        TLAlertSound::GetInstance()->PlayAlert(sound, info.custom_sound_file_path,
                                               AlertSoundEvent(info.group_id, info.alert_id));
    }
    emit newMessageInfo(info.group_id);
}

void TLMessageAlertInfo::onSigCallbackAlertReleaseInfo(CallbackAlertReleaseInfoStructOut info)
{
    TL_LOG_INFO << "alert release" << info.group_id << info.alert_id;
    // The locked screen's notice of the alert goes whatever the pop-up does.
    trayNotice(TrayAlert, RemoveAlert, info.alert_id, info.alert_type, info.sender_name, info.send_time, QString());
    // A released alert's siren gives way to the release sound.
    TLAlertSound::GetInstance()->StopEvent(AlertSoundEvent(info.group_id, info.alert_id));
    // Placed after the tray and siren steps, so a release without a window, or one made by the
    // user, still ends both.
    if (!info.prompt_window || isOwnEvent(info.sender_id))
        return;
    const QString body = buildAlertReleaseHtml(info);
    // Registered as type 1 under the alert's id, beside the alert's own type 2, so both pop-ups
    // can be open together.
    showPopup(makePopup(info.alert_type, body, info.drill != 0 ? 17 : 1, info.group_id, AlertReleaseEvent,
                        info.alert_id));
    // 2 plays the alert player's release sound and 3 the ordinary notice sound; other values stay
    // silent.
    if (info.release_sound_type == 2)
        TLAlertSound::GetInstance()->PlayRelease();
    else if (info.release_sound_type == 3)
        TLNoticeSound::GetInstance()->Play();
    emit newMessageInfo(info.group_id);
}

void TLMessageAlertInfo::onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag)
{
    TL_LOG_INFO << "panic" << tag.group_id << tag.notice_id;
    if (isOwnEvent(tag.sender_id))
        return;
    trayNotice(TrayPanic, AddPanic, 0, QString(), tag.sender_name, tag.send_time, PanicKey(tag.group_id, tag.sender_id));
    // Keeps the replay timer from showing this panic again when a group's status lists it too.
    m_presentedPanics.insert(tag.notice_id);
    const QString body = buildPanicStartedHtml(tag);
    // Does not go through presentStart, because a panic has a siren of its own that must be filed
    // under the pop-up's key.
    AlertPopupMessageBox *popup =
        makePopup(QString(), body, isGroupOpen(tag.group_id) ? 8 : 7, tag.group_id, PanicStartEvent, tag.notice_id);
    m_sirenEvents.insert(popup->Key(), PanicSoundEvent(tag.group_id, tag.sender_id));
    showPopup(popup);
    TLAlertSound::GetInstance()->PlayPanicStart(PanicSoundEvent(tag.group_id, tag.sender_id));
    emit newMessageInfo(tag.group_id);
}

void TLMessageAlertInfo::onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut tag)
{
    TL_LOG_INFO << "panic quit" << tag.group_id << tag.notice_id;
    // Tray notice and siren go before the own-event check, so the user's own quit clears them too
    // and only skips pop-up and sound.
    trayNotice(TrayPanic, RemovePanic, 0, QString(), tag.sender_name, tag.send_time,
               PanicKey(tag.group_id, tag.sender_id));
    TLAlertSound::GetInstance()->StopEvent(PanicSoundEvent(tag.group_id, tag.sender_id));
    if (isOwnEvent(tag.sender_id))
        return;
    const QString body = buildPanicQuitHtml(tag);
    // Quit and release differ in kind, 10 and 9, but share event type 9, as the library knows a
    // single end state for a panic.
    showPopup(makePopup(QString(), body, 10, tag.group_id, PanicEndEvent, tag.notice_id));
    TLAlertSound::GetInstance()->PlayPanicQuit();
    emit newMessageInfo(tag.group_id);
}

void TLMessageAlertInfo::onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut tag)
{
    TL_LOG_INFO << "panic release" << tag.group_id << tag.notice_id;
    // Two people are involved: panic_sender_id raised the panic and sender_id released it. If user
    // 9 releases the panic of user 7 in group 12, the key must be "12_7" to match the start.
    trayNotice(TrayPanic, RemovePanic, 0, QString(), tag.sender_name, tag.send_time,
               PanicKey(tag.group_id, tag.panic_sender_id));
    TLAlertSound::GetInstance()->StopEvent(PanicSoundEvent(tag.group_id, tag.panic_sender_id));
    // Tests the one who released: the person whose panic was released by somebody else does get
    // the pop-up.
    if (isOwnEvent(tag.sender_id))
        return;
    const QString body = buildPanicReleasedHtml(tag);
    showPopup(makePopup(QString(), body, 9, tag.group_id, PanicEndEvent, tag.notice_id));
    TLAlertSound::GetInstance()->PlayRelease();
    emit newMessageInfo(tag.group_id);
}

void TLMessageAlertInfo::onChkInInfo(CallbackCheckInInfoStructOut tag)
{
    const CheckInObjStruct &check_in = tag.check_in;
    TL_LOG_INFO << "check-in" << tag.group_id << check_in.check_in_id;
    // A check-in already read or merely restarted is passed over without pop-up, sound or
    // newMessageInfo.
    if (check_in.read_state == 1 || check_in.is_restart_check_in == 1)
        return;
    if (isOwnEvent(check_in.sender_user_id))
        return;
    // The body builder also reports whether the event is muted, so it has to run before
    // presentStart is told about the sound.
    bool muted = false;
    const QString body = buildCheckInStartedHtml(tag, &muted);
    presentStart(check_in.check_in_subject, body, 11, tag.group_id, CheckInStartEvent, check_in.check_in_id, !muted);
}

void TLMessageAlertInfo::onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag)
{
    TL_LOG_INFO << "check-in end" << tag.group_id << tag.check_in_id;
    // The one who closed the check-in counts here, not the one who started it; that person sees no
    // pop-up for it.
    if (isOwnEvent(tag.close_sender_user_id))
        return;
    presentEnd(tag.check_in_subject, buildCheckInEndedHtml(tag), 13, tag.group_id, CheckInEndEvent, tag.check_in_id);
}

void TLMessageAlertInfo::onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag)
{
    TL_LOG_INFO << "roster event" << tag.group_id << tag.roster_event_id;
    // With prompt_window off the start goes by entirely, including the sound and newMessageInfo.
    if (!tag.prompt_window || isOwnEvent(tag.sender_id))
        return;
    bool muted = false;
    const QString body = buildRosterEventStartedHtml(tag, &muted);
    presentStart(tag.information, body, 14, tag.group_id, RosterStartEvent, tag.roster_event_id, !muted);
}

void TLMessageAlertInfo::onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag)
{
    TL_LOG_INFO << "roster event end" << tag.group_id << tag.roster_event_id;
    if (isOwnEvent(tag.sender_id))
        return;
    presentEnd(tag.information, buildRosterEventEndedHtml(tag), 16, tag.group_id, RosterEndEvent, tag.roster_event_id);
}

void TLMessageAlertInfo::onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag)
{
    TL_LOG_INFO << "task" << tag.group_id << tag.taskm_id;
    // Tasks name the acting user in handle_user_id, at the start and at the end alike.
    if (isOwnEvent(tag.handle_user_id))
        return;
    bool muted = false;
    const QString body = buildTaskStartedHtml(tag, &muted);
    presentStart(tag.taskm_name, body, 20, tag.group_id, TaskStartEvent, tag.taskm_id, !muted);
}

void TLMessageAlertInfo::onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag)
{
    TL_LOG_INFO << "task end" << tag.group_id << tag.taskm_id;
    if (isOwnEvent(tag.handle_user_id))
        return;
    presentEnd(tag.taskm_name, buildTaskCompletedHtml(tag), 22, tag.group_id, TaskEndEvent, tag.taskm_id);
}

void TLMessageAlertInfo::onCallbackAssessmentStartInfo(BllCallbackAssessmentStartInfoStructOut tag)
{
    TL_LOG_INFO << "assessment" << tag.group_id << tag.assessment_id;
    if (isOwnEvent(tag.handle_user_id))
        return;
    bool muted = false;
    const QString body = buildAssessmentStartedHtml(tag, &muted);
    // The sound needs both need_play and an event that is not muted; the pop-up appears in either
    // case.
    presentStart(tag.assessment_name, body, 23, tag.group_id, AssessmentStartEvent, tag.assessment_id,
                 tag.need_play && !muted);
}

void TLMessageAlertInfo::onCallbackAssessmentCloseInfo(BllCallbackAssessmentCloseInfoStructOut tag)
{
    TL_LOG_INFO << "assessment end" << tag.group_id << tag.assessment_id;
    if (isOwnEvent(tag.handle_user_id))
        return;
    presentEnd(tag.assessment_name, buildAssessmentCompletedHtml(tag), 25, tag.group_id, AssessmentEndEvent,
               tag.assessment_id);
}

void TLMessageAlertInfo::onAlertMsgBoxExit(int code, qulonglong group_id)
{
    TL_LOG_INFO << "message box exit code:" << code << group_id;
    // Relies on sender(), so this works only as a slot of a pop-up's signal; a direct call finds
    // null and returns.
    auto *popup = qobject_cast<AlertPopupMessageBox *>(sender());
    if (!popup)
        return;
    // Hidden at once, so the window does not stay on screen while the group or checklist opens; it
    // is deleted at the end.
    popup->hide();
    // A pop-up ends its own event's siren only, and a siren held off
    // meanwhile plays; the siren of another ongoing event plays on.
    const QString sirenEvent = m_sirenEvents.take(popup->Key());
    // take has already removed the entry, even for kinds that leave the sound alone. For a pop-up
    // without a siren the name is empty. When StopEvent returns false, a short sound such as a
    // release tone is stopped instead.
    if (StopsSound(popup->GetKind())) {
        TLAlertSound *sound = TLAlertSound::GetInstance();
        if (!sound->StopEvent(sirenEvent))
            sound->StopShortSound();
    }
    if (code == AlertPopupMessageBox::OpenGroup) {
        // The exit carries only the group's id; the name that the message frame needs is fetched
        // here.
        MessageGroupStateInfoStruct state;
        BLLController::GetInstance()->BllGetNoticeGroupStateInfo(group_id, &state);
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        frame->showNormal();
        frame->activateWindow();
        frame->onAddGroup(state.group_id, state.group_name, 1);
    } else if (code == AlertPopupMessageBox::OpenChecklist) {
        QString crisis_type;
        popup->GetCrisisType(&crisis_type);
        Checklist::GetInstance()->ShowChecklistByCrisisAction(crisis_type);
    }
    // Comes last, because kind, key and crisis type are read from the pop-up above.
    popup->Dispose();
}

void TLMessageAlertInfo::closeRead(const QList<QPair<qint64, int>> &events, int start_type, int end_type)
{
    for (const auto &event : events) {
        // State 1 selects the start window and 2 the end window: for alerts, event 57 with state 2
        // gives "1_57". Another state gives type 0, under which this class registers nothing, so
        // it is passed over.
        const int type = event.second == 1 ? start_type : event.second == 2 ? end_type : 0;
        if (AlertPopupMessageBox *popup = AlertPopupMessageBox::Registered(AlertPopupMessageBox::EventKey(type, event.first)))
            popup->CloseAsRead();
    }
}

void TLMessageAlertInfo::onCallbackNoticeGroupAlertMessageReadInfo(BllNoticeGroupAlertMessageReadInfoStructOut tag)
{
    // Alerts are the exception in numbering: the start is type 2 and the end type 1, so the order
    // of these two arguments matters.
    closeRead(ReadEvents(tag.alerts, &NoticeGroupAlertReadState::alert_id, &NoticeGroupAlertReadState::alert_state),
              AlertEvent, AlertReleaseEvent);
}

void TLMessageAlertInfo::onCallbackNoticeGroupPanicMessageReadInfo(BllNoticeGroupPanicMessageReadInfoStructOut tag)
{
    // One end type is enough here, as pop-ups for quit and release are both registered under it.
    closeRead(ReadEvents(tag.panics, &NoticeGroupPanicReadState::panic_id, &NoticeGroupPanicReadState::panic_state),
              PanicStartEvent, PanicEndEvent);
}

void TLMessageAlertInfo::onCallbackNoticeGroupCheckInMessageReadInfo(BllNoticeGroupCheckInMessageReadInfoStructOut tag)
{
    closeRead(ReadEvents(tag.check_in_ids, &NoticeGroupCheckInReadState::check_in_id,
                         &NoticeGroupCheckInReadState::check_in_state),
              CheckInStartEvent, CheckInEndEvent);
}

void TLMessageAlertInfo::onCallbackRosterEventReadInfo(BllRosterEventReadInfoStructOut tag)
{
    closeRead(ReadEvents(tag.roster_events, &RosterEventReadState::roster_event_id,
                         &RosterEventReadState::roster_event_state),
              RosterStartEvent, RosterEndEvent);
}

void TLMessageAlertInfo::onCallbackTaskMReadedInfo(BllNoticeGroupTaskMReadedInfoStructOut tag)
{
    closeRead(ReadEvents(tag.taskm, &NoticeGroupTaskMReadState::taskm_id, &NoticeGroupTaskMReadState::taskm_state),
              TaskStartEvent, TaskEndEvent);
}

void TLMessageAlertInfo::onCallbackNoticeGroupAssessmentReadedInfo(
    BllCallbackNoticeGroupAssessmentReadedInfoStructOut tag)
{
    closeRead(ReadEvents(tag.assessment, &AssessmentReadedInfo::assessment_id, &AssessmentReadedInfo::assessment_state),
              AssessmentStartEvent, AssessmentEndEvent);
}

// Rewrites each listed alert as the structure of a live one, so that the replay can use the live
// handler. A field not copied here stays at its default there.
void TLMessageAlertInfo::onSigCallbackNoticeGroupAlertStatusUpdate(BllGetNoticeGroupAlertInfoStructOut tag)
{
    TL_LOG_INFO << "group alerts" << tag.group_id << tag.alert_info.size();
    bool queued = false;
    {
        // Confined to the inner block: the lock is released before the timer is touched.
        QMutexLocker lock(&m_alertLock);
        for (const NoticeGroupAlertItemInfo &item : qAsConst(tag.alert_info)) {
            CallbackAlertOrReleaseInfoStructOut alert;
            alert.group_id = tag.group_id;
            alert.sender_id = item.send_id;
            alert.sender_name = item.send_name;
            alert.alert_id = item.alert_id;
            alert.alert_type = item.alert_type;
            alert.alert_information = item.alert_information;
            alert.send_time = item.send_time;
            alert.sound_type = item.sound_type;
            alert.custom_sound_file_path = item.custom_sound_file_path;
            alert.need_play = item.need_play;
            alert.is_broadcast_alert = item.is_broadcast_alert;
            alert.broadcast_alert_obj = item.broadcast_alert_obj;
            alert.is_fast_alert = item.is_fast_alert;
            alert.fast_alert_obj = item.fast_alert_obj;
            alert.drill = item.drill;
            alert.alert_location_json = item.alert_location_json;
            alert.escalation_groups = item.escalation_groups;
            m_alertQueue.append(alert);
        }
        // Looks at the whole queue, not just this list, so leftovers also get the timer going.
        queued = !m_alertQueue.isEmpty();
    }
    // Null until GetOfflineAlertAndPanic has run, which then starts the timer itself. Starting a
    // running timer begins its 20 ms anew, so lists in quick succession put off the next tick.
    if (queued && m_alertTimer)
        m_alertTimer->start();
}

void TLMessageAlertInfo::onSigCallbackNoticeGroupPanicStatusUpdate(BllGetNoticeGroupPanicInfoStructOut tag)
{
    TL_LOG_INFO << "group panics" << tag.group_id << tag.panic_info.size();
    bool queued = false;
    {
        QMutexLocker lock(&m_panicLock);
        for (const NoticeGroupPanicItemInfo &item : qAsConst(tag.panic_info)) {
            CallbackPanicStartOrQuitInfoStructOut panic;
            panic.group_id = tag.group_id;
            // The listed panic_id becomes the notice_id, the number onSigCallbackPanicStartInfo
            // records and the replay checks.
            panic.notice_id = item.panic_id;
            panic.sender_id = item.send_id;
            panic.sender_name = item.send_name;
            panic.send_time = item.send_time;
            m_panicQueue.append(panic);
        }
        queued = !m_panicQueue.isEmpty();
    }
    if (queued && m_panicTimer)
        m_panicTimer->start();
}

void TLMessageAlertInfo::onNoticeGroupAlertInfoTimer()
{
    CallbackAlertOrReleaseInfoStructOut next;
    {
        QMutexLocker lock(&m_alertLock);
        // Skips alerts already shown within the same tick: with 5 presented and 5, 5, 8 queued,
        // both fives are dropped and 8 is sent.
        do {
            if (m_alertQueue.isEmpty()) {
                // Stops itself once nothing is left; the next status list starts it again. The
                // locker releases the mutex on this return too.
                m_alertTimer->stop();
                return;
            }
            next = m_alertQueue.takeFirst();
        } while (m_presentedAlerts.contains(next.alert_id));
    }
    // Sent after the lock is released, so no listener runs while the queue is held.
    emit SigCallbackAlertInfo(next);
}

void TLMessageAlertInfo::onNoticeGroupPanicInfoTimer()
{
    CallbackPanicStartOrQuitInfoStructOut next;
    {
        QMutexLocker lock(&m_panicLock);
        // Same scheme as for alerts, with notice_id as the mark of a panic already shown.
        do {
            if (m_panicQueue.isEmpty()) {
                m_panicTimer->stop();
                return;
            }
            next = m_panicQueue.takeFirst();
        } while (m_presentedPanics.contains(next.notice_id));
    }
    emit SigCallbackPanicStartInfo(next);
}

void TLMessageAlertInfo::onNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag)
{
    // Stores changes only for the time before the main window has fetched them through
    // GetOfflineMessageGroupInfo.
    if (m_mainWindowReady)
        return;
    TL_LOG_INFO << "stored group change" << tag.group_id << tag.group_name;
    m_groupChanges.append(tag);
}

void TLMessageAlertInfo::onCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag)
{
    // Shares the flag with the group changes, so fetching the groups also ends this storing; what
    // is stored by then still goes out through GetOfflineChannelInfo.
    if (m_mainWindowReady)
        return;
    TL_LOG_INFO << "stored channel change" << tag.channel_id << tag.channel_name;
    m_channelChanges.append(tag);
}
