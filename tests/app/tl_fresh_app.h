#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_paths.h"
#include "tl_tolvarenapp.h"
#include "tl_tray_icon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

// A fresh application object for each test of the start: the stand-in
// remembers no earlier request or script, and no setting of an earlier test
// is left.
inline TolvarenApp *StartFreshApp(CorvaneStandIn &standIn)
{
    standIn.reset();
    QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).clear();
    TolvarenApp *app = TolvarenApp::GetInstance();
    app->initApp();
    return app;
}

// The test's application object goes, with what it left to delete.
inline void EndFreshApp()
{
    TolvarenApp::GetUnInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// After the last test: the bridge and the tray icon, which outlive each
// application object.
inline void EndAppSingletons()
{
    BLLController::GetUnInstance();
    TLTrayIcon::GetUnInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
