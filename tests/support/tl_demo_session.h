#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_paths.h"
#include "tl_pinyin.h"

#include <QDir>
#include <QTemporaryDir>

// The client's data folder below a temporary home, with the pinyin table
// loaded; true when the home and the stand-in are there.
inline bool PrepareDemoHome(const QTemporaryDir &home, CorvaneStandIn &standIn)
{
    if (!home.isValid() || !standIn.isLoaded())
        return false;
    LoadPinyinTable();
    SetAppDataPath(home.filePath(QStringLiteral("app")));
    return QDir().mkpath(GetAppDataPath());
}

// The stand-in's demo organisation from its first state, the library
// initialised on the data folder and alex.moreno signed in.
inline bool StartDemoSession(CorvaneStandIn &standIn, BLLController *controller)
{
    standIn.reset();
    BllTLLogicInitStructIn init;
    init.file_path = GetAppDataPath();
    return controller->BllTLLogicInit(init) == 0 && signInAsDemoUser(controller);
}
