/*
 * Declares the status record of a group and the single object that produces it. Events enter
 * through the public slots, their group ids gather in pending_, and batch_timer_ drives the checks
 * whose results leave through SigGroupInfoStatus. Other code can ask for a check with
 * onGetGroupInfoStatus, or call GroupStatus to get the record directly, without the batch.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

class QTimer;

// The status of one group as its lines in the group lists show it.
struct GroupInfoStatusStruct
{
    // The defaults describe a group with nothing to report, so a field left unset shows nothing.
    quint64 group_id = 0;
    int unread_count = 0;
    // Can be empty, for instance for message type 15 with a status_code other than 3 or 4.
    QString last_message;
    quint64 last_timestamp = 0; // milliseconds since the epoch
    // Unread tips in processing state 1 or 2, counted apart from unread_count.
    int open_report_count = 0;
    // Bits 0 to 6 of a line's emergency status, in this order.
    bool has_alert = false;
    // Covers panics listed by the library as well as the user's own.
    bool has_panic = false;
    // GroupStatus leaves this false. It takes place 2, so the flags after it keep places 3 to 6;
    // moving or removing it would shift them.
    bool reserved_flag = false;
    // By this numbering an alert with an unreported check-in sets bits 0 and 3, which is 1 + 8 =
    // 9.
    bool has_unreported_checkin = false;
    bool has_roster_event = false;
    bool has_assigned_task = false;
    bool has_assessment_todo = false;
    // Stands outside the seven numbered bits.
    bool has_send_failure = false;
};

// Must follow the complete struct, at global scope. It lets the type be used with QVariant and
// QMetaType; the qRegisterMetaType call in the constructor adds the run-time name.
Q_DECLARE_METATYPE(GroupInfoStatusStruct)

// Keeps the lines of the group lists current. Whatever happens in a group
// queues it; every 50 ms the queued groups are checked once each against the
// library, however many events named them, and each gets its status.
class TLMessageGroupListUpdata : public QObject
{
    Q_OBJECT

public:
    // Callers must not delete the returned object, since later calls hand out the same pointer.
    static TLMessageGroupListUpdata *GetInstance();

    // The one-line text of a group's last message.
    static QString LastMessageText(const MessageGroupUnReadInfoStruct &unread, quint64 own_user_id);
    // Asks the library about the group and puts its status together.
    GroupInfoStatusStruct GroupStatus(quint64 group_id);

    // Present while checks are pending.
    QTimer *BatchTimer() const { return batch_timer_; }

signals:
    // Carries one group per emission, as a complete record that replaces the earlier one rather
    // than a change to it.
    void SigGroupInfoStatus(GroupInfoStatusStruct tag);
    // Internal step from the timer tick to onCheckGroupStatus. It moves the library queries out of
    // the locked section.
    void SigCheckGroupStatus(qulonglong group_id);

public slots:
    // Queues a check of the group.
    void onGetGroupInfoStatus(qint64 group_id);
    void onSigSendInfoRes(qulonglong group_id);
    // Driven by batch_timer_. It takes mutex_ itself, so it must not be called with that lock
    // held.
    void onCheckGroupInfoStatusTimeout();
    // Queries the library at once, without the 50 ms wait, and leaves pending_ as it is.
    void onCheckGroupStatus(qulonglong group_id);
    void onIsZeroPoint();
    void onSigCallbackPanicStatusInGroup(CallbackPanicStatusInGroupStructOut tag);

    // From here on the slots take their record by value, and its type must fit the signal or the
    // connect does not compile. All but the one for member changes are defined by a macro in the
    // source file.
    void onSigCallbackTextNoticeInfo(CallbackTextNoticeInfoStructOut tag);
    void onSigCallbackTextNoticeSendRes(CallbackNoticeSendResStructOut tag);
    void onSigCallbackAudioNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackVideoNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackPictureNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackFileNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut tag);
    void onSigCallbackAlertReleaseInfo(CallbackAlertReleaseInfoStructOut tag);
    void onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut tag);
    void onSigCallbackLocationInfo(CallbackLocationInfoStructOut tag);
    void onSigCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void onCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void onSigCallbackTipUpdateInfo(CallbackTipUpdateInfoStructOut tag);
    void onSigCallbackNewCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void onSigCallbackForwardCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void onSigCallbackForwardNewsInfo(CallbackForwardNewsInfoStructOut tag);
    void onSigCallbackForwardCalendarRes(CallbackNoticeSendResStructOut tag);
    void onSigCallbackForwardNewsRes(CallbackNoticeSendResStructOut tag);
    void onSigCallbackNoticeGroupPanicStatusUpdate(BllGetNoticeGroupPanicInfoStructOut tag);
    void onSigCallbackNoticeGroupAlertStatusUpdate(BllGetNoticeGroupAlertInfoStructOut tag);
    void onCallbackNoticeGroupUnreadStatusNotify(MessageGroupUnReadInfoStruct tag);
    void onCallbackNoticeGroupReportMessageReadInfo(BllNoticeGroupReportMessageReadInfoStructOut tag);
    void onBllCallbackTipReadFlagUpdate(BllCallbackTipReadFlagUpdateStructOut tag);
    void onCallbackBllNoticeGroupSetReadNoticeInfo(BllNoticeGroupSetReadNoticeInfoStructOut tag);
    void onCallbackNewSmsInfo(BllCallbackNewSmsInfoStructOut tag);
    void onCallbackNewEmailInfo(BllCallbackNewEmailInfoStructOut tag);
    void onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag);
    void onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag);
    void onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag);
    void onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag);
    void onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag);
    void onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag);
    void onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut tag);
    void onCallbackTaskMTaskAssignedCountUpdate(BllTaskMTaskAssignedCountUpdateStructOut tag);
    void onCheckInUnreportCountUpdate(BllCheckInUnreportCountUpdateStructOut tag);
    void onCallbackMapShareStartInfo(BllCallbackMapShareInfoStructOut tag);
    void onCallbackMapShareCloseInfo(BllCallbackMapShareInfoStructOut tag);
    void onCheckInInfo(CallbackCheckInInfoStructOut tag);
    void onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag);
    void onCallbackCheckInReportInfo(CallbackCheckInReportInfoStructOut tag);
    void onCallbackCheckInReportRes(CallbackCheckInReportResStructOut tag);
    void onCallbackCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    void onCallbackAssessmentStartInfo(BllCallbackAssessmentStartInfoStructOut tag);
    void onCallbackAssessmentCloseInfo(BllCallbackAssessmentCloseInfoStructOut tag);
    void onCallbackAssessmentToDoNumsUpdate(BllCallbackAssessmentToDoNumsUpdateStructOut tag);
    void onCallbackNoticeGroupMembersChangedInfo(BllCallbackNoticeGroupMembersChangedInfoStructOut tag);
    void onCallbackNewReportInfo(BllCallbackNewReportInfoStructOut tag);
    void onCallbackExternalMessageInfo(BllCallbackExternalMessageInfoStructOut tag);

private:
    // Private, so that GetInstance is the way to obtain the object.
    TLMessageGroupListUpdata();
    void InitConnections();

    // Zero until GroupStatus has learned the id, then kept.
    quint64 own_user_id_ = 0;
    // Ids waiting for the next tick. Being a set, it holds a group once however often it is
    // queued.
    QSet<quint64> pending_;
    // Null while no batch is running. Set and cleared under mutex_.
    QTimer *batch_timer_ = nullptr;
    // Not recursive: code that holds it must not call onGetGroupInfoStatus.
    QMutex mutex_;
};
