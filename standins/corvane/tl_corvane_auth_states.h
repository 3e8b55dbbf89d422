#pragma once

#include "tl_corvane_delivery.h"

namespace corvane {

// The slot of the authentication state and the codes the demo reports.
constexpr int kUserAuthStateSlot = 9;
constexpr int kPasswordNotVerified = 116;
constexpr int kAccountNotExist = 117;
constexpr int kTermAndPrivacyNotAccepted = 121;
constexpr int kAuthFailed = 122;
constexpr int kUserIsNowOnline = 125;

// The authentication state event the client's login reads; welcome 1 asks
// for the greeting page.
Event authStateEvent(int state, int welcome = 0);

} // namespace corvane
