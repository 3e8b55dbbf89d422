#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_decoding.h"
#include "decoders/tl_service_notification_events.h"
#include "tl_log_line.h"

void BLLController::callbackUserAuthState(const char *json)
{
    TL_LOG_INFO;
    TL_LOG_INFO << "callbackUserAuthState enter";
    CallbackUserAuthStateStructOut tag;
    TL_LOG_INFO << decodeCallbackUserAuthStateStructOut(json, &tag);
    PrintAuthState(tag.auth_state);
    forgetUserBasicInfoOfInstance();
    emitOnInstance(&BLLController::SigUserAuthState, tag);
    TL_LOG_INFO << "callbackUserAuthState exit";
}

void BLLController::callbackLoginInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackLoginInfoStructOut, &BLLController::SigCallbackLoginInfo);
}

void BLLController::callbackTolvarenNotification(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeCallbackTolvarenNotificationStructOut,
                   &BLLController::SigCallbackTolvarenNotification, CallbackLog::NameAndText);
}

void BLLController::callbackClientAppUpdate(const char *json)
{
    TL_LOG_INFO;
    ClientAppUpdateStruct update;
    decodeClientAppUpdateStruct(json, &update);
    emitOnInstance(&BLLController::SigClientVersionInfo, update.version_name, update.url);
}

void BLLController::callbackRegisterUrlUpdate(const char *json)
{
    TL_LOG_INFO;
    BllGetUrlByTypeStructOut tag;
    decodeBllGetUrlByTypeStructOut(json, &tag);
    emitOnInstance(&BLLController::SigCallbackRegisterUrlUpdate, tag);
}

void BLLController::callbackBasicInfoUpdate(const char *)
{
    forgetUserBasicInfoOfInstance();
    emitOnInstance(&BLLController::SigCallbackBasicInfoUpdate);
    TL_LOG_INFO;
}

void BLLController::callbackSilenceModeChangeInfo(const char *json)
{
    quint8 mode = 0;
    decodeSilenceMode(json, &mode);
    TL_LOG_INFO << mode;
    emitOnInstance(&BLLController::SigCallbackSilenceModeChangeInfo, static_cast<uchar>(mode));
}

void BLLController::callbackRequestTimeout(const char *json)
{
    TL_LOG_INFO;
    qint64 reqSeqId = 0;
    TL_LOG_INFO << decodeRequestTimeout(json, &reqSeqId);
    // A view that waits for this request's result can give up.
    emitOnInstance(&BLLController::SigCallbackRequestTimeout, reqSeqId);
}

void BLLController::callbackStunTurnAddrRes(const char *json)
{
    CallbackStunTurnAddrResStructOut tag;
    TL_LOG_INFO << decodeCallbackStunTurnAddrResStructOut(json, &tag);
}

void BLLController::callbackFeedbackSendStatus(const char *json)
{
    // Any text that is not a JSON object reads as status 0.
    TLJsonReader reader;
    const int status = readJsonObject(json, &reader) ? reader.toInt("status") : 0;
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackFeedbackSendStatus, status);
}
