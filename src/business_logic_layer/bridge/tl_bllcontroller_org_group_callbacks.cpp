#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_group_events.h"
#include "decoders/tl_org_events.h"
#include "decoders/tl_org_notice_group_events.h"
#include "decoders/tl_request_result_events.h"
#include "decoders/tl_spe_group_events.h"
#include "tl_log_line.h"

// Organisation group and notice results and events.

void BLLController::callbackOrgGroupAdd(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgGroupAddStructOut, &BLLController::SigCallbackOrgNoticeGroupAddInfo);
}

void BLLController::callbackOrgGroupCreateRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgGroupCreateResStructOut, &BLLController::SigCallbackOrgNoticeGroupCreateRes);
}

void BLLController::callbackOrgGroupModifyRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackOrgNoticeGroupModifyRes);
}

void BLLController::callbackOrgGroupDeleteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackOrgNoticeGroupDeleteRes);
}

void BLLController::callbackOrgGroupRemove(const char *json)
{
    qint64 value = 0;
    TL_LOG_INFO << decodeGroupId(json, &value);
    emitOnInstance(&BLLController::SigCallbackOrgNoticeGroupRemoveInfo, qlonglong(value));
}

void BLLController::callbackOrgGroupMemberModify(const char *)
{
    TL_LOG_INFO;
}

void BLLController::callbackOrgGroupUnreadStatusNotify(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllOrgGroupUnreadStatusNotifyStructOut, &BLLController::SigCallbackBllOrgGroupUnreadStatusNotify);
}

void BLLController::callbackOrgHistoryNoticeUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllOrgHistoryNoticeUpdateStructOut, &BLLController::SigCallbackBllOrgHistoryNoticeUpdate);
}

void BLLController::callbackOrgMessageReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllOrgMessageReadInfoStructOut, &BLLController::SigCallbackBllOrgMessageReadInfo);
}

void BLLController::callbackOrgUnreadCountUpdateInfo(const char *json)
{
    quint32 unreadCount = 0;
    decodeOrgUnreadCount(json, &unreadCount);
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackOrgUnreadCountUpdateInfo, uint(unreadCount));
}

void BLLController::callbackOrgTextNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgTextNoticeInfoStructOut, &BLLController::SigCallbackOrgTextNoticeInfo);
}

void BLLController::callbackOrgTextNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgTextNoticeSendResStructOut, &BLLController::SigCallbackOrgTextNoticeSendRes);
}

void BLLController::callbackOrgMMNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgMMNoticeInfoStructOut, &BLLController::SigCallbackOrgMMNoticeInfo);
}

void BLLController::callbackOrgMMNoticeSendPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgMMNoticeSendPercentageStructOut, &BLLController::SigCallbackOrgMMNoticeSendPercentage);
}

void BLLController::callbackOrgMMNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgMMNoticeSendResStructOut, &BLLController::SigCallbackOrgMMNoticeSendRes);
}

void BLLController::callbackOrgMmNoticeDownloadPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadOrgNoticePercentageStructOut, &BLLController::SigCallbackOrgMMNoticeDownloadPercentage);
}

void BLLController::callbackOrgMmNoticeDownloadStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadOrgNoticeStatusStructOut, &BLLController::SigCallbackOrgMMNoticeDownloadStatus);
}

void BLLController::callbackSpeGroupAdd(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSpeGroupModifyOrAddStructOut, &BLLController::SigCallbackSpeNoticeGroupAddInfo);
}

void BLLController::callbackSpeGroupModify(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSpeGroupModifyOrAddStructOut, &BLLController::SigCallbackSpeNoticeGroupModifyInfo);
}

void BLLController::callbackSpeGroupCreateRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackSpeNoticeGroupCreateRes);
}

void BLLController::callbackSpeGroupModifyRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackSpeNoticeGroupModifyRes);
}

void BLLController::callbackSpeGroupDeleteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackSpeNoticeGroupDeleteRes);
}

void BLLController::callbackSpeGroupRemove(const char *json)
{
    qint64 value = 0;
    TL_LOG_INFO << decodeSpeGroupRemove(json, &value);
    emitOnInstance(&BLLController::SigCallbackSpeNoticeGroupRemoveInfo, uint(value));
}

void BLLController::callbackSpeTextNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSpeTextNoticeInfoStructOut, &BLLController::SigCallbackSpeTextNoticeInfo);
}

void BLLController::callbackSpeTextNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSpeTextNoticeSendResStructOut, &BLLController::SigCallbackSpeTextNoticeSendRes);
}

void BLLController::callbackSpeMMNoticeInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackSpeMMNoticeInfoStructOut, &BLLController::SigCallbackSpeMMNoticeInfo);
}

void BLLController::callbackSpeMMNoticeSendPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgMMNoticeSendPercentageStructOut, &BLLController::SigCallbackSpeMMNoticeSendPercentage);
}

void BLLController::callbackSpeMMNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackOrgMMNoticeSendResStructOut, &BLLController::SigCallbackSpeMMNoticeSendRes);
}

void BLLController::callbackSpeMmNoticeDownloadPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadOrgNoticePercentageStructOut, &BLLController::SigCallbackOrgMMNoticeDownloadPercentage);
}

void BLLController::callbackSpeMmNoticeDownloadStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadOrgNoticeStatusStructOut, &BLLController::SigCallbackOrgMMNoticeDownloadStatus);
}
