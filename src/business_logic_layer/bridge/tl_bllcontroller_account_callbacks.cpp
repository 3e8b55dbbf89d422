#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_account_events.h"
#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_profile_getters.h"
#include "decoders/tl_request_replies.h"
#include "decoders/tl_request_result_events.h"
#include "tl_log_line.h"

// Account, profile and verification results and events.

void BLLController::callbackAccountAliasSetRes(const char *json)
{
    forgetUserBasicInfoOfInstance();
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackAccountAliasSetRes);
}

void BLLController::callbackAccountDeleteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackAccountDeleteRes);
}

void BLLController::callbackAccountModifyRes(const char *json)
{
    forgetUserBasicInfoOfInstance();
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackAccountModifyRes);
}

void BLLController::callbackOfflineMsgMuteRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeTagCallbackCommonRes, &BLLController::SigCallbackOfflineMsgMuteRes);
}

void BLLController::callbackUserInfoSetRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackUserInfoSetResStructOut, &BLLController::SigCallbackUserInfoSetRes);
}

void BLLController::callbackProfileUpdateRes(const char *json)
{
    forgetUserBasicInfoOfInstance();
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackAlertGroupCreateResStructOut, &BLLController::SigCallbackProfileUpdateRes, CallbackLog::NameAndText);
}

void BLLController::callbackProfileUpdateInfo(const char *json)
{
    forgetUserBasicInfoOfInstance();
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeProfileInfoStruct, &BLLController::SigCallbackProfileUpdateInfo, CallbackLog::NameAndText);
}

void BLLController::callbackCodeVerifyRes(const char *json)
{
    forgetUserBasicInfoOfInstance();
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackMyAccountRegisterStructOut, &BLLController::SigCallbackCodeVerifyRes, CallbackLog::NameFirst);
}

void BLLController::callbackMobileVerificationCodeRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackMyAccountRegisterStructOut, &BLLController::SigCallbackMobileVerificationCodeRes, CallbackLog::NameFirst);
}

void BLLController::callbackRegisterApiRes(const char *json)
{
    TL_LOG_INFO;
    CallbackRegisterApiResStructOut tag;
    const bool decoded = decodeCallbackRegisterApiResStructOut(json, &tag);
    // The registration page's session id stays out of the log.
    TL_LOG_INFO << decoded << tag.result << tag.registered_url;
    if (tag.result == 1)
        emitOnInstance(&BLLController::SigCallbackRegisterApiRes);
}

void BLLController::callbackAccountDeleteInfo(const char *)
{
    forgetUserBasicInfoOfInstance();
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackAccountDeleteInfo);
}

void BLLController::callbackMyAccountInfo(const char *)
{
    forgetUserBasicInfoOfInstance();
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackMyAccountInfo);
}

void BLLController::callbackPasswordModifyInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackPasswordModifyInfo);
}

void BLLController::callbackOrgAccountChangeInfo(const char *)
{
    forgetUserBasicInfoOfInstance();
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackOrgAccountChangeInfo);
}

void BLLController::callbackAccountAvailableRes(const char *)
{
    TL_LOG_INFO;
}

void BLLController::callbackAccountRegisterRes(const char *)
{
    TL_LOG_INFO;
}
