#pragma once

#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_checkin_events.h"
#include "decoders/tl_checkin_report_events.h"
#include "decoders/tl_external_message_events.h"
#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_new_report_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_collaboration_events.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>
#include <QtGlobal>

// Presents the ordinary notices other members send: one line of text each,
// shown on the tray card or by flashing the messaging window, with the
// message sound unless the group is muted. It also holds which group's
// conversation is in front and which groups are muted.
class TLMessageNoticeInfo : public QObject
{
    Q_OBJECT

public:
    // Created on the first call and kept until the process ends, whatever
    // parent the caller names.
    static TLMessageNoticeInfo *GetInstance(QObject *parent = nullptr);
    static bool HasInstance();

    // The group whose conversation is in front of the messaging window; 0 for none.
    static quint64 GetCurrentGroupId();
    static void SetCurrentGroupId(quint64 group_id);
    static void ClearCurrentGroupId();

    bool IsGroupMuted(quint64 group_id) const;
    // Muted: the id is added (again); not muted: every entry of it goes.
    void UpdateGroupFlag(quint64 group_id, bool muted);
    // Shown once the notices in hand are handled: of a burst, a group's
    // newest line alone, so that the library is asked once a group, not
    // once a notice.
    void showMessageInfo(qint64 group_id, const QString &line);
    // The lines in hand at once: a card shown at once goes after them.
    void showPendingLines();
    bool IsSignedInUser(qint64 user_id) const;
    // The line of a group's unread summary, as the notice it names.
    static QString UnreadStatusLine(const MessageGroupUnReadInfoStruct &unread);

private slots:
    void onTextNoticeInfo(CallbackTextNoticeInfoStructOut tag);
    void onAudioNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onVideoNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onPictureNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onFileNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackLocationInfo(CallbackLocationInfoStructOut tag);
    void onSigCallbackNewCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void onSigCallbackForwardCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void onSigCallbackForwardNewsInfo(CallbackForwardNewsInfoStructOut tag);
    void onCallbackNewReportInfo(BllCallbackNewReportInfoStructOut tag);
    void onCallbackNoticeGroupJoinApplyInfo(CallbackNoticeGroupJoinApplyInfoStructOut tag);
    void onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag);
    void onCallbackCheckInReportInfo(CallbackCheckInReportInfoStructOut tag);
    void onCallbackNoticeGroupUnreadStatusNotify(MessageGroupUnReadInfoStruct tag);
    void onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag);
    void onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag);
    void onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag);
    void onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag);
    void onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut tag);
    void onCallbackMapShareStartInfo(BllCallbackMapShareInfoStructOut tag);
    void onCallbackMapShareCloseInfo(BllCallbackMapShareInfoStructOut tag);
    void onCallbackAssessmentCloseInfo(BllCallbackAssessmentCloseInfoStructOut tag);
    void onCallbackNoticeGroupMembersChangedInfo(BllCallbackNoticeGroupMembersChangedInfoStructOut tag);
    void onCallbackExternalMessageInfo(BllCallbackExternalMessageInfoStructOut tag);

private:
    explicit TLMessageNoticeInfo(QObject *parent);
    ~TLMessageNoticeInfo() override;

    struct PendingLine
    {
        qint64 group_id;
        QString line;
        bool unless_own = false;
        qint64 sender_id = 0;
    };

    // A line unless the notice is the user's own.
    void showUnlessOwn(qint64 sender_id, qint64 group_id, const QString &line);
    void queueLine(const PendingLine &pending);
    void showLine(qint64 group_id, const QString &line);
    // The end of an event another member closed: the message sound alone.
    void soundUnlessOwn(qint64 sender_id, qint64 group_id);
    void playUnlessMuted(qint64 group_id);

    QList<quint64> m_mutedGroups;
    QVector<PendingLine> m_pendingLines;
};
