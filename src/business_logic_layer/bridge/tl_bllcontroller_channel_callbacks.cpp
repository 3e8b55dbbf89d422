#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_account_events.h"
#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_forwarded_news_calendar_events.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_request_replies.h"
#include "decoders/tl_safety_channel_events.h"
#include "decoders/tl_safety_channel_membership_events.h"

// Safety channel, news, calendar and service results and events.

void BLLController::callbackSafetyChannelJoinInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllSafetyChannelJoinInfoStructOut, &BLLController::SigCallbackBllSafetyChannelJoinInfo);
}

void BLLController::callbackSafetyChannelJoinRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSafetyChannelJoinResStructOut, &BLLController::SigCallbackSafetyChannelJoinRes);
}

void BLLController::callbackSafetyChannelQuitInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllSafetyChannelQuitInfoStructOut, &BLLController::SigCallbackBllSafetyChannelQuitInfo);
}

void BLLController::callbackSafetyChannelQuitRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSafetyChannelQuitResStructOut, &BLLController::SigCallbackSafetyChannelQuitRes);
}

void BLLController::callbackSafetyChannelModifyInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSafetyChannelModifyInfoStructOut, &BLLController::SigCallbackSafetyChannelModifyInfo);
}

void BLLController::callbackSubscribedChannelModifyInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSubscribedChannelModifyInfoStructOut, &BLLController::SigCallbackSubscribedChannelModifyInfo);
}

void BLLController::callbackSafetyNewsInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSafetyNewsInfoStructOut, &BLLController::SigCallbackSafetyNewsInfo);
}

void BLLController::callbackSafetyNewsRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSafetyNewsResStructOut, &BLLController::SigCallbackSafetyNewsRes);
}

void BLLController::callbackDownloadNewsImage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadNewsImageStructOut, &BLLController::SigCallbackDownloadNewsImage, CallbackLog::NameOnly);
}

void BLLController::callbackDownloadCalendarImage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadCalendarImageStructOut, &BLLController::SigCallbackDownloadCalendarImage, CallbackLog::NameOnly);
}

void BLLController::callbackDownloadSafetyNewsFileStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadSafetyNewsFileStatusStructOut, &BLLController::SigCallbackDownloadSafetyNewsFileStatus);
}

void BLLController::callbackForwardNewsInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackForwardNewsInfoStructOut, &BLLController::SigCallbackForwardNewsInfo, CallbackLog::NameOnly);
}

void BLLController::callbackForwardNewsRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackForwardNewsRes);
}

void BLLController::callbackNewCalendarInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNewCalendarInfoStructOut, &BLLController::SigCallbackNewCalendarInfo);
}

void BLLController::callbackForwardCalendarInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNewCalendarInfoStructOut, &BLLController::SigCallbackForwardCalendarInfo);
}

void BLLController::callbackForwardCalendarRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackForwardCalendarRes);
}

void BLLController::callbackMyServiceListRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackMyServiceListReStructOut, &BLLController::SigCallbackMyServiceListRes);
}

void BLLController::callbackServiceSearchRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackServiceSearchResStructOut, &BLLController::SigCallbackServiceSearchRes);
}

void BLLController::callbackServiceSubscribRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackServiceSubscribRes);
}

void BLLController::callbackServiceSubscribDeleteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackServiceSubscribDeleteRes);
}

void BLLController::callbackDownloadWebLogoRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadWebLogoResStructOut, &BLLController::SigCallbackDownloadWebLogoRes, CallbackLog::NameOnly);
}

void BLLController::callbackWebLogoUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackWebLogoUpdateStructOut, &BLLController::SigCallbackWebLogoUpdate, CallbackLog::NameOnly);
}
