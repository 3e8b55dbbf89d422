#pragma once

#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_new_report_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_alert_events.h"
#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_checkin_events.h"
#include "decoders/tl_checkin_report_events.h"
#include "decoders/tl_checkin_result_events.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_collaboration_events.h"
#include "decoders/tl_panic_events.h"
#include "decoders/tl_request_replies.h"
#include "records/tl_alert_records.h"
#include "records/tl_alert_send_records.h"
#include "records/tl_alert_send_result.h"
#include "records/tl_group_records.h"
#include "records/tl_conversation_records.h"
#include "records/tl_notice_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_group_member_file.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class BLLController;
class MessagePrivateChatBar;
class QStackedWidget;
class TLMessageChatInfo;
class TLMessageChatInfoFrame;
class TLMessageChatInfoItem;
class TLMessageGroupNameItem;
class TLNoticeIntake;
struct ConversationMember;

// A download or save-as of one notice's file under way.
struct DownloadNoticeStruct
{
    qint64 chat_key = 0;        // the conversation whose row asked
    qint64 private_chat_id = 0; // the row's own argument, kept as given
    qint64 sql_id = 0;
};

// The notice area of one open group: a bar of chat tabs above one
// conversation per chat key (-1 the whole group, -2 its managers, a member's
// user id a private chat). Every notice of the group is sent, resent and
// downloaded through it; results of the library are matched to the rows
// they settle. The group workspace sets it up (group state, members, user,
// whole-group conversation, then onInitialization) and refreshes it.
class TLMessageNoticeInfoFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageNoticeInfoFrame(QWidget *parent);
    ~TLMessageNoticeInfoFrame() override;

    // State the workspace writes before set-up and on every refresh.
    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info_ = info; }
    const MessageGroupStateInfoStruct &GroupInfo() const { return group_info_; }
    void SetMyUserId(qint64 id) { my_user_id_ = id; }
    qint64 MyUserId() const { return my_user_id_; }

    // Chat targets.
    void onAddChatMemberAllmermber(int mode);
    void onAddChatMemberAllManagers();
    void onInitialization();
    void onInitializationPanicIconState();

    bool IsGroupChatSelected() const;
    bool IsGroupManager() const;
    bool HasMemberAlias() const;
    void ShowGroupChat();
    void ClearItemUnreadNumbers();
    void ShowNetworkError();
    void SetReceiverAll(TLMessageChatInfoFrame *view, bool visible);
    void SetReceiverManagers(TLMessageChatInfoFrame *view, bool visible);

    static QString FileNameOfPath(const QString &path);
    static qint64 GetFileSize(const QString &path);

    // What the workspace, the messaging window and the tests read.
    TLMessageChatInfoFrame *ChatFrame(qint64 chat_key) const { return chat_frames_.value(chat_key); }
    TLMessageGroupNameItem *ChatItem(qint64 chat_key) const { return chat_items_.value(chat_key); }
    QList<TLMessageChatInfoFrame *> ChatViews() const { return chat_frames_.values(); }
    QList<qint64> ChatKeys() const { return chat_items_.keys(); }
    QWidget *TopBar() const { return top_bar_; }
    QStackedWidget *ChatStack() const { return chat_stack_; }
    MessagePrivateChatBar *ChatBar() const { return chat_bar_; }
    const QHash<qint64, GroupMemberEntry> &GroupMembers() const { return group_members_; }
    const QHash<qint64, NoticeInfoStruct> &PendingNotices() const { return pending_notices_; }
    // Whether received notices still wait to be taken in.
    bool IsTakingIn() const;
    const QHash<qint64, DownloadNoticeStruct> &PendingDownloads() const { return pending_downloads_; }
    const QHash<qint64, quint64> &PendingSubscriptions() const { return pending_subscriptions_; }
    bool IsChatActive() const { return chat_active_; }
    int UnreadCount() const { return unread_count_; }

    // The folder the next save dialog proposes; shared by every group's frame.
    static QString LastSaveDir();
    static void SetLastSaveDir(const QString &dir);
    // The save dialog: answers the chosen path, or nothing. Tests set their own.
    using SaveFileAsker = std::function<QString(QWidget *parent, const QString &proposed)>;
    static void SetSaveFileAsker(SaveFileAsker asker);

signals:
    void SigSendInfo(NoticeToForwardStruct tag);
    void SigForwardNewInfo(BLLForwardNewsInfoStructOut tag);
    void SigForwardCalendarInfo(BLLForwardCalendarInfoStructOut tag);
    void SigMediaPlayinfo(MediaPlayInfo info);
    void SigMediaCloseinfo(MediaPlayInfo info);
    void SigSendInfoRes(qulonglong group_id);
    void SigAlertSendRes(AlertSendResStruct tag);
    void SigChatUnread(int unread_count);
    void SigClearWidgetNotice(ClearWidgetNotice notice);
    void SigReportCheckIn(qlonglong group_id, qlonglong checkin_id);
    void SigCommentCheckIn(qlonglong group_id, qlonglong checkin_id, qlonglong send_id);
    void SigReportRosterEvent(QString uuid, QString roster_info);
    void SigCrewlyStartView(TaskmStartInfoJsonStruct tag);
    void SigCrewlySubmitView(TaskmTaskStatusSubmitInfoJsonStruct tag);
    void SigCrewlyCloseView(TaskmCloseInfoJsonStruct tag);
    void SigCrewlyAssigneeEditView(TaskmTaskAssigneeEditInfoJsonStruct tag);
    void SigCrewlyTaskCompletedView(TaskmPreviousTaskCompletedInfoJsonStruct tag);
    void SigMapShareView(MapShareInfoStruct tag);
    void SigAssessmentStartInfo(AssessmentStartInfoJsonStruct tag);
    void SigAssessmentCloseInfo(AssessmentCloseInfoJsonStruct tag);
    void SigReportNewInfo(TipOrBullyReportNewInfoStruct tag);
    void SigReportCloseInfo(TipOrBullyReportCloseInfoStruct tag);
    void SigReportOpenInfo(TipOrBullyReportOpenInfoStruct tag);
    void SigReportCommentInfo(TipOrBullyReportCommentInfoStruct tag);
    void SigReportForwardFromInfo(TipOrBullyReportForwardFromInfoStruct tag);
    void SigReportForwardToInfo(TipOrBullyReportForwardToInfoStruct tag);
    void SigReportEscalationFromInfo(TipOrBullyReportEscalationFromInfoStruct tag);
    void SigReadXmlComplete();

public slots:
    // Chat targets and tabs.
    void onAddChatMemberItem(qlonglong member_id, QString name);
    void onDeleteChatMemberItem(qlonglong member_id);
    void onItemClicked();
    void onSetItemUnreadNum(qlonglong widget_id, int unread_number);
    void onSetChatFocus();
    void onInfoTextedit();
    void onClearTipWindows();

    // The group member file.
    void onReadGroupMember();
    void onReadXml(QString file_path);
    void onSigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut tag);

    // Text notices and notices forwarded into the group.
    void onSendMsgInfo(QString msg_info);
    void onSendInfo(NoticeToForwardStruct tag);
    void onSigCallbackTextNoticeSendRes(CallbackNoticeSendResStructOut res);
    void onSendMsgInfoResProcess(NoticeInfoStruct tag, int result);
    void onResendMsgInfo(ResendMsgInfoStruct tag);
    void onResendMsgInfoProcess(qlonglong key, ResendMsgInfoStruct tag);
    void onResendMsgInfoProcessSynchronize(NoticeInfoStruct tag);
    void onResendMsgInfoResProcess(NoticeInfoStruct tag, int result);
    void onResendHtmlMessageInfo(ResendE911MessageInfo tag);
    void onHtmlLinkUrl(QUrl url, int type);

    // Media and file notices.
    void onSendAudio(QString file_path, int time_num);
    void onSendVideo(QString file_path, int time_num);
    void onSendPicture(QString file_path);
    void onSendFile(QString file_path);
    void onSendMediaInfo(qlonglong key, QString file_path, int type, int file_time);
    void onSigCallbackAudioNoticeSendRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackVideoNoticeSendRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackPictureNoticeSendRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackFileNoticeSendRes(CallbackNoticeSendResStructOut res);
    void onProcessMediaSendRes(CallbackNoticeSendResStructOut tag);
    void onSendMediaInfoResProcess(NoticeInfoStruct tag, int result);
    void onResendMediaInfoResProcess(NoticeInfoStruct tag, int result);
    void onSigCallbackAudioNoticeSendPercentage(CallbackNoticeSendPercentageStructOut info);
    void onSigCallbackVideoNoticeSendPercentage(CallbackNoticeSendPercentageStructOut info);
    void onSigCallbackPictureNoticeSendPercentage(CallbackNoticeSendPercentageStructOut info);
    void onSigCallbackFileNoticeSendPercentage(CallbackNoticeSendPercentageStructOut info);
    void onShowMediaPercentage(qlonglong sql_id, qlonglong widget_id, double per);
    void onShowMediaPercentageSynchronize(NoticeInfoStruct tag, double per);
    void onResendMidea(ResendMideaStruct tag);
    void onResendMideaoProcess(qlonglong key, ResendMideaStruct tag);
    void onResendMideaoProcessSynchronize(NoticeInfoStruct tag);

    // Location, e-mail and SMS notices.
    void onSendEmail(QString title, QString msg_info, uchar range);
    void onSendSMS(QString msg_info, uchar range);
    void onSigCallbackLocationSendRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackEmailSendRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackSmsSendRes(CallbackNoticeSendResStructOut res);
    void onReSendLocation(ReSendLocationStruct tag);
    void onReSendLocationProcess(qlonglong key, ReSendLocationStruct tag);
    void onResendEmail(ResendEmailStruct tag);
    void onResendEmailProcess(qlonglong key, ResendEmailStruct tag);
    void onResendSMS(ResendSMSStruct tag);
    void onResendSMSProcess(qlonglong key, ResendSMSStruct tag);

    // Send routines.
    void onForwardMsgInfo(qlonglong key, QString msg_info);
    void onForwardLocation(qlonglong key, QString location_name, double longitude, double latitude);
    void onForwardEmail(qlonglong key, QString title, QString msg_info, uchar range);
    void onForwardSMS(qlonglong key, QString msg_info, uchar range);
    void onForwardMessageHtml(MessageE911Info tag, qlonglong sql_id = 0, bool is_seq_id = false);
    void onExternalMessageSendRes(CallbackNoticeSendResStructOut tag);

    // Downloads and save-as.
    void onDownlodeMidea(qlonglong private_chat_id, qlonglong sql);
    void onSaveAsFile(qlonglong private_chat_id, qlonglong sql);
    void onDownlodeMideaSynchronize(DownloadNoticeStruct tag);
    void onSigCallbackNoticeDownloadPercentage(CallbackDownloadPercentageStructOut info);
    void onDownloadPercentageSynchronize(DownloadNoticeStruct tag, double per);
    void onSigCallbackNoticeDownloadState(DownloadNoticeCompleteStructOut info);
    void onDownloadStateSynchronize(int result, DownloadNoticeStruct tag);
    void onPrivateSynchronize(qlonglong widget_id, qlonglong sql, QString file_path, QString file_name, int type);
    void onMediaPlayinfo(MediaPlayInfo tag);

    // The invitation popup.
    void onInvitationClick();

    // Forwarding a notice of a row to a group the picker offers.
    void onMsgInfoForward(QString msg_info);
    void onMideaInfoForward(ForwardMediaNotice tag);
    void onLocationInfoForward(double longitude, double latitude, QString name);
    void onSMSForward(QString msg);
    void onEmailForward(QString title, QString body);
    void onHtmlForwardToInfo(MessageE911Info tag);

    // News and calendar posts shared into the group.
    void onSigNewShareInfo(CallbackSafetyNewsInfoStructOut info);
    void onSigCalendarShareInfo(NewCalendarInfoStruct info);
    void onSendNewInfo(qulonglong group_id, QString forward_info);
    void onSendCalendarInfo(qulonglong group_id, QString forward_info);
    void onForwardNews(qlonglong key, BLLForwardNewsInfoStructOut tag);
    void onForwardCalendar(qlonglong key, BLLForwardCalendarInfoStructOut tag);
    void onSigCallbackForwardNewsRes(CallbackNoticeSendResStructOut res);
    void onSigCallbackForwardCalendarRes(CallbackNoticeSendResStructOut res);
    void onResendNewsInfo(ResendNewAndCalendarStruct tag);
    void onResendCalendarInfo(ResendNewAndCalendarStruct tag);
    void onForwardNewsInfoRes(NoticeInfoStruct tag);
    void onForwardCalendarInfoRes(NoticeInfoStruct tag);

    // Deleting, joining an offered group, a private chat from a row.
    void onDeleteNotice(qlonglong sql_id, qlonglong chat_id);
    void onDeleteNoticeReq(BllDeleteNoticeReqStruct tag);
    void onSigNewJoinGroup(qulonglong group_id);
    void onSigCallbackServiceSubscribRes(tagCallbackCommonRes tag);
    void onSigPrivateChatMember(qlonglong member_id, QString name);

    // Notices of other members (and the user's own from other devices).
    void onSetIsChatActivation(bool checked);
    void onSigCallbackTextNoticeInfo(CallbackTextNoticeInfoStructOut tag);
    void onSigCallbackAudioNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackVideoNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackPictureNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackFileNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void onSigCallbackLocationInfo(CallbackLocationInfoStructOut tag);
    void onSigCallbackForwardCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void onSigCallbackForwardNewsInfo(CallbackForwardNewsInfoStructOut tag);
    void onSigCallbackNewCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void onCallbackNewEmailInfo(BllCallbackNewEmailInfoStructOut tag);
    void onCallbackNewSmsInfo(BllCallbackNewSmsInfoStructOut tag);
    void onCallbackExternalMessageInfo(BllCallbackExternalMessageInfoStructOut tag);
    // Check-ins of the group, and the results of the user's own close and
    // report (handed on by the workspace).
    void onCheckInInfo(CallbackCheckInInfoStructOut tag);
    void onCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag);
    void onCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    void onCheckInReportRes(CallbackCheckInReportResStructOut tag);
    void onAddCheckInStart(CallbackCheckInSendResStructOut tag);
    void onCallbackCheckInRestartRes(CallbackCheckInSendResStructOut tag);
    void onCallbackCheckInReportInfo(CallbackCheckInReportInfoStructOut tag);
    // Assessments of the group.
    void onCallbackAssessmentStartInfo(BllCallbackAssessmentStartInfoStructOut tag);
    void onCallbackAssessmentCloseInfo(BllCallbackAssessmentCloseInfoStructOut tag);
    // The steps of a tip or bully report: dispatched by the step.
    void onCallbackNewReportInfo(BllCallbackNewReportInfoStructOut tag);
    void onReportNewInfo(BllCallbackNewReportInfoStructOut tag);
    void onReportCloseInfo(BllCallbackNewReportInfoStructOut tag);
    void onReportOpenInfo(BllCallbackNewReportInfoStructOut tag);
    void onReportCommentInfo(BllCallbackNewReportInfoStructOut tag);
    void onReportForwardFromInfo(BllCallbackNewReportInfoStructOut tag);
    void onReportForwardToInfo(BllCallbackNewReportInfoStructOut tag);
    void onReportEscalationFromInfo(BllCallbackNewReportInfoStructOut tag);
    // Task steps, roster events, shared maps and member changes of the group.
    void onCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag);
    void onCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag);
    void onCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag);
    void onCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag);
    void onCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut tag);
    void onCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag);
    void onCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag);
    void onCallbackMapShareStartInfo(BllCallbackMapShareInfoStructOut tag);
    void onCallbackMapShareCloseInfo(BllCallbackMapShareInfoStructOut tag);
    void onCallbackNoticeGroupMembersChangedInfo(BllCallbackNoticeGroupMembersChangedInfoStructOut tag);

    // Alerts and releases the user sends from the group.
    void onSendAlert(BllV50AlertSendStruct tag);
    void onSigCallbackAlertSendRes(CallbackNoticeSendResStructOut res);
    void onSendReleaseAlert(ResendReleaseAlertStruct tag);
    void onSigCallbackAlertReleaseRes(CallbackAlertReleaseResStructOut res);
    void onResendAlert(ResendAlertStruct tag);
    void onResendAlertProcess(qlonglong key, ResendAlertStruct tag);
    void onResendReleaseAlert(ResendReleaseAlertStruct tag);
    void onResendReleaseAlertProcess(qlonglong key, ResendReleaseAlertStruct tag);

    // The user's panic, and a manager's release of another member's.
    void onSendPanic(bool checked);
    void onPanicStart(QString msg);
    void onPanicQuit(QString msg);
    void onCallbackPanicStartRes(CallbackNoticeSendResStructOut res);
    void onCallbackPanicQuitRes(CallbackNoticeSendResStructOut res);
    void onSendReleasePanic(QString releaase_info, qlonglong panic_sender_id);
    void onSigCallbackPanicReleaseRes(CallbackPanicReleaseResStructOut res);
    void onResendReleasePanic(ResendReleasePanicStruct tag);
    void onResendReleasePanicProcess(qlonglong key, ResendReleasePanicStruct tag);
    void onSetPanicStatus(bool sending);

    // Alerts, releases and panics of the group.
    void onSigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut info);
    void onSigCallbackAlertReleaseInfo(CallbackAlertReleaseInfoStructOut info);
    void onSigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut info);
    void onSigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut info);
    void onSigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut info);
    void onSigCallbackPanicSendStatusUpdateInfo(CallbackUpdateSendPanicNoticeStructOut info);
    void onSigCallbackPanicCoordinateInfo(CallbackPanicCoordinateInfoStructOut info);
    void onSigCallbackPanicStatusInGroup(CallbackPanicStatusInGroupStructOut info);
    void onReportDrillAlert(qlonglong alert_id);
    void onViewAlertDetails(qlonglong alert_id, int status);

protected:
    bool event(QEvent *event) override;

private:
    // A received notice's signal reaches the slot of the areas of its group
    // only, through their intakes: one queued call a notice for all areas.
    template <typename Event>
    static void TakeIn(QObject *receiver, void (BLLController::*signal)(Event),
                       void (TLMessageNoticeInfoFrame::*slot)(Event));
    // Connects the received notices once while any area is open.
    static void ReceiveNotices();
    TLMessageChatInfo *GroupChatList() const;
    bool IsThisGroup(qint64 group_id) const { return static_cast<quint64>(group_id) == group_info_.group_id; }
    // Counts a received notice unread in the conversation of the key;
    // true when the user sees that conversation now.
    bool AddChatUnread(qint64 chat_key);
    // Another member's notice counts for the workspace while its chat is not shown.
    void CountForWorkspace();
    // A new row of another member in the whole group: counted there unless
    // the user saw it in a private or managers' conversation, and for the workspace.
    void CountInWholeGroup(const NoticeInfoStruct &notice, bool seen_elsewhere);
    // A received notice's row in one conversation under the row code (its
    // side, or an event row's code); another member's row also gets the
    // new-message tip and its read state. False when the conversation
    // already showed the notice.
    using RowAdder = void (TLMessageChatInfo::*)(bool, int, const NoticeInfoStruct &);
    bool DeliverTo(qint64 chat_key, RowAdder add, const NoticeInfoStruct &notice, int row_code, bool from_other,
                   bool delivered_mark = false);
    // The addressed routing of text, media and location notices.
    template <typename Event>
    void ReceiveAddressed(const Event &event, NoticeInfoStruct notice, RowAdder add, bool delivered_mark);
    // Forwarded posts and events of a member: the sender's private chat,
    // then the whole group, under the own or the others' row code. The
    // user's own event (from another device) shows in the whole group only,
    // unless its kind also belongs in a private chat keyed by the user.
    enum class OwnRows { WholeGroupOnly, AlsoOwnChat };
    void ReceiveBySender(NoticeInfoStruct notice, RowAdder add, OwnRows own_rows, int own_code = 2,
                         int others_code = 1);
    // An assessment started or closed: the user's own in the whole group;
    // another member's also in that member's private conversation.
    void ReceiveAssessment(const NoticeInfoStruct &notice, int own_code, int private_code, int others_code);
    // A check-in's shown sender: the alias for a member, the name for managers.
    QString CheckInSenderName(const QString &alias, const QString &name) const;
    // A report step: the user's own in the whole group only; another
    // member's also in the private conversation of the key (0: none).
    void ReceiveReportStep(const NoticeInfoStruct &notice, bool own, qint64 private_key, RowAdder add, int own_code,
                           int others_code);
    // An opened, commented or forwarded report: shown as its sender's step.
    void ReceiveReportProcess(const BllCallbackNewReportInfoStructOut &tag, const NoticeInfoStruct &notice);
    // A task or roster event: as by sender, dropped without a stored notice.
    void ReceiveEvent(const NoticeInfoStruct &notice, RowAdder add, int own_code, int others_code);
    void OpenForwardPicker(const NoticeToForwardStruct &record);
    static QString AlertSendFailedText();
    static QString AlertReleaseFailedText();
    BllAlertSendStructIn AlertRequest(const QString &type, const QString &msg, const QList<AlertScopeGroupInfo> &groups,
                                      const QString &information, int drill, const QString &location_name,
                                      const AlertSendScopeInfo &scope) const;
    BllAlertReleaseStructIn AlertReleaseRequest(const ResendReleaseAlertStruct &tag) const;
    NoticeInfoStruct OwnAlertNotice(quint8 status_code, quint8 send_state, qint64 sql_id, qint64 chat_key,
                                    const QString &type, const QString &msg, const QString &information,
                                    bool drill) const;
    // The own alert or release row: sending and filed when taken, else failed with the text (empty: the network box).
    void FileOwnAlert(const NoticeInfoStruct &notice, RowAdder add, qint64 req_seq_id, const QString &not_taken_text);
    // A failed row sent again: sending and filed when taken, else the text.
    void ResendWaitingRow(const NoticeInfoStruct &notice, qint64 req_seq_id, const QString &not_taken_text);
    // The building-location flag of an arriving alert.
    bool SharesBuildingLocation(const CallbackAlertOrReleaseInfoStructOut &alert) const;
    // An alert or release: the sender's private chat, then the whole group.
    void ReceiveAlert(const NoticeInfoStruct &notice, RowAdder add);
    // Another member's panic event (or a release of any): rows with the tip
    // but no read state; every conversation rereads the panic marks.
    void ReceivePanic(const NoticeInfoStruct &notice, RowAdder add, bool own_release);
    void ReceivePanicStartOrQuit(const CallbackPanicStartOrQuitInfoStructOut &info, bool start);
    bool DeliverPanicRow(qint64 chat_key, RowAdder add, const NoticeInfoStruct &notice, bool own);
    // The conversation rereads the group's ongoing panics, if it exists.
    void RefreshPanicMarks(qint64 chat_key);
    // The panic and quit rows' texts and buttons: an empty warning is success.
    void ShowPanicStartState(TLMessageChatInfoItem *row, const QString &warning);
    void ShowPanicQuitState(TLMessageChatInfoItem *row, const QString &warning);
    static QString PanicFailedText();
    void ShowBox(const QString &text);
    NoticeInfoStruct OwnPanicNotice(quint8 status_code, const NoticeReqReturnStruct &ids, const QString &text) const;
    TLMessageChatInfoItem *AddOwnPanicRow(const NoticeInfoStruct &notice, RowAdder add);
    // The waiting row of a start or quit result (its animation stopped); null when none.
    TLMessageChatInfoItem *PanicResultRow(qint64 res_seq_id, NoticeInfoStruct *notice);
    BllPanicReleaseStructIn PanicReleaseRequest(const QString &text, qint64 panic_sender_id) const;
    // The request of a post forward or its resend, without its ids and time.
    ForwardNewsAndCalendarStructIn PostForwardRequest(qint64 sql_id, const QString &message) const;
    // The own row of a post forward, filed when the library took it.
    void FilePostForward(qint64 chat_key, const NoticeInfoStruct &notice, qint64 req_seq_id);
    void SettlePostForward(const CallbackNoticeSendResStructOut &res, bool news);
    void ResendPostForward(const ResendNewAndCalendarStruct &tag, bool news);
    TLMessageChatInfoFrame *NewChatFrame();
    // The managers' or a private conversation, built as both are.
    TLMessageChatInfoFrame *NewSideConversation(qint64 role, const QString &mention);
    // Selects the tab; every other tab's conversation counts unread.
    void SelectTabHidingOthers(qint64 key);
    void ConnectChatFrame(TLMessageChatInfoFrame *view, qint64 role);
    void GiveMediaFolder(TLMessageChatInfoFrame *view);
    void RemoveTab(qint64 key);
    void RemoveConversation(qint64 key);
    void KeepOnlyGroupChat(bool clearGroupBadge);
    void ApplyInvitationSwitch(TLMessageChatInfoFrame *view);
    void SetReceiverLines();
    void ShowPanicButtonsByKinds(TLMessageChatInfoFrame *view);
    QHash<qint64, ConversationMember> MemberDirectory() const;
    BllGetNoticeGroupMembersFilePathStructIn MemberFileRequest() const;

    // The chat key of the conversation that sent the signal; false when none.
    bool SenderKey(qint64 *key) const;
    TLMessageChatInfoItem *Row(qint64 chat_key, qint64 sql_id) const;
    // The conversation of the notice's twin row: for a whole-group notice
    // its private or managers' conversation, else the whole group; 0 none.
    static qint64 TwinKey(const NoticeInfoStruct &notice);
    bool IsPending(qint64 sql_id) const;
    quint8 SenderType() const;
    quint8 IncognitoFlag() const;
    // The own row of the notice's kind in the conversation.
    void AddOwnRow(qint64 chat_key, const NoticeInfoStruct &notice);
    // An own notice of the group as a send files it.
    NoticeInfoStruct OwnNotice(int type, qint64 chat_key, qint64 sql_id, qint64 time_ms, quint8 send_state) const;
    // The own row of a first send, added and marked as not new.
    TLMessageChatInfoItem *AddSendingRow(qint64 chat_key, const NoticeInfoStruct &notice);
    // A first send of a single-row kind: filed and shown sending when the
    // library took it, failed at once when not (bubble: a location).
    void FileFirstSend(qint64 chat_key, const NoticeInfoStruct &notice, qint64 req_seq_id, bool bubble);
    // A resend of a single-row kind, filed when its row exists and the
    // library took it; answers the row to show sending, else null.
    TLMessageChatInfoItem *FileResend(qint64 chat_key, const NoticeInfoStruct &notice, qint64 req_seq_id);
    BllLocationSendStructIn LocationRequest(const QString &name, double longitude, double latitude) const;
    BllEmailSendStructIn EmailRequest(quint8 sender_type, const QString &title, const QString &context, quint8 scope) const;
    BllSmsSendStructIn SmsRequest(quint8 sender_type, const QString &msg, quint8 scope) const;
    // Whom a notice of the conversation addresses; a whole-group resend goes
    // to the addressee its notice had.
    struct Audience
    {
        quint8 recver_type = 0;
        quint16 recver_number = 0;
        QList<qint64> recver_list;
    };
    static Audience AudienceOf(qint64 chat_key, qint64 receiver_id);
    // The group, sender, addressee and time of a text or media request.
    template <typename SendIn>
    void FillSender(SendIn *in, qint64 chat_key, qint64 receiver_id) const;
    // The addressee a notice of the conversation records.
    void SetReceiver(qint64 chat_key, NoticeInfoStruct *notice) const;
    // A result of a whole-group kind (location, e-mail, SMS, external)
    // settles its one row; the bubble kind is the location.
    void SettleSingleRow(const CallbackNoticeSendResStructOut &res, bool bubble);
    // The row of the conversation shows the send time.
    void SetTimeLabel(qint64 chat_key, TLMessageChatInfoItem *row, qint64 time_ms) const;
    // The media row displays of a send by the row's kind.
    void ShowMediaSending(TLMessageChatInfoItem *row, bool resend);
    void ShowMediaResult(TLMessageChatInfoItem *row, int result);
    void SendMedia(int type, const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    // Download displays by the row's kind.
    void ShowDownloadStarted(TLMessageChatInfoItem *row);
    void ShowDownloadEnded(TLMessageChatInfoItem *row, int result);
    // Where a file of the group under the name lies: directly inside its
    // media folder, not hidden, within the file system's length; empty when
    // the name makes no such file.
    QString MediaFolderPathOf(const QString &name) const;
    // A media file forwarded into the group, copied into its media folder.
    QString CopyIntoMediaFolder(const QString &file_name, const QString &source);
    void StartSaveAs(qint64 chat_key, qint64 private_chat_id, qint64 sql, const QString &path);
    void RememberTransfer(qint64 chat_key, qint64 private_chat_id, qint64 sql);

    QWidget *top_bar_;
    QStackedWidget *chat_stack_;
    QHash<qint64, TLMessageChatInfoFrame *> chat_frames_;
    QHash<qint64, TLMessageGroupNameItem *> chat_items_;
    MessageGroupStateInfoStruct group_info_;
    qint64 my_user_id_ = 0;
    QHash<qint64, GroupMemberEntry> group_members_;
    QHash<qint64, NoticeInfoStruct> pending_notices_;
    QHash<qint64, DownloadNoticeStruct> pending_downloads_;
    TLMessageGroupNameItem *all_members_item_;
    TLMessageGroupNameItem *all_managers_item_;
    MessagePrivateChatBar *chat_bar_;
    TLNoticeIntake *intake_;
    GroupMemberFileRetry member_file_retry_;
    QHash<qint64, quint64> pending_subscriptions_; // group id -> its join request
    CallbackSafetyNewsInfoStructOut shared_news_;   // the post last picked for sharing
    NewCalendarInfoStruct shared_calendar_;         // likewise
    bool chat_active_ = true;
    int unread_count_ = 0;
};

Q_DECLARE_METATYPE(DownloadNoticeStruct)
