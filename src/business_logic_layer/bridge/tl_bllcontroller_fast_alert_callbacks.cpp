#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_call_events.h"
#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_fast_alert_decoders.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_group_events.h"
#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_org_alert_decoders.h"
#include "decoders/tl_org_events.h"
#include "decoders/tl_org_notice_group_events.h"
#include "decoders/tl_request_result_events.h"
#include "tl_log_line.h"

// Fast alert, alert group, organisation alert, broadcast and call results and events.

void BLLController::callbackFastAlertSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackFastAlertSendResStructOut, &BLLController::SigCallbackFastAlertSendRes);
}

void BLLController::callbackFastAlertListUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllFastAlertListStructOut, &BLLController::SigCallbackFastAlertListUpdate);
}

void BLLController::callbackFastAlertIconUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackFastAlertIconUpdateStructOut, &BLLController::SigCallbackFastAlertIconUpdate);
}

void BLLController::callbackFastAlertPropertyUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackFastAlertPropertyUpdateStructOut, &BLLController::SigCallbackFastAlertPropertyUpdate, CallbackLog::NameOnly);
}

void BLLController::callbackFastAlertResourceUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackFastAlertResourceUpdateStructOut, &BLLController::SigCallbackFastAlertResourceUpdate, CallbackLog::NameOnly);
}

void BLLController::callbackAlertGroupCreateRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackOrgAlertGroupCreateRes);
}

void BLLController::callbackAlertGroupModifyRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackOrgAlertGroupModifyRes);
}

void BLLController::callbackAlertGroupDeleteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackOrgAlertGroupDeleteRes);
}

void BLLController::callbackAlertGroupAddInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupAddInfoStructOut, &BLLController::SigCallbackOrgAlertGroupAddInfo);
}

void BLLController::callbackAlertGroupModifyInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupModifyInfoStructOut, &BLLController::SigCallbackOrgAlertGroupModifyInfo);
}

void BLLController::callbackAlertGroupDeleteInfo(const char *json)
{
    qint64 value = 0;
    TL_LOG_INFO << decodeGroupId(json, &value);
    emitOnInstance(&BLLController::SigCallbackOrgAlertGroupDeleteInfo, qlonglong(value));
}

void BLLController::callbackDownloadAlertGroupMemberStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadAlertGroupMemberStatusStructOut, &BLLController::SigCallbackDownloadAlertGroupMemberStatus);
}

void BLLController::callbackOrgAlertSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgAlertReleaseResStructOut, &BLLController::SigCallbackOrgAlertSendRes);
}

void BLLController::callbackOrgAlertReleaseRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgAlertReleaseResStructOut, &BLLController::SigCallbackOrgAlertReleaseRes);
}

void BLLController::callbackOrgNewAlertInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgNewAlertInfoStructOut, &BLLController::SigCallbackOrgNewAlertInfo);
}

void BLLController::callbackOrgAlertReleaseInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgAlertReleaseInfoStructOut, &BLLController::SigCallbackOrgReleaseAlertInfo);
}

void BLLController::callbackOrgHistoryAlertInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgHistoryAlertInfoStructOut, &BLLController::SigCallbackOrgHistoryAlertInfo);
}

void BLLController::callbackOrgAlertInfoUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgAlertInfoUpdateStructOut, &BLLController::SigCallbackOrgAlertInfoUpdate);
}

void BLLController::callbackOrgAlertReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllOrgAlertReadInfoStructOut, &BLLController::SigCallbackBllOrgAlertReadInfo);
}

void BLLController::callbackOrgBizAlertInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackV50BizAlertInfoStructOut, &BLLController::SigCallbackV50BizAlertInfo);
}

void BLLController::callbackOrgNewAlertInfoList(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackV50BizAlertListInfoStructOut, &BLLController::SigCallbackV50BizAlertListInfo);
}

void BLLController::callbackBroadcastAlertGroupListRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackBroadcastAlertGroupListResStructOut, &BLLController::SigCallbackBroadcastAlertGroupListRes);
}

void BLLController::callbackBstSendStartRes(const char *json)
{
    decodeAndLog<CallbackSessionStartResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackBstSendStartResStructOut);
}

void BLLController::callbackBstSendStopRes(const char *json)
{
    decodeAndLog<CallbackRequestResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut);
}

void BLLController::callbackBstRecvStartRes(const char *json)
{
    decodeAndLog<CallbackBstRecvStartResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackBstRecvStartResStructOut);
}

void BLLController::callbackBstRecvStopRes(const char *json)
{
    decodeAndLog<CallbackRequestResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut);
}

void BLLController::callbackNewBstSendInfo(const char *json)
{
    decodeAndLog<CallbackNewBstSendInfoStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackNewBstSendInfoStructOut);
}

void BLLController::callbackNewBstStopInfo(const char *json)
{
    decodeAndLog<CallbackNewBstStopInfoStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackNewBstStopInfoStructOut);
}

void BLLController::callbackVodRecvStartRes(const char *json)
{
    decodeAndLog<CallbackSessionStartResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackBstSendStartResStructOut);
}

void BLLController::callbackVodRecvStopRes(const char *json)
{
    decodeAndLog<CallbackRequestResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut);
}

void BLLController::callbackCallVerifyRes(const char *json)
{
    decodeAndLog<CallbackCallVerifyResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackCallVerifyResStructOut);
}

void BLLController::callbackCallOutRes(const char *json)
{
    decodeAndLog<CallbackCallOutResStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackCallOutResStructOut);
}

void BLLController::callbackCallInReq(const char *json)
{
    decodeAndLog<CallbackCallInReqStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackCallInReqStructOut);
}

void BLLController::callbackCallInCancel(const char *json)
{
    decodeAndLog<CallbackCallInCancelStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackCallInCancelStructOut);
}

void BLLController::callbackCallStopIn(const char *json)
{
    decodeAndLog<CallbackCallInCancelStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackCallInCancelStructOut);
}

void BLLController::callbackCallSwitchToAudioIn(const char *json)
{
    decodeAndLog<CallbackCallInCancelStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackCallInCancelStructOut);
}

void BLLController::callbackMediaInfoIn(const char *json)
{
    decodeAndLog<CallbackMediaInfoInStructOut>(TL_BLL_LOG_SITE, json, decodeCallbackMediaInfoInStructOut);
}
