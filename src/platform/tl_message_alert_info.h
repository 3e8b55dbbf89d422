#pragma once

#include "decoders/tl_alert_events.h"
#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_checkin_events.h"
#include "decoders/tl_group_alert_panic_decoders.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_panic_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "tl_message_emergency_status.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QHash>
#include <QSet>

class AlertPopupMessageBox;
class QTimer;

// Presents the emergency events other members raise in the user's groups:
// alerts and their releases, panics, check-ins, roster events, tasks and
// assessments each get a pop-up with their body, a sound and, for alerts
// and panics, the tray's locked-screen notice; a read on another device
// closes the pop-up. Alerts and panics of the groups' status updates wait
// until the main window has loaded its list, as do group and channel
// changes.
class TLMessageAlertInfo : public QObject
{
    Q_OBJECT

public:
    static TLMessageAlertInfo *GetInstance(QObject *parent = nullptr);

    void GetOfflineAlertAndPanic();
    void GetOfflineChannelInfo();
    // Marks the main window ready and hands over the group changes stored
    // until then (the list may be null).
    void GetOfflineMessageGroupInfo(QList<NoticeGroupListItemInfo> *groups);
    void EmitMessageGroupStatusUpdate(const MessageEmergencyStatus &status);

    // The pop-up bodies: HTML built from escaped values. The start builders
    // also report whether the group is muted.
    QString buildAlertHtml(const CallbackAlertOrReleaseInfoStructOut &info);
    QString buildAlertReleaseHtml(const CallbackAlertReleaseInfoStructOut &info);
    QString buildPanicStartedHtml(const CallbackPanicStartOrQuitInfoStructOut &info);
    QString buildPanicQuitHtml(const CallbackPanicStartOrQuitInfoStructOut &info);
    QString buildPanicReleasedHtml(const CallbackPanicReleaseInfoStructOut &info);
    QString buildCheckInStartedHtml(const CallbackCheckInInfoStructOut &info, bool *muted);
    QString buildCheckInEndedHtml(const CallbackCheckInClosedInfoStructOut &info);
    QString buildRosterEventStartedHtml(const BllRosterEventInfoStructOut &info, bool *muted);
    QString buildRosterEventEndedHtml(const BllRosterEventInfoStructOut &info);
    QString buildTaskStartedHtml(const BllTaskMStartInfoStructOut &info, bool *muted);
    QString buildTaskCompletedHtml(const BllTaskMCloseInfoStructOut &info);
    QString buildAssessmentStartedHtml(const BllCallbackAssessmentStartInfoStructOut &info, bool *muted);
    QString buildAssessmentCompletedHtml(const BllCallbackAssessmentCloseInfoStructOut &info);
    QString joinAlertGroupNames(const CallbackAlertOrReleaseInfoStructOut &info);

    int QueuedAlertCount();
    int QueuedPanicCount();

signals:
    void newMessageInfo(qlonglong group_id);
    void MessageGroupStatusUpdate(MessageEmergencyStatus status_tag);
    // For the main window's message tab; stored changes reach it through
    // GetOfflineMessageGroupInfo, so this is never emitted.
    void SigCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void SigCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag);
    void SigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut info);
    void SigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag);

public slots:
    void onAlertMsgBoxExit(int code, qulonglong group_id);

private slots:
    void onSigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut info);
    void onSigCallbackAlertReleaseInfo(CallbackAlertReleaseInfoStructOut info);
    void onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut tag);
    void onSigCallbackNoticeGroupAlertStatusUpdate(BllGetNoticeGroupAlertInfoStructOut tag);
    void onSigCallbackNoticeGroupPanicStatusUpdate(BllGetNoticeGroupPanicInfoStructOut tag);
    void onNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void onCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag);
    void onChkInInfo(CallbackCheckInInfoStructOut tag);
    void onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag);
    void onCallbackNoticeGroupAlertMessageReadInfo(BllNoticeGroupAlertMessageReadInfoStructOut tag);
    void onCallbackNoticeGroupPanicMessageReadInfo(BllNoticeGroupPanicMessageReadInfoStructOut tag);
    void onCallbackNoticeGroupCheckInMessageReadInfo(BllNoticeGroupCheckInMessageReadInfoStructOut tag);
    void onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag);
    void onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag);
    void onCallbackRosterEventReadInfo(BllRosterEventReadInfoStructOut tag);
    void onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag);
    void onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag);
    void onCallbackTaskMReadedInfo(BllNoticeGroupTaskMReadedInfoStructOut tag);
    void onCallbackAssessmentStartInfo(BllCallbackAssessmentStartInfoStructOut tag);
    void onCallbackAssessmentCloseInfo(BllCallbackAssessmentCloseInfoStructOut tag);
    void onCallbackNoticeGroupAssessmentReadedInfo(BllCallbackNoticeGroupAssessmentReadedInfoStructOut tag);
    void onNoticeGroupAlertInfoTimer();
    void onNoticeGroupPanicInfoTimer();

private:
    explicit TLMessageAlertInfo(QObject *parent);
    ~TLMessageAlertInfo() override;

    bool isOwnEvent(qint64 user_id) const;
    static bool isGroupOpen(qint64 group_id);
    void trayNotice(quint8 kind, quint8 action, qint64 id, const QString &info, const QString &sender, qint64 time,
                    const QString &key, bool drill = false);
    AlertPopupMessageBox *makePopup(const QString &headline, const QString &body, int kind, qint64 group_id,
                                    int event_type, qint64 event_id);
    void showPopup(AlertPopupMessageBox *popup);
    // The pop-up and announcement of a check-in, roster event, task or
    // assessment; a start plays the check-in sound when asked.
    void presentStart(const QString &headline, const QString &body, int kind, qint64 group_id, int event_type,
                      qint64 event_id, bool sound);
    void presentEnd(const QString &headline, const QString &body, int kind, qint64 group_id, int event_type,
                    qint64 event_id);
    // Closes the registered pop-up of each read event: state 1 names the
    // start type, 2 the end type.
    void closeRead(const QList<QPair<qint64, int>> &events, int start_type, int end_type);
    // Whether the alert's crisis type has a checklist in the user's organisation.
    bool isChecklistOffered(const CallbackAlertOrReleaseInfoStructOut &info);

    bool m_mainWindowReady = false;
    QList<CallbackNoticeGroupModifyInfoStructOut> m_groupChanges;
    QList<CallbackSubscribedChannelModifyInfoStructOut> m_channelChanges;
    QMutex m_alertLock;
    QList<CallbackAlertOrReleaseInfoStructOut> m_alertQueue;
    QTimer *m_alertTimer = nullptr;
    QMutex m_panicLock;
    QList<CallbackPanicStartOrQuitInfoStructOut> m_panicQueue;
    QTimer *m_panicTimer = nullptr;
    // A group's status repeats its ongoing alerts and panics with every
    // change: those already presented (shown, closed or read) are dropped
    // from the queues rather than shown and sounded again.
    QSet<qint64> m_presentedAlerts;
    // The siren event of each pop-up whose event has one, by its key.
    QHash<QString, QString> m_sirenEvents;
    QSet<qint64> m_presentedPanics;
};
