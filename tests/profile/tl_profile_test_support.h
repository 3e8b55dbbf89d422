#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_channel_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"

#include <QtTest>

// The stand-in as the profile tests start each case: reset, signed in as the
// demo user, online.
inline bool freshDemoSession(CorvaneStandIn &standIn)
{
    closeMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    standIn.reset();
    return signInAsDemoUser(BLLController::GetInstance());
}

// The next CodeVerifyReq answers with this result.
inline void scriptVerifyResult(CorvaneStandIn &standIn, int result)
{
    standIn.control(QJsonObject{{"op", "code_verify_result"}, {"result", result}});
}

// The last text the stand-in received for the export, as an object.
inline QJsonObject lastRequestOf(CorvaneStandIn &standIn, const QString &exportName)
{
    const QStringList texts = requestTexts(standIn, exportName);
    return texts.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(texts.last().toUtf8()).object();
}
