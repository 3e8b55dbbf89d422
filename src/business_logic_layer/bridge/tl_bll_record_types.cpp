#include "bridge/tl_bll_record_types.h"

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
#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_external_message_events.h"
#include "decoders/tl_fast_alert_decoders.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_group_alert_panic_decoders.h"
#include "decoders/tl_group_events.h"
#include "decoders/tl_group_list_decoders.h"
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
#include "decoders/tl_org_notice_group_events.h"
#include "decoders/tl_panic_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_receiver_member_events.h"
#include "decoders/tl_report_chat_events.h"
#include "decoders/tl_request_replies.h"
#include "decoders/tl_request_result_events.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_safety_channel_membership_events.h"
#include "decoders/tl_service_notification_events.h"
#include "decoders/tl_small_result_decoders.h"
#include "decoders/tl_spe_group_events.h"
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_collaboration_events.h"
#include "decoders/tl_tip_events.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "decoders/tl_vip_list_events.h"
#include "records/tl_account_records.h"
#include "records/tl_notice_embedded_records.h"
#include "records/tl_notice_records.h"

#include <QMetaType>

void registerBridgeRecordTypes()
{
    qRegisterMetaType<BllDeleteNoticeReqStruct>("BllDeleteNoticeReqStruct");
    qRegisterMetaType<NoticeForwardInfoSturct>("NoticeForwardInfoSturct");
    qRegisterMetaType<NoticeToForwardStruct>("NoticeToForwardStruct");
    qRegisterMetaType<BLLForwardNewsInfoStructOut>("BLLForwardNewsInfoStructOut");
    qRegisterMetaType<BLLForwardCalendarInfoStructOut>("BLLForwardCalendarInfoStructOut");
    qRegisterMetaType<NoticeInfoStruct>("NoticeInfoStruct");
    qRegisterMetaType<CallbackUserAuthStateStructOut>("CallbackUserAuthStateStructOut");
    qRegisterMetaType<CallbackTolvarenNotificationStructOut>("CallbackTolvarenNotificationStructOut");
    qRegisterMetaType<tagCallbackCommonRes>("tagCallbackCommonRes");
    qRegisterMetaType<CallbackNoticeGroupEditResStructOut>("CallbackNoticeGroupEditResStructOut");
    qRegisterMetaType<BllNoticeGroupMembersFilePathStructOut>("BllNoticeGroupMembersFilePathStructOut");
    qRegisterMetaType<CallbackProfileUpdateResStructOut>("CallbackProfileUpdateResStructOut");
    qRegisterMetaType<BllOrgInfoStructOut>("BllOrgInfoStructOut");
    qRegisterMetaType<TipEntryFileUpdateStructOut>("TipEntryFileUpdateStructOut");
    qRegisterMetaType<CallbackDownloadTipTempFileStatusStructOut>("CallbackDownloadTipTempFileStatusStructOut");
    qRegisterMetaType<CallbackDownloadTipFileStatusStructOut>("CallbackDownloadTipFileStatusStructOut");
    qRegisterMetaType<CallbackDownloadTipAttachPercentageStructOut>("CallbackDownloadTipAttachPercentageStructOut");
    qRegisterMetaType<CallbackDownloadTipAttachStatusStructOut>("CallbackDownloadTipAttachStatusStructOut");
    qRegisterMetaType<CallbackUserInfoSetResStructOut>("CallbackUserInfoSetResStructOut");
    qRegisterMetaType<CallbackVipVerifyResStructOut>("CallbackVipVerifyResStructOut");
    qRegisterMetaType<CallbackServiceSearchResStructOut>("CallbackServiceSearchResStructOut");
    qRegisterMetaType<CallbackMyServiceListReStructOut>("CallbackMyServiceListReStructOut");
    qRegisterMetaType<CallbackAllGroupJoinApplyListInfoStructOut>("CallbackAllGroupJoinApplyListInfoStructOut");
    qRegisterMetaType<CallbackNoticeGroupJoinApplyListInfoStructOut>("CallbackNoticeGroupJoinApplyListInfoStructOut");
    qRegisterMetaType<CallbackNoticeGroupJoinApplyInfoStructOut>("CallbackNoticeGroupJoinApplyInfoStructOut");
    qRegisterMetaType<CallbackNoticeGroupJoinApplyResultInfoResStructOut>("CallbackNoticeGroupJoinApplyResultInfoResStructOut");
    qRegisterMetaType<CallbackSafetyChannelModifyInfoStructOut>("CallbackSafetyChannelModifyInfoStructOut");
    qRegisterMetaType<CallbackSubscribedChannelModifyInfoStructOut>("CallbackSubscribedChannelModifyInfoStructOut");
    qRegisterMetaType<CallbackSafetyChannelJoinResStructOut>("CallbackSafetyChannelJoinResStructOut");
    qRegisterMetaType<CallbackSafetyChannelQuitResStructOut>("CallbackSafetyChannelQuitResStructOut");
    qRegisterMetaType<CallbackSafetyNewsInfoStructOut>("CallbackSafetyNewsInfoStructOut");
    qRegisterMetaType<CallbackSafetyNewsResStructOut>("CallbackSafetyNewsResStructOut");
    qRegisterMetaType<CallbackDownloadSafetyNewsFileStatusStructOut>("CallbackDownloadSafetyNewsFileStatusStructOut");
    qRegisterMetaType<CallbackInvitationResStructOut>("CallbackInvitationResStructOut");
    qRegisterMetaType<CallbackVipLogoUpdateStructOut>("CallbackVipLogoUpdateStructOut");
    qRegisterMetaType<CallbackWebLogoUpdateStructOut>("CallbackWebLogoUpdateStructOut");
    qRegisterMetaType<CallbackDownloadWebLogoResStructOut>("CallbackDownloadWebLogoResStructOut");
    qRegisterMetaType<CallbackDownloadCalendarImageStructOut>("CallbackDownloadCalendarImageStructOut");
    qRegisterMetaType<CallbackDownloadNewsImageStructOut>("CallbackDownloadNewsImageStructOut");
    qRegisterMetaType<CallbackNoticeGroupModifyInfoStructOut>("CallbackNoticeGroupModifyInfoStructOut");
    qRegisterMetaType<CallbackTextNoticeInfoStructOut>("CallbackTextNoticeInfoStructOut");
    qRegisterMetaType<CallbackNoticeSendResStructOut>("CallbackNoticeSendResStructOut");
    qRegisterMetaType<CallbackMediaNoticeInfoStructOut>("CallbackMediaNoticeInfoStructOut");
    qRegisterMetaType<CallbackNoticeSendPercentageStructOut>("CallbackNoticeSendPercentageStructOut");
    qRegisterMetaType<CallbackPanicStatusInGroupStructOut>("CallbackPanicStatusInGroupStructOut");
    qRegisterMetaType<CallbackPanicReleaseResStructOut>("CallbackPanicReleaseResStructOut");
    qRegisterMetaType<CallbackPanicStartOrQuitInfoStructOut>("CallbackPanicStartOrQuitInfoStructOut");
    qRegisterMetaType<CallbackPanicCoordinateInfoStructOut>("CallbackPanicCoordinateInfoStructOut");
    qRegisterMetaType<CallbackPanicReleaseInfoStructOut>("CallbackPanicReleaseInfoStructOut");
    qRegisterMetaType<CallbackUpdateSendPanicNoticeStructOut>("CallbackUpdateSendPanicNoticeStructOut");
    qRegisterMetaType<CallbackAlertReleaseResStructOut>("CallbackAlertReleaseResStructOut");
    qRegisterMetaType<CallbackAlertOrReleaseInfoStructOut>("CallbackAlertOrReleaseInfoStructOut");
    qRegisterMetaType<CallbackAlertReleaseInfoStructOut>("CallbackAlertReleaseInfoStructOut");
    qRegisterMetaType<CallbackTipUpdateInfoStructOut>("CallbackTipUpdateInfoStructOut");
    qRegisterMetaType<CallbackTipForwardListResStructOut>("CallbackTipForwardListResStructOut");
    qRegisterMetaType<CallbackTipProcessInfoResStructOut>("CallbackTipProcessInfoResStructOut");
    qRegisterMetaType<CallbackCloseTipListResStructOut>("CallbackCloseTipListResStructOut");
    qRegisterMetaType<CallbackLocationInfoStructOut>("CallbackLocationInfoStructOut");
    qRegisterMetaType<CallbackDownloadPercentageStructOut>("CallbackDownloadPercentageStructOut");
    qRegisterMetaType<DownloadNoticeCompleteStructOut>("DownloadNoticeCompleteStructOut");
    qRegisterMetaType<CallbackNewCalendarInfoStructOut>("CallbackNewCalendarInfoStructOut");
    qRegisterMetaType<CallbackForwardNewsInfoStructOut>("CallbackForwardNewsInfoStructOut");
    qRegisterMetaType<BllVipListGetResStructOut>("BllVipListGetResStructOut");
    qRegisterMetaType<BllGetNoticeGroupAlertInfoStructOut>("BllGetNoticeGroupAlertInfoStructOut");
    qRegisterMetaType<BllGetNoticeGroupPanicInfoStructOut>("BllGetNoticeGroupPanicInfoStructOut");
    qRegisterMetaType<CallbackDownloadAlertGroupMemberStatusStructOut>("CallbackDownloadAlertGroupMemberStatusStructOut");
    qRegisterMetaType<CallbackOrgNewAlertInfoStructOut>("CallbackOrgNewAlertInfoStructOut");
    qRegisterMetaType<CallbackOrgHistoryAlertInfoStructOut>("CallbackOrgHistoryAlertInfoStructOut");
    qRegisterMetaType<CallbackOrgAlertReleaseInfoStructOut>("CallbackOrgAlertReleaseInfoStructOut");
    qRegisterMetaType<CallbackOrgAlertSendResStructOut>("CallbackOrgAlertSendResStructOut");
    qRegisterMetaType<CallbackOrgAlertReleaseResStructOut>("CallbackOrgAlertReleaseResStructOut");
    qRegisterMetaType<CallbackAlertGroupCreateResStructOut>("CallbackAlertGroupCreateResStructOut");
    qRegisterMetaType<CallbackAlertGroupModifyResStructOut>("CallbackAlertGroupModifyResStructOut");
    qRegisterMetaType<CallbackAlertGroupDeleteResStructOut>("CallbackAlertGroupDeleteResStructOut");
    qRegisterMetaType<CallbackAlertGroupAddInfoStructOut>("CallbackAlertGroupAddInfoStructOut");
    qRegisterMetaType<CallbackAlertGroupModifyInfoStructOut>("CallbackAlertGroupModifyInfoStructOut");
    qRegisterMetaType<CallbackOrgAlertInfoUpdateStructOut>("CallbackOrgAlertInfoUpdateStructOut");
    qRegisterMetaType<CallbackOrgTextNoticeSendResStructOut>("CallbackOrgTextNoticeSendResStructOut");
    qRegisterMetaType<CallbackOrgTextNoticeInfoStructOut>("CallbackOrgTextNoticeInfoStructOut");
    qRegisterMetaType<CallbackSpeTextNoticeSendResStructOut>("CallbackSpeTextNoticeSendResStructOut");
    qRegisterMetaType<CallbackSpeTextNoticeInfoStructOut>("CallbackSpeTextNoticeInfoStructOut");
    qRegisterMetaType<CallbackOrgMMNoticeInfoStructOut>("CallbackOrgMMNoticeInfoStructOut");
    qRegisterMetaType<CallbackOrgMMNoticeSendResStructOut>("CallbackOrgMMNoticeSendResStructOut");
    qRegisterMetaType<CallbackOrgMMNoticeSendPercentageStructOut>("CallbackOrgMMNoticeSendPercentageStructOut");
    qRegisterMetaType<CallbackDownloadOrgNoticePercentageStructOut>("CallbackDownloadOrgNoticePercentageStructOut");
    qRegisterMetaType<CallbackDownloadOrgNoticeStatusStructOut>("CallbackDownloadOrgNoticeStatusStructOut");
    qRegisterMetaType<CallbackSpeMMNoticeInfoStructOut>("CallbackSpeMMNoticeInfoStructOut");
    qRegisterMetaType<CallbackSpeMMNoticeSendResStructOut>("CallbackSpeMMNoticeSendResStructOut");
    qRegisterMetaType<CallbackSpeMMNoticeSendPercentageStructOut>("CallbackSpeMMNoticeSendPercentageStructOut");
    qRegisterMetaType<CallbackOrgGroupCreateResStructOut>("CallbackOrgGroupCreateResStructOut");
    qRegisterMetaType<CallbackOrgGroupModifyResStructOut>("CallbackOrgGroupModifyResStructOut");
    qRegisterMetaType<CallbackOrgGroupDeleteResStructOut>("CallbackOrgGroupDeleteResStructOut");
    qRegisterMetaType<callbackOrgGroupAddStructOut>("callbackOrgGroupAddStructOut");
    qRegisterMetaType<callbackSpeGroupCreateResStructOut>("callbackSpeGroupCreateResStructOut");
    qRegisterMetaType<callbackSpeGroupModifyResStructOut>("callbackSpeGroupModifyResStructOut");
    qRegisterMetaType<CallbackSpeGroupDeleteResStructOut>("CallbackSpeGroupDeleteResStructOut");
    qRegisterMetaType<CallbackSpeGroupModifyOrAddStructOut>("CallbackSpeGroupModifyOrAddStructOut");
    qRegisterMetaType<CallbackMyAccountRegisterStructOut>("CallbackMyAccountRegisterStructOut");
    qRegisterMetaType<BllGetUserOrgPropertyStructOut>("BllGetUserOrgPropertyStructOut");
    qRegisterMetaType<CallbackV50BizAlertInfoStructOut>("CallbackV50BizAlertInfoStructOut");
    qRegisterMetaType<CallbackV50BizAlertListInfoStructOut>("CallbackV50BizAlertListInfoStructOut");
    qRegisterMetaType<BllCallbackSubmitHttpDataStatusStructOut>("BllCallbackSubmitHttpDataStatusStructOut");
    qRegisterMetaType<CallbackCheckInActiveInfoStructOut>("CallbackCheckInActiveInfoStructOut");
    qRegisterMetaType<CallbackCheckInTplListResStructOut>("CallbackCheckInTplListResStructOut");
    qRegisterMetaType<CallbackCheckInTpllDetailResStructOut>("CallbackCheckInTpllDetailResStructOut");
    qRegisterMetaType<CallbackCheckInTplAddResStructOut>("CallbackCheckInTplAddResStructOut");
    qRegisterMetaType<CallbackCheckInTplModifyResStructOut>("CallbackCheckInTplModifyResStructOut");
    qRegisterMetaType<CallbackCheckInTplDeleteResStructOut>("CallbackCheckInTplDeleteResStructOut");
    qRegisterMetaType<CallbackCheckInSendResStructOut>("CallbackCheckInSendResStructOut");
    qRegisterMetaType<CallbackCheckInInfoStructOut>("CallbackCheckInInfoStructOut");
    qRegisterMetaType<CallbackCheckInReportResStructOut>("CallbackCheckInReportResStructOut");
    qRegisterMetaType<CallbackCheckInReportInfoStructOut>("CallbackCheckInReportInfoStructOut");
    qRegisterMetaType<CallbackCheckInStatusResStructOut>("CallbackCheckInStatusResStructOut");
    qRegisterMetaType<CallbackCheckInSelectedStatusResStructOut>("CallbackCheckInSelectedStatusResStructOut");
    qRegisterMetaType<CallbackCheckInDetailResStructOut>("CallbackCheckInDetailResStructOut");
    qRegisterMetaType<CallbackCheckInOptionSelectedMemberListResStructOut>("CallbackCheckInOptionSelectedMemberListResStructOut");
    qRegisterMetaType<CallbackCheckInUnreportedMemberSearchResStructOut>("CallbackCheckInUnreportedMemberSearchResStructOut");
    qRegisterMetaType<CallbackCheckInClosedResStructOut>("CallbackCheckInClosedResStructOut");
    qRegisterMetaType<CallbackCheckInClosedInfoStructOut>("CallbackCheckInClosedInfoStructOut");
    qRegisterMetaType<BllCheckInUnreportCountUpdateStructOut>("BllCheckInUnreportCountUpdateStructOut");
    qRegisterMetaType<BllOngoingCheckInListResStructOut>("BllOngoingCheckInListResStructOut");
    qRegisterMetaType<BllCompletedCheckInListResStructOut>("BllCompletedCheckInListResStructOut");
    qRegisterMetaType<CallbackBroadcastAlertGroupListResStructOut>("CallbackBroadcastAlertGroupListResStructOut");
    qRegisterMetaType<BllCallbackFastAlertSendResStructOut>("BllCallbackFastAlertSendResStructOut");
    qRegisterMetaType<BllFastAlertListStructOut>("BllFastAlertListStructOut");
    qRegisterMetaType<BllCallbackFastAlertIconUpdateStructOut>("BllCallbackFastAlertIconUpdateStructOut");
    qRegisterMetaType<BllRosterEventInfoStructOut>("BllRosterEventInfoStructOut");
    qRegisterMetaType<BllRosterEventReadInfoStructOut>("BllRosterEventReadInfoStructOut");
    qRegisterMetaType<BllRosterEventActiveInfoStructOut>("BllRosterEventActiveInfoStructOut");
    qRegisterMetaType<BllCallbackLoginInfoStructOut>("BllCallbackLoginInfoStructOut");
    qRegisterMetaType<MessageGroupUnReadInfoStruct>("MessageGroupUnReadInfoStruct");
    qRegisterMetaType<BllGetHistoryNoticeStructOut>("BllGetHistoryNoticeStructOut");
    qRegisterMetaType<BllGetAllUnreadNoticeStructOut>("BllGetAllUnreadNoticeStructOut");
    qRegisterMetaType<BllNoticeGroupAlertMessageReadInfoStructOut>("BllNoticeGroupAlertMessageReadInfoStructOut");
    qRegisterMetaType<BllNoticeGroupPanicMessageReadInfoStructOut>("BllNoticeGroupPanicMessageReadInfoStructOut");
    qRegisterMetaType<BllNoticeGroupCheckInMessageReadInfoStructOut>("BllNoticeGroupCheckInMessageReadInfoStructOut");
    qRegisterMetaType<BllNoticeGroupReportMessageReadInfoStructOut>("BllNoticeGroupReportMessageReadInfoStructOut");
    qRegisterMetaType<BllCallbackTipReadFlagUpdateStructOut>("BllCallbackTipReadFlagUpdateStructOut");
    qRegisterMetaType<BllNoticeGroupSetReadNoticeInfoStructOut>("BllNoticeGroupSetReadNoticeInfoStructOut");
    qRegisterMetaType<BllSafetyChannelJoinInfoStructOut>("BllSafetyChannelJoinInfoStructOut");
    qRegisterMetaType<BllSafetyChannelQuitInfoStructOut>("BllSafetyChannelQuitInfoStructOut");
    qRegisterMetaType<BllCallbackNewSmsInfoStructOut>("BllCallbackNewSmsInfoStructOut");
    qRegisterMetaType<BllCallbackNewEmailInfoStructOut>("BllCallbackNewEmailInfoStructOut");
    qRegisterMetaType<BllOrgAlertReadInfoStructOut>("BllOrgAlertReadInfoStructOut");
    qRegisterMetaType<BllOrgGroupUnreadStatusNotifyStructOut>("BllOrgGroupUnreadStatusNotifyStructOut");
    qRegisterMetaType<BllOrgHistoryNoticeUpdateStructOut>("BllOrgHistoryNoticeUpdateStructOut");
    qRegisterMetaType<BllOrgMessageReadInfoStructOut>("BllOrgMessageReadInfoStructOut");
    qRegisterMetaType<ProfileInfoStruct>("ProfileInfoStruct");
    qRegisterMetaType<BllGetUrlByTypeStructOut>("BllGetUrlByTypeStructOut");
    qRegisterMetaType<BllCallbackNoticeGroupExtMemberStructOut>("BllCallbackNoticeGroupExtMemberStructOut");
    qRegisterMetaType<SmsOrEmailReceiversInfoResStructOut>("SmsOrEmailReceiversInfoResStructOut");
    qRegisterMetaType<BllSmsOrEmailReceiversMemberStructOut>("BllSmsOrEmailReceiversMemberStructOut");
    qRegisterMetaType<BllCallbackMapShareInfoStructOut>("BllCallbackMapShareInfoStructOut");
    qRegisterMetaType<BllCollaborativeReportStartInfoStructOut>("BllCollaborativeReportStartInfoStructOut");
    qRegisterMetaType<BllCollaborativeReportCloseInfoStructOut>("BllCollaborativeReportCloseInfoStructOut");
    qRegisterMetaType<BllCollaborativeReportSubmitInfoStructOut>("BllCollaborativeReportSubmitInfoStructOut");
    qRegisterMetaType<BllNoticeGroupCollaborateReportReadedInfoStructOut>("BllNoticeGroupCollaborateReportReadedInfoStructOut");
    qRegisterMetaType<BllCallbackSubmitCollaborativeReportStructOut>("BllCallbackSubmitCollaborativeReportStructOut");
    qRegisterMetaType<BllCallbackDownloadCollaborateReportAttachFileStatusStructOut>("BllCallbackDownloadCollaborateReportAttachFileStatusStructOut");
    qRegisterMetaType<BllCallbackDownloadCollaborateReportAttachFilePercentageStructOut>("BllCallbackDownloadCollaborateReportAttachFilePercentageStructOut");
    qRegisterMetaType<BllCallbackCollaborateReportAssignCountUpdateStructOut>("BllCallbackCollaborateReportAssignCountUpdateStructOut");
    qRegisterMetaType<BllEmgAutoDownloadingNotifyStructOut>("BllEmgAutoDownloadingNotifyStructOut");
    qRegisterMetaType<BllTaskMStartInfoStructOut>("BllTaskMStartInfoStructOut");
    qRegisterMetaType<BllTaskMCloseInfoStructOut>("BllTaskMCloseInfoStructOut");
    qRegisterMetaType<BllTaskMTaskStatusSubmitInfoStructOut>("BllTaskMTaskStatusSubmitInfoStructOut");
    qRegisterMetaType<BllTaskMTaskAssigneeEditInfoStructOut>("BllTaskMTaskAssigneeEditInfoStructOut");
    qRegisterMetaType<BllTaskMPreviousTaskCompletedInfoStructOut>("BllTaskMPreviousTaskCompletedInfoStructOut");
    qRegisterMetaType<BllNoticeGroupTaskMReadedInfoStructOut>("BllNoticeGroupTaskMReadedInfoStructOut");
    qRegisterMetaType<BllCallbackSubmitTaskMReportStructOut>("BllCallbackSubmitTaskMReportStructOut");
    qRegisterMetaType<BllCallbackDownloadTaskMReportAttachFileStatusStructOut>("BllCallbackDownloadTaskMReportAttachFileStatusStructOut");
    qRegisterMetaType<BllCallbackDownloadTaskMReportAttachFilePercentageStructOut>("BllCallbackDownloadTaskMReportAttachFilePercentageStructOut");
    qRegisterMetaType<BllTaskMTaskAssignedCountUpdateStructOut>("BllTaskMTaskAssignedCountUpdateStructOut");
    qRegisterMetaType<BllCallbackAssessmentStartInfoStructOut>("BllCallbackAssessmentStartInfoStructOut");
    qRegisterMetaType<BllCallbackAssessmentCloseInfoStructOut>("BllCallbackAssessmentCloseInfoStructOut");
    qRegisterMetaType<BllCallbackNoticeGroupAssessmentReadedInfoStructOut>("BllCallbackNoticeGroupAssessmentReadedInfoStructOut");
    qRegisterMetaType<BllCallbackAssessmentToDoNumsUpdateStructOut>("BllCallbackAssessmentToDoNumsUpdateStructOut");
    qRegisterMetaType<BllCallbackNoticeGroupMembersChangedInfoStructOut>("BllCallbackNoticeGroupMembersChangedInfoStructOut");
    qRegisterMetaType<BllCallbackGeoFencingMemberLocationSendInfoStructOut>("BllCallbackGeoFencingMemberLocationSendInfoStructOut");
    qRegisterMetaType<BllCallbackFastAlertPropertyUpdateStructOut>("BllCallbackFastAlertPropertyUpdateStructOut");
    qRegisterMetaType<BllCallbackReportDetailsResStructOut>("BllCallbackReportDetailsResStructOut");
    qRegisterMetaType<BllCallbackReportChatGroupGetResStructOut>("BllCallbackReportChatGroupGetResStructOut");
    qRegisterMetaType<BllCallbackTemplateChatGroupEndResStructOut>("BllCallbackTemplateChatGroupEndResStructOut");
    qRegisterMetaType<BllCallbackNewReportInfoStructOut>("BllCallbackNewReportInfoStructOut");
    qRegisterMetaType<BllCallbackExternalMessageInfoStructOut>("BllCallbackExternalMessageInfoStructOut");
    qRegisterMetaType<BllCallbackExternalIconUpdateInfoStructOut>("BllCallbackExternalIconUpdateInfoStructOut");
    qRegisterMetaType<BllNoticeGroupCacheMessageCompletedStructOut>("BllNoticeGroupCacheMessageCompletedStructOut");
    qRegisterMetaType<BllCallbackFastAlertResourceUpdateStructOut>("BllCallbackFastAlertResourceUpdateStructOut");
}
