#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_alert_events.h"
#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_group_alert_panic_decoders.h"
#include "decoders/tl_group_alert_status_events.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_panic_events.h"
#include "decoders/tl_read_state_events.h"

// Alert and panic results and events.

void BLLController::callbackAlertInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertOrReleaseInfoStructOut, &BLLController::SigCallbackAlertInfo);
}

void BLLController::callbackAlertReleaseInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertReleaseInfoStructOut, &BLLController::SigCallbackAlertReleaseInfo);
}

void BLLController::callbackAlertSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackAlertSendRes);
}

void BLLController::callbackAlertReleaseRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertReleaseResStructOut, &BLLController::SigCallbackAlertReleaseRes);
}

void BLLController::callbackPanicStartInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackPanicStartOrQuitInfoStructOut, &BLLController::SigCallbackPanicStartInfo);
}

void BLLController::callbackPanicQuitInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackPanicStartOrQuitInfoStructOut, &BLLController::SigCallbackPanicQuitInfo);
}

void BLLController::callbackPanicReleaseInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackPanicReleaseInfoStructOut, &BLLController::SigCallbackPanicReleaseInfo);
}

void BLLController::callbackPanicStartRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackPanicStartRes);
}

void BLLController::callbackPanicQuitRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackPanicQuitRes);
}

void BLLController::callbackPanicReleaseRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackPanicReleaseResStructOut, &BLLController::SigCallbackPanicReleaseRes);
}

void BLLController::callbackPanicCoordinateInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackPanicCoordinateInfoStructOut, &BLLController::SigCallbackPanicCoordinateInfo);
}

void BLLController::callbackPanicSendStatusUpdateInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackUpdateSendPanicNoticeStructOut, &BLLController::SigCallbackPanicSendStatusUpdateInfo);
}

void BLLController::callbackPanicStatusInGroup(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackPanicStatusInGroupStructOut, &BLLController::SigCallbackPanicStatusInGroup, CallbackLog::NameOnly);
}

void BLLController::callbackNoticeGroupAlertStatusUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeNoticeGroupAlertStatusUpdate, &BLLController::SigCallbackNoticeGroupAlertStatusUpdate, CallbackLog::NameFirst);
}

void BLLController::callbackNoticeGroupPanicStatusUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllGetNoticeGroupPanicInfoStructOut, &BLLController::SigCallbackNoticeGroupPanicStatusUpdate, CallbackLog::NameFirst);
}

void BLLController::callbackNoticeGroupAlertReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupAlertMessageReadInfoStructOut, &BLLController::SigCallbackNoticeGroupAlertMessageReadInfo);
}

void BLLController::callbackNoticeGroupPanicReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupPanicMessageReadInfoStructOut, &BLLController::SigCallbackNoticeGroupPanicMessageReadInfo);
}

void BLLController::callbackGeoFencingMemberLocationSendInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackGeoFencingMemberLocationSendInfoStructOut, &BLLController::SigBllCallbackGeoFencingMemberLocationSendInfo);
}
