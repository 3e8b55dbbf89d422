#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_account_events.h"
#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_external_message_events.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_notice_list_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_report_chat_events.h"

// Incoming notices, history, unread and download events.

void BLLController::callbackTextNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackTextNoticeInfoStructOut, &BLLController::SigCallbackTextNoticeInfo, CallbackLog::ResultAfterEmit);
}

void BLLController::callbackAudioNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackMediaNoticeInfoStructOut, &BLLController::SigCallbackAudioNoticeInfo);
}

void BLLController::callbackFileNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackMediaNoticeInfoStructOut, &BLLController::SigCallbackFileNoticeInfo);
}

void BLLController::callbackPictureNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackMediaNoticeInfoStructOut, &BLLController::SigCallbackPictureNoticeInfo, CallbackLog::NameAndText);
}

void BLLController::callbackVideoNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackMediaNoticeInfoStructOut, &BLLController::SigCallbackVideoNoticeInfo);
}

void BLLController::callbackLocationInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackLocationInfoStructOut, &BLLController::SigCallbackLocationInfo);
}

void BLLController::callbackNewEmailInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackNewEmailInfoStructOut, &BLLController::SigCallbackNewEmailInfo);
}

void BLLController::callbackNewSmsInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackNewSmsInfoStructOut, &BLLController::SigCallbackNewSmsInfo);
}

void BLLController::callbackExternalMessageInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackExternalMessageInfoStructOut, &BLLController::SigCallbackExternalMessageInfo);
}

void BLLController::callbackExternalIconUpdateInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackExternalIconUpdateInfoStructOut, &BLLController::SigExternalIconUpdateInfo);
}

void BLLController::callbackHistoryNoticeUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllGetHistoryNoticeStructOut, &BLLController::SigCallbackHistoryNoticeUpdate, CallbackLog::TextAndResult);
}

void BLLController::callbackAllUnreadNoticeUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllGetAllUnreadNoticeStructOut, &BLLController::SigCallbackAllUnreadNoticeUpdate);
}

void BLLController::callbackNoticeGroupUnreadStatusNotify(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeMessageGroupUnReadInfoStruct, &BLLController::SigCallbackNoticeGroupUnreadStatusNotify);
}

void BLLController::callbackNoticeGroupNoticeReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupSetReadNoticeInfoStructOut, &BLLController::SigCallbackBllNoticeGroupSetReadNoticeInfo);
}

void BLLController::callbackNoticeGroupCacheMessageCompleted(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupCacheMessageCompletedStructOut, &BLLController::SigCallbackNoticeGroupCacheMessageCompleted);
}

void BLLController::callbackNoticeDownloadPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadPercentageStructOut, &BLLController::SigCallbackNoticeDownloadPercentage);
}

void BLLController::callbackNoticeDownloadState(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeDownloadNoticeCompleteStructOut, &BLLController::SigCallbackNoticeDownloadState);
}

void BLLController::callbackInvitationRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackInvitationResStructOut, &BLLController::SigCallbackInvitationRes);
}

void BLLController::callbackParentLinkRes(const char *json)
{
    decodeAndLog<CallbackParentLinkResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackParentLinkResStructOut);
}
