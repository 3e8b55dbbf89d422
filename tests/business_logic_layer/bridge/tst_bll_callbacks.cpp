/*
 * Injects JSON texts into numbered callback slots of m_standIn and compares what BLLController
 * makes of them with tables. Three data-driven tests look at a delivery from different sides: the
 * names of the signals emitted, the fields of the records they carry, and the lines written to the
 * log. They share deliver, which sends the text and then a marker and runs the event loop until
 * the marker's signal arrives, so that comparing starts after the tested callback has run.
 * Controller, library and log capture live for the whole run, while init resets library and log
 * before each data row.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_log_capture.h"
#include "tl_signal_watcher.h"
#include "tl_slow_wait.h"

#include <QtTest>

#include <functional>
#include <memory>

// Every feature callback of the bridge, driven from the stand-in library's
// own thread: the signal each slot emits on the GUI thread, the record it
// carries, and the callbacks that depart from the callback shape.

namespace {

// One row of kSlotSignals. The signal has to be written out because it cannot be derived from the
// callback's name: slot 72 has SigBll in front, slot 225 announces a differently named list, and
// slot 13 has Date in the callback but Data in the signal. A signal may serve two slots, as with
// 260 and 262 or 267 and 269, so it does not identify the slot it came from. A slot that is not
// listed is not exercised by everySlotEmitsItsSignal.
struct SlotSignal
{
    // Number under which the callback is reached, passed on to inject. The numbers have gaps; one
    // of them is 146, which deliver uses for its marker.
    int slot;
    // Goes into the name of the data row and nowhere else, so that a failure points to its
    // callback. Nothing is looked up by it.
    const char *callback;
    // Compared as a whole and with regard to case, so unusual spellings count: slot 220 expects
    // SigcallbackBuildingInfoUpdate with a small c.
    const char *signal; // empty: the callback emits nothing
};

// Each slot of the callback table with the signal its callback emits.
const SlotSignal kSlotSignals[] = {
    {1, "callbackRegisterApiRes", "SigCallbackRegisterApiRes"},
    {2, "callbackAccountRegisterRes", ""},
    {3, "callbackMobileVerificationCodeRes", "SigCallbackMobileVerificationCodeRes"},
    {4, "callbackEmailVerificationCodeRes", "SigCallbackEmailVerificationCodeRes"},
    {5, "callbackCodeVerifyRes", "SigCallbackCodeVerifyRes"},
    {6, "callbackAccountAvailableRes", ""},
    {13, "callbackSubmitHttpDateStatus", "SigCallbackSubmitHttpDataStatus"},
    {14, "callbackSafetyChannelModifyInfo", "SigCallbackSafetyChannelModifyInfo"},
    {15, "callbackSubscribedChannelModifyInfo", "SigCallbackSubscribedChannelModifyInfo"},
    {16, "callbackSafetyChannelJoinRes", "SigCallbackSafetyChannelJoinRes"},
    {17, "callbackSafetyChannelQuitRes", "SigCallbackSafetyChannelQuitRes"},
    {18, "callbackSafetyNewsInfo", "SigCallbackSafetyNewsInfo"},
    {19, "callbackSafetyNewsRes", "SigCallbackSafetyNewsRes"},
    {20, "callbackDownloadSafetyNewsFileStatus", "SigCallbackDownloadSafetyNewsFileStatus"},
    {22, "callbackInvitationRes", "SigCallbackInvitationRes"},
    {23, "callbackVipLogoUpdate", "SigCallbackVipLogoUpdate"},
    {24, "callbackWebLogoUpdate", "SigCallbackWebLogoUpdate"},
    {25, "callbackDownloadWebLogoRes", "SigCallbackDownloadWebLogoRes"},
    {26, "callbackNoticeGroupRemove", "SigCallbackNoticeGroupRemove"},
    {27, "callbackNoticeGroupModifyInfo", "SigCallbackNoticeGroupModifyInfo"},
    {28, "callbackNoticeGroupCreateRes", "SigCallbackNoticeGroupCreateRes"},
    {29, "callbackNoticeGroupDeleteRes", "SigCallbackNoticeGroupDeleteRes"},
    {30, "callbackNoticeGroupModifyRes", "SigCallbackNoticeGroupModifyRes"},
    {31, "callbackDownloadNoticeGroupMemberStatus", "SigCallbackDownloadNoticeGroupMemberStatus"},
    {32, "callbackNoticeGroupMemberEditRes", "SigCallbackNoticeGroupMemberEditRes"},
    {33, "callbackNoticeGroupSettingRes", "SigCallbackNoticeGroupSettingRes"},
    {34, "callbackVipVerifyRes", "SigCallbackVipVerifyRes"},
    {35, "callbackNoticeGroupExtMember", "SigCallbackNoticeGroupExtMember"},
    {36, "callbackNoticeGroupPanicStatusUpdate", "SigCallbackNoticeGroupPanicStatusUpdate"},
    {37, "callbackNoticeGroupAlertStatusUpdate", "SigCallbackNoticeGroupAlertStatusUpdate"},
    {38, "callbackMyAccountInfo", "SigCallbackMyAccountInfo"},
    {39, "callbackAccountDeleteRes", "SigCallbackAccountDeleteRes"},
    {40, "callbackAccountModifyRes", "SigCallbackAccountModifyRes"},
    {41, "callbackAccountAliasSetRes", "SigCallbackAccountAliasSetRes"},
    {42, "callbackOfflineMsgMuteRes", "SigCallbackOfflineMsgMuteRes"},
    {44, "callbackVipListGetRes", "SigCallbackVipListGetRes"},
    {45, "callbackPasswordModifyInfo", "SigCallbackPasswordModifyInfo"},
    {46, "callbackAccountDeleteInfo", "SigCallbackAccountDeleteInfo"},
    {49, "callbackPanicStatusInGroup", "SigCallbackPanicStatusInGroup"},
    {50, "callbackPanicStartRes", "SigCallbackPanicStartRes"},
    {51, "callbackPanicQuitRes", "SigCallbackPanicQuitRes"},
    {53, "callbackPanicReleaseRes", "SigCallbackPanicReleaseRes"},
    {54, "callbackPanicStartInfo", "SigCallbackPanicStartInfo"},
    {55, "callbackPanicCoordinateInfo", "SigCallbackPanicCoordinateInfo"},
    {56, "callbackPanicQuitInfo", "SigCallbackPanicQuitInfo"},
    {57, "callbackPanicReleaseInfo", "SigCallbackPanicReleaseInfo"},
    {58, "callbackPanicSendStatusUpdateInfo", "SigCallbackPanicSendStatusUpdateInfo"},
    {59, "callbackAlertSendRes", "SigCallbackAlertSendRes"},
    {60, "callbackFastAlertSendRes", "SigCallbackFastAlertSendRes"},
    {61, "callbackAlertReleaseRes", "SigCallbackAlertReleaseRes"},
    {62, "callbackAlertInfo", "SigCallbackAlertInfo"},
    {63, "callbackAlertReleaseInfo", "SigCallbackAlertReleaseInfo"},
    {64, "callbackTipReportRes", "SigCallbackTipReportRes"},
    {65, "callbackTipProcessRes", "SigCallbackTipProcessRes"},
    {66, "callbackTipForwardRes", "SigCallbackTipForwardRes"},
    {67, "callbackTipUpdateInfo", "SigCallbackTipUpdateInfo"},
    {68, "callbackTipCloseRes", "SigCallbackTipCloseRes"},
    {69, "callbackTipDeleteRes", "SigCallbackTipDeleteRes"},
    {70, "callbackTipForwardListRes", "SigCallbackTipForwardListRes"},
    {71, "callbackTipTemplateFileUpdate", "SigCallbackTipTemplateFileUpdate"},
    {72, "callbackTipReadFlagUpdate", "SigBllCallbackTipReadFlagUpdate"},
    {73, "callbackDownloadTipTempFileStatus", "SigCallbackDownloadTipTempFileStatus"},
    {74, "callbackDownloadTipFileStatus", "SigCallbackDownloadTipFileStatus"},
    {75, "callbackDownloadTipAttachFilePercentage", "SigCallbackDownloadTipAttachPercentage"},
    {76, "callbackDownloadTipAttachFileStatus", "SigCallbackDownloadTipAttachStatus"},
    {77, "callbackTipProcessInfoRes", "SigCallbackTipProcessInfoRes"},
    {78, "callbackCloseTipListRes", "SigCallbackCloseTipListRes"},
    {79, "callbackLocationSendRes", "SigCallbackLocationSendRes"},
    {80, "callbackLocationInfo", "SigCallbackLocationInfo"},
    {81, "callbackSmsSendRes", "SigCallbackSmsSendRes"},
    {82, "callbackEmailSendRes", "SigCallbackEmailSendRes"},
    {83, "callbackTextNoticeSendRes", "SigCallbackTextNoticeSendRes"},
    {84, "callbackTextNoticeInfo", "SigCallbackTextNoticeInfo"},
    {85, "callbackAudioNoticeSendPercentage", "SigCallbackAudioNoticeSendPercentage"},
    {86, "callbackAudioNoticeSendRes", "SigCallbackAudioNoticeSendRes"},
    {87, "callbackAudioNoticeInfo", "SigCallbackAudioNoticeInfo"},
    {88, "callbackVideoNoticeSendPercentage", "SigCallbackVideoNoticeSendPercentage"},
    {89, "callbackVideoNoticeSendRes", "SigCallbackVideoNoticeSendRes"},
    {90, "callbackVideoNoticeInfo", "SigCallbackVideoNoticeInfo"},
    {91, "callbackPictureNoticeSendPercentage", "SigCallbackPictureNoticeSendPercentage"},
    {92, "callbackPictureNoticeSendRes", "SigCallbackPictureNoticeSendRes"},
    {93, "callbackPictureNoticeInfo", "SigCallbackPictureNoticeInfo"},
    {94, "callbackFileNoticeSendPercentage", "SigCallbackFileNoticeSendPercentage"},
    {95, "callbackFileNoticeSendRes", "SigCallbackFileNoticeSendRes"},
    {96, "callbackFileNoticeInfo", "SigCallbackFileNoticeInfo"},
    {97, "callbackNewCalendarInfo", "SigCallbackNewCalendarInfo"},
    {98, "callbackForwardCalendarInfo", "SigCallbackForwardCalendarInfo"},
    {99, "callbackForwardNewsInfo", "SigCallbackForwardNewsInfo"},
    {100, "callbackForwardCalendarRes", "SigCallbackForwardCalendarRes"},
    {101, "callbackForwardNewsRes", "SigCallbackForwardNewsRes"},
    {102, "callbackDownloadCalendarImage", "SigCallbackDownloadCalendarImage"},
    {103, "callbackDownloadNewsImage", "SigCallbackDownloadNewsImage"},
    {104, "callbackNoticeDownloadPercentage", "SigCallbackNoticeDownloadPercentage"},
    {105, "callbackNoticeDownloadState", "SigCallbackNoticeDownloadState"},
    {106, "callbackNoticeGroupCacheMessageCompleted", "SigCallbackNoticeGroupCacheMessageCompleted"},
    {107, "callbackExternalMessageSendRes", "SigExternalMessageSendRes"},
    {108, "callbackExternalMessageInfo", "SigCallbackExternalMessageInfo"},
    {109, "callbackExternalIconUpdateInfo", "SigExternalIconUpdateInfo"},
    {110, "callbackServiceSubscribRes", "SigCallbackServiceSubscribRes"},
    {111, "callbackServiceSubscribDeleteRes", "SigCallbackServiceSubscribDeleteRes"},
    {112, "callbackServiceSearchRes", "SigCallbackServiceSearchRes"},
    {113, "callbackMyServiceListRes", "SigCallbackMyServiceListRes"},
    {115, "callbackAllGroupJoinApplyListInfo", "SigCallbackAllGroupJoinApplyListInfo"},
    {116, "callbackNoticeGroupJoinApplyListInfo", "SigCallbackNoticeGroupJoinApplyListInfo"},
    {117, "callbackNoticeGroupJoinApplyInfo", "SigCallbackNoticeGroupJoinApplyInfo"},
    {118, "callbackNoticeGroupJoinApplyResultInfoRes", "SigCallbackNoticeGroupJoinApplyResultInfoRes"},
    {119, "callbackParentLinkRes", ""},
    {120, "callbackCheckInActiveInfo", "SigCallbackCheckInActiveInfo"},
    {121, "callbackCheckInTplListRes", "SigCallbackCheckInTplListRes"},
    {122, "callbackCheckInTpllDetailRes", "SigCallbackCheckInTpllDetailRes"},
    {123, "callbackCheckInTplAddRes", "SigCallbackCheckInTplAddRes"},
    {124, "callbackCheckInTplModifyRes", "SigCallbackCheckInTplModifyRes"},
    {125, "callbackCheckInTplDeleteRes", "SigCallbackCheckInTplDeleteRes"},
    {126, "callbackCheckInSendRes", "SigCallbackCheckInSendRes"},
    {127, "callbackCheckInInfo", "SigCallbackCheckInInfo"},
    {128, "callbackCheckInReportRes", "SigCallbackCheckInReportRes"},
    {129, "callbackCheckInReportInfo", "SigCallbackCheckInReportInfo"},
    {130, "callbackCheckInStatusRes", "SigCallbackCheckInStatusRes"},
    {131, "callbackCheckInSelectedStatusRes", "SigCallbackCheckInSelectedStatusRes"},
    {132, "callbackCheckInDetailRes", "SigCallbackCheckInDetailRes"},
    {133, "callbackCheckInOptionSelectedMemberListRes", "SigCallbackCheckInOptionSelectedMemberListRes"},
    {134, "callbackCheckInClosedRes", "SigCallbackCheckInClosedRes"},
    {135, "callbackCheckInClosedInfo", "SigCallbackCheckInClosedInfo"},
    {136, "callbackCheckInUnreportCountUpdate", "SigCallbackCheckInUnreportCountUpdate"},
    {137, "callbackOngoingCheckInListRes", "SigCallbackOngoingCheckInListRes"},
    {138, "callbackCompletedCheckInListRes", "SigCallbackCompletedCheckInListRes"},
    {139, "callbackCheckInRestartRes", "SigCallbackCheckInRestartRes"},
    {140, "callbackCheckInUnreportedMemberSearchRes", "SigCallbackCheckInUnreportedMemberSearchRes"},
    {141, "callbackBroadcastAlertGroupListRes", "SigCallbackBroadcastAlertGroupListRes"},
    {142, "callbackFastAlertListUpdate", "SigCallbackFastAlertListUpdate"},
    {143, "callbackFastAlertIconUpdate", "SigCallbackFastAlertIconUpdate"},
    {144, "callbackFastAlertPropertyUpdate", "SigCallbackFastAlertPropertyUpdate"},
    {145, "callbackFastAlertResourceUpdate", "SigCallbackFastAlertResourceUpdate"},
    {147, "callbackNoticeGroupUnreadStatusNotify", "SigCallbackNoticeGroupUnreadStatusNotify"},
    {148, "callbackHistoryNoticeUpdate", "SigCallbackHistoryNoticeUpdate"},
    {149, "callbackAllUnreadNoticeUpdate", "SigCallbackAllUnreadNoticeUpdate"},
    {150, "callbackNoticeGroupAlertReadInfo", "SigCallbackNoticeGroupAlertMessageReadInfo"},
    {151, "callbackNoticeGroupPanicReadInfo", "SigCallbackNoticeGroupPanicMessageReadInfo"},
    {152, "callbackNoticeGroupCheckInReadInfo", "SigCallbackNoticeGroupCheckInMessageReadInfo"},
    {153, "callbackNoticeGroupReportReadInfo", "SigCallbackNoticeGroupReportMessageReadInfo"},
    {154, "callbackNoticeGroupNoticeReadInfo", "SigCallbackBllNoticeGroupSetReadNoticeInfo"},
    {155, "callbackSafetyChannelJoinInfo", "SigCallbackBllSafetyChannelJoinInfo"},
    {156, "callbackSafetyChannelQuitInfo", "SigCallbackBllSafetyChannelQuitInfo"},
    {157, "callbackNewSmsInfo", "SigCallbackNewSmsInfo"},
    {158, "callbackNewEmailInfo", "SigCallbackNewEmailInfo"},
    {159, "callbackRosterEventStartInfo", "SigCallbackRosterEventStartInfo"},
    {160, "callbackRosterEventCloseInfo", "SigCallbackRosterEventCloseInfo"},
    {161, "callbackRosterEventReadInfo", "SigCallbackRosterEventReadInfo"},
    {162, "callbackRosterEventActiveInfo", "SigCallbackRosterEventActiveInfo"},
    {163, "callbackSmsOrEmailReceiversInfoRes", "SigCallbackSmsOrEmailReceiversInfoRes"},
    {164, "callbackNoticeGroupExtAllGroupMemberUpdate", "SigCallbackNoticeGroupExtAllGroupMemberUpdate"},
    {165, "callbackNoticeGroupExtSmsOrEmailMemberUpdate", "SigCallbackNoticeGroupExtSmsOrEmailMemberUpdate"},
    {166, "callbackCollaborateReportStartInfo", "SigCallbackCollaborateReportStartInfo"},
    {167, "callbackCollaborateReportCloseInfo", "SigCallbackCollaborateReportCloseInfo"},
    {168, "callbackCollaborateReportSubmitInfo", "SigCallbackCollaborateReportSubmitInfo"},
    {169, "callbackCollaborateReporttReadInfo", "SigCallbackCollaborateReporttReadInfo"},
    {170, "callbackSubmitCollaborateReportRes", "SigCallbackSubmitCollaborateReportRes"},
    {171, "callbackDownloadCollaborateReportAttachFileStatus", "SigCallbackDownloadCollaborateReportAttachFileStatus"},
    {172, "callbackDownloadCollaborateReportAttachFilePercentage", "SigCallbackDownloadCollaborateReportAttachFilePercentage"},
    {173, "callbackCollaborateReportAssignCountUpdate", "SigCallbackCollaborateReportAssignCountUpdate"},
    {174, "callbackMapShareStartInfo", "SigCallbackMapShareStartInfo"},
    {175, "callbackMapShareCloseInfo", "SigCallbackMapShareCloseInfo"},
    {176, "callbackTaskMStartInfo", "SigCallbackTaskMStartInfo"},
    {177, "callbackTaskMCloseInfo", "SigCallbackTaskMCloseInfo"},
    {178, "callbackTaskMTaskStatusSubmitInfo", "SigCallbackTaskMTaskStatusSubmitInfo"},
    {179, "callbackTaskMTaskAssigneeEditInfo", "SigCallbackTaskMTaskAssigneeEditInfo"},
    {180, "callbackTaskMPreviousTaskCompletedInfo", "SigCallbackTaskMPreviousTaskCompletedInfo"},
    {181, "callbackTaskMReadedInfo", "SigCallbackTaskMReadedInfo"},
    {182, "callbackSubmitTaskMReportRes", "SigCallbackSubmitTaskMReportRes"},
    {183, "callbackDownloadTaskMReportAttachFileStatus", "SigCallbackDownloadTaskMReportAttachFileStatus"},
    {184, "callbackDownloadTaskMReportAttachFilePercentage", "SigCallbackDownloadTaskMReportAttachFilePercentage"},
    {185, "callbackTaskMTaskAssignedCountUpdate", "SigCallbackTaskMTaskAssignedCountUpdate"},
    {186, "callbackTaskMStatusUpdateInfo", "SigCallbackTaskMStatusUpdateInfo"},
    {187, "callbackAssessmentStartInfo", "SigCallbackAssessmentStartInfo"},
    {188, "callbackAssessmentCloseInfo", "SigCallbackAssessmentCloseInfo"},
    {189, "callbackAssessmentReadedInfo", "SigCallbackNoticeGroupAssessmentReadedInfo"},
    {190, "callbackAssessmentToDoNumsUpdate", "SigCallbackAssessmentToDoNumsUpdate"},
    {191, "callbackNoticeGroupMembersChangedInfo", "SigCallbackNoticeGroupMembersChangedInfo"},
    {192, "callbackGeoFencingMemberLocationSendInfo", "SigBllCallbackGeoFencingMemberLocationSendInfo"},
    {193, "callbackReportDetailsRes", "SigCallbackReportDetailsRes"},
    {194, "callbackReportChatGroupGetRes", "SigCallbackReportChatGroupGetRes"},
    {195, "callbackReportChatGroupCreateRes", "SigCallbackReportChatGroupCreateRes"},
    {196, "callbackTemplateChatGroupEndRes", "SigCallbackTemplateChatGroupEndRes"},
    {197, "callbackNewReportInfo", "SigCallbackNewReportInfo"},
    {198, "callbackCallVerifyRes", ""},
    {199, "callbackCallOutRes", ""},
    {200, "callbackCallInReq", ""},
    {201, "callbackCallInCancel", ""},
    {203, "callbackMediaInfoIn", ""},
    {204, "callbackCallSwitchToAudioIn", ""},
    {205, "callbackCallStopIn", ""},
    {209, "callbackVodRecvStartRes", ""},
    {210, "callbackVodRecvStopRes", ""},
    {211, "callbackBstSendStartRes", ""},
    {212, "callbackBstSendStopRes", ""},
    {213, "callbackBstRecvStartRes", ""},
    {214, "callbackBstRecvStopRes", ""},
    {215, "callbackNewBstSendInfo", ""},
    {216, "callbackNewBstStopInfo", ""},
    {217, "callbackUserInfoSetRes", "SigCallbackUserInfoSetRes"},
    {218, "callbackProfileUpdateInfo", "SigCallbackProfileUpdateInfo"},
    {219, "callbackProfileUpdateRes", "SigCallbackProfileUpdateRes"},
    {220, "callbackBuildingInfoUpdate", "SigcallbackBuildingInfoUpdate"},
    {221, "callbackOrgAlertSendRes", "SigCallbackOrgAlertSendRes"},
    {222, "callbackOrgAlertReleaseRes", "SigCallbackOrgAlertReleaseRes"},
    {223, "callbackOrgNewAlertInfo", "SigCallbackOrgNewAlertInfo"},
    {224, "callbackOrgHistoryAlertInfo", "SigCallbackOrgHistoryAlertInfo"},
    {225, "callbackOrgNewAlertInfoList", "SigCallbackV50BizAlertListInfo"},
    {226, "callbackOrgBizAlertInfo", "SigCallbackV50BizAlertInfo"},
    {227, "callbackOrgAlertReleaseInfo", "SigCallbackOrgReleaseAlertInfo"},
    {228, "callbackOrgAlertInfoUpdate", "SigCallbackOrgAlertInfoUpdate"},
    {229, "callbackAlertGroupCreateRes", "SigCallbackOrgAlertGroupCreateRes"},
    {230, "callbackAlertGroupModifyRes", "SigCallbackOrgAlertGroupModifyRes"},
    {231, "callbackAlertGroupDeleteRes", "SigCallbackOrgAlertGroupDeleteRes"},
    {232, "callbackAlertGroupDeleteInfo", "SigCallbackOrgAlertGroupDeleteInfo"},
    {233, "callbackAlertGroupModifyInfo", "SigCallbackOrgAlertGroupModifyInfo"},
    {234, "callbackAlertGroupAddInfo", "SigCallbackOrgAlertGroupAddInfo"},
    {235, "callbackDownloadAlertGroupMemberStatus", "SigCallbackDownloadAlertGroupMemberStatus"},
    {236, "callbackOrgGroupCreateRes", "SigCallbackOrgNoticeGroupCreateRes"},
    {237, "callbackOrgGroupModifyRes", "SigCallbackOrgNoticeGroupModifyRes"},
    {238, "callbackOrgGroupDeleteRes", "SigCallbackOrgNoticeGroupDeleteRes"},
    {239, "callbackOrgGroupAdd", "SigCallbackOrgNoticeGroupAddInfo"},
    {240, "callbackOrgGroupMemberModify", ""},
    {241, "callbackOrgGroupRemove", "SigCallbackOrgNoticeGroupRemoveInfo"},
    {242, "callbackOrgTextNoticeSendRes", "SigCallbackOrgTextNoticeSendRes"},
    {243, "callbackOrgTextNoticeInfo", "SigCallbackOrgTextNoticeInfo"},
    {244, "callbackOrgMMNoticeSendPercentage", "SigCallbackOrgMMNoticeSendPercentage"},
    {245, "callbackOrgMMNoticeSendRes", "SigCallbackOrgMMNoticeSendRes"},
    {246, "callbackOrgMMNoticeInfo", "SigCallbackOrgMMNoticeInfo"},
    {247, "callbackSpeGroupCreateRes", "SigCallbackSpeNoticeGroupCreateRes"},
    {248, "callbackSpeGroupModifyRes", "SigCallbackSpeNoticeGroupModifyRes"},
    {249, "callbackSpeGroupDeleteRes", "SigCallbackSpeNoticeGroupDeleteRes"},
    {250, "callbackSpeGroupAdd", "SigCallbackSpeNoticeGroupAddInfo"},
    {251, "callbackSpeGroupModify", "SigCallbackSpeNoticeGroupModifyInfo"},
    {252, "callbackSpeGroupRemove", "SigCallbackSpeNoticeGroupRemoveInfo"},
    {254, "callbackOrgUnreadCountUpdateInfo", "SigCallbackOrgUnreadCountUpdateInfo"},
    {255, "callbackSpeTextNoticeSendRes", "SigCallbackSpeTextNoticeSendRes"},
    {256, "callbackSpeTextNoticeInfo", "SigCallbackSpeTextNoticeInfo"},
    {257, "callbackSpeMMNoticeSendPercentage", "SigCallbackSpeMMNoticeSendPercentage"},
    {258, "callbackSpeMMNoticeSendRes", "SigCallbackSpeMMNoticeSendRes"},
    {259, "callbackSpeMMNoticeInfo", "SigCallbackSpeMMNoticeInfo"},
    {260, "callbackOrgMmNoticeDownloadPercentage", "SigCallbackOrgMMNoticeDownloadPercentage"},
    {261, "callbackOrgMmNoticeDownloadStatus", "SigCallbackOrgMMNoticeDownloadStatus"},
    {262, "callbackSpeMmNoticeDownloadPercentage", "SigCallbackOrgMMNoticeDownloadPercentage"},
    {263, "callbackSpeMmNoticeDownloadStatus", "SigCallbackOrgMMNoticeDownloadStatus"},
    {264, "callbackOrgAccountChangeInfo", "SigCallbackOrgAccountChangeInfo"},
    {265, "callbackUserOrgPropertyUpdate", "SigCallbackUserOrgPropertyUpdate"},
    {266, "callbackEmgAutoDownloadingNotify", "SigCallbackEmgAutoDownloadingNotify"},
    {267, "callbackInternalContactsUpdateInfo", "SigCallbackEmgIntContactInfoUpdateInfo"},
    {269, "callbackCrossInternalContactsUpdateInfo", "SigCallbackEmgIntContactInfoUpdateInfo"},
    {270, "callbackEmgAlertInfoUpdateInfo", "SigCallbackEmgAlertInfoUpdateInfo"},
    {271, "callbackCrossEmgAlertInfoUpdateInfo", "SigCallbackEmgAlertInfoUpdateInfo"},
    {272, "callbackEmgExternalPermissionInfo", "SigCallbackEmgExtContactInfoUpdateInfo"},
    {273, "callbackEmgExternalInfoUpdateInfo", "SigCallbackEmgExtContactInfoUpdateInfo"},
    {274, "callbackEmgChecklistInfoUpdateInfo", "SigCallbackEmgChecklistInfoUpdateInfo"},
    {275, "callbackEmgRosterInfoUpdateInfo", "SigCallbackEmgRosterInfoUpdateInfo"},
    {276, "callbackCrossEmgRosterInfoUpdateInfo", ""},
    {277, "callbackEmgMapInfoUpdateInfo", "SigCallbackEmgMapInfoUpdateInfo"},
    {278, "callbackCrossEmgMapInfoUpdateInfo", "SigCallbackEmgMapInfoUpdateInfo"},
    {279, "callbackRosterDownloadUpdateInfo", "SigCallbackRosterDownloadUpdateInfo"},
    {280, "callbackMapImageDownloadUpdateInfo", "SigCallbackMapDownloadUpdateInfo"},
    {281, "callbackChecklistDownloadUpdateInfo", "SigCallbackChecklistDownloadUpdateInfo"},
    {282, "callbackContactInternalDownloadUpdateInfo", "SigCallbackContactInternalDownloadUpdateInfo"},
    {283, "callbackContactExternalDownloadFinishInfo", "SigCallbackContactExternalDownloadFinishInfo"},
    {284, "callbackContactExternalDownloadFailInfo", "SigCallbackContactExternalDownloadFailInfo"},
    {285, "callbackRosterDownloadFinishInfo", "SigCallbackRosterDownloadFinishInfo"},
    {286, "callbackChecklistDownloadFinishInfo", "SigCallbackChecklistDownloadFinishInfo"},
    {287, "callbackContactInternalDownloadFinishInfo", "SigCallbackContactInternalDownloadFinishInfo"},
    {288, "callbackMapImageDownloadFinishInfo", "SigCallbackMapDownloadFinishInfo"},
    {289, "callbackAllEmergencyDataDownloadFinishInfo", "SigCallbackAllEmergencyDataDownloadFinishInfo"},
    {290, "callbackAllEmergencyDataUpdateStatusInfo", "SigCallbackAllEmergencyDataUpdateStatusInfo"},
    {291, "callbackOrgGroupUnreadStatusNotify", "SigCallbackBllOrgGroupUnreadStatusNotify"},
    {292, "callbackOrgAlertReadInfo", "SigCallbackBllOrgAlertReadInfo"},
    {293, "callbackOrgMessageReadInfo", "SigCallbackBllOrgMessageReadInfo"},
    {294, "callbackOrgHistoryNoticeUpdate", "SigCallbackBllOrgHistoryNoticeUpdate"},
};

// The stand-in delivers in order: once this marker has arrived, so has
// everything injected before it.
constexpr int kMarkerSlot = 146;

} // namespace

// QtTest pairs a function ending in _data with the test of the same name and runs that test once
// per row. The three tests take the same path: fetch the row, set up the observers, call deliver,
// compare. The controller is shared by the rows, so observers are local to a test function and
// disappear with it; otherwise a later delivery would still reach them.
class TestBllCallbacks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everySlotEmitsItsSignal_data();
    void everySlotEmitsItsSignal();
    void records_data();
    void records();
    void departures_data();
    void departures();
    void cleanupTestCase();

private:
    // Injects the text into the slot and returns the signals that reached the
    // GUI thread because of it.
    QStringList deliver(int slot, const QString &text, SignalWatcher &watcher);

    // Obtained from BLLController::GetInstance and released through GetUnInstance in
    // cleanupTestCase, so it is not deleted here. It stays null until initTestCase has got past
    // the check of the library.
    BLLController *m_controller = nullptr;
    // Declared before m_log and therefore destroyed after it: the previous message handler is back
    // in place before this object goes.
    CorvaneStandIn m_standIn;
    // Held by pointer so that capturing begins in initTestCase and not already when the test
    // object is constructed.
    std::unique_ptr<LogCapture> m_log;
};

// A failing QVERIFY returns at once, so the controller is not created when the library did not
// load. QtTest then skips the test functions, which would otherwise work with a null m_controller.
void TestBllCallbacks::initTestCase()
{
    // Comes first so that messages written while the controller starts are captured too. init
    // drops them before the first row is compared.
    m_log = std::make_unique<LogCapture>();
    QVERIFY(m_standIn.isLoaded());
    m_controller = BLLController::GetInstance();
}

// QtTest calls this before each data row and not just once per test function. departures compares
// the complete list of lines for a callback, and callbackTipDeleteRes has two rows there: without
// the clear, the second would find the "info true" of the first ahead of its own "info false".
void TestBllCallbacks::init()
{
    m_standIn.reset();
    m_log->clear();
}

// The result keeps the order of arrival and repeated names, so a signal emitted twice shows up as
// a difference. The watcher has to exist before the call and must be a new one: a marker name left
// from an earlier delivery would end the wait immediately. The marker works because
// SigCallbackLoginInfo is not the signal of a slot in kSlotSignals, so its arrival cannot be
// mistaken for the tested callback's.
QStringList TestBllCallbacks::deliver(int slot, const QString &text, SignalWatcher &watcher)
{
    m_standIn.inject(slot, {text});
    // Has to come after the tested text. Sent first, the marker could end the wait before the
    // tested callback had run, and a slot that should emit something would look silent.
    m_standIn.inject(kMarkerSlot, {"{}"});
    // Runs the event loop, which is what brings signals queued from the library's thread over to
    // this one. The wait ends as soon as the name is seen, so kSlowWaitMs is used up only when the
    // marker fails to come. The sentence returned in that case matches no signal name, so a
    // comparison with expected names fails and shows the reason.
    if (!QTest::qWaitFor([&] { return watcher.names.contains("SigCallbackLoginInfo"); }, kSlowWaitMs))
        return {"the marker never arrived"};
    // A copy, so that taking out the marker leaves the watcher's own record as it was.
    QStringList names = watcher.names;
    // Takes out a single occurrence and keeps the order of the rest. For slot 69 the recorded
    // names are SigCallbackTipDeleteRes and SigCallbackLoginInfo, and the first of them is what is
    // returned.
    names.removeOne("SigCallbackLoginInfo");
    return names;
}

// Turns the table into rows. An empty JSON object will do for the slots other than 1, because the
// test is about the signal's name and not its contents. It also fixes a rule for receivers:
// missing fields do not keep these signals from being emitted, so a record can arrive with nothing
// but default values.
void TestBllCallbacks::everySlotEmitsItsSignal_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("emitted");

    for (const SlotSignal &entry : kSlotSignals) {
        // The registration result is announced only when it succeeded.
        const QString text = entry.slot == 1 ? QStringLiteral(R"({"result":1})") : QStringLiteral("{}");
        // An empty literal starts with its terminating zero, so the condition is false and the
        // expectation is an empty list. Slot 2 thus expects no signal at all, which differs from a
        // list that holds one empty name.
        const QStringList emitted = *entry.signal ? QStringList{entry.signal} : QStringList();
        // Gives names such as "1 callbackRegisterApiRes"; the number alone already makes them
        // unique. The byte array behind qPrintable lives until the end of this statement, which is
        // long enough because newRow copies the name.
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(entry.slot).arg(entry.callback))) << entry.slot << text << emitted;
    }
}

// A row with an empty expectation proves silence. That is possible because the marker, sent later,
// has already come through: a signal of the tested slot would have arrived before it.
void TestBllCallbacks::everySlotEmitsItsSignal()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(QStringList, emitted);

    SignalWatcher watcher(m_controller);
    QCOMPARE(deliver(slot, text, watcher), emitted);
}

// The values are chosen so that a mix-up becomes visible: numbers within a row mostly differ, and
// some fit just one integer type. Where a row's name mentions the decoder of a related callback,
// the row pins that the fields still reach the record of this slot's own signal. A change to a
// shared decoder therefore has to keep both callbacks working.
void TestBllCallbacks::records_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    // The signals as the receivers below describe them.
    QTest::addColumn<QStringList>("received");

    // The receiver prints res_seq_id, result and group_id in this order, hence 3, 1 and 810001.
    // Since the three differ, exchanged fields would change the line.
    QTest::newRow("template modify, by the add decoder")
        << 124 << R"({"res_seq_id":3,"result":1,"group_id":810001})" << QStringList{"tpl modify 3 1 810001"};
    QTest::newRow("restart, by the send decoder") << 139 << R"({"res_seq_id":4,"result":1,"group_id":810001})"
                                                  << QStringList{"restart 4 1 810001"};
    QTest::newRow("task start, by the close decoder") << 176 << R"({"taskm_id":77,"group_id":810001})"
                                                      << QStringList{"task start 77 810001"};
    QTest::newRow("assessment start, by the close decoder") << 187 << R"({"assessment_id":78,"group_id":810001})"
                                                            << QStringList{"assessment start 78 810001"};
    // 9007199254740993 is 2^53 + 1, the first positive whole number that a double cannot hold.
    // Read through a double it would become 9007199254740992 and the row would fail. The rows for
    // the HTTP status and for the removed alert and notice groups use the same number for the same
    // reason.
    QTest::newRow("organisation alert sent, by the release decoder")
        << 221 << R"({"res_seq_id":5,"alert_id":9007199254740993,"result":1})" << QStringList{"org alert sent 5 9007199254740993 1"};
    // A negative result shows whether the sign survives decoding. Expected is -2 and not a large
    // positive number.
    QTest::newRow("user information, with its signed result") << 217 << R"({"res_seq_id":6,"result":-2})"
                                                                    << QStringList{"user info 6 -2"};
    QTest::newRow("assigned count and status share a record") << 186 << R"({"group_id":810001,"assigned_count":2})"
                                                              << QStringList{"task status 810001 2"};
    QTest::newRow("special media result, by the organisation decoder") << 258 << R"({"res_seq_id":7,"notice_id":8})"
                                                                       << QStringList{"spe media sent 7 8"};
    QTest::newRow("forwarded calendar post, the new post's record") << 98 << R"({"sql_id":9,"group_id":810001})"
                                                                     << QStringList{"calendar forwarded 9 810001"};
    // The sequence number stands under req_seq_id here, while the other results in this table have
    // res_seq_id. Looked up under the usual key it would not be found, and the 10 would be missing
    // from the line.
    QTest::newRow("VIP verification carries req_seq_id") << 34 << R"({"req_seq_id":10,"result":1})"
                                                         << QStringList{"vip verified 10 1"};
    // A text that is not JSON does not suppress the signal. The receiver still gets a record, here
    // with 0 in both fields, so it cannot tell this case from a text that really held zeros.
    QTest::newRow("VIP verification, not JSON") << 34 << "x" << QStringList{"vip verified 0 0"};
    QTest::newRow("HTTP submission status") << 13 << R"({"http_id":9007199254740993,"status":200})"
                                            << QStringList{"http status 9007199254740993 200"};
    // The key is is_updata, spelled as the decoder reads it. The receiver gets a bool, which arg
    // prints as a number, so true becomes 1.
    QTest::newRow("emergency data state") << 290 << R"({"is_updata":true})" << QStringList{"emergency state 1"};
    QTest::newRow("alert group gone, signed 64-bit id") << 232 << R"({"group_id":9007199254740993})"
                                                        << QStringList{"alert group gone 9007199254740993"};
    // This signal carries a bare id instead of a record. After a failed decode it is emitted all
    // the same, with the id 0.
    QTest::newRow("alert group gone, not JSON") << 232 << "x" << QStringList{"alert group gone 0"};
    QTest::newRow("notice group gone, unsigned id") << 26 << R"({"group_id":9007199254740993})"
                                                    << QStringList{"notice group gone 9007199254740993"};
    QTest::newRow("organisation group gone") << 241 << R"({"group_id":900001})" << QStringList{"org group gone 900001"};
    // 4000000000 is above 2147483647, the largest signed 32-bit value, and below the unsigned
    // limit of 4294967295. Held in a signed 32-bit integer it would become -294967296.
    QTest::newRow("special group gone, 32-bit unsigned id") << 252 << R"({"group_id":4000000000})"
                                                            << QStringList{"spe group gone 4000000000"};
    QTest::newRow("organisation unread count") << 254 << R"({"unread_count":12})" << QStringList{"org unread 12"};
    QTest::newRow("organisation unread count, not JSON") << 254 << "x" << QStringList{"org unread 0"};
    QTest::newRow("organisation download") << 261 << R"({"http_id":21,"result":1,"file_path":"/m/a"})"
                                           << QStringList{"org download 21 1 /m/a"};
    // Slots 261 and 263 end in the same signal, so this row expects the receiver's "org download"
    // just like the one before. The handle, 22 here and 21 there, is what tells the two downloads
    // apart.
    QTest::newRow("special download, on the organisation signal") << 263 << R"({"http_id":22,"result":1,"file_path":"/m/b"})"
                                                                  << QStringList{"org download 22 1 /m/b"};
    // Counterpart of the slot 1 row in everySlotEmitsItsSignal: result 1 emits
    // SigCallbackRegisterApiRes, result 0 emits nothing. The failed case still leaves its trace in
    // the log, which departures checks.
    QTest::newRow("registration that failed is not announced") << 1 << R"({"result":0})" << QStringList();
    // alert_info is a list, and the receiver prints its first entry. The line reads group 810002,
    // alert 3, need_play as 1, sound type 2 and then the path, so a sound field lost on the way
    // would leave a gap or a default.
    QTest::newRow("a group's alert state event carries its sound")
        << 37 << R"({"group_id":810002,"alert_info":[{"alert_id":3,"need_play":true,"sound_type":2,"custom_sound_file_path":"/s/a.wav"}]})"
        << QStringList{"alert state 810002 3 1 2 /s/a.wav"};
    QTest::newRow("a tip report result names the tip's group") << 64 << R"({"res_seq_id":8,"result":1,"group_id":810001})"
                                                               << QStringList{"tip reported 8 1 810001"};
    // The receiver used for this row and the next two prints result before res_seq_id, so "-1 0"
    // means result -1 and sequence number 0. An undecodable text thus yields -1 in these records,
    // whereas the VIP verification above yields 0.
    QTest::newRow("a tip delete result, not JSON") << 69 << "x" << QStringList{"tip deleted -1 0"};
    QTest::newRow("a service subscription result, not JSON") << 110 << "x" << QStringList{"subscribed -1 0"};
    QTest::newRow("leaving a service group, not JSON") << 111 << "x" << QStringList{"unsubscribed -1 0"};
}

// The receivers are connected in full for each row, whichever slot it tests, and write into one
// list. A slot that sets off another of these signals as well, or its own signal twice, adds a
// line and fails the comparison.
void TestBllCallbacks::records()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(QStringList, received);

    // Context object of the connections below. The lambdas run in its thread, which is the test's
    // own, so got needs no lock. They hold locals by reference, and when receiver is destroyed at
    // the end of the function its connections go with it, so a delivery in a later row cannot call
    // into a stack frame that is gone.
    QObject receiver;
    QStringList got;
    const auto add = [&](const QString &line) { got << line; };
    BLLController *c = m_controller;
    connect(c, &BLLController::SigCallbackCheckInTplModifyRes, &receiver, [&](CallbackCheckInTplModifyResStructOut t) {
        add(QStringLiteral("tpl modify %1 %2 %3").arg(t.res_seq_id).arg(t.result).arg(t.group_id));
    });
    // The parameter type is part of the check, because connect compiles only if the signal's
    // argument converts to it. Here it fixes that a restart is announced with the record of a send
    // result.
    connect(c, &BLLController::SigCallbackCheckInRestartRes, &receiver, [&](CallbackCheckInSendResStructOut t) {
        add(QStringLiteral("restart %1 %2 %3").arg(t.res_seq_id).arg(t.result).arg(t.group_id));
    });
    connect(c, &BLLController::SigCallbackTaskMStartInfo, &receiver, [&](BllTaskMStartInfoStructOut t) {
        add(QStringLiteral("task start %1 %2").arg(t.taskm_id).arg(t.group_id));
    });
    connect(c, &BLLController::SigCallbackAssessmentStartInfo, &receiver, [&](BllCallbackAssessmentStartInfoStructOut t) {
        add(QStringLiteral("assessment start %1 %2").arg(t.assessment_id).arg(t.group_id));
    });
    connect(c, &BLLController::SigCallbackOrgAlertSendRes, &receiver, [&](CallbackOrgAlertSendResStructOut t) {
        add(QStringLiteral("org alert sent %1 %2 %3").arg(t.res_seq_id).arg(t.alert_id).arg(t.result));
    });
    // The cast makes arg take its int overload, so that result is printed as the number -2
    // whatever integer type the field has.
    connect(c, &BLLController::SigCallbackUserInfoSetRes, &receiver, [&](CallbackUserInfoSetResStructOut t) {
        add(QStringLiteral("user info %1 %2").arg(t.res_seq_id).arg(int(t.result)));
    });
    // The status signal arrives with the record of the assigned count, so the 2 sent as
    // assigned_count is read back here although the signal is named for a status.
    connect(c, &BLLController::SigCallbackTaskMStatusUpdateInfo, &receiver, [&](BllTaskMTaskAssignedCountUpdateStructOut t) {
        add(QStringLiteral("task status %1 %2").arg(t.group_id).arg(t.assigned_count));
    });
    connect(c, &BLLController::SigCallbackSpeMMNoticeSendRes, &receiver, [&](CallbackSpeMMNoticeSendResStructOut t) {
        add(QStringLiteral("spe media sent %1 %2").arg(t.res_seq_id).arg(t.notice_id));
    });
    connect(c, &BLLController::SigCallbackForwardCalendarInfo, &receiver, [&](CallbackNewCalendarInfoStructOut t) {
        add(QStringLiteral("calendar forwarded %1 %2").arg(t.sql_id).arg(t.group_id));
    });
    connect(c, &BLLController::SigCallbackVipVerifyRes, &receiver, [&](CallbackVipVerifyResStructOut t) {
        add(QStringLiteral("vip verified %1 %2").arg(t.req_seq_id).arg(t.result));
    });
    connect(c, &BLLController::SigCallbackSubmitHttpDataStatus, &receiver, [&](BllCallbackSubmitHttpDataStatusStructOut t) {
        add(QStringLiteral("http status %1 %2").arg(t.http_id).arg(t.status));
    });
    connect(c, &BLLController::SigCallbackAllEmergencyDataUpdateStatusInfo, &receiver,
            [&](bool updated) { add(QStringLiteral("emergency state %1").arg(updated)); });
    connect(c, &BLLController::SigCallbackOrgAlertGroupDeleteInfo, &receiver,
            [&](qlonglong id) { add(QStringLiteral("alert group gone %1").arg(id)); });
    connect(c, &BLLController::SigCallbackNoticeGroupRemove, &receiver,
            [&](qulonglong id) { add(QStringLiteral("notice group gone %1").arg(id)); });
    connect(c, &BLLController::SigCallbackOrgNoticeGroupRemoveInfo, &receiver,
            [&](qlonglong id) { add(QStringLiteral("org group gone %1").arg(id)); });
    // The argument is uint here, whereas the organisation group's id above comes as qlonglong.
    // Taking it as int would convert the id on the way in and spoil the 4000000000 of the test
    // row.
    connect(c, &BLLController::SigCallbackSpeNoticeGroupRemoveInfo, &receiver,
            [&](uint id) { add(QStringLiteral("spe group gone %1").arg(id)); });
    connect(c, &BLLController::SigCallbackOrgUnreadCountUpdateInfo, &receiver,
            [&](uint count) { add(QStringLiteral("org unread %1").arg(count)); });
    // Serves the organisation download and the special one. The path is filled in last because
    // chained arg calls replace the lowest marker still present: a path containing a percent sign
    // and a digit, put in earlier, could be altered by a later call.
    connect(c, &BLLController::SigCallbackOrgMMNoticeDownloadStatus, &receiver, [&](CallbackDownloadOrgNoticeStatusStructOut t) {
        add(QStringLiteral("org download %1 %2 %3").arg(t.http_id).arg(t.result).arg(t.file_path));
    });
    // A lambda may take fewer arguments than the signal has. The bare word is enough, since the
    // row for slot 1 expects that nothing arrives.
    connect(c, &BLLController::SigCallbackRegisterApiRes, &receiver, [&] { add(QStringLiteral("registered")); });
    connect(c, &BLLController::SigCallbackNoticeGroupAlertStatusUpdate, &receiver, [&](BllGetNoticeGroupAlertInfoStructOut t) {
        // value(0) returns a default-constructed entry when the list is empty, where an index
        // access would be out of range. An empty alert_info would thus show up as a line with
        // default values and a failed comparison, not as a crash.
        const NoticeGroupAlertItemInfo alert = t.alert_info.value(0);
        add(QStringLiteral("alert state %1 %2 %3 %4 %5")
                .arg(t.group_id).arg(alert.alert_id).arg(alert.need_play).arg(alert.sound_type).arg(alert.custom_sound_file_path));
    });
    connect(c, &BLLController::SigCallbackTipReportRes, &receiver, [&](CallbackNoticeSendResStructOut t) {
        add(QStringLiteral("tip reported %1 %2 %3").arg(t.res_seq_id).arg(t.result).arg(t.group_id));
    });
    // Builds a receiver for results that share tagCallbackCommonRes, with what as the first word
    // of its line. The inner lambda copies what, because that parameter is gone once common has
    // returned; the pointer stays valid since it refers to a string literal. add is a local of the
    // test function and can be held by reference.
    const auto common = [&](const char *what) {
        return [&, what](tagCallbackCommonRes t) { add(QStringLiteral("%1 %2 %3").arg(what).arg(t.result).arg(t.res_seq_id)); };
    };
    connect(c, &BLLController::SigCallbackTipDeleteRes, &receiver, common("tip deleted"));
    connect(c, &BLLController::SigCallbackServiceSubscribRes, &receiver, common("subscribed"));
    connect(c, &BLLController::SigCallbackServiceSubscribDeleteRes, &receiver, common("unsubscribed"));

    // Needed by deliver to notice the marker. The names it records are not compared here; the row
    // is judged by the lines in got.
    SignalWatcher watcher(m_controller);
    deliver(slot, text, watcher);
    // The marker's signal arrives after those of the tested slot, so got is complete by now and an
    // empty list is a real outcome, not one read too early.
    QCOMPARE(got, received);
}

// Fixes the log output per callback. The first two rows show the common shape, one info line that
// says whether the text was decoded; the rows after them cover callbacks that write more, less or
// something else. The order of the lines counts, and an empty list demands that the callback
// writes none. Someone who changes a log statement in the controller has to change its row here as
// well.
void TestBllCallbacks::departures_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("callback");
    QTest::addColumn<QString>("text");
    // Each line as its level and what follows the callback's name; <text>
    // stands for the callback's text as the log shows it.
    QTest::addColumn<QStringList>("lines");

    // Streams the values in the order of the addColumn calls above. QtTest matches them by
    // position and checks their types at run time, so a new column has to be added in both places.
    const auto row = [](const char *name, int slot, const char *callback, const char *text, const QStringList &lines) {
        QTest::newRow(name) << slot << QString(callback) << QString(text) << lines;
    };
    // An empty object counts as decoded: the line says true although not a single field was
    // present. Only a text that is not JSON, as in the next row, gives false.
    row("the shape: its result", 69, "callbackTipDeleteRes", "{}", {"info true"});
    row("a text that does not decode", 69, "callbackTipDeleteRes", "x", {"info false"});
    // Neither this text nor the undecodable one in the next row leaves a line, so the log cannot
    // show whether decoding worked. For this same text the signal is still expected, as the entry
    // for slot 179 in kSlotSignals says.
    row("an assignee edit writes nothing", 179, "callbackTaskMTaskAssigneeEditInfo", "{}", {});
    row("an assignee edit that does not decode writes nothing", 179, "callbackTaskMTaskAssigneeEditInfo", "x", {});
    // The line ends after the callback's name. Neither the outcome of decoding nor the count 1 is
    // written.
    row("the organisation unread count, its name alone", 254, "callbackOrgUnreadCountUpdateInfo", R"({"unread_count":1})",
        {"info"});
    row("a news image, its name alone", 103, "callbackDownloadNewsImage", "{}", {"info"});
    // The text is logged at debug level before the outcome, which then follows at info level. Both
    // arrays are present and empty, and that decodes to true.
    row("tip history: the text first, then the result", 77, "callbackTipProcessInfoRes", R"({"new_tip_process_record":[],"new_tip_forward_record":[]})", {"debug <text>", "info true"});
    // The outcome and the group id share one line: true for the decoding, then the 5 from the
    // text.
    row("a changed group ends with its id", 27, "callbackNoticeGroupModifyInfo", R"({"group_id":5})",
        {"debug <text>", "info true 5"});
    // After true come http_id and status in this order, so 9 is the handle and 2 the status.
    row("an HTTP status names the handle and the status", 13, "callbackSubmitHttpDateStatus",
        R"({"http_id":9,"status":2})", {"info true 9 2"});
    // Even this notice of a failure leaves no line, so what the tests can observe of it is its
    // signal, listed under slot 284.
    row("an external contact failure writes nothing", 284, "callbackContactExternalDownloadFailInfo", "{}", {});
    // A fixed sentence takes the place of true or false, and its full stop is part of the
    // comparison.
    row("internal contacts say what updated", 282, "callbackContactInternalDownloadUpdateInfo", "{}",
        {"info download contact internal update info."});
    // kSlotSignals lists no signal for slot 200, so this line is the one effect of the callback
    // that is checked here. The same holds for slots 119 and 276 in the next two rows.
    row("a call is only logged", 200, "callbackCallInReq", R"({"call_type":1})", {"info true"});
    row("a parent link is only logged", 119, "callbackParentLinkRes", "x", {"info false"});
    row("another organisation's roster is only logged", 276, "callbackCrossEmgRosterInfoUpdateInfo", "{}", {"info"});
    // The text does not decode, yet the info line carries no false. Someone reading the log has to
    // judge by the text in the debug line above it.
    row("a picture notice shows its text in place of the result", 93, "callbackPictureNoticeInfo", "x",
        {"debug <text>", "info"});
    // Two lines at the same level: a bare one on entry and a second with the outcome. The rows for
    // slots 5 and 37 that follow have the entry line without an outcome.
    row("an e-mail code result logs on entry as well", 4, "callbackEmailVerificationCodeRes", "{}", {"info", "info true"});
    row("a verification result logs on entry", 5, "callbackCodeVerifyRes", "{}", {"info"});
    row("a group's alert state logs on entry", 37, "callbackNoticeGroupAlertStatusUpdate", "{}", {"info"});
    row("a history page: the text first, then the result", 148, "callbackHistoryNoticeUpdate", "x",
        {"debug <text>", "info false"});
    row("a group modify result shows its text", 30, "callbackNoticeGroupModifyRes", "{}", {"debug <text>", "info"});
    row("a group create result shows its text and its result", 28, "callbackNoticeGroupCreateRes", "x",
        {"debug <text>", "info false"});
    row("a group delete result shows its text and its result", 29, "callbackNoticeGroupDeleteRes", "{}",
        {"debug <text>", "info true"});
    // The entry line comes first. In the second one true means that the text was decoded, 0 is the
    // result of the registration, and the address stands in quotation marks because QDebug prints
    // a QString that way. So true does not mean success here. The raw string literal lets those
    // quotation marks stand in the expectation without escapes.
    row("a failed registration", 1, "callbackRegisterApiRes", R"({"result":0,"registered_url":"https://demo.example/r"})",
        {"info", R"(info true 0 "https://demo.example/r")"});
}

// Builds the expected lines from the row and compares them with what the controller logged under
// the callback's name. Like the other tests it goes through deliver, although no signal is
// compared: the slot may emit none, and the marker is then the sign that its callback has
// finished.
void TestBllCallbacks::departures()
{
    QFETCH(int, slot);
    QFETCH(QString, callback);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    SignalWatcher watcher(m_controller);
    // Delivery is in order, so the tested callback has written its lines before the marker's
    // callback starts. Reading the log without this wait could find it empty or half written.
    deliver(slot, text, watcher);
    QStringList expected;
    // Taken by value because replace changes the string in place, and the row's own list stays
    // untouched. The placeholder gives way to the text in the form the log shows, so the rows need
    // not repeat it; lines without a placeholder pass through unchanged.
    for (QString line : lines)
        expected << line.replace("<text>", LogCapture::asLogged(text));
    // Compares whole lists, so an additional line, a missing one or a different order fails the
    // row. Asking by the callback's name leaves out what the marker's callback may have written in
    // the meantime.
    QCOMPARE(m_log->linesOf("BLLController::" + callback), expected);
}

// Runs once after the last row and releases the controller that initTestCase obtained.
// m_controller is not usable after this. The wait of 0 ms gives the event loop one turn, so that
// events posted during the release can still be handled while the application object exists.
void TestBllCallbacks::cleanupTestCase()
{
    BLLController::GetUnInstance();
    QTest::qWait(0);
}

// Creates a QCoreApplication and no GUI. An application object is needed because deliver depends
// on a running event loop to receive signals from another thread, while nothing here opens a
// window.
QTEST_GUILESS_MAIN(TestBllCallbacks)
#include "tst_bll_callbacks.moc"
