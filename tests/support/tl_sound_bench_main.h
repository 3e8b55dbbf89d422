#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_alert_sound.h"
#include "tl_demo_sign_in.h"
#include "tl_paths.h"
#include "tl_pulse_audio_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

// The run of a benchmark of the alert sounds, once the application object
// exists: the log silenced, a PulseAudio server of its own with two outputs
// (prepare may set them up), the program's folder as working folder (the
// sounds and the stand-in library lie there), a data folder of its own and
// the demo user signed in.
inline int RunSoundBenchmarks(int argc, char **argv, const std::function<void(PulseAudioFixture &)> &prepare = {})
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    PulseAudioFixture pulse;
    if (!pulse.Start()) {
        std::fprintf(stderr, "no PulseAudio server could be started\n");
        return 1;
    }
    if (prepare)
        prepare(pulse);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QTemporaryDir data;
    SetAppDataPath(data.path());
    if (!signInAsDemoUser(BLLController::GetInstance())) {
        std::fprintf(stderr, "the demo sign-in failed\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TLAlertSound::GetInstance()->StopPlaying();
    BLLController::GetUnInstance();
    return 0;
}
