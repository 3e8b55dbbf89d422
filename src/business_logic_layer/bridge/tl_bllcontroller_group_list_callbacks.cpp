#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_account_events.h"
#include "decoders/tl_group_events.h"
#include "decoders/tl_tip_vip_emergency_decoders.h"
#include "decoders/tl_vip_list_events.h"

// Group list, VIP and join results.

void BLLController::callbackAllGroupJoinApplyListInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAllGroupJoinApplyListInfoStructOut, &BLLController::SigCallbackAllGroupJoinApplyListInfo);
}

void BLLController::callbackVipListGetRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllVipListGetResStructOut, &BLLController::SigCallbackVipListGetRes, CallbackLog::NameOnly);
}

void BLLController::callbackVipVerifyRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackVipVerifyResStructOut, &BLLController::SigCallbackVipVerifyRes);
}

void BLLController::callbackVipLogoUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackVipLogoUpdateStructOut, &BLLController::SigCallbackVipLogoUpdate, CallbackLog::NameOnly);
}
