#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_new_report_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_report_chat_events.h"
#include "decoders/tl_request_replies.h"
#include "decoders/tl_tip_events.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"

// Tip results and events.

void BLLController::callbackTipReportRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackTipReportRes);
}

void BLLController::callbackTipProcessRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackTipProcessRes);
}

void BLLController::callbackTipCloseRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackTipCloseRes);
}

void BLLController::callbackTipForwardRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackTipForwardRes);
}

void BLLController::callbackTipDeleteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackTipDeleteRes);
}

void BLLController::callbackTipForwardListRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackTipForwardListResStructOut, &BLLController::SigCallbackTipForwardListRes);
}

void BLLController::callbackTipProcessInfoRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackTipProcessInfoResStructOut, &BLLController::SigCallbackTipProcessInfoRes, CallbackLog::TextAndResult);
}

void BLLController::callbackCloseTipListRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCloseTipListResStructOut, &BLLController::SigCallbackCloseTipListRes);
}

void BLLController::callbackTipUpdateInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackTipUpdateInfoStructOut, &BLLController::SigCallbackTipUpdateInfo);
}

void BLLController::callbackTipReadFlagUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackTipReadFlagUpdateStructOut, &BLLController::SigBllCallbackTipReadFlagUpdate);
}

void BLLController::callbackTipTemplateFileUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTipEntryFileUpdateStructOut, &BLLController::SigCallbackTipTemplateFileUpdate, CallbackLog::NameOnly);
}

void BLLController::callbackDownloadTipAttachFilePercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadTipAttachPercentageStructOut, &BLLController::SigCallbackDownloadTipAttachPercentage, CallbackLog::NameOnly);
}

void BLLController::callbackDownloadTipAttachFileStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadTipAttachStatusStructOut, &BLLController::SigCallbackDownloadTipAttachStatus, CallbackLog::NameOnly);
}

void BLLController::callbackDownloadTipFileStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadTipFileStatusStructOut, &BLLController::SigCallbackDownloadTipFileStatus);
}

void BLLController::callbackDownloadTipTempFileStatus(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackDownloadTipTempFileStatusStructOut, &BLLController::SigCallbackDownloadTipTempFileStatus);
}

void BLLController::callbackNewReportInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackNewReportInfoStructOut, &BLLController::SigCallbackNewReportInfo);
}

void BLLController::callbackNoticeGroupReportReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupReportMessageReadInfoStructOut, &BLLController::SigCallbackNoticeGroupReportMessageReadInfo);
}

void BLLController::callbackReportChatGroupCreateRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackReportChatGroupGetResStructOut, &BLLController::SigCallbackReportChatGroupCreateRes);
}

void BLLController::callbackReportChatGroupGetRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackReportChatGroupGetResStructOut, &BLLController::SigCallbackReportChatGroupGetRes);
}

void BLLController::callbackReportDetailsRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackReportDetailsResStructOut, &BLLController::SigCallbackReportDetailsRes);
}
