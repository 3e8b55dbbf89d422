#pragma once

#include "tl_corvane_exports.h"

// The client's view of the business library's export list: one entry point
// per name, found by exact name, in look-up order.

enum class BllExportForm { Text, Send, NoArg, Void, Init, Release, Register };

enum class BllExport {
#define TL_BLL_EXPORT_ENUMERATOR(name, form) name,
    TL_CORVANE_EXPORTS(TL_BLL_EXPORT_ENUMERATOR)
#undef TL_BLL_EXPORT_ENUMERATOR
};

#define TL_BLL_EXPORT_NAME(name, form) #name,
inline constexpr const char *kBllExportNames[] = {TL_CORVANE_EXPORTS(TL_BLL_EXPORT_NAME)};
#undef TL_BLL_EXPORT_NAME

#define TL_BLL_EXPORT_FORM(name, form) BllExportForm::form,
inline constexpr BllExportForm kBllExportForms[] = {TL_CORVANE_EXPORTS(TL_BLL_EXPORT_FORM)};
#undef TL_BLL_EXPORT_FORM

inline constexpr int kBllExportCount = int(sizeof(kBllExportNames) / sizeof(kBllExportNames[0]));
static_assert(kBllExportCount == 308, "the library offers 308 exports");

constexpr int bllExportIndex(BllExport which)
{
    return static_cast<int>(which);
}

constexpr BllExportForm bllExportForm(BllExport which)
{
    return kBllExportForms[bllExportIndex(which)];
}

// The exports that the library offers and no request of the client calls:
// they are resolved with the others and never called.
inline constexpr BllExport kBllUncalledExports[] = {
    BllExport::TLLogWrite, BllExport::SetDeviceToken, BllExport::SendFeedback, BllExport::GetFeedbackContext,
    BllExport::AccountRegisterReq, BllExport::AccountAvailableReq, BllExport::GetSafetyNewsMediaFile,
    BllExport::GetGroupIcon, BllExport::GetGroupExtMember, BllExport::OfflineMsgMute, BllExport::OpenTipReq,
    BllExport::CancelAudioNoticeSend, BllExport::CancelVideoNoticeSend, BllExport::CancelPictureNoticeSend,
    BllExport::CancelFileNoticeSend, BllExport::StopDownloadNotice, BllExport::GetUnReadTipList,
    BllExport::ParentLinkReq, BllExport::NoticeGroupCollaborateReportSetReadedState,
    BllExport::SubmitCollaborateReport, BllExport::GetCollaborateReportAttachFilePath,
    BllExport::DownloadCollaborateReportAttachFile, BllExport::CallVerifyReq, BllExport::CallOutReq,
    BllExport::CallInRes, BllExport::CallOutCancel, BllExport::StunTurnAddrReq, BllExport::MediaInfoOut,
    BllExport::CallStopOut, BllExport::CallSwitchToAudioOut, BllExport::GetRecentCallRecord, BllExport::SetCallRecord,
    BllExport::DeleteCallRecord, BllExport::ClearAllCallRecord, BllExport::GetFavoritesCaller,
    BllExport::BstListRefresh, BllExport::BstSendStartReq, BllExport::BstSendStopReq, BllExport::BstRecvStartReq,
    BllExport::BstRecvStopReq, BllExport::VodListRefresh, BllExport::VodRecvStartReq, BllExport::VodRecvStopReq,
    BllExport::CancelOrgMMNoticeSend, BllExport::GetSpeGroupList, BllExport::SpeGroupCreateReq,
    BllExport::SpeGroupModifyReq, BllExport::SpeGroupDeleteReq, BllExport::GetSpeGroupStatus,
    BllExport::CancelSpeMMNoticeSend, BllExport::CancelDownloadOrgNotice, BllExport::CancelDownloadSpeNotice,
    BllExport::SetUnReadCounterForSpeGroup, BllExport::GetAlertWorkspace, BllExport::GetAlertTypeCross,
    BllExport::GetAlertActionCross, BllExport::GetRosterWorksapce, BllExport::GetRosterCross,
    BllExport::GetRosterStaffCross, BllExport::GetRosterStaffSectionCross, BllExport::GetRosterSectionStudentCross,
    BllExport::GetRosterByGrade, BllExport::GetRosterByGradeCross, BllExport::GetRosterGradeCross,
    BllExport::GetRosterGradeStudentCross, BllExport::GetMapWorksapce, BllExport::GetMapUnitCross,
    BllExport::GetMapsImageCross, BllExport::GetInternalContactorCross, BllExport::GetInternalContactorDeptCross,
    BllExport::GetInternalContactorSubDeptCross, BllExport::GetInternalContactorSubDeptMemberCross,
    BllExport::DownloadCrossRoster, BllExport::DownloadCrossMap, BllExport::RosterCheckedCleanup,
    BllExport::DeleteAccountUpperData,
};
static_assert(sizeof(kBllUncalledExports) / sizeof(kBllUncalledExports[0]) == 76, "76 exports are never called");

constexpr bool bllExportIsCalled(BllExport which)
{
    for (BllExport uncalled : kBllUncalledExports) {
        if (uncalled == which)
            return false;
    }
    return true;
}
