#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_online_state.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

// Starts the bridge on the stand-in with its data in the folder given and
// signs the demo manager in; false when the stand-in is not beside the
// benchmark.
inline bool SignInForBenchmark(CorvaneStandIn &standIn, QTemporaryDir &data)
{
    BLLController *controller = BLLController::GetInstance();
    BllTLLogicInitStructIn init;
    init.file_path = data.path();
    if (!standIn.isLoaded() || controller->BllTLLogicInit(init) != 0)
        return false;
    SetOnlineCheck([] { return true; });
    controller->BllLogin(QStringLiteral("alex.moreno"), QStringLiteral("Harbour-Demo-2024"), 3, false, false, 0, QString());
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 500)
        QCoreApplication::processEvents();
    return true;
}
