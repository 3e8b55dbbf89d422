#include "bridge/tl_bllcontroller.h"

namespace {

void ignoreText(const char *) {}
void ignoreCoordinates(double *, double *) {}

} // namespace

// Every slot gets its static callback; the two empty slots hold nothing.
void BLLController::InitCallbackTable()
{
    BllCallbackTable &table = m_callbackTable;
    table.callbackRegisterUrlUpdate = &BLLController::callbackRegisterUrlUpdate;
    table.callbackRequestTimeout = &BLLController::callbackRequestTimeout;
    table.callbackUserAuthState = &BLLController::callbackUserAuthState;
    table.callbackClientAppUpdate = &BLLController::callbackClientAppUpdate;
    table.callbackFeedbackSendStatus = &BLLController::callbackFeedbackSendStatus;
    table.callbackSilenceModeChangeInfo = &BLLController::callbackSilenceModeChangeInfo;
    table.callbackBasicInfoUpdate = &BLLController::callbackBasicInfoUpdate;
    table.noOp48 = &ignoreText;
    table.noOp52 = &ignoreCoordinates;
    table.noOp114 = &ignoreText;
    table.callbackLoginInfo = &BLLController::callbackLoginInfo;
    table.callbackStunTurnAddrRes = &BLLController::callbackStunTurnAddrRes;
    table.noOp206 = &ignoreText;
    table.noOp207 = &ignoreText;
    table.noOp208 = &ignoreText;
    table.noOp253 = &ignoreText;
}
