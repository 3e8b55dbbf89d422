#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_media_notice_events.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_notice_send_events.h"
#include "decoders/tl_receiver_member_events.h"

// Notice send results.

void BLLController::callbackTextNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackTextNoticeSendRes);
}

void BLLController::callbackAudioNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackAudioNoticeSendRes);
}

void BLLController::callbackFileNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackFileNoticeSendRes);
}

void BLLController::callbackPictureNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackPictureNoticeSendRes);
}

void BLLController::callbackVideoNoticeSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackVideoNoticeSendRes);
}

void BLLController::callbackLocationSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackLocationSendRes);
}

void BLLController::callbackEmailSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackEmailSendRes);
}

void BLLController::callbackSmsSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigCallbackSmsSendRes);
}

void BLLController::callbackExternalMessageSendRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendResStructOut, &BLLController::SigExternalMessageSendRes);
}

void BLLController::callbackAudioNoticeSendPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendPercentageStructOut, &BLLController::SigCallbackAudioNoticeSendPercentage);
}

void BLLController::callbackFileNoticeSendPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendPercentageStructOut, &BLLController::SigCallbackFileNoticeSendPercentage);
}

void BLLController::callbackPictureNoticeSendPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendPercentageStructOut, &BLLController::SigCallbackPictureNoticeSendPercentage);
}

void BLLController::callbackVideoNoticeSendPercentage(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackNoticeSendPercentageStructOut, &BLLController::SigCallbackVideoNoticeSendPercentage);
}

void BLLController::callbackSmsOrEmailReceiversInfoRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeSmsOrEmailReceiversInfoResStructOut, &BLLController::SigCallbackSmsOrEmailReceiversInfoRes);
}

void BLLController::callbackNoticeGroupExtSmsOrEmailMemberUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllSmsOrEmailReceiversMemberStructOut, &BLLController::SigCallbackNoticeGroupExtSmsOrEmailMemberUpdate);
}

void BLLController::callbackNoticeGroupExtAllGroupMemberUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllSmsOrEmailReceiversMemberStructOut, &BLLController::SigCallbackNoticeGroupExtAllGroupMemberUpdate);
}

void BLLController::callbackNoticeGroupExtMember(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackNoticeGroupExtMemberStructOut, &BLLController::SigCallbackNoticeGroupExtMember);
}

void BLLController::callbackEmailVerificationCodeRes(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackMyAccountRegisterStructOut, &BLLController::SigCallbackEmailVerificationCodeRes, CallbackLog::NameFirstAndResult);
}
