#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_checkin_events.h"
#include "decoders/tl_checkin_list_decoders.h"
#include "decoders/tl_checkin_member_events.h"
#include "decoders/tl_checkin_report_events.h"
#include "decoders/tl_checkin_result_events.h"
#include "decoders/tl_checkin_template_events.h"
#include "decoders/tl_ongoing_checkin_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_small_result_decoders.h"

// Check-in results and events.

void BLLController::callbackCheckInInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInInfoStructOut, &BLLController::SigCallbackCheckInInfo);
}

void BLLController::callbackCheckInActiveInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInActiveInfoStructOut, &BLLController::SigCallbackCheckInActiveInfo);
}

void BLLController::callbackCheckInReportInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInReportInfoStructOut, &BLLController::SigCallbackCheckInReportInfo);
}

void BLLController::callbackCheckInClosedInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInClosedInfoStructOut, &BLLController::SigCallbackCheckInClosedInfo);
}

void BLLController::callbackCheckInUnreportCountUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCheckInUnreportCountUpdateStructOut, &BLLController::SigCallbackCheckInUnreportCountUpdate);
}

void BLLController::callbackNoticeGroupCheckInReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllNoticeGroupCheckInMessageReadInfoStructOut, &BLLController::SigCallbackNoticeGroupCheckInMessageReadInfo);
}

void BLLController::callbackCheckInSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInSendResStructOut, &BLLController::SigCallbackCheckInSendRes);
}

void BLLController::callbackCheckInRestartRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInSendResStructOut, &BLLController::SigCallbackCheckInRestartRes);
}

void BLLController::callbackCheckInReportRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInReportResStructOut, &BLLController::SigCallbackCheckInReportRes);
}

void BLLController::callbackCheckInClosedRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInClosedResStructOut, &BLLController::SigCallbackCheckInClosedRes);
}

void BLLController::callbackCheckInStatusRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInStatusResStructOut, &BLLController::SigCallbackCheckInStatusRes);
}

void BLLController::callbackCheckInDetailRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInDetailResStructOut, &BLLController::SigCallbackCheckInDetailRes);
}

void BLLController::callbackCheckInSelectedStatusRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInSelectedStatusResStructOut, &BLLController::SigCallbackCheckInSelectedStatusRes);
}

void BLLController::callbackCheckInOptionSelectedMemberListRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInOptionSelectedMemberListResStructOut, &BLLController::SigCallbackCheckInOptionSelectedMemberListRes);
}

void BLLController::callbackCheckInUnreportedMemberSearchRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInUnreportedMemberSearchResStructOut, &BLLController::SigCallbackCheckInUnreportedMemberSearchRes);
}

void BLLController::callbackOngoingCheckInListRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllOngoingCheckInListResStructOut, &BLLController::SigCallbackOngoingCheckInListRes);
}

void BLLController::callbackCompletedCheckInListRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCompletedCheckInListResStructOut, &BLLController::SigCallbackCompletedCheckInListRes);
}

void BLLController::callbackCheckInTplListRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInTplListResStructOut, &BLLController::SigCallbackCheckInTplListRes);
}

void BLLController::callbackCheckInTpllDetailRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInTpllDetailResStructOut, &BLLController::SigCallbackCheckInTpllDetailRes);
}

void BLLController::callbackCheckInTplAddRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInTplAddResStructOut, &BLLController::SigCallbackCheckInTplAddRes);
}

void BLLController::callbackCheckInTplModifyRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInTplAddResStructOut, &BLLController::SigCallbackCheckInTplModifyRes);
}

void BLLController::callbackCheckInTplDeleteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackCheckInTplDeleteResStructOut, &BLLController::SigCallbackCheckInTplDeleteRes);
}
