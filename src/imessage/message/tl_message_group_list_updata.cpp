/*
 * Turns a stream of library events into one fresh status record per group for the group lists.
 * Signals from BLLController reach slots that, for the most part, take only the group id from the
 * event and add it to pending_. A 50 ms timer then emits SigCheckGroupStatus for each waiting id,
 * and the queued slot behind it queries the library and sends the result out with
 * SigGroupInfoStatus. Because the status is read at check time, several events for one group can
 * share a single check. mutex_ guards pending_ and the timer pointer, while own_user_id_ is a
 * cache outside it.
 */
#include "tl_message_group_list_updata.h"

#include "app_tables/tl_app_event_tables.h"
#include "tl_log_line.h"

#include <QMutexLocker>
#include <QTimer>

// The instance is made on the first call, and C++ guarantees that simultaneous first calls still
// make just one. As a QObject it belongs to the thread of that first caller. Its queued slots and
// its timer run there, so the first call has to come from a thread with a running Qt event loop.
TLMessageGroupListUpdata *TLMessageGroupListUpdata::GetInstance()
{
    static TLMessageGroupListUpdata *instance = new TLMessageGroupListUpdata;
    return instance;
}

TLMessageGroupListUpdata::TLMessageGroupListUpdata()
{
    // Registered before the connections are made, because Qt can carry a GroupInfoStatusStruct
    // through a queued connection only once the type is known by name at run time.
    qRegisterMetaType<GroupInfoStatusStruct>("GroupInfoStatusStruct");
    InitConnections();
}

// Queued delivery moves the slot call into the event loop of this object's thread, so an emitter
// on another thread returns at once and the batch timer is created on the right thread. Run this
// once per object: a second run would double the connections and call the slots twice for one
// event.
void TLMessageGroupListUpdata::InitConnections()
{
    using C = BLLController;
    using U = TLMessageGroupListUpdata;
    const C *c = C::GetInstance();
    const auto q = Qt::QueuedConnection;
    // This connection of the object to itself must stay queued. The timeout slot emits the signal
    // while it holds mutex_, and a direct call would run the library queries under that lock. A
    // receiver of SigGroupInfoStatus that then queued a group would wait for ever on the same
    // non-recursive mutex.
    connect(this, &U::SigCheckGroupStatus, this, &U::onCheckGroupStatus, q);
    connect(c, &C::SigCallbackTextNoticeInfo, this, &U::onSigCallbackTextNoticeInfo, q);
    connect(c, &C::SigCallbackTextNoticeSendRes, this, &U::onSigCallbackTextNoticeSendRes, q);
    connect(c, &C::SigCallbackAudioNoticeInfo, this, &U::onSigCallbackAudioNoticeInfo, q);
    connect(c, &C::SigCallbackVideoNoticeInfo, this, &U::onSigCallbackVideoNoticeInfo, q);
    connect(c, &C::SigCallbackPictureNoticeInfo, this, &U::onSigCallbackPictureNoticeInfo, q);
    connect(c, &C::SigCallbackFileNoticeInfo, this, &U::onSigCallbackFileNoticeInfo, q);
    connect(c, &C::SigCallbackAlertInfo, this, &U::onSigCallbackAlertInfo, q);
    connect(c, &C::SigCallbackAlertReleaseInfo, this, &U::onSigCallbackAlertReleaseInfo, q);
    connect(c, &C::SigCallbackPanicStatusInGroup, this, &U::onSigCallbackPanicStatusInGroup, q);
    connect(c, &C::SigCallbackPanicStartInfo, this, &U::onSigCallbackPanicStartInfo, q);
    connect(c, &C::SigCallbackPanicQuitInfo, this, &U::onSigCallbackPanicQuitInfo, q);
    connect(c, &C::SigCallbackPanicReleaseInfo, this, &U::onSigCallbackPanicReleaseInfo, q);
    connect(c, &C::SigCallbackLocationInfo, this, &U::onSigCallbackLocationInfo, q);
    // This signal feeds two slots. Both queue the same group_id, and since pending_ is a set, the
    // pair normally costs one check.
    connect(c, &C::SigCallbackNoticeGroupModifyInfo, this, &U::onSigCallbackNoticeGroupModifyInfo, q);
    connect(c, &C::SigCallbackNoticeGroupModifyInfo, this, &U::onCallbackNoticeGroupModifyInfo, q);
    connect(c, &C::SigCallbackTipUpdateInfo, this, &U::onSigCallbackTipUpdateInfo, q);
    connect(c, &C::SigCallbackNewCalendarInfo, this, &U::onSigCallbackNewCalendarInfo, q);
    connect(c, &C::SigCallbackForwardCalendarInfo, this, &U::onSigCallbackForwardCalendarInfo, q);
    connect(c, &C::SigCallbackForwardNewsInfo, this, &U::onSigCallbackForwardNewsInfo, q);
    connect(c, &C::SigCallbackForwardCalendarRes, this, &U::onSigCallbackForwardCalendarRes, q);
    connect(c, &C::SigCallbackForwardNewsRes, this, &U::onSigCallbackForwardNewsRes, q);
    connect(c, &C::SigCallbackNoticeGroupPanicStatusUpdate, this, &U::onSigCallbackNoticeGroupPanicStatusUpdate, q);
    connect(c, &C::SigCallbackNoticeGroupAlertStatusUpdate, this, &U::onSigCallbackNoticeGroupAlertStatusUpdate, q);
    connect(c, &C::SigCallbackNoticeGroupUnreadStatusNotify, this, &U::onCallbackNoticeGroupUnreadStatusNotify, q);
    connect(c, &C::SigCallbackNoticeGroupReportMessageReadInfo, this, &U::onCallbackNoticeGroupReportMessageReadInfo,
            q);
    connect(c, &C::SigBllCallbackTipReadFlagUpdate, this, &U::onBllCallbackTipReadFlagUpdate, q);
    connect(c, &C::SigCallbackBllNoticeGroupSetReadNoticeInfo, this, &U::onCallbackBllNoticeGroupSetReadNoticeInfo, q);
    connect(c, &C::SigCallbackNewSmsInfo, this, &U::onCallbackNewSmsInfo, q);
    connect(c, &C::SigCallbackNewEmailInfo, this, &U::onCallbackNewEmailInfo, q);
    connect(c, &C::SigIsZeroPoint, this, &U::onIsZeroPoint, q);
    connect(c, &C::SigCallbackRosterEventStartInfo, this, &U::onCallbackRosterEventStartInfo, q);
    connect(c, &C::SigCallbackRosterEventCloseInfo, this, &U::onCallbackRosterEventCloseInfo, q);
    connect(c, &C::SigCallbackTaskMStartInfo, this, &U::onCallbackTaskMStartInfo, q);
    connect(c, &C::SigCallbackTaskMCloseInfo, this, &U::onCallbackTaskMCloseInfo, q);
    connect(c, &C::SigCallbackTaskMTaskStatusSubmitInfo, this, &U::onCallbackTaskMTaskStatusSubmitInfo, q);
    connect(c, &C::SigCallbackTaskMTaskAssigneeEditInfo, this, &U::onCallbackTaskMTaskAssigneeEditInfo, q);
    connect(c, &C::SigCallbackTaskMPreviousTaskCompletedInfo, this, &U::onCallbackTaskMPreviousTaskCompletedInfo, q);
    connect(c, &C::SigCallbackTaskMTaskAssignedCountUpdate, this, &U::onCallbackTaskMTaskAssignedCountUpdate, q);
    // This connection and the two for map sharing use Qt's automatic type: the slot runs at once
    // if the signal is emitted on this object's thread and is queued if it comes from another.
    // Either way the body runs on this object's thread, as the timer needs.
    connect(c, &C::SigCallbackCheckInUnreportCountUpdate, this, &U::onCheckInUnreportCountUpdate);
    connect(c, &C::SigCallbackMapShareStartInfo, this, &U::onCallbackMapShareStartInfo);
    connect(c, &C::SigCallbackMapShareCloseInfo, this, &U::onCallbackMapShareCloseInfo);
    connect(c, &C::SigCallbackCheckInInfo, this, &U::onCheckInInfo, q);
    connect(c, &C::SigCallbackCheckInClosedInfo, this, &U::onCheckInClosedInfo, q);
    connect(c, &C::SigCallbackCheckInReportInfo, this, &U::onCallbackCheckInReportInfo, q);
    connect(c, &C::SigCallbackCheckInReportRes, this, &U::onCallbackCheckInReportRes, q);
    connect(c, &C::SigCallbackCheckInClosedRes, this, &U::onCallbackCheckInClosedRes, q);
    connect(c, &C::SigCallbackAssessmentStartInfo, this, &U::onCallbackAssessmentStartInfo, q);
    connect(c, &C::SigCallbackAssessmentCloseInfo, this, &U::onCallbackAssessmentCloseInfo, q);
    connect(c, &C::SigCallbackAssessmentToDoNumsUpdate, this, &U::onCallbackAssessmentToDoNumsUpdate, q);
    connect(c, &C::SigCallbackNoticeGroupMembersChangedInfo, this, &U::onCallbackNoticeGroupMembersChangedInfo, q);
    connect(c, &C::SigCallbackNewReportInfo, this, &U::onCallbackNewReportInfo, q);
    connect(c, &C::SigCallbackExternalMessageInfo, this, &U::onCallbackExternalMessageInfo, q);
}

// The slots that queue a group all come through here. The first id starts the timer; later ones
// join the set without restarting it, so a steady stream of events cannot put the check off. If
// group 7 is queued at 0 ms and 20 ms and group 9 at 30 ms, the tick at 50 ms checks 7 and 9 once
// each, and the tick at 100 ms finds nothing and ends the timer.
void TLMessageGroupListUpdata::onGetGroupInfoStatus(qint64 group_id)
{
    TL_LOG_DEBUG << "queue group status" << group_id;
    // The lock covers the set and the timer pointer together. Otherwise an id could slip in
    // between the tick's test for an empty set and its removal of the timer, and would wait with
    // no timer to serve it.
    QMutexLocker locker(&mutex_);
    pending_.insert(static_cast<quint64>(group_id));
    if (!batch_timer_) {
        // A non-null pointer means that a timer is ticking. The timer is a child of this object
        // and repeats until the timeout slot stops it.
        batch_timer_ = new QTimer(this);
        connect(batch_timer_, &QTimer::timeout, this, &TLMessageGroupListUpdata::onCheckGroupInfoStatusTimeout);
        batch_timer_->setInterval(50);
        batch_timer_->start();
    }
}

// Entry for callers that hold an unsigned id. The cast to qint64 and back to quint64 keeps the
// bits, so the id in the set is the one passed in.
void TLMessageGroupListUpdata::onSigSendInfoRes(qulonglong group_id)
{
    onGetGroupInfoStatus(static_cast<qint64>(group_id));
}

// Holds the lock to the end, so that copying, emitting and clearing are one step for other
// threads. Without it, an id inserted after the copy would be wiped by clear() and never checked.
void TLMessageGroupListUpdata::onCheckGroupInfoStatusTimeout()
{
    QMutexLocker locker(&mutex_);
    TL_LOG_DEBUG << "pending group statuses" << pending_.size();
    // An empty set means that no id has come in since the last tick. Only then is the timer
    // dropped, so a busy period keeps one timer and pays for one idle tick at its end.
    if (pending_.isEmpty()) {
        if (batch_timer_) {
            batch_timer_->stop();
            // This runs inside the timer's own timeout signal, so the timer must outlive the call,
            // and deleteLater leaves the deletion to the event loop. The null pointer lets the
            // next queued group make a new timer.
            batch_timer_->deleteLater();
            batch_timer_ = nullptr;
        }
        return;
    }
    const QList<quint64> ids = pending_.values();
    for (quint64 id : ids) {
        TL_LOG_DEBUG << "check group status" << id;
        // For the slot connected in InitConnections this only posts an event, so the lock is
        // released before the first check starts.
        emit SigCheckGroupStatus(id);
    }
    pending_.clear();
}

// Runs from the event loop, one group per call, with mutex_ free, so a receiver of the status may
// queue a group again straight away. An event that arrives while this check waits queues the group
// anew and leads to a later read.
void TLMessageGroupListUpdata::onCheckGroupStatus(qulonglong group_id)
{
    emit SigGroupInfoStatus(GroupStatus(group_id));
}

// Combines five library queries, plus one for the own user id until that is known. The answers
// land in locals, so nothing carries over from one group to the next. own_user_id_ is written here
// without the lock, so calls belong on one thread.
GroupInfoStatusStruct TLMessageGroupListUpdata::GroupStatus(quint64 group_id)
{
    BLLController *controller = BLLController::GetInstance();
    // Four of the queries and both lookups further down use this signed form of the id; the state
    // query takes the unsigned one.
    const qint64 id = static_cast<qint64>(group_id);
    MessageGroupUnReadInfoStruct unread;
    controller->BllGetNoticeGroupUnReadInfo(id, &unread);
    BllGetNoticeGroupPanicInfoStructOut panics;
    controller->BllGetNoticeGroupPanicInfo(id, &panics);
    BllGetNoticeGroupAlertInfoStructOut alerts;
    controller->BllGetNoticeGroupAlertInfo(id, &alerts);
    QList<GroupOpenTipList> tips;
    controller->BllGetOpenTipList(id, &tips);
    MessageGroupStateInfoStruct state;
    controller->BllGetNoticeGroupStateInfo(group_id, &state);
    // Zero stands for not known yet. The lookup is repeated on later checks only while it yields
    // zero; after that the cached id serves all groups.
    if (own_user_id_ == 0) {
        UserBasicInfoStruct user;
        controller->GetUserBasicInfo(&user);
        own_user_id_ = static_cast<quint64>(user.user_id);
    }

    GroupInfoStatusStruct status;
    for (const GroupOpenTipList &tip : qAsConst(tips)) {
        // A tip counts when it is in state 1 or 2 and unread. Given one in state 1 unread, one in
        // state 2 read and one in state 3 unread, the result is 1.
        if ((tip.tip_processing_state == 1 || tip.tip_processing_state == 2) && !tip.tip_is_read)
            ++status.open_report_count;
    }
    status.group_id = group_id;
    status.unread_count = unread.unread_count;
    status.last_timestamp = unread.last_timestamp;
    status.has_send_failure = unread.notice_send_failed;
    status.last_message = LastMessageText(unread, own_user_id_);
    status.has_alert = !alerts.alert_info.isEmpty();
    // Either of two sources raises the flag. An entry in the library's panic list is enough alone.
    // The own panic noted by onSigCallbackPanicStatusInGroup counts only while msg_type_arr also
    // holds 8, and a group never noted reads as false.
    status.has_panic = !panics.panic_info.isEmpty() ||
                       (OwnPanicGroups.value(id, false) && state.msg_type_arr.contains(8));
    status.has_unreported_checkin = state.checkin_unreported_count > 0;
    // Presence of the id is enough here, unlike OwnPanicGroups, where the stored value decides.
    status.has_roster_event = ActiveRosterEvents.contains(id);
    status.has_assigned_task = unread.taskm_assigned_count > 0;
    status.has_assessment_todo = unread.assessment_todo_nums > 0;
    return status;
}

// Chooses the text by msg_type and, for some types, by a second field such as status_code or
// tip_type. A type with no case of its own shows msg_info as it stands, while types 15, 17 and 18
// return an empty string for a code they do not list.
QString TLMessageGroupListUpdata::LastMessageText(const MessageGroupUnReadInfoStruct &unread, quint64 own_user_id)
{
    const bool own = static_cast<quint64>(unread.sender_id) == own_user_id;
    const bool drill = unread.drill != 0;
    // Any assessment_type other than 2 gets the site wording.
    const bool threat = unread.assessment_type == 2;
    switch (unread.msg_type) {
    case 1:
        // Type 1 shows its own text unless status_code is 20 to 23. Codes 20 and 21 fill the
        // placeholder from msg_info, 22 and 23 from map_name.
        switch (unread.status_code) {
        case 20:
            return tr("Roster Event Started: %1").arg(unread.msg_info);
        case 21:
            return tr("Roster Event Ended: %1").arg(unread.msg_info);
        case 22:
            return tr("Map Shared: %1").arg(unread.map_name);
        case 23:
            return tr("Map Unshared: %1").arg(unread.map_name);
        default:
            return unread.msg_info;
        }
    case 2:
        return tr("[Audio]");
    case 3:
        return tr("[Video]");
    case 4:
        return tr("[Image]");
    case 5:
        return tr("[File]");
    case 7:
        return tr("[Location]");
    case 15:
        // The parentheses make .arg() apply to whichever text was chosen; without them a drill
        // would show a bare %1. With drill set, status_code 3 and alert_info "Fire", the result is
        // "Drill Alert: Fire".
        if (unread.status_code == 3)
            return (drill ? tr("Drill Alert: %1") : tr("Alert: %1")).arg(unread.alert_info);
        if (unread.status_code == 4)
            return (drill ? tr("Drill Alert Released: %1") : tr("Alert Released: %1")).arg(unread.alert_info);
        return QString();
    case 17:
        // Here .arg() binds to the second text alone, the only one with a placeholder. If
        // sender_id and own_user_id are both 12 the text is "Panic: Me"; otherwise it names the
        // sender.
        if (unread.status_code == 1)
            return own ? tr("Panic: Me") : tr("Panic: %1").arg(unread.sender_name);
        if (unread.status_code == 2)
            return own ? tr("Quit Panic: Me") : tr("Quit Panic: %1").arg(unread.sender_name);
        if (unread.status_code == 5)
            return unread.msg_info;
        return QString();
    case 18:
        if (unread.tip_type == 0)
            return tr("You have a tip report message.");
        if (unread.tip_type == 1)
            return tr("You have a bully report message.");
        return QString();
    case 19:
        return tr("[SMS] %1").arg(unread.msg_info);
    case 20:
        return tr("[Email] %1").arg(unread.msg_info);
    case 201:
        return (unread.check_in_restart ? tr("Check In Restarted: %1") : tr("Check In Started: %1"))
            .arg(unread.check_in_subject);
    case 202:
        return tr("Reported Check In: %1").arg(unread.check_in_subject);
    case 203:
        return tr("Check In Ended: %1").arg(unread.check_in_subject);
    case 204:
        return tr("Task Started: %1").arg(unread.taskm_name);
    case 205:
        // One .arg() call fills both places in a single pass. With the names "Plan %2" and "Doors"
        // it gives "(Plan %2: Doors)", while two chained calls would also put "Doors" inside the
        // first name.
        return tr("Sub-task Status Updated (%1: %2)").arg(unread.taskm_name, unread.taskm_task_name);
    case 206:
        return tr("Task Completed: %1").arg(unread.taskm_name);
    case 207:
        // One msg_type covers both being given a sub-task and being taken off it; taskm_assigned
        // tells them apart.
        return (unread.taskm_assigned ? tr("Sub-task Assigned (%1: %2)") : tr("Removed You from Sub-task (%1: %2)"))
            .arg(unread.taskm_name, unread.taskm_task_name);
    case 208:
        return tr("Sub-task Ready to Start (%1: %2)").arg(unread.taskm_name, unread.taskm_task_name);
    case 209:
        return (threat ? tr("Threat Assessment Started: %1") : tr("Site Assessment Started: %1"))
            .arg(unread.assessment_name);
    case 210:
        return (threat ? tr("Threat Assessment Completed: %1") : tr("Site Assessment Completed: %1"))
            .arg(unread.assessment_name);
    case 213:
        return unread.external_message_subject;
    default:
        return unread.msg_info;
    }
}

// Unlike the other event slots, this one keeps part of its record, for GroupStatus to read at the
// next check. A false overwrites an earlier true instead of removing the entry, which has the same
// effect there as no entry.
void TLMessageGroupListUpdata::onSigCallbackPanicStatusInGroup(CallbackPanicStatusInGroupStructOut tag)
{
    OwnPanicGroups.insert(tag.group_id, tag.is_sending);
    onGetGroupInfoStatus(tag.group_id);
}

// Written out by hand because the group id sits one level down, in members_change, where the macro
// below does not look.
void TLMessageGroupListUpdata::onCallbackNoticeGroupMembersChangedInfo(
    BllCallbackNoticeGroupMembersChangedInfoStructOut tag)
{
    onGetGroupInfoStatus(tag.members_change.group_id);
}

// Queues the listed groups instead of checking them on the spot. Forty groups mean 40 posted
// checks at the next tick and, at five queries each, 200 library calls. An empty list starts no
// timer.
void TLMessageGroupListUpdata::onIsZeroPoint()
{
    TL_LOG_INFO << "IsZeroPoint";
    QList<AllGroupInfo> groups;
    BLLController::GetInstance()->BllGetAllGroupList(&groups);
    for (const AllGroupInfo &group : qAsConst(groups))
        onGetGroupInfoStatus(static_cast<qint64>(group.group_id));
}

// Every other event only queues the group it names.
#define TL_QUEUE_GROUP_OF(slot, Record)                                 \
    void TLMessageGroupListUpdata::slot(Record tag)                     \
    {                                                                   \
        onGetGroupInfoStatus(static_cast<qint64>(tag.group_id));        \
    }

// Each line expands to a whole slot definition and so needs no semicolon. A new event takes three
// matching parts: the declaration in the header, a connect in InitConnections and a line here with
// the same record type, which must have a group_id.
TL_QUEUE_GROUP_OF(onSigCallbackTextNoticeInfo, CallbackTextNoticeInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackTextNoticeSendRes, CallbackNoticeSendResStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackAudioNoticeInfo, CallbackMediaNoticeInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackVideoNoticeInfo, CallbackMediaNoticeInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackPictureNoticeInfo, CallbackMediaNoticeInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackFileNoticeInfo, CallbackMediaNoticeInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackAlertInfo, CallbackAlertOrReleaseInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackAlertReleaseInfo, CallbackAlertReleaseInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackPanicStartInfo, CallbackPanicStartOrQuitInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackPanicQuitInfo, CallbackPanicStartOrQuitInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackPanicReleaseInfo, CallbackPanicReleaseInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackLocationInfo, CallbackLocationInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackNoticeGroupModifyInfo, CallbackNoticeGroupModifyInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackNoticeGroupModifyInfo, CallbackNoticeGroupModifyInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackTipUpdateInfo, CallbackTipUpdateInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackNewCalendarInfo, CallbackNewCalendarInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackForwardCalendarInfo, CallbackNewCalendarInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackForwardNewsInfo, CallbackForwardNewsInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackForwardCalendarRes, CallbackNoticeSendResStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackForwardNewsRes, CallbackNoticeSendResStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackNoticeGroupPanicStatusUpdate, BllGetNoticeGroupPanicInfoStructOut)
TL_QUEUE_GROUP_OF(onSigCallbackNoticeGroupAlertStatusUpdate, BllGetNoticeGroupAlertInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackNoticeGroupUnreadStatusNotify, MessageGroupUnReadInfoStruct)
TL_QUEUE_GROUP_OF(onCallbackNoticeGroupReportMessageReadInfo, BllNoticeGroupReportMessageReadInfoStructOut)
TL_QUEUE_GROUP_OF(onBllCallbackTipReadFlagUpdate, BllCallbackTipReadFlagUpdateStructOut)
TL_QUEUE_GROUP_OF(onCallbackBllNoticeGroupSetReadNoticeInfo, BllNoticeGroupSetReadNoticeInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackNewSmsInfo, BllCallbackNewSmsInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackNewEmailInfo, BllCallbackNewEmailInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackRosterEventStartInfo, BllRosterEventInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackRosterEventCloseInfo, BllRosterEventInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackTaskMStartInfo, BllTaskMStartInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackTaskMCloseInfo, BllTaskMCloseInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackTaskMTaskStatusSubmitInfo, BllTaskMTaskStatusSubmitInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackTaskMTaskAssigneeEditInfo, BllTaskMTaskAssigneeEditInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackTaskMPreviousTaskCompletedInfo, BllTaskMPreviousTaskCompletedInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackTaskMTaskAssignedCountUpdate, BllTaskMTaskAssignedCountUpdateStructOut)
TL_QUEUE_GROUP_OF(onCheckInUnreportCountUpdate, BllCheckInUnreportCountUpdateStructOut)
TL_QUEUE_GROUP_OF(onCallbackMapShareStartInfo, BllCallbackMapShareInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackMapShareCloseInfo, BllCallbackMapShareInfoStructOut)
TL_QUEUE_GROUP_OF(onCheckInInfo, CallbackCheckInInfoStructOut)
TL_QUEUE_GROUP_OF(onCheckInClosedInfo, CallbackCheckInClosedInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackCheckInReportInfo, CallbackCheckInReportInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackCheckInReportRes, CallbackCheckInReportResStructOut)
TL_QUEUE_GROUP_OF(onCallbackCheckInClosedRes, CallbackCheckInClosedResStructOut)
TL_QUEUE_GROUP_OF(onCallbackAssessmentStartInfo, BllCallbackAssessmentStartInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackAssessmentCloseInfo, BllCallbackAssessmentCloseInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackAssessmentToDoNumsUpdate, BllCallbackAssessmentToDoNumsUpdateStructOut)
TL_QUEUE_GROUP_OF(onCallbackNewReportInfo, BllCallbackNewReportInfoStructOut)
TL_QUEUE_GROUP_OF(onCallbackExternalMessageInfo, BllCallbackExternalMessageInfoStructOut)
