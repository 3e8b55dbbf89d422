/*
 * Lays out the library's callback table from a single list. TL_BLL_CALLBACK_SLOTS is expanded four
 * times with different helper macros: for the members of BllCallbackTable, for their number, for
 * the array of their indices and for the cases of bllJsonSlot. Two static_asserts stop the build
 * unless the list has 295 entries numbered 0 to 294 in order. Code that knows a callback by name
 * uses the member directly; code that has only its number goes through bllJsonSlot.
 */
#pragma once

#include <functional>

// The table through which the business library delivers every result and
// event. The library finds each callback by its position, so a slot may be
// left empty but never moved. Both the client and the library include this
// header; the client fills the table and hands the library a copy by value.

using BllJsonCallback = std::function<void(const char *json)>;
// Slot 52 alone passes two values by pointer.
using BllCoordinatesCallback = std::function<void(double *first, double *second)>;

// Every slot in position order: TEXT(index, member) for a slot that takes a
// JSON text, PAIR(index, member) for the two-pointer slot. The emptyN members
// never hold a function; the noOpN members hold one that does nothing.
#define TL_BLL_CALLBACK_SLOTS(TEXT, PAIR) \
    TEXT(0, callbackRegisterUrlUpdate) \
    TEXT(1, callbackRegisterApiRes) \
    TEXT(2, callbackAccountRegisterRes) \
    TEXT(3, callbackMobileVerificationCodeRes) \
    TEXT(4, callbackEmailVerificationCodeRes) \
    TEXT(5, callbackCodeVerifyRes) \
    TEXT(6, callbackAccountAvailableRes) \
    TEXT(7, callbackRequestTimeout) \
    TEXT(8, empty8) \
    TEXT(9, callbackUserAuthState) \
    TEXT(10, callbackClientAppUpdate) \
    TEXT(11, callbackTolvarenNotification) \
    TEXT(12, callbackFeedbackSendStatus) \
    TEXT(13, callbackSubmitHttpDateStatus) \
    TEXT(14, callbackSafetyChannelModifyInfo) \
    TEXT(15, callbackSubscribedChannelModifyInfo) \
    TEXT(16, callbackSafetyChannelJoinRes) \
    TEXT(17, callbackSafetyChannelQuitRes) \
    TEXT(18, callbackSafetyNewsInfo) \
    TEXT(19, callbackSafetyNewsRes) \
    TEXT(20, callbackDownloadSafetyNewsFileStatus) \
    TEXT(21, empty21) \
    TEXT(22, callbackInvitationRes) \
    TEXT(23, callbackVipLogoUpdate) \
    TEXT(24, callbackWebLogoUpdate) \
    TEXT(25, callbackDownloadWebLogoRes) \
    TEXT(26, callbackNoticeGroupRemove) \
    TEXT(27, callbackNoticeGroupModifyInfo) \
    TEXT(28, callbackNoticeGroupCreateRes) \
    TEXT(29, callbackNoticeGroupDeleteRes) \
    TEXT(30, callbackNoticeGroupModifyRes) \
    TEXT(31, callbackDownloadNoticeGroupMemberStatus) \
    TEXT(32, callbackNoticeGroupMemberEditRes) \
    TEXT(33, callbackNoticeGroupSettingRes) \
    TEXT(34, callbackVipVerifyRes) \
    TEXT(35, callbackNoticeGroupExtMember) \
    TEXT(36, callbackNoticeGroupPanicStatusUpdate) \
    TEXT(37, callbackNoticeGroupAlertStatusUpdate) \
    TEXT(38, callbackMyAccountInfo) \
    TEXT(39, callbackAccountDeleteRes) \
    TEXT(40, callbackAccountModifyRes) \
    TEXT(41, callbackAccountAliasSetRes) \
    TEXT(42, callbackOfflineMsgMuteRes) \
    TEXT(43, callbackSilenceModeChangeInfo) \
    TEXT(44, callbackVipListGetRes) \
    TEXT(45, callbackPasswordModifyInfo) \
    TEXT(46, callbackAccountDeleteInfo) \
    TEXT(47, callbackBasicInfoUpdate) \
    TEXT(48, noOp48) \
    TEXT(49, callbackPanicStatusInGroup) \
    TEXT(50, callbackPanicStartRes) \
    TEXT(51, callbackPanicQuitRes) \
    PAIR(52, noOp52) \
    TEXT(53, callbackPanicReleaseRes) \
    TEXT(54, callbackPanicStartInfo) \
    TEXT(55, callbackPanicCoordinateInfo) \
    TEXT(56, callbackPanicQuitInfo) \
    TEXT(57, callbackPanicReleaseInfo) \
    TEXT(58, callbackPanicSendStatusUpdateInfo) \
    TEXT(59, callbackAlertSendRes) \
    TEXT(60, callbackFastAlertSendRes) \
    TEXT(61, callbackAlertReleaseRes) \
    TEXT(62, callbackAlertInfo) \
    TEXT(63, callbackAlertReleaseInfo) \
    TEXT(64, callbackTipReportRes) \
    TEXT(65, callbackTipProcessRes) \
    TEXT(66, callbackTipForwardRes) \
    TEXT(67, callbackTipUpdateInfo) \
    TEXT(68, callbackTipCloseRes) \
    TEXT(69, callbackTipDeleteRes) \
    TEXT(70, callbackTipForwardListRes) \
    TEXT(71, callbackTipTemplateFileUpdate) \
    TEXT(72, callbackTipReadFlagUpdate) \
    TEXT(73, callbackDownloadTipTempFileStatus) \
    TEXT(74, callbackDownloadTipFileStatus) \
    TEXT(75, callbackDownloadTipAttachFilePercentage) \
    TEXT(76, callbackDownloadTipAttachFileStatus) \
    TEXT(77, callbackTipProcessInfoRes) \
    TEXT(78, callbackCloseTipListRes) \
    TEXT(79, callbackLocationSendRes) \
    TEXT(80, callbackLocationInfo) \
    TEXT(81, callbackSmsSendRes) \
    TEXT(82, callbackEmailSendRes) \
    TEXT(83, callbackTextNoticeSendRes) \
    TEXT(84, callbackTextNoticeInfo) \
    TEXT(85, callbackAudioNoticeSendPercentage) \
    TEXT(86, callbackAudioNoticeSendRes) \
    TEXT(87, callbackAudioNoticeInfo) \
    TEXT(88, callbackVideoNoticeSendPercentage) \
    TEXT(89, callbackVideoNoticeSendRes) \
    TEXT(90, callbackVideoNoticeInfo) \
    TEXT(91, callbackPictureNoticeSendPercentage) \
    TEXT(92, callbackPictureNoticeSendRes) \
    TEXT(93, callbackPictureNoticeInfo) \
    TEXT(94, callbackFileNoticeSendPercentage) \
    TEXT(95, callbackFileNoticeSendRes) \
    TEXT(96, callbackFileNoticeInfo) \
    TEXT(97, callbackNewCalendarInfo) \
    TEXT(98, callbackForwardCalendarInfo) \
    TEXT(99, callbackForwardNewsInfo) \
    TEXT(100, callbackForwardCalendarRes) \
    TEXT(101, callbackForwardNewsRes) \
    TEXT(102, callbackDownloadCalendarImage) \
    TEXT(103, callbackDownloadNewsImage) \
    TEXT(104, callbackNoticeDownloadPercentage) \
    TEXT(105, callbackNoticeDownloadState) \
    TEXT(106, callbackNoticeGroupCacheMessageCompleted) \
    TEXT(107, callbackExternalMessageSendRes) \
    TEXT(108, callbackExternalMessageInfo) \
    TEXT(109, callbackExternalIconUpdateInfo) \
    TEXT(110, callbackServiceSubscribRes) \
    TEXT(111, callbackServiceSubscribDeleteRes) \
    TEXT(112, callbackServiceSearchRes) \
    TEXT(113, callbackMyServiceListRes) \
    TEXT(114, noOp114) \
    TEXT(115, callbackAllGroupJoinApplyListInfo) \
    TEXT(116, callbackNoticeGroupJoinApplyListInfo) \
    TEXT(117, callbackNoticeGroupJoinApplyInfo) \
    TEXT(118, callbackNoticeGroupJoinApplyResultInfoRes) \
    TEXT(119, callbackParentLinkRes) \
    TEXT(120, callbackCheckInActiveInfo) \
    TEXT(121, callbackCheckInTplListRes) \
    TEXT(122, callbackCheckInTpllDetailRes) \
    TEXT(123, callbackCheckInTplAddRes) \
    TEXT(124, callbackCheckInTplModifyRes) \
    TEXT(125, callbackCheckInTplDeleteRes) \
    TEXT(126, callbackCheckInSendRes) \
    TEXT(127, callbackCheckInInfo) \
    TEXT(128, callbackCheckInReportRes) \
    TEXT(129, callbackCheckInReportInfo) \
    TEXT(130, callbackCheckInStatusRes) \
    TEXT(131, callbackCheckInSelectedStatusRes) \
    TEXT(132, callbackCheckInDetailRes) \
    TEXT(133, callbackCheckInOptionSelectedMemberListRes) \
    TEXT(134, callbackCheckInClosedRes) \
    TEXT(135, callbackCheckInClosedInfo) \
    TEXT(136, callbackCheckInUnreportCountUpdate) \
    TEXT(137, callbackOngoingCheckInListRes) \
    TEXT(138, callbackCompletedCheckInListRes) \
    TEXT(139, callbackCheckInRestartRes) \
    TEXT(140, callbackCheckInUnreportedMemberSearchRes) \
    TEXT(141, callbackBroadcastAlertGroupListRes) \
    TEXT(142, callbackFastAlertListUpdate) \
    TEXT(143, callbackFastAlertIconUpdate) \
    TEXT(144, callbackFastAlertPropertyUpdate) \
    TEXT(145, callbackFastAlertResourceUpdate) \
    TEXT(146, callbackLoginInfo) \
    TEXT(147, callbackNoticeGroupUnreadStatusNotify) \
    TEXT(148, callbackHistoryNoticeUpdate) \
    TEXT(149, callbackAllUnreadNoticeUpdate) \
    TEXT(150, callbackNoticeGroupAlertReadInfo) \
    TEXT(151, callbackNoticeGroupPanicReadInfo) \
    TEXT(152, callbackNoticeGroupCheckInReadInfo) \
    TEXT(153, callbackNoticeGroupReportReadInfo) \
    TEXT(154, callbackNoticeGroupNoticeReadInfo) \
    TEXT(155, callbackSafetyChannelJoinInfo) \
    TEXT(156, callbackSafetyChannelQuitInfo) \
    TEXT(157, callbackNewSmsInfo) \
    TEXT(158, callbackNewEmailInfo) \
    TEXT(159, callbackRosterEventStartInfo) \
    TEXT(160, callbackRosterEventCloseInfo) \
    TEXT(161, callbackRosterEventReadInfo) \
    TEXT(162, callbackRosterEventActiveInfo) \
    TEXT(163, callbackSmsOrEmailReceiversInfoRes) \
    TEXT(164, callbackNoticeGroupExtAllGroupMemberUpdate) \
    TEXT(165, callbackNoticeGroupExtSmsOrEmailMemberUpdate) \
    TEXT(166, callbackCollaborateReportStartInfo) \
    TEXT(167, callbackCollaborateReportCloseInfo) \
    TEXT(168, callbackCollaborateReportSubmitInfo) \
    TEXT(169, callbackCollaborateReporttReadInfo) \
    TEXT(170, callbackSubmitCollaborateReportRes) \
    TEXT(171, callbackDownloadCollaborateReportAttachFileStatus) \
    TEXT(172, callbackDownloadCollaborateReportAttachFilePercentage) \
    TEXT(173, callbackCollaborateReportAssignCountUpdate) \
    TEXT(174, callbackMapShareStartInfo) \
    TEXT(175, callbackMapShareCloseInfo) \
    TEXT(176, callbackTaskMStartInfo) \
    TEXT(177, callbackTaskMCloseInfo) \
    TEXT(178, callbackTaskMTaskStatusSubmitInfo) \
    TEXT(179, callbackTaskMTaskAssigneeEditInfo) \
    TEXT(180, callbackTaskMPreviousTaskCompletedInfo) \
    TEXT(181, callbackTaskMReadedInfo) \
    TEXT(182, callbackSubmitTaskMReportRes) \
    TEXT(183, callbackDownloadTaskMReportAttachFileStatus) \
    TEXT(184, callbackDownloadTaskMReportAttachFilePercentage) \
    TEXT(185, callbackTaskMTaskAssignedCountUpdate) \
    TEXT(186, callbackTaskMStatusUpdateInfo) \
    TEXT(187, callbackAssessmentStartInfo) \
    TEXT(188, callbackAssessmentCloseInfo) \
    TEXT(189, callbackAssessmentReadedInfo) \
    TEXT(190, callbackAssessmentToDoNumsUpdate) \
    TEXT(191, callbackNoticeGroupMembersChangedInfo) \
    TEXT(192, callbackGeoFencingMemberLocationSendInfo) \
    TEXT(193, callbackReportDetailsRes) \
    TEXT(194, callbackReportChatGroupGetRes) \
    TEXT(195, callbackReportChatGroupCreateRes) \
    TEXT(196, callbackTemplateChatGroupEndRes) \
    TEXT(197, callbackNewReportInfo) \
    TEXT(198, callbackCallVerifyRes) \
    TEXT(199, callbackCallOutRes) \
    TEXT(200, callbackCallInReq) \
    TEXT(201, callbackCallInCancel) \
    TEXT(202, callbackStunTurnAddrRes) \
    TEXT(203, callbackMediaInfoIn) \
    TEXT(204, callbackCallSwitchToAudioIn) \
    TEXT(205, callbackCallStopIn) \
    TEXT(206, noOp206) \
    TEXT(207, noOp207) \
    TEXT(208, noOp208) \
    TEXT(209, callbackVodRecvStartRes) \
    TEXT(210, callbackVodRecvStopRes) \
    TEXT(211, callbackBstSendStartRes) \
    TEXT(212, callbackBstSendStopRes) \
    TEXT(213, callbackBstRecvStartRes) \
    TEXT(214, callbackBstRecvStopRes) \
    TEXT(215, callbackNewBstSendInfo) \
    TEXT(216, callbackNewBstStopInfo) \
    TEXT(217, callbackUserInfoSetRes) \
    TEXT(218, callbackProfileUpdateInfo) \
    TEXT(219, callbackProfileUpdateRes) \
    TEXT(220, callbackBuildingInfoUpdate) \
    TEXT(221, callbackOrgAlertSendRes) \
    TEXT(222, callbackOrgAlertReleaseRes) \
    TEXT(223, callbackOrgNewAlertInfo) \
    TEXT(224, callbackOrgHistoryAlertInfo) \
    TEXT(225, callbackOrgNewAlertInfoList) \
    TEXT(226, callbackOrgBizAlertInfo) \
    TEXT(227, callbackOrgAlertReleaseInfo) \
    TEXT(228, callbackOrgAlertInfoUpdate) \
    TEXT(229, callbackAlertGroupCreateRes) \
    TEXT(230, callbackAlertGroupModifyRes) \
    TEXT(231, callbackAlertGroupDeleteRes) \
    TEXT(232, callbackAlertGroupDeleteInfo) \
    TEXT(233, callbackAlertGroupModifyInfo) \
    TEXT(234, callbackAlertGroupAddInfo) \
    TEXT(235, callbackDownloadAlertGroupMemberStatus) \
    TEXT(236, callbackOrgGroupCreateRes) \
    TEXT(237, callbackOrgGroupModifyRes) \
    TEXT(238, callbackOrgGroupDeleteRes) \
    TEXT(239, callbackOrgGroupAdd) \
    TEXT(240, callbackOrgGroupMemberModify) \
    TEXT(241, callbackOrgGroupRemove) \
    TEXT(242, callbackOrgTextNoticeSendRes) \
    TEXT(243, callbackOrgTextNoticeInfo) \
    TEXT(244, callbackOrgMMNoticeSendPercentage) \
    TEXT(245, callbackOrgMMNoticeSendRes) \
    TEXT(246, callbackOrgMMNoticeInfo) \
    TEXT(247, callbackSpeGroupCreateRes) \
    TEXT(248, callbackSpeGroupModifyRes) \
    TEXT(249, callbackSpeGroupDeleteRes) \
    TEXT(250, callbackSpeGroupAdd) \
    TEXT(251, callbackSpeGroupModify) \
    TEXT(252, callbackSpeGroupRemove) \
    TEXT(253, noOp253) \
    TEXT(254, callbackOrgUnreadCountUpdateInfo) \
    TEXT(255, callbackSpeTextNoticeSendRes) \
    TEXT(256, callbackSpeTextNoticeInfo) \
    TEXT(257, callbackSpeMMNoticeSendPercentage) \
    TEXT(258, callbackSpeMMNoticeSendRes) \
    TEXT(259, callbackSpeMMNoticeInfo) \
    TEXT(260, callbackOrgMmNoticeDownloadPercentage) \
    TEXT(261, callbackOrgMmNoticeDownloadStatus) \
    TEXT(262, callbackSpeMmNoticeDownloadPercentage) \
    TEXT(263, callbackSpeMmNoticeDownloadStatus) \
    TEXT(264, callbackOrgAccountChangeInfo) \
    TEXT(265, callbackUserOrgPropertyUpdate) \
    TEXT(266, callbackEmgAutoDownloadingNotify) \
    TEXT(267, callbackInternalContactsUpdateInfo) \
    TEXT(268, CallbackInternalContactsShowPermissionUpdate) \
    TEXT(269, callbackCrossInternalContactsUpdateInfo) \
    TEXT(270, callbackEmgAlertInfoUpdateInfo) \
    TEXT(271, callbackCrossEmgAlertInfoUpdateInfo) \
    TEXT(272, callbackEmgExternalPermissionInfo) \
    TEXT(273, callbackEmgExternalInfoUpdateInfo) \
    TEXT(274, callbackEmgChecklistInfoUpdateInfo) \
    TEXT(275, callbackEmgRosterInfoUpdateInfo) \
    TEXT(276, callbackCrossEmgRosterInfoUpdateInfo) \
    TEXT(277, callbackEmgMapInfoUpdateInfo) \
    TEXT(278, callbackCrossEmgMapInfoUpdateInfo) \
    TEXT(279, callbackRosterDownloadUpdateInfo) \
    TEXT(280, callbackMapImageDownloadUpdateInfo) \
    TEXT(281, callbackChecklistDownloadUpdateInfo) \
    TEXT(282, callbackContactInternalDownloadUpdateInfo) \
    TEXT(283, callbackContactExternalDownloadFinishInfo) \
    TEXT(284, callbackContactExternalDownloadFailInfo) \
    TEXT(285, callbackRosterDownloadFinishInfo) \
    TEXT(286, callbackChecklistDownloadFinishInfo) \
    TEXT(287, callbackContactInternalDownloadFinishInfo) \
    TEXT(288, callbackMapImageDownloadFinishInfo) \
    TEXT(289, callbackAllEmergencyDataDownloadFinishInfo) \
    TEXT(290, callbackAllEmergencyDataUpdateStatusInfo) \
    TEXT(291, callbackOrgGroupUnreadStatusNotify) \
    TEXT(292, callbackOrgAlertReadInfo) \
    TEXT(293, callbackOrgMessageReadInfo) \
    TEXT(294, callbackOrgHistoryNoticeUpdate)

// Members with the same access lie in memory in the order of their declaration, so the order of
// the list is the layout the library relies on. Client and library must therefore be built from
// the same list and with the same std::function implementation. A new table has every slot empty,
// the noOpN ones included, until they are filled. A copy takes all 295 functions with what they
// capture, and later changes to the original do not reach it.
struct BllCallbackTable
{
// The index is dropped here, as the layout comes from the order of the list alone. TEXT(38,
// callbackMyAccountInfo) becomes a BllJsonCallback member of that name, the 39th in the struct
// because counting starts at 0. Moving the entry would move the member whatever number it carries.
#define TL_BLL_DECLARE_TEXT_SLOT(index, member) BllJsonCallback member;
// The pair slot keeps its place in the row but has a type of its own, so a function that takes a
// JSON text cannot be assigned to it.
#define TL_BLL_DECLARE_PAIR_SLOT(index, member) BllCoordinatesCallback member;
    // A struct cannot declare a name twice, so two entries with the same member name fail to
    // compile here. Unused slots need distinct names for that reason, such as empty8 and empty21.
    TL_BLL_CALLBACK_SLOTS(TL_BLL_DECLARE_TEXT_SLOT, TL_BLL_DECLARE_PAIR_SLOT)
#undef TL_BLL_DECLARE_TEXT_SLOT
#undef TL_BLL_DECLARE_PAIR_SLOT
};

// Each entry adds one whatever its index, so the sum is the number of entries and not the highest
// number written in the list.
#define TL_BLL_COUNT_SLOT(index, member) +1
// Expands to 0 +1 +1 and so on. Both kinds of entry use the same helper, so 294 text slots and the
// one pair slot add up to 295.
constexpr int kBllCallbackSlotCount = 0 TL_BLL_CALLBACK_SLOTS(TL_BLL_COUNT_SLOT, TL_BLL_COUNT_SLOT);
#undef TL_BLL_COUNT_SLOT
// The number is written out here and not taken from the list, so an entry added or removed stops
// the build. Change it only together with the library that reads the table. To retire a callback,
// keep its entry and leave the slot empty: removing the entry would shift every later slot by one.
static_assert(kBllCallbackSlotCount == 295, "the library expects 295 slots");

namespace bll_callback_table_detail {
// The comma after each index leaves one before the closing brace of the array, which C++ allows in
// an initializer.
#define TL_BLL_SLOT_INDEX(index, member) index,
// Keeps the written numbers, which the struct discards, so that they can be checked. The array
// takes its length from the same list as kBllCallbackSlotCount, so the loop below cannot run past
// its end.
constexpr int kSlotIndices[] = {TL_BLL_CALLBACK_SLOTS(TL_BLL_SLOT_INDEX, TL_BLL_SLOT_INDEX)};
#undef TL_BLL_SLOT_INDEX
// Evaluated by the static_assert below while compiling; a loop in a constexpr function needs C++14
// or later.
constexpr bool slotsInPositionOrder()
{
    for (int position = 0; position < kBllCallbackSlotCount; ++position) {
        // Stops at the first entry whose number is not its place. With entries 10 and 11
        // exchanged, position 10 would read 11 and the result would be false. A repeated number is
        // caught as well: in 0, 1, 2, 2 position 3 reads 2.
        if (kSlotIndices[position] != position)
            return false;
    }
    // Getting here means the numbers run from 0 to 294 with no gap or repeat, so an index given to
    // bllJsonSlot and a place in the struct mean the same slot.
    return true;
}
// Only the numbers are compared. Exchanging two member names while their numbers stay in place
// passes both checks, yet each callback would then get the other's results, so take care with the
// names when editing the list.
static_assert(slotsInPositionOrder(), "a slot's index must be its position");
} // namespace bll_callback_table_detail

// The JSON-text slot at a position (const when the table is); null for the
// two-pointer slot and for a position outside the table.
template <typename Table>
auto bllJsonSlot(Table &table, int index) -> decltype(&table.callbackRegisterUrlUpdate)
{
    // Turns a number known only at run time into the address of a member. The return type follows
    // the table: for a const one it is a pointer to const, through which the callback can be
    // tested and called but not replaced. callbackRegisterUrlUpdate only lends its type to the
    // declaration; any text slot would do. The pointer leads into the table passed in, so it is
    // valid only while that table lives, and assigning through it changes that table and no copy
    // of it.
    switch (index) {
// For index 38 this gives a case that returns the address of callbackMyAccountInfo. The text slots
// share the type BllJsonCallback, so one return type fits them all.
#define TL_BLL_TEXT_SLOT_CASE(index, member) \
    case index: \
        return &table.member;
// Expands to nothing, so 52 has no case and falls to the default. The address of that slot has
// another pointer type, which would not convert to the return type.
#define TL_BLL_PAIR_SLOT_CASE(index, member)
        // A non-null result says only that the slot exists. For 8 it is the address of empty8,
        // which holds no function, and calling an empty std::function throws
        // std::bad_function_call. Test the pointer first, then the callback it points to.
        TL_BLL_CALLBACK_SLOTS(TL_BLL_TEXT_SLOT_CASE, TL_BLL_PAIR_SLOT_CASE)
#undef TL_BLL_TEXT_SLOT_CASE
#undef TL_BLL_PAIR_SLOT_CASE
    default:
        // Reached by 52, by negative numbers and by 295 and above.
        return nullptr;
    }
}
