/*
 * Carries typed calls from the views to a library bound at run time and brings its answers back as
 * Qt signals. A request method encodes its arguments, picks a request shape that checks the export
 * at compile time, and runs exchange, which calls the library, decodes the reply into the caller's
 * storage and gives the text back. In the other direction a static callback decodes into a fresh
 * record and emits it on the live controller. Both directions depend on the entry points and the
 * callback table set up during construction, so GetInstance comes first and GetUnInstance ends the
 * traffic.
 */
#pragma once

#include "bridge/tl_bll_exports.h"
#include "bridge/tl_bll_log_site.h"
#include "bridge/tl_user_basic_info.h"
#include "decoders/tl_account_client_decoders.h"
#include "decoders/tl_account_events.h"
#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_address_permission_getters.h"
#include "decoders/tl_alert_events.h"
#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_checkin_events.h"
#include "decoders/tl_checkin_list_decoders.h"
#include "decoders/tl_checkin_member_events.h"
#include "decoders/tl_checkin_report_events.h"
#include "decoders/tl_checkin_result_events.h"
#include "decoders/tl_checkin_template_events.h"
#include "decoders/tl_checklist_decoders.h"
#include "decoders/tl_closed_tip_geofence_decoders.h"
#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_emergency_data_decoders.h"
#include "decoders/tl_external_message_events.h"
#include "decoders/tl_fast_alert_decoders.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_group_alert_panic_decoders.h"
#include "decoders/tl_group_events.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_new_report_decoders.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_notice_list_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_ongoing_checkin_events.h"
#include "decoders/tl_org_alert_records.h"
#include "decoders/tl_org_building_events.h"
#include "decoders/tl_org_events.h"
#include "decoders/tl_org_group_getters.h"
#include "decoders/tl_org_notice_group_events.h"
#include "decoders/tl_panic_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_receiver_member_events.h"
#include "decoders/tl_report_chat_events.h"
#include "decoders/tl_request_replies.h"
#include "decoders/tl_request_result_events.h"
#include "decoders/tl_roster_getters.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_safety_channel_getters.h"
#include "decoders/tl_safety_channel_membership_events.h"
#include "decoders/tl_safety_news_contact_decoders.h"
#include "decoders/tl_service_notification_events.h"
#include "decoders/tl_small_result_decoders.h"
#include "decoders/tl_spe_group_events.h"
#include "decoders/tl_storage_getters.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_collaboration_events.h"
#include "decoders/tl_tip_events.h"
#include "decoders/tl_tip_file_getters.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "decoders/tl_vip_list_events.h"
#include "decoders/tl_vip_sound_getters.h"
#include "records/tl_account_records.h"
#include "records/tl_alert_records.h"
#include "records/tl_channel_records.h"
#include "records/tl_checkin_records.h"
#include "records/tl_directory_records.h"
#include "records/tl_group_records.h"
#include "records/tl_notice_embedded_records.h"
#include "records/tl_notice_records.h"
#include "records/tl_read_state_records.h"
#include "records/tl_task_records.h"
#include "records/tl_tip_records.h"
#include "tl_bll_callback_table.h"

#include <QByteArray>
#include <QLibrary>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The only door between the views and the business library: it loads the
// library by name, resolves its exports, registers the callback table, sends
// every request as compact JSON and re-emits every callback as a signal.
class BLLController : public QObject
{
    Q_OBJECT

public:
    // The parent counts in the call that creates the controller; later calls return the existing
    // object and ignore the argument. After GetUnInstance the next call builds a new controller
    // without the library, so code running late in shutdown still gets a valid pointer. Its
    // requests find no entry point, and connections made to the former controller do not carry
    // over to it.
    static BLLController *GetInstance(QObject *parent = nullptr);
    // Deletion is deferred to the event loop, so code of the controller that is still on the stack
    // can finish. A pointer that a view kept from GetInstance goes stale once that deletion runs,
    // so it must not be used across this call. A second call finds no controller and returns
    // early.
    static void GetUnInstance();

    // Names the authentication state code in the log.
    static void PrintAuthState(int state);

    // Views reach each other through these without holding pointers.
    static void EmitForwardNewsInfoReq(const BLLForwardNewsInfoStructOut &info);
    // The emitters are static, so a view can raise a signal without fetching the controller. They
    // emit in the caller's thread: with a default connection, a receiver living in that thread has
    // run its slot when the call returns, while one in another thread gets a queued copy later.
    static void EmitForwardCalendarInfoReq(const BLLForwardCalendarInfoStructOut &info);
    static void EmitNoticeForwardInfoReq(const NoticeToForwardStruct &info);
    static void EmitForwardNewsInfoRes(const NoticeInfoStruct &info);
    static void EmitForwardCalendarInfoRes(const NoticeInfoStruct &info);
    // Emitting deletes nothing by itself. BllDeleteNotice takes the same record type, so a
    // receiver of SigDeleteNoticeReq can pass on what it got without converting it.
    static void EmitDeleteNoticeReq(const BllDeleteNoticeReqStruct &request);
    // The record is the one that SigCallbackCheckInReportRes carries, so a report result can be
    // handed from one view to another in the form in which the library's result is delivered.
    static void EmitTriggerReportReq(const CallbackCheckInReportResStructOut &report);
    static void EmitIsLockScreen(const bool &locked);
    // Carries no argument, so a receiver that needs the current time or date has to read it
    // itself, and a queued receiver reads it when its slot runs, not when the signal was raised.
    static void EmitIsZeroPoint();

    // Starting, stopping and signing in.
    int BllTLLogicInit(const BllTLLogicInitStructIn &in);
    // GetUnInstance unloads the library without calling this method. A caller that wants the
    // library's logic stopped in an orderly way has to do so before GetUnInstance, while the entry
    // points are still filled.
    void BllTLLogicUninit();
    // Takes seven separate values, among them two neighbouring booleans and three strings, so
    // swapped arguments still compile; check the order at the call site. privacyAccepted comes
    // before autoLogin. The method returns nothing, and the course of the sign-in has to be
    // followed through the signals.
    void BllLogin(const QString &user, const QString &password, int netType, bool privacyAccepted,
                  bool autoLogin, int authType, const QString &token);
    void BllLoginWithAccount(const BllLoginWithAccountStructIn &in);
    void BllCancelLogin();
    void BllLogout();

    // The client's connection settings.
    void BllAppResumeActive(bool active);
    void BllNetworkStateChange(int netType, bool connected);
    void BllSetProxyConfig(const BllSetProxyConfigStructIn &in);
    // The order is domain, its address, backup domain, backup address. As the four parameters
    // share one type, a swapped pair compiles without a warning.
    void BllSetDNSInfo(const QString &domain, const QString &ip, const QString &backupDomain, const QString &backupIp);
    void BllSetUserConfig(bool rememberPassword, const QString &domain, bool autoRun, bool notDisturb);
    // 3 with a connected wired adapter, else 1 with a connected wireless one, else 4.
    static int GetNetWorkType();

    // Client-wide facts.
    void BllGetBasicInfo(BllGetBasicInfoStructOut *out);
    // The record received is a snapshot. The controller keeps a copy of this data and forgets it
    // when the signed-in user may have changed, so a caller should ask again rather than hold its
    // own copy across a sign-in. The short number of the identity source set in the constructor is
    // read through here as well.
    void GetUserBasicInfo(UserBasicInfoStruct *info);
    // The identity source set in the constructor calls this with a default record and returns its
    // user_account, whatever the outcome. What the record holds when the read fails is therefore
    // what the identity shows.
    void BllGetMyAccount(BllGetMyAccountStructOut *out);
    void BllGetLastLoginUserInfo(BllGetLastLoginUserInfoStructOut *out);
    void BllGetUrlByType(BllGetUrlByTypeStructOut *out);
    void BllGetTolvarenApiUrl(BllGetTolvarenApiUrlStructOut *out);
    // The answer goes straight into the caller's string and the method returns nothing, so a
    // caller that has to notice a failed read should start from an empty string and test it
    // afterwards.
    void BllGetCacheFolderPath(QString *folderPath);
    void BllGetIpAddrByDomain(const QString &domain, QString *ip);
    // Counts one view of a safety-channel post.
    void BllStatisticReq(const BllStatisticReqStructIn &in, int *req_result);

    // Check-in requests.
    void BllCheckInSendReq(const BllCheckInSendReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInReportReq(const BllCheckInReportReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInClosedReq(const BllCheckInClosedReqStructIn &in, quint64 *req_seq_id);
    // Restart, status and detail take one record type. A field added to it for one of them becomes
    // visible to the callers of the other two, so check the three requests together when it
    // changes.
    void BllCheckInRestartReq(const BllCheckInDetailReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInStatusReq(const BllCheckInDetailReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInDetailReq(const BllCheckInDetailReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInSelectedStatusReq(const BllCheckInSelectedStatusReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInOptionSelectedMemberListReq(const BllCheckInOptionSelectedMemberListReqStructIn &in,
                                               quint64 *req_seq_id);
    void BllCheckInUnreportedMemberSearchReq(const BllCheckInUnreportedMemberSearchReqStructIn &in, quint64 *req_seq_id);
    // Takes the completed list's record. The method, not the record, says which of the two lists
    // is wanted, so code that stores such records for later has to remember the method too.
    void BllOngoingCheckInListReq(const BllCompletedCheckInListReqStructIn &in, quint64 *req_seq_id);
    void BllCompletedCheckInListReq(const BllCompletedCheckInListReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInTplListReq(qint64 group_id, quint64 *req_seq_id);
    void BllCheckInTplDetailReq(const BllCheckInTplDetailReqStructIn &in, quint64 *req_seq_id);
    // Adding and modifying a template share one record type, while deleting has its own. Nothing
    // in the type tells the two apart, so a caller that fills in the record has to know which
    // operation it prepares.
    void BllCheckInTplAddReq(const BllCheckInTplReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInTplModifyReq(const BllCheckInTplReqStructIn &in, quint64 *req_seq_id);
    void BllCheckInTplDeleteReq(const BllCheckInTplDeleteReqStructIn &in, quint64 *req_seq_id);
    // Returns nothing and takes no place for an id, so the caller cannot learn from this call
    // whether the library acted on it. The other SetReadedState methods of this class have the
    // same form.
    void BllNoticeGroupCheckInMessageSetReadedState(const BllNoticeGroupCheckInMessageSetReadedStateStructIn &in);

    // Tip requests.
    void BllTipReport(const BllTipReportStructIn &in, quint64 *req_seq_id);
    // Processing and closing a tip take one record type, so the method chosen is what separates
    // the two operations, and a change to the record concerns both.
    void BllTipProcess(const BllTipCloseStructIn &in, quint64 *req_seq_id);
    void BllTipClose(const BllTipCloseStructIn &in, quint64 *req_seq_id);
    void BllTipForward(const BllTipForwardStructIn &in, quint64 *req_seq_id);
    // The groups a tip may be forwarded to.
    void BllTipForwardList(const qint64 &tip_id, quint64 *req_seq_id);
    void BllTipDelete(const BllTipDeleteStructIn &in, quint64 *req_seq_id);
    // The process and forward history of a tip.
    void BllTipProcessInfo(qint64 group_id, qint64 tip_id, quint64 *req_seq_id);
    // Hands back a sequence id, and the list comes later in a callback. BllGetCloseTipList below
    // instead fills the caller's list before it returns, so it holds up the calling thread while
    // the library answers.
    void BllCloseTipListReq(qint64 group_id, quint64 *req_seq_id);
    void BllGetCloseTipList(qint64 group_id, QList<CloseTipListMemberInfo> *tips);
    void BllGetOpenTipList(qint64 group_id, QList<GroupOpenTipList> *tips);
    void BllSetUnReadTipState(const BllSetUnReadTipStateStructIn &in);
    // Asks GetTipFileContent: the reply holds the file's content, not a path.
    void BllGetTipFilePath(const BllGetTipFilePathStructIn &in, BllGetTipFileContentStructOut *out);
    void BllGetTipTemplatePreviewFilePath(const BllGetTipTemplatePreviewFilePathStructIn &in,
                                          BllGetTipTemplatePreviewFilePathStructOut *out);
    // Tip attachments reuse the out record of task report attachments, and the in record is shared
    // with BllDownloadTipAttachFile. A caller can therefore look a path up and then start a
    // download with the same pair of records.
    void BllGetTipAttachFilePath(const BllDownloadTipAttachFileStructIn &in, BllDownloadTaskMReportAttachFileStructOut *out);
    // Progress and end arrive as callbacks.
    void BllDownloadTipAttachFile(const BllDownloadTipAttachFileStructIn &in, BllDownloadTaskMReportAttachFileStructOut *out);
    void BllGetTipReportAttachFileCachePath(const QString &file_name, QString *file_path);
    void BllGetOrdinaryTipTemplateFileName(QList<TipTemplateFileName> *files);
    // The id is a QByteArray here but a QString in BllGetGroupVipInfo and BllGetForwardGroupList.
    // A caller that uses both has to convert, and the text encoding should be stated in that
    // conversion.
    void BllGetVipTipTemplateFileName(const QByteArray &vip_id, QList<TipTemplateFileName> *files);
    void BllReportChatGroupCreateReq(const qint64 &report_id, quint64 *req_seq_id);
    void BllReportChatGroupGetReq(const qint64 &report_id, quint64 *req_seq_id);
    void BllReportDetailsReq(const BllReportDetailsReqStructIn &in, quint64 *req_seq_id);

    // Task, assessment and report requests, and HTTP submissions through the library.
    void BllSubmitTaskMReport(const BllSubmitTaskMReportStructIn &in);
    void BllDownloadTaskMReportAttachFile(const BllDownloadTaskMReportAttachFileStructIn &in,
                                          BllDownloadTaskMReportAttachFileStructOut *out);
    void BllGetTaskMReportAttachFilePath(const BllDownloadTaskMReportAttachFileStructIn &in,
                                         BllGetTaskMReportAttachFilePathStructOut *out);
    void BllNoticeGroupTaskMSetReadedState(const BllNoticeGroupTaskMSetReadedStateStructIn &in);
    void BllNoticeGroupAssessmentSetReadedState(const BllNoticeGroupAssessmentSetReadedStateStructIn &in);
    // The parameter is the record of BllServiceSubscribDelete, although the two requests are
    // unrelated by name. A change made for one of them reaches the other.
    void BllTemplateChatGroupEndReq(const BllServiceSubscribDeleteStructIn &in, quint64 *req_seq_id);
    // The outcome arrives through callbackSubmitHttpDateStatus with the same id.
    void BllSubmitHttpData(const BllSubmitHttpDataStructIn &in, qint64 *http_id);

    // Safety channels, their news and calendar posts, and service groups.
    void BllGetSafetyChannelList(QList<SafetyChannelInfo> *channels);
    void BllGetSubScribedChannelList(QList<SubscribedChannelInfo> *channels);
    void BllSafetyChannelJoinReq(qint64 channel_id, quint64 *req_seq_id);
    void BllSafetyChannelQuitReq(qint64 channel_id, quint64 *req_seq_id);
    void BllSafetyNewsReq(const BllSafetyNewsReqStructIn &in, quint64 *req_seq_id);
    void BllGetHistorySafetyNews(const BllGetHistorySafetyNewsStructIn &in, QList<BLLForwardNewsInfoStructOut> *news);
    // The outcome is a plain int and not a sequence id, so it must not be compared with the id in
    // SigCallbackRequestTimeout. The same goes for BllCleanChannelUnreadNews and the two image
    // downloads that follow.
    void BllDeleteChannelNews(const BllDeleteChannelNewsStructIn &in, int *result);
    void BllCleanChannelUnreadNews(qint64 channel_id, int *result);
    // One record type starts the downloads of news images, calendar images, notices, organisation
    // notices and special notices. A change to its fields therefore reaches five requests.
    void BllStartDownloadNewsImage(const BllStartDownloadCalendarImageStructIn &in, int *result);
    void BllStartDownloadCalendarImage(const BllStartDownloadCalendarImageStructIn &in, int *result);
    // A forward counts as a send: ids takes the request's sequence id together with the id of the
    // entry in the local store. The first matches a later answer, the second finds the stored
    // entry, and the two must not be exchanged.
    void BllForwardNews(const ForwardNewsAndCalendarStructIn &in, NoticeReqReturnStruct *ids);
    void BllForwardCalendar(const ForwardNewsAndCalendarStructIn &in, NoticeReqReturnStruct *ids);
    void BllGetSafetyInfoUrl(BllGetSafetyInfoUrlStructOut *out);
    void BllMyServiceList(quint64 *req_seq_id);
    void BllServiceSearch(qint64 group_id, quint64 *req_seq_id);
    void BllServiceSubscrib(qint64 group_id, quint64 *req_seq_id);
    void BllServiceSubscribDelete(const BllServiceSubscribDeleteStructIn &in, quint64 *req_seq_id);
    void BllDownloadWebLogo(const BllDownloadWebLogoStructIn &in, quint64 *http_id);

    // The group list, VIP information and members outside the organisation.
    void BllGetAllGroupList(QList<AllGroupInfo> *groups);
    void BllGetGroupVipInfo(const QString &vip_id, BllGetGroupVipInfoStructOut *out);
    // Shares its record type with BllGetGroupExtSmsOrEmailMember, and the two members' signals
    // share one as well. A slot connected to both signals has to learn from the signal which
    // request was answered.
    void BllGetGroupExtAllGroupMember(const BllGetGroupExtAllGroupMemberStructIn &in, quint64 *req_seq_id);
    void BllGetOrgNoticeGroupMediaFilePath(const BllGetOrgNoticeGroupMediaFilePathStructIn &in,
                                           BllOrgNoticeGroupMediaFilePathStructOut *out);
    void BLLVipListGetReq(quint64 *req_seq_id);
    void BllVipVerify(const BllVipVerifyStructIn &in, quint64 *req_seq_id);

    // Group alerts and panics.
    void BllAlertSend(const BllAlertSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllAlertRelease(const BllAlertReleaseStructIn &in, NoticeReqReturnStruct *ids);
    void BllPanicStart(const BllPanicStartStructIn &in, NoticeReqReturnStruct *ids);
    void BllPanicQuit(const BllPanicQuitStructIn &in, NoticeReqReturnStruct *ids);
    void BllPanicRelease(const BllPanicReleaseStructIn &in, NoticeReqReturnStruct *ids);
    // The record is the one that SigCallbackNoticeGroupAlertStatusUpdate carries, and the panic
    // getter pairs with its status signal in the same way. A view can read the state once on
    // opening and then follow changes with the same display code.
    void BllGetNoticeGroupAlertInfo(qint64 group_id, BllGetNoticeGroupAlertInfoStructOut *out);
    void BllGetNoticeGroupPanicInfo(qint64 group_id, BllGetNoticeGroupPanicInfoStructOut *out);
    void BllGetPanicMapSettings(qint64 group_id, BllGetPanicMapSettingsStructOut *out);
    void BllGetAlertAction(const QByteArray &id, BllGetAlertActionStructOut *out);
    void BllGetAlertType(BllGetAlertTypeStructOut *out);
    // Fills a list with one entry per sound. A caller that reuses a list for a second VIP id
    // should clear it first, so that entries from the earlier call cannot be mistaken for the new
    // answer.
    void BllGetVipCustomAlertSound(const QString &vip_id, QList<VipCustomAlertSoundInfo> *sounds);
    void BllNoticeGroupAlertMessageSetReadedState(const BllNoticeGroupAlertMessageSetReadedStateStructIn &in);
    void BllNoticeGroupPanicMessageSetReadedState(const BllNoticeGroupPanicMessageSetReadedStateStructIn &in);
    void BllSetPanicMapSettings(const BllSetPanicMapSettingsStructIn &in);

    // Fast alerts, alert groups and organisation alerts.
    void BllFastAlertSend(const BllFastAlertSendStructIn &in, quint64 *req_seq_id);
    void BllAlertGroupCreateReq(const BllAlertGroupCreateReqStructIn &in, quint64 *req_seq_id);
    void BllAlertGroupModifyReq(const BllAlertGroupModifyReqStructIn &in, quint64 *req_seq_id);
    void BllAlertGroupDeleteReq(qint64 group_id, quint64 *req_seq_id);
    void BllOrgAlertSendReq(const BllOrgAlertSendReqStructIn &in, quint64 *req_seq_id);
    void BllOrgAlertReleaseReq(const BllOrgAlertReleaseReqStructIn &in, quint64 *req_seq_id);
    void BllBroadcastAlertGroupListReq(qint64 group_id, quint64 *req_seq_id);
    // Fills the record type that SigCallbackFastAlertListUpdate delivers, so the first read and
    // later updates can go through one function in the view.
    void BllGetFastAlertList(BllFastAlertListStructOut *out);
    // Shares its record with SigCallbackFastAlertResourceUpdate. The type is passed as a bare int,
    // so the compiler does not catch a value that belongs to another enumeration.
    void BllGetFastAlertResource(int resource_type, BllCallbackFastAlertResourceUpdateStructOut *out);
    void BllGetAlertGroupList(BllGetAlertGroupListStructOut *out);
    void BllGetAlertGroupMembersFilePath(const BllGetAlertGroupMembersFilePathStructIn &in,
                                         BllGetAlertGroupMembersFilePathStructOut *out);
    void BllOrgAlertSetReadedState(const BllOrgAlertSetReadedStateStructIn &in);

    // The organisation's emergency data kept by the library.
    void BllGetAllEmergencyDataUpdateStatus(bool *is_updata);
    // Fills the record type that BllSetEmergencyDataUpdateOption takes, so a caller can read the
    // option, change one field and write the whole record back without losing the others.
    void BllGetEmergencyDataUpdateOption(BllSetEmergencyDataUpdateOptionStructIn *option);
    // Emits SigSetEmergencyDataUpdateOption once the library has it.
    void BllSetEmergencyDataUpdateOption(const BllSetEmergencyDataUpdateOptionStructIn &option);
    // Emits SigDownloadAllEmergencyData when the library starts the download.
    void BllDownloadAllEmergencyData(bool *bool_result);
    // Emits SigRefreshEmgData once the library has been asked.
    void BllRefreshEmgData();

    // Notice sends, receivers and the e-mail verification code.
    void BllTextNoticeSend(const TextNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    // The audio record serves files, pictures and videos too, and the method called decides the
    // kind. The four results come as separate signals with one record type, so a slot shared
    // between them cannot see from the record type which kind was sent.
    void BllAudioNoticeSend(const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllFileNoticeSend(const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllPictureNoticeSend(const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllVideoNoticeSend(const BllAudioNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllLocationSend(const BllLocationSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllEmailSend(const BllEmailSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllSmsSend(const BllSmsSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllExternalMessageSend(const BllExternalMessageSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllSmsOrEmailReceiversInfoReq(const BllSmsOrEmailReceiversInfoReqStructIn &in, quint64 *req_seq_id);
    void BllGetGroupExtSmsOrEmailMember(const BllGetGroupExtAllGroupMemberStructIn &in, quint64 *req_seq_id);
    void BllEmailVerificationCodeReq(const BllEmailVerificationCodeReqStructIn &in);

    // Notice pages, unread state, downloads and clearing; pages arrive as callbacks.
    void BllGetHistoryNotice(BllGetHistoryNoticeStructIn in);
    void BllGetHistoryNoticeByManager(BllGetHistoryNoticeStructIn in);
    void BllGetHistoryNoticeByUser(BllGetHistoryNoticeStructIn in);
    void BllGetAllUnreadNotice(const BllGetAllUnreadNoticeStructIn &in);
    // Fills the record that SigCallbackNoticeGroupUnreadStatusNotify delivers, so the value read
    // here and a later notification can be handled alike.
    void BllGetNoticeGroupUnReadInfo(qint64 group_id, MessageGroupUnReadInfoStruct *out);
    void BllGetFurthestUnReadNoticeId(qint64 group_id, BllGetFurthestUnReadNoticeIdStructOut *out);
    // The http id is a quint64 here, but a qint64 for BllSubmitHttpData and for the organisation
    // and special notice downloads. A view that tracks them in one map has to settle on one key
    // type and convert on the way in.
    void BllStartDownloadNotice(const BllStartDownloadCalendarImageStructIn &in, quint64 *http_id);
    void BllSaveAsFileNotice(const BllSaveAsFileNoticeStructIn &in, quint64 *http_id);
    // Where the group's media file of that name and its thumbnail are kept.
    void BllGetNoticeGroupMediaFilePath(qint64 group_id, const QString &file_name,
                                        BllNoticeGroupMediaFilePathStructOut *out);
    void BllGetStorage(BllGetStorageStructOut *out);
    void BllGetForwardGroupList(const QString &vip_id, QList<AllGroupInfo> *groups);
    // Despite the form it shares with the sequenced requests, the place is a qint64 named
    // req_result. Do not treat it as a sequence id without checking what the reply holds.
    void BllInvitationReq(const BllInvitationReqStructIn &in, qint64 *req_result);
    void BllSetNoticeReadState(qint64 group_id);
    void BllSetUnReadCounterForGroup(const BllSetUnReadCounterForGroupStructIn &in);
    void BllDeleteNotice(const BllDeleteNoticeReqStruct &in);
    void BllClearNotice(qint64 group_id);
    void BllClearStorage(const BllClearStorageStructIn &in);

    // Notice groups.
    void BllNoticeGroupCreate(const BllNoticeGroupEditStructIn &in, quint64 *req_seq_id);
    void BllNoticeGroupModify(const BllNoticeGroupEditStructIn &in, quint64 *req_seq_id);
    void BllNoticeGroupDelete(qint64 group_id, quint64 *req_seq_id);
    void BllNoticeGroupSetting(const BllNoticeGroupSettingStructIn &in, quint64 *req_seq_id);
    void BllNoticeGroupMemberEdit(const BllNoticeGroupMemberEditStructIn &in, quint64 *req_seq_id);
    // Answers one applicant.
    void BllNoticeGroupJoinApplyResultInfo(const BllNoticeGroupJoinApplyResultInfoStructIn &in, quint64 *req_seq_id);
    void BllGetNoticeGroupListInfo(QList<NoticeGroupListItemInfo> *groups);
    // The id is unsigned here, while BllGetNoticeGroupUnReadInfo and others take qint64. A
    // negative placeholder is converted silently: -1 arrives as 18446744073709551615. Test for
    // such values before calling.
    void BllGetNoticeGroupStateInfo(quint64 group_id, MessageGroupStateInfoStruct *state);
    void BllGetNoticeGroupMembersFilePath(const BllGetNoticeGroupMembersFilePathStructIn &in,
                                          BllNoticeGroupMembersFilePathStructOut *out);
    // The key is a string, not a group id, and the answer is a number, not a flag. Pass the same
    // key text to BllSetGroupStickyTop, since a key in another spelling names another entry.
    void BllGetGroupStickyTop(const QString &top_key, qint64 *serial_num);
    void BllSetGroupStickyTop(const QString &top_key, bool set);

    // The signed-in user's account, contact profile and verifications.
    void BllAccountAliasSet(const BllAccountAliasSetStructIn &in, quint64 *req_seq_id);
    // Without a place for the sequence id nothing is sent.
    void BllAccountDelete(quint64 *req_seq_id);
    void BllAccountModify(const BllAccountModifyStructIn &in, quint64 *req_seq_id);
    void BllUserInfoSetReq(const BllUserInfoSetReqStructIn &in, quint64 *req_seq_id);
    // The profile travels in one record type in three places: it is read here, sent by
    // BllProfileUpdateReq and delivered by SigCallbackProfileUpdateInfo. An editor can therefore
    // fill itself from this getter and send back the same record with its changes.
    void BllGetProfile(ProfileInfoStruct *profile);
    void BllProfileUpdateReq(const ProfileInfoStruct &profile, quint64 *req_seq_id);
    // The verification operations all go to CodeVerifyReq; the result arrives
    // through callbackCodeVerifyRes.
    void BllEmailBindReq(const BllEmailBindReqStructIn &in);
    void BllEmailUnbindReq(const BllEmailUnbindReqStructIn &in);
    void BllMobileBindReq(const BllMobileBindReqStructIn &in);
    void BllMobileUnbindReq(const BllMobileUnbindReqStructIn &in);
    void BllOrgMobileBindReq(const BllOrgPhoneBindReqStructIn &in);
    void BllOrgMobileUnbindReq(const BllOrgPhoneUnbindReqStructIn &in);
    void BllMobileVerificationCodeReq(const BllMobileVerificationCodeReqStructIn &in);
    // The library's reply as it came, unread.
    QByteArray BllRegisterApiReq();
    // Reading and storing use one record type, and the value read goes into the separate string.
    // After a store, SigStoreAccountUpperData tells views to call this again; the signal does not
    // carry the new value.
    void BllGetStoredAccountUpperData(const BllGetStoredAccountUpperDataStructIn &in, QString *value);
    // Emits SigStoreAccountUpperData once the library has the value.
    void BllStoreAccountUpperData(const BllGetStoredAccountUpperDataStructIn &in);

    // Organisation and special notice groups and their notices.
    void BllGetOrgGroupList(QList<OrgGroupInfo> *groups);
    void BllGetOrgGroupMember(qint64 group_id, QList<OrgGroupMemberInfo> *members);
    void BllGetOrgGroupStatus(qint64 group_id, BllGetOrgGroupStatusStructOut *status);
    // Organisation and special history take the same request record but fill lists of different
    // element types. A view that shows both needs a conversion for each kind.
    void BllGetOrgHistoryNotice(const BllGetOrgHistoryNoticeStructIn &in, QList<OrgHistoryNoticeInfo> *notices);
    void BllGetSpeHistoryNotice(const BllGetOrgHistoryNoticeStructIn &in, QList<OrgNoticeInfo> *notices);
    void BllGetSpeGroupMemberFilePath(qint64 group_id, BllGetSpeGroupMemberFilePathStructOut *out);
    void BllOrgGroupCreateReq(const BllOrgGroupCreateReqStructIn &in, quint64 *req_seq_id);
    void BllOrgGroupModifyReq(const BllOrgGroupModifyReqStructIn &in, quint64 *req_seq_id);
    void BllOrgGroupDeleteReq(qint64 group_id, quint64 *req_seq_id);
    // Organisation and special text sends have separate records, yet both fill
    // NoticeReqReturnStruct, so the code that follows a sent entry by its two ids can be shared.
    void BllOrgTextNoticeSend(const BllOrgTextNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllSpeTextNoticeSend(const BllSpeTextNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllOrgMMNoticeSend(const BllOrgMMNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllSpeMMNoticeSend(const BllSpeMMNoticeSendStructIn &in, NoticeReqReturnStruct *ids);
    // Both kinds report progress and end through the organisation signals, by http_id.
    void BllStartDownloadOrgNotice(const BllStartDownloadCalendarImageStructIn &in, qint64 *http_id);
    void BllStartDownloadSpeNotice(const BllStartDownloadCalendarImageStructIn &in, qint64 *http_id);
    // A negative group id is logged and not sent.
    void BllSetOrgMessageReadedState(qint64 group_id);
    void BllSetUnReadCounterForOrgGroup(const BllSetUnReadCounterForGroupStructIn &in);
    void BllClearOrgNotice(qint64 group_id);
    void BllClearSpeNotice(qint64 group_id);
    // The list is named for database sequence ids here and for sequence ids in BllDeleteSpeNotice.
    // Both are QList<qint64>, so the compiler accepts either list in either call; check which ids
    // were collected.
    void BllDeleteOrgNotice(const QList<qint64> &db_seq_array);
    void BllDeleteSpeNotice(const QList<qint64> &seq_id_arr);

    // Checklists, rosters, contacts, maps and buildings kept by the library.
    void BllDownloadChecklist(bool *bool_result);
    void BllDownloadExtContactor(bool *bool_result);
    void BllDownloadInternalContactor(bool *bool_result);
    void BllDownloadMap(bool *bool_result);
    void BllDownloadRoster(bool *bool_result);
    void BllGetChecklistDownloadStatus(int *status);
    void BllGetExtContactorDownloadStatus(int *status);
    void BllGetInternalContactorDownloadStatus(int *status);
    void BllGetMapDownloadStatus(int *status);
    void BllGetRosterDownloadStatus(int *status);
    void BllChecklistsCheckedCleanup();
    // The record that selects what to clear is the one BllGetChecklistsByAction takes, so the
    // affected items can be read first and cleared afterwards with an identical selection.
    void BllChecklistsClearAction(const BllChecklistsClearActionStructIn &in, bool *bool_result);
    void BllChecklistsItemCancel(const BllChecklistsItemCancelStructIn &in, bool *bool_result);
    void BllChecklistsItemCheckedOrUpdate(const BllChecklistsItemCheckedOrUpdateStructIn &in, bool *bool_result);
    void BllGetChecklist(QList<ChecklistRoleItemInfo> *roles);
    void BllGetChecklistRoleInfo(const QByteArray &id, BllGetChecklistRoleInfoStructOut *out);
    void BllGetChecklistsByAction(const BllChecklistsClearActionStructIn &in, QList<ChecklistCheckedItemInfo> *items);
    void BllGetExtContactorInfo(BllGetExtContactorInfoStructOut *out);
    void BllGetExtContactsStatus(BllGetExtContactsStatusStructOut *out);
    void BllGetInternalContactor(BllGetInternalContactorStructOut *out);
    void BllGetInternalContactorDept(BllGetInternalContactorDeptStructOut *out);
    void BllGetInternalContactorSubDept(const QByteArray &dept_id, BllGetInternalContactorSubDeptStructOut *out);
    void BllGetInternalContactorSubDeptMember(const BllGetInternalContactorSubDeptMemberStructIn &in,
                                              BllGetInternalContactorSubDeptMemberStructOut *out);
    void BllGetMapUnit(BllGetMapUnitStructOut *out);
    void BllGetMapsImage(const QByteArray &unit_id, BllGetMapsImageStructOut *out);
    void BllGetRoster(QList<RosterInfo> *rosters);
    // The unit id is a QByteArray, as in BllGetRosterStaff and BllGetMapsImage, so an id taken
    // from one of these replies can be passed on without a change of encoding.
    void BllGetRosterGrade(const QByteArray &unit_id, BllGetRosterGradeStructOut *out);
    void BllGetRosterGradeStudent(const BllGetRosterGradeStudentStructIn &in, BllGetRosterGradeStudentStructOut *out);
    void BllGetRosterSectionStudent(const BllGetRosterSectionStudentStructIn &in, BllGetRosterSectionStudentStructOut *out);
    void BllGetRosterStaff(const QByteArray &unit_id, BllGetRosterStaffStructOut *out);
    void BllGetRosterStaffSection(const BllGetRosterStaffSectionStructIn &in, BllGetRosterStaffSectionStructOut *out);
    void BllGetRosterCheckByPeriodId(const BllGetRosterCheckByPeriodIdStructIn &in, QList<RosterCheckStudentInfo> *checks);
    // Checking and cancelling a student take one record type, so a check can be undone by passing
    // the same record to the other method. The order matters, because nothing in the type says
    // which of the two was meant.
    void BllRosterCheckStudent(const BllRosterCancelStudentStructIn &in, bool *bool_result);
    void BllRosterCancelStudent(const BllRosterCancelStudentStructIn &in, bool *bool_result);
    // Takes the selection record of BllGetRosterCheckByPeriodId, so the checks of a period can be
    // listed and removed with the same values.
    void BllRosterRemovByPeriod(const BllGetRosterCheckByPeriodIdStructIn &in, bool *bool_result);
    void BllRosterRemoveByUnit(const BllRosterRemoveByUnitStructIn &in, bool *bool_result);
    void BllNoticeGroupRosterEventSetReadedState(const BllNoticeGroupRosterEventSetReadedStateStructIn &in);
    // The building record and the property record below are also the payloads of
    // SigcallbackBuildingInfoUpdate and SigCallbackUserOrgPropertyUpdate. A view can fill itself
    // here and then follow the signals without a second format.
    void BllGetBuildingInfo(BllOrgInfoStructOut *out);
    void BllGetUserOrgProperty(BllGetUserOrgPropertyStructOut *out);

    // The library's callbacks, one per slot of the callback table, by feature.
    // Sign-in and connection.
    static void callbackUserAuthState(const char *json);
    // The callbacks are static because the library calls plain function pointers and passes no
    // object; they find the controller through liveInstance. They run on the library's threads, so
    // they must not touch widgets or assume the GUI thread. What they need from json is decoded
    // before a signal is emitted, and no signal passes that pointer on.
    static void callbackLoginInfo(const char *json);
    static void callbackClientAppUpdate(const char *json);
    static void callbackTolvarenNotification(const char *json);
    static void callbackRegisterUrlUpdate(const char *json);
    static void callbackBasicInfoUpdate(const char *json);
    static void callbackSilenceModeChangeInfo(const char *json);
    // The answer to a request and its timeout come by different callbacks, so a view that waits
    // for an id should listen to both, or a lost answer leaves it waiting.
    static void callbackRequestTimeout(const char *json);
    static void callbackStunTurnAddrRes(const char *json);
    static void callbackFeedbackSendStatus(const char *json);
    // Check-in results and events.
    static void callbackCheckInInfo(const char *json);
    static void callbackCheckInActiveInfo(const char *json);
    static void callbackCheckInReportInfo(const char *json);
    static void callbackCheckInClosedInfo(const char *json);
    static void callbackCheckInUnreportCountUpdate(const char *json);
    static void callbackNoticeGroupCheckInReadInfo(const char *json);
    static void callbackCheckInSendRes(const char *json);
    static void callbackCheckInRestartRes(const char *json);
    static void callbackCheckInReportRes(const char *json);
    static void callbackCheckInClosedRes(const char *json);
    static void callbackCheckInStatusRes(const char *json);
    static void callbackCheckInDetailRes(const char *json);
    static void callbackCheckInSelectedStatusRes(const char *json);
    static void callbackCheckInOptionSelectedMemberListRes(const char *json);
    static void callbackCheckInUnreportedMemberSearchRes(const char *json);
    static void callbackOngoingCheckInListRes(const char *json);
    static void callbackCompletedCheckInListRes(const char *json);
    static void callbackCheckInTplListRes(const char *json);
    // Spelled with a double l here and in its signal, while the request has a single one. Use the
    // spelling as it stands when searching or connecting.
    static void callbackCheckInTpllDetailRes(const char *json);
    static void callbackCheckInTplAddRes(const char *json);
    static void callbackCheckInTplModifyRes(const char *json);
    static void callbackCheckInTplDeleteRes(const char *json);
    // Tip results and events.
    static void callbackTipReportRes(const char *json);
    static void callbackTipProcessRes(const char *json);
    static void callbackTipCloseRes(const char *json);
    static void callbackTipForwardRes(const char *json);
    static void callbackTipDeleteRes(const char *json);
    static void callbackTipForwardListRes(const char *json);
    static void callbackTipProcessInfoRes(const char *json);
    static void callbackCloseTipListRes(const char *json);
    static void callbackTipUpdateInfo(const char *json);
    static void callbackTipReadFlagUpdate(const char *json);
    static void callbackTipTemplateFileUpdate(const char *json);
    static void callbackDownloadTipAttachFilePercentage(const char *json);
    static void callbackDownloadTipAttachFileStatus(const char *json);
    static void callbackDownloadTipFileStatus(const char *json);
    static void callbackDownloadTipTempFileStatus(const char *json);
    static void callbackNewReportInfo(const char *json);
    static void callbackNoticeGroupReportReadInfo(const char *json);
    static void callbackReportChatGroupCreateRes(const char *json);
    static void callbackReportChatGroupGetRes(const char *json);
    static void callbackReportDetailsRes(const char *json);
    // Task, collaboration, assessment and report results and events.
    static void callbackTaskMStartInfo(const char *json);
    static void callbackTaskMCloseInfo(const char *json);
    static void callbackTaskMTaskAssigneeEditInfo(const char *json);
    static void callbackTaskMTaskStatusSubmitInfo(const char *json);
    static void callbackTaskMPreviousTaskCompletedInfo(const char *json);
    static void callbackTaskMReadedInfo(const char *json);
    static void callbackTaskMTaskAssignedCountUpdate(const char *json);
    static void callbackTaskMStatusUpdateInfo(const char *json);
    static void callbackSubmitTaskMReportRes(const char *json);
    static void callbackDownloadTaskMReportAttachFilePercentage(const char *json);
    static void callbackDownloadTaskMReportAttachFileStatus(const char *json);
    static void callbackCollaborateReportStartInfo(const char *json);
    static void callbackCollaborateReportCloseInfo(const char *json);
    static void callbackCollaborateReportSubmitInfo(const char *json);
    // The doubled t appears in the signal's name as well, so a search for the regular spelling
    // finds neither.
    static void callbackCollaborateReporttReadInfo(const char *json);
    static void callbackCollaborateReportAssignCountUpdate(const char *json);
    static void callbackSubmitCollaborateReportRes(const char *json);
    static void callbackDownloadCollaborateReportAttachFilePercentage(const char *json);
    static void callbackDownloadCollaborateReportAttachFileStatus(const char *json);
    static void callbackAssessmentStartInfo(const char *json);
    static void callbackAssessmentCloseInfo(const char *json);
    static void callbackAssessmentReadedInfo(const char *json);
    static void callbackAssessmentToDoNumsUpdate(const char *json);
    static void callbackTemplateChatGroupEndRes(const char *json);
    // Written with Date here and with Data in the signal and the request. The http id links a
    // result to its submission, not the name.
    static void callbackSubmitHttpDateStatus(const char *json);
    // Safety channel, news, calendar and service results and events.
    static void callbackSafetyChannelJoinInfo(const char *json);
    static void callbackSafetyChannelJoinRes(const char *json);
    static void callbackSafetyChannelQuitInfo(const char *json);
    static void callbackSafetyChannelQuitRes(const char *json);
    static void callbackSafetyChannelModifyInfo(const char *json);
    static void callbackSubscribedChannelModifyInfo(const char *json);
    static void callbackSafetyNewsInfo(const char *json);
    static void callbackSafetyNewsRes(const char *json);
    static void callbackDownloadNewsImage(const char *json);
    static void callbackDownloadCalendarImage(const char *json);
    static void callbackDownloadSafetyNewsFileStatus(const char *json);
    static void callbackForwardNewsInfo(const char *json);
    static void callbackForwardNewsRes(const char *json);
    static void callbackNewCalendarInfo(const char *json);
    static void callbackForwardCalendarInfo(const char *json);
    static void callbackForwardCalendarRes(const char *json);
    static void callbackMyServiceListRes(const char *json);
    static void callbackServiceSearchRes(const char *json);
    static void callbackServiceSubscribRes(const char *json);
    static void callbackServiceSubscribDeleteRes(const char *json);
    static void callbackDownloadWebLogoRes(const char *json);
    static void callbackWebLogoUpdate(const char *json);
    // Group list, VIP and join results.
    static void callbackAllGroupJoinApplyListInfo(const char *json);
    static void callbackVipListGetRes(const char *json);
    static void callbackVipVerifyRes(const char *json);
    static void callbackVipLogoUpdate(const char *json);
    // Alert and panic results and events.
    static void callbackAlertInfo(const char *json);
    static void callbackAlertReleaseInfo(const char *json);
    static void callbackAlertSendRes(const char *json);
    static void callbackAlertReleaseRes(const char *json);
    static void callbackPanicStartInfo(const char *json);
    static void callbackPanicQuitInfo(const char *json);
    static void callbackPanicReleaseInfo(const char *json);
    static void callbackPanicStartRes(const char *json);
    static void callbackPanicQuitRes(const char *json);
    static void callbackPanicReleaseRes(const char *json);
    static void callbackPanicCoordinateInfo(const char *json);
    static void callbackPanicSendStatusUpdateInfo(const char *json);
    static void callbackPanicStatusInGroup(const char *json);
    static void callbackNoticeGroupAlertStatusUpdate(const char *json);
    static void callbackNoticeGroupPanicStatusUpdate(const char *json);
    static void callbackNoticeGroupAlertReadInfo(const char *json);
    static void callbackNoticeGroupPanicReadInfo(const char *json);
    static void callbackGeoFencingMemberLocationSendInfo(const char *json);
    // Fast alert, alert group, organisation alert, broadcast and call results and events.
    static void callbackFastAlertSendRes(const char *json);
    static void callbackFastAlertListUpdate(const char *json);
    static void callbackFastAlertIconUpdate(const char *json);
    static void callbackFastAlertPropertyUpdate(const char *json);
    static void callbackFastAlertResourceUpdate(const char *json);
    static void callbackAlertGroupCreateRes(const char *json);
    static void callbackAlertGroupModifyRes(const char *json);
    static void callbackAlertGroupDeleteRes(const char *json);
    static void callbackAlertGroupAddInfo(const char *json);
    static void callbackAlertGroupModifyInfo(const char *json);
    static void callbackAlertGroupDeleteInfo(const char *json);
    static void callbackDownloadAlertGroupMemberStatus(const char *json);
    static void callbackOrgAlertSendRes(const char *json);
    static void callbackOrgAlertReleaseRes(const char *json);
    static void callbackOrgNewAlertInfo(const char *json);
    static void callbackOrgAlertReleaseInfo(const char *json);
    static void callbackOrgHistoryAlertInfo(const char *json);
    static void callbackOrgAlertInfoUpdate(const char *json);
    static void callbackOrgAlertReadInfo(const char *json);
    static void callbackOrgBizAlertInfo(const char *json);
    static void callbackOrgNewAlertInfoList(const char *json);
    static void callbackBroadcastAlertGroupListRes(const char *json);
    // From here to callbackMediaInfoIn the class declares no signal of a matching name. A view
    // that is to react to one of these events needs a signal declared first, and the callback has
    // to emit it.
    static void callbackBstSendStartRes(const char *json);
    static void callbackBstSendStopRes(const char *json);
    static void callbackBstRecvStartRes(const char *json);
    static void callbackBstRecvStopRes(const char *json);
    static void callbackNewBstSendInfo(const char *json);
    static void callbackNewBstStopInfo(const char *json);
    static void callbackVodRecvStartRes(const char *json);
    static void callbackVodRecvStopRes(const char *json);
    static void callbackCallVerifyRes(const char *json);
    static void callbackCallOutRes(const char *json);
    static void callbackCallInReq(const char *json);
    static void callbackCallInCancel(const char *json);
    static void callbackCallStopIn(const char *json);
    static void callbackCallSwitchToAudioIn(const char *json);
    static void callbackMediaInfoIn(const char *json);
    // Emergency data events.
    static void callbackAllEmergencyDataUpdateStatusInfo(const char *json);
    static void callbackAllEmergencyDataDownloadFinishInfo(const char *json);
    static void callbackEmgAutoDownloadingNotify(const char *json);
    static void callbackEmgAlertInfoUpdateInfo(const char *json);
    // The Cross callbacks of alerts, maps and rosters have no signals named after them; signals
    // are declared for the plain names. A view cannot tell from a signal's name which of the two
    // callbacks raised it.
    static void callbackCrossEmgAlertInfoUpdateInfo(const char *json);
    static void callbackEmgChecklistInfoUpdateInfo(const char *json);
    static void callbackEmgExternalInfoUpdateInfo(const char *json);
    static void callbackEmgExternalPermissionInfo(const char *json);
    static void callbackCrossInternalContactsUpdateInfo(const char *json);
    static void callbackEmgMapInfoUpdateInfo(const char *json);
    static void callbackCrossEmgMapInfoUpdateInfo(const char *json);
    static void callbackEmgRosterInfoUpdateInfo(const char *json);
    static void callbackCrossEmgRosterInfoUpdateInfo(const char *json);
    // Notice send results.
    static void callbackTextNoticeSendRes(const char *json);
    static void callbackAudioNoticeSendRes(const char *json);
    static void callbackFileNoticeSendRes(const char *json);
    static void callbackPictureNoticeSendRes(const char *json);
    static void callbackVideoNoticeSendRes(const char *json);
    static void callbackLocationSendRes(const char *json);
    static void callbackEmailSendRes(const char *json);
    static void callbackSmsSendRes(const char *json);
    static void callbackExternalMessageSendRes(const char *json);
    static void callbackAudioNoticeSendPercentage(const char *json);
    static void callbackFileNoticeSendPercentage(const char *json);
    static void callbackPictureNoticeSendPercentage(const char *json);
    static void callbackVideoNoticeSendPercentage(const char *json);
    static void callbackSmsOrEmailReceiversInfoRes(const char *json);
    static void callbackNoticeGroupExtSmsOrEmailMemberUpdate(const char *json);
    static void callbackNoticeGroupExtAllGroupMemberUpdate(const char *json);
    static void callbackNoticeGroupExtMember(const char *json);
    static void callbackEmailVerificationCodeRes(const char *json);
    // Incoming notices, history, unread and download events.
    static void callbackTextNoticeInfo(const char *json);
    static void callbackAudioNoticeInfo(const char *json);
    static void callbackFileNoticeInfo(const char *json);
    static void callbackPictureNoticeInfo(const char *json);
    static void callbackVideoNoticeInfo(const char *json);
    static void callbackLocationInfo(const char *json);
    static void callbackNewEmailInfo(const char *json);
    static void callbackNewSmsInfo(const char *json);
    static void callbackExternalMessageInfo(const char *json);
    static void callbackExternalIconUpdateInfo(const char *json);
    static void callbackHistoryNoticeUpdate(const char *json);
    static void callbackAllUnreadNoticeUpdate(const char *json);
    static void callbackNoticeGroupUnreadStatusNotify(const char *json);
    static void callbackNoticeGroupNoticeReadInfo(const char *json);
    // Marks a cached group of messages as complete, whereas single downloads are reported by the
    // two callbacks that follow. The record types differ, so the handlers cannot be merged.
    static void callbackNoticeGroupCacheMessageCompleted(const char *json);
    static void callbackNoticeDownloadPercentage(const char *json);
    static void callbackNoticeDownloadState(const char *json);
    static void callbackInvitationRes(const char *json);
    static void callbackParentLinkRes(const char *json);
    // Notice group results and events.
    static void callbackNoticeGroupCreateRes(const char *json);
    static void callbackNoticeGroupModifyRes(const char *json);
    static void callbackNoticeGroupDeleteRes(const char *json);
    static void callbackNoticeGroupSettingRes(const char *json);
    static void callbackNoticeGroupMemberEditRes(const char *json);
    static void callbackNoticeGroupJoinApplyResultInfoRes(const char *json);
    static void callbackNoticeGroupModifyInfo(const char *json);
    static void callbackNoticeGroupRemove(const char *json);
    static void callbackNoticeGroupMembersChangedInfo(const char *json);
    static void callbackNoticeGroupJoinApplyInfo(const char *json);
    static void callbackNoticeGroupJoinApplyListInfo(const char *json);
    static void callbackDownloadNoticeGroupMemberStatus(const char *json);
    // Account, profile and verification results and events.
    static void callbackAccountAliasSetRes(const char *json);
    static void callbackAccountDeleteRes(const char *json);
    static void callbackAccountModifyRes(const char *json);
    static void callbackOfflineMsgMuteRes(const char *json);
    static void callbackUserInfoSetRes(const char *json);
    static void callbackProfileUpdateRes(const char *json);
    static void callbackProfileUpdateInfo(const char *json);
    static void callbackCodeVerifyRes(const char *json);
    static void callbackMobileVerificationCodeRes(const char *json);
    static void callbackRegisterApiRes(const char *json);
    static void callbackAccountDeleteInfo(const char *json);
    static void callbackMyAccountInfo(const char *json);
    static void callbackPasswordModifyInfo(const char *json);
    static void callbackOrgAccountChangeInfo(const char *json);
    static void callbackAccountAvailableRes(const char *json);
    static void callbackAccountRegisterRes(const char *json);
    // Organisation group and notice results and events.
    static void callbackOrgGroupAdd(const char *json);
    static void callbackOrgGroupCreateRes(const char *json);
    static void callbackOrgGroupModifyRes(const char *json);
    static void callbackOrgGroupDeleteRes(const char *json);
    static void callbackOrgGroupRemove(const char *json);
    static void callbackOrgGroupMemberModify(const char *json);
    static void callbackOrgGroupUnreadStatusNotify(const char *json);
    static void callbackOrgHistoryNoticeUpdate(const char *json);
    static void callbackOrgMessageReadInfo(const char *json);
    static void callbackOrgUnreadCountUpdateInfo(const char *json);
    static void callbackOrgTextNoticeInfo(const char *json);
    static void callbackOrgTextNoticeSendRes(const char *json);
    static void callbackOrgMMNoticeInfo(const char *json);
    static void callbackOrgMMNoticeSendPercentage(const char *json);
    static void callbackOrgMMNoticeSendRes(const char *json);
    static void callbackOrgMmNoticeDownloadPercentage(const char *json);
    static void callbackOrgMmNoticeDownloadStatus(const char *json);
    static void callbackSpeGroupAdd(const char *json);
    static void callbackSpeGroupModify(const char *json);
    static void callbackSpeGroupCreateRes(const char *json);
    static void callbackSpeGroupModifyRes(const char *json);
    static void callbackSpeGroupDeleteRes(const char *json);
    static void callbackSpeGroupRemove(const char *json);
    static void callbackSpeTextNoticeInfo(const char *json);
    static void callbackSpeTextNoticeSendRes(const char *json);
    static void callbackSpeMMNoticeInfo(const char *json);
    static void callbackSpeMMNoticeSendPercentage(const char *json);
    static void callbackSpeMMNoticeSendRes(const char *json);
    static void callbackSpeMmNoticeDownloadPercentage(const char *json);
    static void callbackSpeMmNoticeDownloadStatus(const char *json);
    // Checklist, roster, contact, map and building events.
    static void callbackChecklistDownloadUpdateInfo(const char *json);
    static void callbackChecklistDownloadFinishInfo(const char *json);
    static void callbackContactInternalDownloadUpdateInfo(const char *json);
    static void callbackContactInternalDownloadFinishInfo(const char *json);
    static void callbackContactExternalDownloadFinishInfo(const char *json);
    static void callbackContactExternalDownloadFailInfo(const char *json);
    static void callbackInternalContactsUpdateInfo(const char *json);
    static void callbackMapImageDownloadUpdateInfo(const char *json);
    static void callbackMapImageDownloadFinishInfo(const char *json);
    static void callbackRosterDownloadUpdateInfo(const char *json);
    static void callbackRosterDownloadFinishInfo(const char *json);
    static void callbackRosterEventStartInfo(const char *json);
    static void callbackRosterEventCloseInfo(const char *json);
    static void callbackRosterEventActiveInfo(const char *json);
    static void callbackRosterEventReadInfo(const char *json);
    static void callbackMapShareStartInfo(const char *json);
    static void callbackMapShareCloseInfo(const char *json);
    static void callbackUserOrgPropertyUpdate(const char *json);
    static void callbackBuildingInfoUpdate(const char *json);
    // Begins with a capital letter, unlike the other callbacks. The name has to be written this
    // way where the callback table is filled.
    static void CallbackInternalContactsShowPermissionUpdate(const char *json);
signals:
    // The signals above the sign-in group are raised by the static emitters, so they come from
    // client code and need no loaded library. A controller without the library can still connect
    // one view to another.
    void SigForwardNewsInfoReq(BLLForwardNewsInfoStructOut info);
    void SigForwardCalendarInfoReq(BLLForwardCalendarInfoStructOut info);
    void SigNoticeForwardInfoReq(NoticeToForwardStruct info);
    void SigForwardNewsInfoRes(NoticeInfoStruct info);
    void SigForwardCalendarInfoRes(NoticeInfoStruct info);
    void SigDeleteNoticeReq(BllDeleteNoticeReqStruct request);
    void SigTriggerReportReq(CallbackCheckInReportResStructOut report);
    void SigIsLockScreen(bool locked);
    void SigIsZeroPoint();

    // Sign-in and connection.
    void SigUserAuthState(CallbackUserAuthStateStructOut tag);
    // Records are passed by value, and deliverDecoded deduces its Record from this parameter.
    // Changed to a const reference, the signal would make Record a reference type and the callback
    // would no longer compile. Emission happens on the library's thread: a receiver object living
    // in the GUI thread gets a queued copy, while a lambda connected without a context object runs
    // on the library's thread.
    void SigCallbackLoginInfo(BllCallbackLoginInfoStructOut tag);
    // With two arguments this signal does not fit deliverDecoded, which takes a signal with a
    // single record. emitOnInstance accepts any number of arguments and passes them straight
    // through.
    void SigClientVersionInfo(QString ver, QString url);
    void SigCallbackTolvarenNotification(CallbackTolvarenNotificationStructOut tag);
    void SigCallbackRegisterUrlUpdate(BllGetUrlByTypeStructOut tag);
    // Carries no data, so a receiver has to read the facts again, for example with
    // BllGetBasicInfo. With a queued connection the read happens later than the event and returns
    // what holds at that moment.
    void SigCallbackBasicInfoUpdate();
    void SigCallbackSilenceModeChangeInfo(uchar slince_mode);
    void SigCallbackFeedbackSendStatus(int status);
    // The library gave up waiting for the answer to this request.
    void SigCallbackRequestTimeout(qint64 req_seq_id);
    // Check-in results and events.
    void SigCallbackCheckInInfo(CallbackCheckInInfoStructOut tag);
    void SigCallbackCheckInActiveInfo(CallbackCheckInActiveInfoStructOut tag);
    void SigCallbackCheckInReportInfo(CallbackCheckInReportInfoStructOut tag);
    void SigCallbackCheckInClosedInfo(CallbackCheckInClosedInfoStructOut tag);
    void SigCallbackCheckInUnreportCountUpdate(BllCheckInUnreportCountUpdateStructOut tag);
    void SigCallbackNoticeGroupCheckInMessageReadInfo(BllNoticeGroupCheckInMessageReadInfoStructOut tag);
    void SigCallbackCheckInSendRes(CallbackCheckInSendResStructOut tag);
    // Sending and restarting a check-in answer with the same record type. Connect them to separate
    // slots if the view has to treat a restart differently.
    void SigCallbackCheckInRestartRes(CallbackCheckInSendResStructOut tag);
    void SigCallbackCheckInReportRes(CallbackCheckInReportResStructOut tag);
    void SigCallbackCheckInClosedRes(CallbackCheckInClosedResStructOut tag);
    void SigCallbackCheckInStatusRes(CallbackCheckInStatusResStructOut tag);
    void SigCallbackCheckInDetailRes(CallbackCheckInDetailResStructOut tag);
    void SigCallbackCheckInSelectedStatusRes(CallbackCheckInSelectedStatusResStructOut tag);
    void SigCallbackCheckInOptionSelectedMemberListRes(CallbackCheckInOptionSelectedMemberListResStructOut tag);
    void SigCallbackCheckInUnreportedMemberSearchRes(CallbackCheckInUnreportedMemberSearchResStructOut tag);
    void SigCallbackOngoingCheckInListRes(BllOngoingCheckInListResStructOut tag);
    void SigCallbackCompletedCheckInListRes(BllCompletedCheckInListResStructOut tag);
    void SigCallbackCheckInTplListRes(CallbackCheckInTplListResStructOut tag);
    void SigCallbackCheckInTpllDetailRes(CallbackCheckInTpllDetailResStructOut tag);
    void SigCallbackCheckInTplAddRes(CallbackCheckInTplAddResStructOut tag);
    void SigCallbackCheckInTplModifyRes(CallbackCheckInTplModifyResStructOut tag);
    void SigCallbackCheckInTplDeleteRes(CallbackCheckInTplDeleteResStructOut tag);
    // Tip results and events.
    void SigCallbackTipReportRes(CallbackNoticeSendResStructOut tag);
    // Reporting, processing, closing and forwarding a tip answer with the record used for notice
    // sends, while deleting uses the common result. A slot written for the first four cannot take
    // the deletion's signal.
    void SigCallbackTipProcessRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackTipCloseRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackTipForwardRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackTipDeleteRes(tagCallbackCommonRes tag);
    void SigCallbackTipForwardListRes(CallbackTipForwardListResStructOut tag);
    void SigCallbackTipProcessInfoRes(CallbackTipProcessInfoResStructOut tag);
    void SigCallbackCloseTipListRes(CallbackCloseTipListResStructOut tag);
    void SigCallbackTipUpdateInfo(CallbackTipUpdateInfoStructOut tag);
    void SigBllCallbackTipReadFlagUpdate(BllCallbackTipReadFlagUpdateStructOut tag);
    void SigCallbackTipTemplateFileUpdate(TipEntryFileUpdateStructOut tag);
    void SigCallbackDownloadTipAttachPercentage(CallbackDownloadTipAttachPercentageStructOut tag);
    void SigCallbackDownloadTipAttachStatus(CallbackDownloadTipAttachStatusStructOut tag);
    void SigCallbackDownloadTipFileStatus(CallbackDownloadTipFileStatusStructOut tag);
    void SigCallbackDownloadTipTempFileStatus(CallbackDownloadTipTempFileStatusStructOut tag);
    void SigCallbackNewReportInfo(BllCallbackNewReportInfoStructOut tag);
    void SigCallbackNoticeGroupReportMessageReadInfo(BllNoticeGroupReportMessageReadInfoStructOut tag);
    void SigCallbackReportChatGroupCreateRes(BllCallbackReportChatGroupGetResStructOut tag);
    // Creating and fetching a report's chat group deliver one record type, so a view can open the
    // chat from either answer with the same slot.
    void SigCallbackReportChatGroupGetRes(BllCallbackReportChatGroupGetResStructOut tag);
    void SigCallbackReportDetailsRes(BllCallbackReportDetailsResStructOut tag);
    // Task, collaboration, assessment and report results and events.
    void SigCallbackTaskMStartInfo(BllTaskMStartInfoStructOut tag);
    void SigCallbackTaskMCloseInfo(BllTaskMCloseInfoStructOut tag);
    void SigCallbackTaskMTaskAssigneeEditInfo(BllTaskMTaskAssigneeEditInfoStructOut tag);
    void SigCallbackTaskMTaskStatusSubmitInfo(BllTaskMTaskStatusSubmitInfoStructOut tag);
    void SigCallbackTaskMPreviousTaskCompletedInfo(BllTaskMPreviousTaskCompletedInfoStructOut tag);
    void SigCallbackTaskMReadedInfo(BllNoticeGroupTaskMReadedInfoStructOut tag);
    void SigCallbackTaskMTaskAssignedCountUpdate(BllTaskMTaskAssignedCountUpdateStructOut tag);
    // Shares the record of the assigned-count update. A slot connected to both runs for either
    // event, so it should treat the record as the current state and not count the calls.
    void SigCallbackTaskMStatusUpdateInfo(BllTaskMTaskAssignedCountUpdateStructOut tag);
    void SigCallbackSubmitTaskMReportRes(BllCallbackSubmitTaskMReportStructOut tag);
    void SigCallbackDownloadTaskMReportAttachFilePercentage(BllCallbackDownloadTaskMReportAttachFilePercentageStructOut tag);
    void SigCallbackDownloadTaskMReportAttachFileStatus(BllCallbackDownloadTaskMReportAttachFileStatusStructOut tag);
    void SigCallbackCollaborateReportStartInfo(BllCollaborativeReportStartInfoStructOut tag);
    void SigCallbackCollaborateReportCloseInfo(BllCollaborativeReportCloseInfoStructOut tag);
    void SigCallbackCollaborateReportSubmitInfo(BllCollaborativeReportSubmitInfoStructOut tag);
    void SigCallbackCollaborateReporttReadInfo(BllNoticeGroupCollaborateReportReadedInfoStructOut tag);
    void SigCallbackCollaborateReportAssignCountUpdate(BllCallbackCollaborateReportAssignCountUpdateStructOut tag);
    void SigCallbackSubmitCollaborateReportRes(BllCallbackSubmitCollaborativeReportStructOut tag);
    void SigCallbackDownloadCollaborateReportAttachFilePercentage(BllCallbackDownloadCollaborateReportAttachFilePercentageStructOut tag);
    void SigCallbackDownloadCollaborateReportAttachFileStatus(BllCallbackDownloadCollaborateReportAttachFileStatusStructOut tag);
    void SigCallbackAssessmentStartInfo(BllCallbackAssessmentStartInfoStructOut tag);
    void SigCallbackAssessmentCloseInfo(BllCallbackAssessmentCloseInfoStructOut tag);
    void SigCallbackNoticeGroupAssessmentReadedInfo(BllCallbackNoticeGroupAssessmentReadedInfoStructOut tag);
    void SigCallbackAssessmentToDoNumsUpdate(BllCallbackAssessmentToDoNumsUpdateStructOut tag);
    void SigCallbackTemplateChatGroupEndRes(BllCallbackTemplateChatGroupEndResStructOut tag);
    // The outcome of BllSubmitHttpData is matched by the http id that the request returned. The
    // signal may be raised on another thread before the caller has stored that id, so a receiver
    // living in the caller's thread, with its queued delivery, gives the caller time to do so.
    void SigCallbackSubmitHttpDataStatus(BllCallbackSubmitHttpDataStatusStructOut tag);
    // Safety channel, news, calendar and service results and events.
    void SigCallbackBllSafetyChannelJoinInfo(BllSafetyChannelJoinInfoStructOut tag);
    void SigCallbackSafetyChannelJoinRes(CallbackSafetyChannelJoinResStructOut tag);
    void SigCallbackBllSafetyChannelQuitInfo(BllSafetyChannelQuitInfoStructOut tag);
    void SigCallbackSafetyChannelQuitRes(CallbackSafetyChannelQuitResStructOut tag);
    void SigCallbackSafetyChannelModifyInfo(CallbackSafetyChannelModifyInfoStructOut tag);
    void SigCallbackSubscribedChannelModifyInfo(CallbackSubscribedChannelModifyInfoStructOut tag);
    void SigCallbackSafetyNewsInfo(CallbackSafetyNewsInfoStructOut tag);
    void SigCallbackSafetyNewsRes(CallbackSafetyNewsResStructOut tag);
    void SigCallbackDownloadNewsImage(CallbackDownloadNewsImageStructOut tag);
    void SigCallbackDownloadCalendarImage(CallbackDownloadCalendarImageStructOut tag);
    void SigCallbackDownloadSafetyNewsFileStatus(CallbackDownloadSafetyNewsFileStatusStructOut tag);
    void SigCallbackForwardNewsInfo(CallbackForwardNewsInfoStructOut tag);
    void SigCallbackForwardNewsRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackNewCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    // A forwarded calendar post arrives in the record of a new one, so both can feed the same
    // display code. Forwarded news has a record type of its own and cannot share the slot of
    // ordinary news.
    void SigCallbackForwardCalendarInfo(CallbackNewCalendarInfoStructOut tag);
    void SigCallbackForwardCalendarRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackMyServiceListRes(CallbackMyServiceListReStructOut tag);
    void SigCallbackServiceSearchRes(CallbackServiceSearchResStructOut tag);
    void SigCallbackServiceSubscribRes(tagCallbackCommonRes tag);
    void SigCallbackServiceSubscribDeleteRes(tagCallbackCommonRes tag);
    void SigCallbackDownloadWebLogoRes(CallbackDownloadWebLogoResStructOut tag);
    void SigCallbackWebLogoUpdate(CallbackWebLogoUpdateStructOut tag);
    // Group list, VIP and join results.
    void SigCallbackAllGroupJoinApplyListInfo(CallbackAllGroupJoinApplyListInfoStructOut tag);
    void SigCallbackVipListGetRes(BllVipListGetResStructOut tag);
    void SigCallbackVipVerifyRes(CallbackVipVerifyResStructOut tag);
    void SigCallbackVipLogoUpdate(CallbackVipLogoUpdateStructOut tag);
    // Alert and panic results and events.
    void SigCallbackAlertInfo(CallbackAlertOrReleaseInfoStructOut tag);
    void SigCallbackAlertReleaseInfo(CallbackAlertReleaseInfoStructOut tag);
    void SigCallbackAlertSendRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackAlertReleaseRes(CallbackAlertReleaseResStructOut tag);
    void SigCallbackPanicStartInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    // Start and quit share one record type, while the release has its own. A slot that serves both
    // has to know which signal called it, since mixing them up would show an ended panic as a
    // running one.
    void SigCallbackPanicQuitInfo(CallbackPanicStartOrQuitInfoStructOut tag);
    void SigCallbackPanicReleaseInfo(CallbackPanicReleaseInfoStructOut tag);
    void SigCallbackPanicStartRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackPanicQuitRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackPanicReleaseRes(CallbackPanicReleaseResStructOut tag);
    void SigCallbackPanicCoordinateInfo(CallbackPanicCoordinateInfoStructOut tag);
    void SigCallbackPanicSendStatusUpdateInfo(CallbackUpdateSendPanicNoticeStructOut tag);
    void SigCallbackPanicStatusInGroup(CallbackPanicStatusInGroupStructOut tag);
    // The payload is a whole status record, the one the getter fills, so a receiver can replace
    // what it shows instead of merging single fields.
    void SigCallbackNoticeGroupAlertStatusUpdate(BllGetNoticeGroupAlertInfoStructOut tag);
    void SigCallbackNoticeGroupPanicStatusUpdate(BllGetNoticeGroupPanicInfoStructOut tag);
    void SigCallbackNoticeGroupAlertMessageReadInfo(BllNoticeGroupAlertMessageReadInfoStructOut tag);
    void SigCallbackNoticeGroupPanicMessageReadInfo(BllNoticeGroupPanicMessageReadInfoStructOut tag);
    void SigBllCallbackGeoFencingMemberLocationSendInfo(BllCallbackGeoFencingMemberLocationSendInfoStructOut tag);
    // Fast alert, alert group, organisation alert, broadcast and call results and events.
    void SigCallbackFastAlertSendRes(BllCallbackFastAlertSendResStructOut tag);
    void SigCallbackFastAlertListUpdate(BllFastAlertListStructOut tag);
    void SigCallbackFastAlertIconUpdate(BllCallbackFastAlertIconUpdateStructOut tag);
    void SigCallbackFastAlertPropertyUpdate(BllCallbackFastAlertPropertyUpdateStructOut tag);
    void SigCallbackFastAlertResourceUpdate(BllCallbackFastAlertResourceUpdateStructOut tag);
    void SigCallbackOrgAlertGroupCreateRes(CallbackAlertGroupCreateResStructOut tag);
    void SigCallbackOrgAlertGroupModifyRes(CallbackAlertGroupModifyResStructOut tag);
    void SigCallbackOrgAlertGroupDeleteRes(CallbackAlertGroupDeleteResStructOut tag);
    void SigCallbackOrgAlertGroupAddInfo(CallbackAlertGroupAddInfoStructOut tag);
    void SigCallbackOrgAlertGroupModifyInfo(CallbackAlertGroupModifyInfoStructOut tag);
    // A removal carries the group id alone. Whatever else a view wants to show about the group has
    // to come from its own data before it drops the entry.
    void SigCallbackOrgAlertGroupDeleteInfo(qlonglong group_id);
    void SigCallbackDownloadAlertGroupMemberStatus(CallbackDownloadAlertGroupMemberStatusStructOut tag);
    void SigCallbackOrgAlertSendRes(CallbackOrgAlertSendResStructOut tag);
    void SigCallbackOrgAlertReleaseRes(CallbackOrgAlertReleaseResStructOut tag);
    void SigCallbackOrgNewAlertInfo(CallbackOrgNewAlertInfoStructOut tag);
    void SigCallbackOrgReleaseAlertInfo(CallbackOrgAlertReleaseInfoStructOut tag);
    void SigCallbackOrgHistoryAlertInfo(CallbackOrgHistoryAlertInfoStructOut tag);
    void SigCallbackOrgAlertInfoUpdate(CallbackOrgAlertInfoUpdateStructOut tag);
    void SigCallbackBllOrgAlertReadInfo(BllOrgAlertReadInfoStructOut tag);
    void SigCallbackV50BizAlertInfo(CallbackV50BizAlertInfoStructOut tag);
    // Delivers several alerts in one record, while the signal above delivers a single one. A view
    // that keeps a list should expect the same alert through either path and look it up by its id
    // before adding it.
    void SigCallbackV50BizAlertListInfo(CallbackV50BizAlertListInfoStructOut tag);
    void SigCallbackBroadcastAlertGroupListRes(CallbackBroadcastAlertGroupListResStructOut tag);
    // Emergency data events.
    void SigCallbackAllEmergencyDataUpdateStatusInfo(bool is_updata);
    void SigCallbackAllEmergencyDataDownloadFinishInfo(bool is_updata);
    void SigCallbackEmgAutoDownloadingNotify(BllEmgAutoDownloadingNotifyStructOut tag);
    // These update signals have no payload. A receiver reads the data set again through its
    // getter, such as BllGetChecklist for checklists. Two signals in quick succession may then
    // lead to two identical reads, so the refresh should be repeatable.
    void SigCallbackEmgAlertInfoUpdateInfo();
    void SigCallbackEmgChecklistInfoUpdateInfo();
    void SigCallbackEmgExtContactInfoUpdateInfo();
    void SigCallbackEmgIntContactInfoUpdateInfo();
    void SigCallbackEmgMapInfoUpdateInfo();
    void SigCallbackEmgRosterInfoUpdateInfo();
    // Emitted by the emergency data requests themselves.
    void SigSetEmergencyDataUpdateOption();
    // The request itself emits this, so a receiver in the caller's thread runs before
    // BllDownloadAllEmergencyData returns. It marks the start of the download;
    // SigCallbackAllEmergencyDataDownloadFinishInfo is the one named for the end.
    void SigDownloadAllEmergencyData();
    void SigRefreshEmgData();
    // Notice send results.
    void SigCallbackTextNoticeSendRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackAudioNoticeSendRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackFileNoticeSendRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackPictureNoticeSendRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackVideoNoticeSendRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackLocationSendRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackEmailSendRes(CallbackNoticeSendResStructOut tag);
    void SigCallbackSmsSendRes(CallbackNoticeSendResStructOut tag);
    void SigExternalMessageSendRes(CallbackNoticeSendResStructOut tag);
    // The percentage signals of the four media kinds share one record type, so one progress
    // display can serve them. It has to find its entry by the ids in the record, as several sends
    // may overlap.
    void SigCallbackAudioNoticeSendPercentage(CallbackNoticeSendPercentageStructOut tag);
    void SigCallbackFileNoticeSendPercentage(CallbackNoticeSendPercentageStructOut tag);
    void SigCallbackPictureNoticeSendPercentage(CallbackNoticeSendPercentageStructOut tag);
    void SigCallbackVideoNoticeSendPercentage(CallbackNoticeSendPercentageStructOut tag);
    void SigCallbackSmsOrEmailReceiversInfoRes(SmsOrEmailReceiversInfoResStructOut tag);
    void SigCallbackNoticeGroupExtSmsOrEmailMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag);
    void SigCallbackNoticeGroupExtAllGroupMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag);
    void SigCallbackNoticeGroupExtMember(BllCallbackNoticeGroupExtMemberStructOut tag);
    // The record is shared with the two other verification results, SigCallbackCodeVerifyRes and
    // SigCallbackMobileVerificationCodeRes. A dialog that handles both e-mail and mobile codes
    // needs to connect just the signals it waits for, or it would take another step's result for
    // its own.
    void SigCallbackEmailVerificationCodeRes(CallbackMyAccountRegisterStructOut tag);
    // Incoming notices, history, unread and download events.
    void SigCallbackTextNoticeInfo(CallbackTextNoticeInfoStructOut tag);
    void SigCallbackAudioNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void SigCallbackFileNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void SigCallbackPictureNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void SigCallbackVideoNoticeInfo(CallbackMediaNoticeInfoStructOut tag);
    void SigCallbackLocationInfo(CallbackLocationInfoStructOut tag);
    void SigCallbackNewEmailInfo(BllCallbackNewEmailInfoStructOut tag);
    void SigCallbackNewSmsInfo(BllCallbackNewSmsInfoStructOut tag);
    void SigCallbackExternalMessageInfo(BllCallbackExternalMessageInfoStructOut tag);
    void SigExternalIconUpdateInfo(BllCallbackExternalIconUpdateInfoStructOut tag);
    // The plain, ByManager and ByUser history requests have this one signal between them. A view
    // receives pages that another view asked for as well, so it should compare the record with its
    // own request before it shows anything.
    void SigCallbackHistoryNoticeUpdate(BllGetHistoryNoticeStructOut tag);
    void SigCallbackAllUnreadNoticeUpdate(BllGetAllUnreadNoticeStructOut tag);
    // The notification carries the record that BllGetNoticeGroupUnReadInfo fills, so the receiver
    // does not have to ask again.
    void SigCallbackNoticeGroupUnreadStatusNotify(MessageGroupUnReadInfoStruct tag);
    void SigCallbackBllNoticeGroupSetReadNoticeInfo(BllNoticeGroupSetReadNoticeInfoStructOut tag);
    void SigCallbackNoticeGroupCacheMessageCompleted(BllNoticeGroupCacheMessageCompletedStructOut tag);
    void SigCallbackNoticeDownloadPercentage(CallbackDownloadPercentageStructOut tag);
    void SigCallbackNoticeDownloadState(DownloadNoticeCompleteStructOut tag);
    void SigCallbackInvitationRes(CallbackInvitationResStructOut tag);
    // Notice group results and events.
    void SigCallbackNoticeGroupCreateRes(CallbackNoticeGroupEditResStructOut tag);
    void SigCallbackNoticeGroupModifyRes(CallbackNoticeGroupEditResStructOut tag);
    void SigCallbackNoticeGroupDeleteRes(CallbackNoticeGroupEditResStructOut tag);
    void SigCallbackNoticeGroupSettingRes(tagCallbackCommonRes tag);
    void SigCallbackNoticeGroupMemberEditRes(tagCallbackCommonRes tag);
    void SigCallbackNoticeGroupJoinApplyResultInfoRes(CallbackNoticeGroupJoinApplyResultInfoResStructOut tag);
    // Reports a change to the group, whereas SigCallbackNoticeGroupModifyRes answers the client's
    // own request. A view that updates on both has to accept the same change twice.
    void SigCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);
    void SigCallbackNoticeGroupRemove(qulonglong group_id);
    void SigCallbackNoticeGroupMembersChangedInfo(BllCallbackNoticeGroupMembersChangedInfoStructOut tag);
    void SigCallbackNoticeGroupJoinApplyInfo(CallbackNoticeGroupJoinApplyInfoStructOut tag);
    void SigCallbackNoticeGroupJoinApplyListInfo(CallbackNoticeGroupJoinApplyListInfoStructOut tag);
    void SigCallbackDownloadNoticeGroupMemberStatus(BllNoticeGroupMembersFilePathStructOut tag);
    // Account, profile and verification results and events.
    void SigCallbackAccountAliasSetRes(tagCallbackCommonRes res);
    void SigCallbackAccountDeleteRes(tagCallbackCommonRes res);
    void SigCallbackAccountModifyRes(tagCallbackCommonRes res);
    void SigCallbackOfflineMsgMuteRes(tagCallbackCommonRes res);
    void SigCallbackUserInfoSetRes(CallbackUserInfoSetResStructOut tag);
    void SigCallbackProfileUpdateRes(CallbackProfileUpdateResStructOut tag);
    void SigCallbackProfileUpdateInfo(ProfileInfoStruct tag);
    void SigCallbackCodeVerifyRes(CallbackMyAccountRegisterStructOut tag);
    void SigCallbackMobileVerificationCodeRes(CallbackMyAccountRegisterStructOut tag);
    void SigCallbackRegisterApiRes();
    void SigCallbackAccountDeleteInfo();
    // Carries nothing; a receiver reads the account again with BllGetMyAccount. Values that a view
    // copied from an earlier read should be replaced at this point.
    void SigCallbackMyAccountInfo();
    void SigCallbackPasswordModifyInfo();
    void SigCallbackOrgAccountChangeInfo();
    // The stored account value changed: read it again.
    void SigStoreAccountUpperData();
    // Organisation group and notice results and events.
    void SigCallbackOrgNoticeGroupAddInfo(callbackOrgGroupAddStructOut tag);
    void SigCallbackOrgNoticeGroupCreateRes(CallbackOrgGroupCreateResStructOut tag);
    void SigCallbackOrgNoticeGroupModifyRes(CallbackOrgGroupModifyResStructOut tag);
    void SigCallbackOrgNoticeGroupDeleteRes(CallbackOrgGroupDeleteResStructOut tag);
    void SigCallbackOrgNoticeGroupRemoveInfo(qlonglong group_id);
    void SigCallbackBllOrgGroupUnreadStatusNotify(BllOrgGroupUnreadStatusNotifyStructOut tag);
    void SigCallbackBllOrgHistoryNoticeUpdate(BllOrgHistoryNoticeUpdateStructOut tag);
    void SigCallbackBllOrgMessageReadInfo(BllOrgMessageReadInfoStructOut tag);
    // The count comes as a bare uint without a group id, so a receiver cannot assign it to a
    // particular group. Per-group state comes with SigCallbackBllOrgGroupUnreadStatusNotify.
    void SigCallbackOrgUnreadCountUpdateInfo(uint unread_count);
    void SigCallbackOrgTextNoticeInfo(CallbackOrgTextNoticeInfoStructOut tag);
    void SigCallbackOrgTextNoticeSendRes(CallbackOrgTextNoticeSendResStructOut tag);
    void SigCallbackOrgMMNoticeInfo(CallbackOrgMMNoticeInfoStructOut tag);
    void SigCallbackOrgMMNoticeSendPercentage(CallbackOrgMMNoticeSendPercentageStructOut tag);
    void SigCallbackOrgMMNoticeSendRes(CallbackOrgMMNoticeSendResStructOut tag);
    void SigCallbackOrgMMNoticeDownloadPercentage(CallbackDownloadOrgNoticePercentageStructOut tag);
    void SigCallbackOrgMMNoticeDownloadStatus(CallbackDownloadOrgNoticeStatusStructOut tag);
    // Added and modified special groups are delivered in one record type, so a slot may serve both
    // by updating an entry it knows and inserting one it does not.
    void SigCallbackSpeNoticeGroupAddInfo(CallbackSpeGroupModifyOrAddStructOut tag);
    void SigCallbackSpeNoticeGroupModifyInfo(CallbackSpeGroupModifyOrAddStructOut tag);
    void SigCallbackSpeNoticeGroupCreateRes(callbackSpeGroupCreateResStructOut tag);
    void SigCallbackSpeNoticeGroupModifyRes(callbackSpeGroupModifyResStructOut tag);
    void SigCallbackSpeNoticeGroupDeleteRes(CallbackSpeGroupDeleteResStructOut tag);
    // The three group removals carry their id in different types: qulonglong for notice groups,
    // qlonglong for organisation groups and uint here. A uint goes up to 4294967295 and widens to
    // qint64 without loss, so convert to qint64 before comparing with ids from the requests.
    void SigCallbackSpeNoticeGroupRemoveInfo(uint group_id);
    void SigCallbackSpeTextNoticeInfo(CallbackSpeTextNoticeInfoStructOut tag);
    void SigCallbackSpeTextNoticeSendRes(CallbackSpeTextNoticeSendResStructOut tag);
    void SigCallbackSpeMMNoticeInfo(CallbackSpeMMNoticeInfoStructOut tag);
    void SigCallbackSpeMMNoticeSendPercentage(CallbackSpeMMNoticeSendPercentageStructOut tag);
    void SigCallbackSpeMMNoticeSendRes(CallbackSpeMMNoticeSendResStructOut tag);
    // Checklist, roster, contact, map and building events.
    void SigCallbackChecklistDownloadUpdateInfo();
    void SigCallbackChecklistDownloadFinishInfo();
    void SigCallbackContactInternalDownloadUpdateInfo();
    void SigCallbackContactInternalDownloadFinishInfo();
    void SigCallbackContactExternalDownloadFinishInfo();
    void SigCallbackContactExternalDownloadFailInfo();
    // Views listen for these failures; the library reports none of them.
    void SigCallbackChecklistDownloadFailInfo();
    void SigCallbackContactInternalDownloadFailInfo();
    void SigCallbackMapDownloadFailInfo();
    void SigCallbackRosterDownloadFailInfo();
    void SigCallbackMapDownloadUpdateInfo();
    void SigCallbackMapDownloadFinishInfo();
    void SigCallbackRosterDownloadUpdateInfo();
    void SigCallbackRosterDownloadFinishInfo();
    // Start and close events share one record type, here and for map sharing below. Connect them
    // to separate slots, or keep track of the sender, so that a close is not taken for a start.
    void SigCallbackRosterEventStartInfo(BllRosterEventInfoStructOut tag);
    void SigCallbackRosterEventCloseInfo(BllRosterEventInfoStructOut tag);
    void SigCallbackRosterEventActiveInfo(BllRosterEventActiveInfoStructOut tag);
    void SigCallbackRosterEventReadInfo(BllRosterEventReadInfoStructOut tag);
    void SigCallbackMapShareStartInfo(BllCallbackMapShareInfoStructOut tag);
    void SigCallbackMapShareCloseInfo(BllCallbackMapShareInfoStructOut tag);
    void SigCallbackUserOrgPropertyUpdate(BllGetUserOrgPropertyStructOut tag);
    // The lower-case c is part of the name, so connections have to use it. The payload is the
    // record that BllGetBuildingInfo fills.
    void SigcallbackBuildingInfoUpdate(BllOrgInfoStructOut tag);
    void SigCallbackInternalContactsShowPermissionUpdate();
private:
    // Private, so code outside the class has to go through GetInstance, which keeps the shared
    // pointer in step with the object. With loadLibrary false the object is complete but has no
    // library, and its requests end without a reply.
    BLLController(QObject *parent, bool loadLibrary);
    // Private, which rules out controllers on the stack or in ordinary smart pointers. deleteLater
    // and a QObject parent still work, since both delete through QObject's virtual destructor.
    ~BLLController() override;

    // The controller that callbacks and emitters reach; null before the
    // first GetInstance and after GetUnInstance.
    static BLLController *liveInstance();

    // Needs a loaded m_library, because it is dereferenced without a test; the constructor calls
    // this after a successful load. Exports that are not found stay null and are noticed when they
    // are used.
    void ResolveExports();
    // Has to run before the table is registered. A callback reaches the library through its slot
    // in this table, so declaring a new callback above is not enough; it needs an entry here too.
    void InitCallbackTable();
    // Puts the entry points back to their state before the load. Requests made afterwards take the
    // path of a missing export instead of jumping to an address that is no longer mapped.
    void forgetEntryPoints();

    // Gives null when the export was not found or the library is not loaded, so test the result
    // before calling it, as passThrough does. The cast is unchecked: Fn must match the export's
    // real signature, and a wrong type compiles but makes the call undefined. The request shapes
    // guard against this by tying each shape to an argument form.
    template <typename Fn>
    Fn entryPoint(BllExport which) const
    {
        return reinterpret_cast<Fn>(m_entryPoints[bllExportIndex(which)]);
    }

    // The text a Text, Send or NoArg export returns; null when its entry is
    // missing. NoArg exports ignore the request.
    const char *callForText(BllExport which, const QByteArray *request) const;
    // Hands a text the library returned back to it; null is never handed back.
    void releaseText(const char *text) const;

    // How a request departs from its shape's one debug line with the
    // decoder's result. Every line names the member; "the request" is the
    // encoded text sent, "the reply" the text the library returned.
    enum class RequestLog {
        // The default of sequenced requests and getters. Sends start from PlaceChecked and
        // commands from Unlogged, so a call site names a value where it departs from its shape's
        // default.
        Result,                    // the result
        ResultAtInfo,              // the result at info level
        Unlogged,                  // no line at all
        NameFirst,                 // the name alone, then the result
        // The request line is written before the library is called. If the call hangs or crashes,
        // the log still shows what was sent.
        RequestFirst,              // the request, then the result
        RequestAtInfoFirst,        // the request at info level, then the result
        NameThenRequest,           // the name alone, the request, the result
        // Fits the shapes that give exchange a text for the missing place, which are the sequenced
        // ones. Getters and commands pass null there, so with them this value has no such line to
        // write.
        PlaceChecked,              // the name alone, a line when the caller gave no place, the result
        PlaceCheckedWithRequest,   // as PlaceChecked, with the request before the call
        // The reply has to be logged while the library's text is still held, that is before its
        // release. Choose this where the decoder's bare true or false says too little.
        ReplyInstead,              // the reply before decoding, no result
        ReplyAtInfoInstead,        // the same at info level
        ReplyThenResult,           // the reply before decoding, then the result
        ReplyAtInfoThenResult,     // the same with the reply at info level
        // Works although the line comes after decoding, because the text is given back after the
        // last line is written. Moving the release forward would leave this value and the next but
        // two reading freed memory.
        ResultThenReply,           // the result, then the reply
        NameResultThenReplyAtInfo, // the name alone, the result, the reply at info level
        RequestReplyResult,        // the request, the reply before decoding, the result
        // A command has no reader and so no result to report, which is why this value and the next
        // stop at what is known before the call.
        NameOnly,                  // a command's name on entry
        RequestAtInfoOnly,         // a command's request at info level
    };
    // None means that the line is left out, so one field answers both whether a line is written
    // and at which level.
    enum class LogLevel { None, Debug, Info };
    struct RequestLines
    {
        // The fields follow the order of an exchange: name, place check and request come before
        // the call, replyBefore between the call and the reader, result and replyAfter once the
        // reader is done. The struct is an aggregate, so braces fill it by position; five of the
        // six fields share a type, and two swapped levels would compile.
        LogLevel name;
        // A plain flag, as the text to write comes with the call in missingPlace. Both are needed
        // for a line: the flag from the log choice, and the text, which the shapes pass when the
        // caller's pointer is null.
        bool placeCheck;
        LogLevel request;
        LogLevel replyBefore;
        LogLevel result;
        LogLevel replyAfter;
    };
    // Translates a departure into separate switches, so exchange need not know the single cases.
    // RequestReplyResult, for instance, stands for the request, the reply before decoding and the
    // result, with no place check and no reply afterwards. A new RequestLog value needs its
    // translation here, or its requests log the wrong lines.
    static RequestLines linesOf(RequestLog log);

    using ReplyReader = std::function<bool(const char *reply)>;
    // Every request shape: the lines before the call, the call, the reader on
    // the reply (a command has none), the lines after it, the release of the
    // reply. A missing entry point behaves as if the library returned no text.
    // missingPlace is the line written when the caller gave no place for
    // what the reply holds.
    bool exchange(const BllLogSite &site, BllExport which, const QByteArray *request, RequestLog log,
                  const char *missingPlace, const ReplyReader &read) const;

    // A request names its export at compile time: one that the client never
    // calls, or one called in another argument form, does not compile.
    template <BllExport which, BllExportForm... forms>
    static constexpr void requireExport()
    {
        // Evaluated when a shape is instantiated, so a wrong export fails the build of the file
        // that calls it. bllExportIsCalled therefore has to be usable in constant expressions, and
        // a newly used export has to be marked as called before this compiles.
        static_assert(bllExportIsCalled(which), "the client never calls this export");
        // True if the export's form equals at least one of the listed forms. With the list {Text},
        // an export of form Send gives false and stops the build. An empty list also gives false,
        // so naming no form rejects the export instead of accepting it.
        static_assert(((bllExportForm(which) == forms) || ...), "the export takes another argument form");
    }

    // The compact text of a request, as its encoder writes it.
    template <typename... Params, typename... Args>
    static QByteArray encoded(QByteArray &(*encode)(QByteArray &, Params...), const Args &...args)
    {
        // Starts empty for each request, so nothing of an earlier request can remain in the text.
        // Params and Args are deduced apart, which lets an argument convert to the encoder's
        // parameter type, such as an int to a qint64.
        QByteArray text;
        // The encoder writes into text and returns a reference to it; that reference is ignored
        // because the local is returned by value. The caller's temporary lives to the end of its
        // full expression, which covers the whole synchronous exchange.
        encode(text, args...);
        return text;
    }

    // The request shapes.
    // Sequenced request: the reply's req_seq_id goes to the caller's id.
    template <BllExport which>
    void sequencedRequest(const BllLogSite &site, const QByteArray &request, quint64 *req_seq_id,
                          RequestLog log = RequestLog::Result) const
    {
        // Pins this overload to exports that take a text. An export without an argument has to use
        // the overload below, and mixing them up does not compile.
        requireExport<which, BllExportForm::Text>();
        // The exchange is entered even when the caller gave no id; the null test merely selects
        // the text for the log. The lambda keeps a copy of the pointer, and it runs before
        // exchange returns, so a local variable of the caller is a valid target.
        exchange(site, which, &request, log, req_seq_id ? nullptr : "nullptr quint64*.",
                 [req_seq_id](const char *reply) { return decodeReqSeqId(reply, req_seq_id); });
    }
    // For exports that take no argument: exchange gets a null request. A log value that writes the
    // request has nothing to show here.
    template <BllExport which>
    void sequencedRequest(const BllLogSite &site, quint64 *req_seq_id, RequestLog log = RequestLog::Result) const
    {
        requireExport<which, BllExportForm::NoArg>();
        exchange(site, which, nullptr, log, req_seq_id ? nullptr : "nullptr quint64*.",
                 [req_seq_id](const char *reply) { return decodeReqSeqId(reply, req_seq_id); });
    }
    // Sequenced send: req_seq_id and the local store's db_seq_id.
    template <BllExport which>
    void sequencedSend(const BllLogSite &site, const QByteArray &request, NoticeReqReturnStruct *ids,
                       RequestLog log = RequestLog::PlaceChecked) const
    {
        // Sends have an argument form of their own, so an export meant for sequencedRequest is
        // rejected here. That matters because the reply is read differently: two ids instead of
        // one.
        requireExport<which, BllExportForm::Send>();
        // Both ids come out of one reply and go into one record, so the caller has them together
        // when the call returns. As with a sequenced request, a null place changes the log and
        // does not hold back the send.
        exchange(site, which, &request, log, ids ? nullptr : "nullptr NoticeReqReturnStruct*.",
                 [ids](const char *reply) { return decodeReqSeqIdAndDbSeqId(reply, ids); });
    }
    // Getter: the reply decoded into the caller's record, which keeps what it
    // held when the reply does not decode. Returns the decoder's result.
    template <BllExport which, typename Out>
    bool get(const BllLogSite &site, const QByteArray &request, Out *out, bool (*decode)(const char *, Out *),
             RequestLog log = RequestLog::Result) const
    {
        // The decoder has to match the caller's record exactly, since Out is deduced from both
        // arguments. Passing a derived record to a decoder for its base makes the deduction fail;
        // convert the pointer at the call site in that case.
        requireExport<which, BllExportForm::Text>();
        // Runs to the end before returning, so the record is filled when the caller goes on and
        // the library's text has been given back. The decoder therefore has to copy what it keeps.
        // The returned bool is the one sign that separates a real answer from values that were
        // there before.
        return exchange(site, which, &request, log, nullptr, [out, decode](const char *reply) { return decode(reply, out); });
    }
    // The same for exports without an argument. The caller's record should start from defaults,
    // because a library that is not loaded leaves the reader without a reply text.
    template <BllExport which, typename Out>
    bool get(const BllLogSite &site, Out *out, bool (*decode)(const char *, Out *), RequestLog log = RequestLog::Result) const
    {
        requireExport<which, BllExportForm::NoArg>();
        return exchange(site, which, nullptr, log, nullptr, [out, decode](const char *reply) { return decode(reply, out); });
    }
    // Command: the reply goes back to the library unread.
    template <BllExport which>
    void command(const BllLogSite &site, const QByteArray &request, RequestLog log = RequestLog::Unlogged) const
    {
        requireExport<which, BllExportForm::Text>();
        // The last argument is the reader, and null stands for none. Nothing is returned either,
        // so a command suits requests whose success the caller does not need to know at once.
        exchange(site, which, &request, log, nullptr, nullptr);
    }
    template <BllExport which>
    void command(const BllLogSite &site, RequestLog log = RequestLog::Unlogged) const
    {
        // Commands of the Void form do not belong here: they return no text to give back, and
        // passThrough is the shape for them.
        requireExport<which, BllExportForm::NoArg>();
        exchange(site, which, nullptr, log, nullptr, nullptr);
    }
    // Pass-through: the export is called at once, with nothing logged.
    template <BllExport which>
    void passThrough() const
    {
        requireExport<which, BllExportForm::Void>();
        // Tests the pointer itself because it bypasses exchange, which handles a missing export
        // for the other shapes. Without the test, a call on a controller with no library would
        // jump through null. As nothing is logged, a skipped call leaves no trace.
        if (auto call = entryPoint<CorvaneVoidExport>(which))
            call();
    }

    // How a callback departs from the callback shape's one line with the
    // decoder's result. A callback's JSON text is written at debug level only,
    // since it may carry message contents and personal data.
    enum class CallbackLog {
        Result,             // the decoder's result after decoding
        // The line shows that the callback arrived but not whether its text decoded, so a record
        // with default values has to be traced in some other way.
        NameOnly,           // the name alone after decoding
        NameFirst,          // the name alone before decoding
        NameFirstAndResult, // the name before decoding, the result after
        TextAndResult,      // the text before decoding, the result after
        // Gives two lines at different levels: the text at debug level before decoding and the
        // name at info level afterwards. With debug output off, the name alone remains.
        NameAndText,        // the name and the text, no result
        // Receivers connected directly have run before this line appears, so their own log lines
        // come first. Queued receivers may still be waiting at that point.
        ResultAfterEmit,    // the result once the record is emitted
        Silent,             // no line at all
    };

    // The callback shape: decode into a fresh record, log, emit the record
    // whether it decoded or not. The decoder may fill a record the signal's
    // record derives from.
    template <typename Record, typename Decoded = Record>
    static void deliverDecoded(const BllLogSite &site, const char *json, bool (*decode)(const char *, Decoded *),
                               void (BLLController::*signal)(Record), CallbackLog log = CallbackLog::Result)
    {
        // Written ahead of decoding, so the log shows which callback was at work if the decoder
        // fails hard. With NameFirst this stays the sole line, because the switch below sends that
        // value to its default branch.
        if (log == CallbackLog::NameFirst || log == CallbackLog::NameFirstAndResult)
            bllInfoLine(site);
        // Written before decoding as well, so a text that does not decode can be found next to the
        // result that says so. With TextAndResult the order is text, result, emission.
        if (log == CallbackLog::TextAndResult || log == CallbackLog::NameAndText)
            bllDebugLine(site) << jsonTextToString(json);
        // Built anew for each call, so values of an earlier callback cannot leak into this one. As
        // the record is emitted even after a failed decode, its type should give its fields
        // defaults; plain numbers without an initialiser would be undefined here.
        Record record;
        // The address converts from Record to Decoded, which works when both are the same type or
        // Decoded is an accessible base. In the second case the decoder fills the base part, and
        // the derived fields keep their defaults.
        const bool decoded = decode(json, &record);
        switch (log) {
        case CallbackLog::Result:
        case CallbackLog::NameFirstAndResult:
        case CallbackLog::TextAndResult:
            bllInfoLine(site) << decoded;
            break;
        case CallbackLog::NameOnly:
        case CallbackLog::NameAndText:
            bllInfoLine(site);
            break;
        // Reached by NameFirst, ResultAfterEmit and Silent, which have had their line already, get
        // it later or want none. A new value also lands here and logs nothing until it is given a
        // case.
        default:
            break;
        }
        // Comes after the decoder is done, so receivers get a finished record and work on their
        // own copy. If the controller is gone by now, the record is dropped, though the lines
        // above have been written.
        emitOnInstance(signal, record);
        // The one value whose line depends on the emission having returned. decoded was saved
        // before, so receivers cannot change what is reported.
        if (log == CallbackLog::ResultAfterEmit)
            bllInfoLine(site) << decoded;
    }
    // A dropped callback: decoded and logged, never emitted.
    template <typename Record>
    static void decodeAndLog(const BllLogSite &site, const char *json, bool (*decode)(const char *, Record *))
    {
        Record record;
        // Decoding runs as part of writing the line and the record is discarded afterwards, so the
        // log is the sole effect. To start delivering such a callback, declare a signal and switch
        // it to deliverDecoded.
        bllInfoLine(site) << decode(json, &record);
    }
    // The arguments are forwarded to the signal as they are, so their number and types have to fit
    // its signature; a mismatch is found at compile time. Callbacks and the static emitters both
    // end here.
    template <typename Signal, typename... Args>
    static void emitOnInstance(Signal signal, const Args &...args)
    {
        // Reads the shared pointer once and uses that value for both the test and the call. A
        // second read could return null after the test had passed, since the pointer is changed on
        // the GUI thread while callbacks run on others.
        if (BLLController *controller = liveInstance())
            (controller->*signal)(args...);
    }

    // The two getters as they log at the site, with the decoder's result.
    bool readMyAccount(const BllLogSite &site, BllGetMyAccountStructOut *out);
    // The site is passed in so that the log line names the member that asked and not this helper.
    // The returned bool lets the caller decide whether the record may be used.
    bool readBasicInfo(const BllLogSite &site, BllGetBasicInfoStructOut *out);
    // The signed-in user may have changed: the next GetUserBasicInfo asks the library again.
    void forgetUserBasicInfo();
    // Static, so that the static callbacks can call it without an object.
    static void forgetUserBasicInfoOfInstance();

    // A member and not a local, so the table exists for as long as the controller does and has one
    // place where its slots are set.
    BllCallbackTable m_callbackTable;
    // Null when loading was not wanted, has failed or has been undone by GetUnInstance. The object
    // has no QObject parent, so the destructor deletes it. Deleting a QLibrary does not unload the
    // library; the explicit unload in GetUnInstance does that.
    QLibrary *m_library = nullptr;
    // Indexed by bllExportIndex. The braces set the entries to null, so a controller that never
    // loaded the library has the same state as one whose exports were not found, and requests need
    // one kind of check.
    std::array<QFunctionPointer, kBllExportCount> m_entryPoints{};

    // Views and callbacks may reach the cached record from different threads. QMutex is not
    // recursive by default, so code that holds it must not call something that locks it again, and
    // signals should be emitted after it is released.
    QMutex m_userBasicInfoMutex;
    // Empty means that nothing is cached, which differs from a cached record whose fields happen
    // to be empty. A newly built controller starts in that state, so its first reader has to ask
    // the library.
    std::optional<UserBasicInfoStruct> m_userBasicInfo;
    quint64 m_userBasicInfoGeneration = 0;
};
