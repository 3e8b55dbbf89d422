#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_slow_wait.h"

#include <QList>
#include <QTest>

// Signs in and waits until the authentication state has reached the GUI
// thread; the state it reached (125: online), or -1 when none came.
inline int signInAs(BLLController *controller, const QString &account, const QString &password,
                    bool privacyAccepted = true)
{
    QObject receiver;
    QList<int> states;
    QObject::connect(controller, &BLLController::SigUserAuthState, &receiver,
                     [&](CallbackUserAuthStateStructOut tag) { states << tag.auth_state; });
    controller->BllLogin(account, password, 3, privacyAccepted, false, 0, QString());
    if (!QTest::qWaitFor([&] { return !states.isEmpty(); }, kSlowWaitMs))
        return -1;
    return states.first();
}

// The demo organisation's two accounts; the second has not accepted the
// terms before, so it accepts them with the sign-in.
inline bool signInAsDemoUser(BLLController *controller)
{
    return signInAs(controller, QStringLiteral("alex.moreno"), QStringLiteral("Harbour-Demo-2024"), false) == 125;
}
inline bool signInAsSecondDemoUser(BLLController *controller)
{
    return signInAs(controller, QStringLiteral("jamie.chen"), QStringLiteral("Lighthouse-Demo-7")) == 125;
}
