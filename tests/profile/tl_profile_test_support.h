#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_channel_test_support.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"

#include <QtTest>

#include <memory>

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

// What the stand-in posted so far has been delivered, and its signals handled.
inline void deliveredAndHandled(CorvaneStandIn &standIn)
{
    standIn.drain();
    QCoreApplication::sendPostedEvents();
}

// The last text the stand-in received for the export, as an object.
inline QJsonObject lastRequestOf(CorvaneStandIn &standIn, const QString &exportName)
{
    const QStringList texts = requestTexts(standIn, exportName);
    return texts.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(texts.last().toUtf8()).object();
}

// Each case starts signed in and online, and ends with no account window or
// message left.
inline bool beginAccountCase(CorvaneStandIn &standIn, std::unique_ptr<OnlineAs> &online)
{
    online = std::make_unique<OnlineAs>(true);
    return freshDemoSession(standIn);
}

void closeAccountWindows();

inline void endAccountCase(std::unique_ptr<OnlineAs> &online)
{
    closeAccountWindows();
    closeMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    online.reset();
}
