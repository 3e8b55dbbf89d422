#pragma once

#include "tl_demo_session.h"
#include "tl_online_state.h"
#include "tl_queue_handled.h"

// The tip tests' session: the demo home, the library initialised and the
// client online, signed in as alex.moreno.
inline bool StartTipSession(const QTemporaryDir &home, CorvaneStandIn &standIn)
{
    if (!PrepareDemoHome(home, standIn) || !StartDemoSession(standIn, BLLController::GetInstance()))
        return false;
    SetOnlineCheck([] { return true; });
    return true;
}

// The stand-in from its first state with jamie.chen, a member without a
// role in Front Office, signed in.
inline bool RestartAsSecondDemoUser(CorvaneStandIn &standIn)
{
    standIn.reset();
    BllTLLogicInitStructIn start;
    start.file_path = GetAppDataPath();
    return BLLController::GetInstance()->BllTLLogicInit(start) == 0
        && signInAsSecondDemoUser(BLLController::GetInstance());
}
