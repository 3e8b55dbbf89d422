#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_small_result_decoders.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "tl_log_line.h"

// Emergency data events.

void BLLController::callbackAllEmergencyDataUpdateStatusInfo(const char *json)
{
    bool isUpdata = false;
    TL_LOG_INFO << decodeIsUpdata(json, &isUpdata);
    emitOnInstance(&BLLController::SigCallbackAllEmergencyDataUpdateStatusInfo, isUpdata);
}

void BLLController::callbackAllEmergencyDataDownloadFinishInfo(const char *json)
{
    bool isUpdata = false;
    TL_LOG_INFO << decodeIsUpdata(json, &isUpdata);
    emitOnInstance(&BLLController::SigCallbackAllEmergencyDataDownloadFinishInfo, isUpdata);
}

void BLLController::callbackEmgAutoDownloadingNotify(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllEmgAutoDownloadingNotifyStructOut, &BLLController::SigCallbackEmgAutoDownloadingNotify);
}

void BLLController::callbackEmgAlertInfoUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgAlertInfoUpdateInfo);
}

void BLLController::callbackCrossEmgAlertInfoUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgAlertInfoUpdateInfo);
}

void BLLController::callbackEmgChecklistInfoUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgChecklistInfoUpdateInfo);
}

void BLLController::callbackEmgExternalInfoUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgExtContactInfoUpdateInfo);
}

void BLLController::callbackEmgExternalPermissionInfo(const char *)
{
    emitOnInstance(&BLLController::SigCallbackEmgExtContactInfoUpdateInfo);
    TL_LOG_INFO;
}

void BLLController::callbackCrossInternalContactsUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgIntContactInfoUpdateInfo);
}

void BLLController::callbackEmgMapInfoUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgMapInfoUpdateInfo);
}

void BLLController::callbackCrossEmgMapInfoUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgMapInfoUpdateInfo);
}

void BLLController::callbackEmgRosterInfoUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgRosterInfoUpdateInfo);
}

void BLLController::callbackCrossEmgRosterInfoUpdateInfo(const char *)
{
    TL_LOG_INFO;
}
