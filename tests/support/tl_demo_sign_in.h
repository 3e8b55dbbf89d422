#pragma once

#include "bridge/tl_bllcontroller.h"

#include <QList>
#include <QTest>

// Signs in with the demo organisation's first account and waits until the
// authentication state has reached the GUI thread; true when it is online.
inline bool signInAsDemoUser(BLLController *controller)
{
    QObject receiver;
    QList<int> states;
    QObject::connect(controller, &BLLController::SigUserAuthState, &receiver,
                     [&](CallbackUserAuthStateStructOut tag) { states << tag.auth_state; });
    controller->BllLogin("alex.moreno", "Harbour-Demo-2024", 3, false, false, 0, QString());
    return QTest::qWaitFor([&] { return !states.isEmpty(); }) && states == QList<int>{125};
}
