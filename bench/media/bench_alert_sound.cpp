#include "bridge/tl_bllcontroller.h"
#include "tl_alert_sound.h"
#include "tl_audio_out_put.h"
#include "tl_bench_statistics.h"
#include "tl_corvane_stand_in.h"
#include "tl_sound_bench_main.h"
#include "tl_wav_header.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

#include <benchmark/benchmark.h>


// How long users wait on the alert path: from an alert event injected into
// the business library until every output device has pulled its first
// samples, against the floor of one bare output started from memory.

namespace {

constexpr int kAlertInfoSlot = 62;
constexpr qint64 kPullBoundMs = 5000;

QString AlertEvent()
{
    const QJsonObject event{{"sql_id", 1}, {"group_id", 810002}, {"msg", "Lockdown"}, {"alert_type", "Lockdown"},
                            {"alert_id", 7001}, {"sound_type", 2}, {"need_play", true}};
    return QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact));
}

// Runs the event loop until every output has written samples to the
// server; false when that did not happen in time.
bool WaitForFirstPulls(const std::function<bool()> &pulled)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kPullBoundMs) {
        if (pulled())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return false;
}

// The receiver stands for the alert presenter: it plays what the record asks.
class AlertReceiver : public QObject
{
public:
    AlertReceiver()
    {
        connect(BLLController::GetInstance(), &BLLController::SigCallbackAlertInfo, this,
                [](CallbackAlertOrReleaseInfoStructOut tag) {
                    if (tag.need_play)
                        TLAlertSound::GetInstance()->PlayAlert(QString::number(tag.sound_type), tag.custom_sound_file_path);
                });
    }
};

void BM_AlertToEveryDevice(benchmark::State &state)
{
    CorvaneStandIn standIn;
    AlertReceiver receiver;
    TLAlertSound *sound = TLAlertSound::GetInstance();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        standIn.inject(kAlertInfoSlot, {AlertEvent()});
        if (!QTest::qWaitFor([sound] { return sound->IsPlaying(); }, int(kPullBoundMs))) {
            state.SkipWithError("the alert did not play");
            return;
        }
        const QList<int> ids = sound->CurrentOutputs();
        if (ids.size() != 2 || !WaitForFirstPulls([&ids] { return AllOutputsPulled(ids); })) {
            state.SkipWithError("not every device pulled");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        sound->StopPlaying();
        QTest::qWait(100);
    }
}

void BM_VolumeRaise(benchmark::State &state)
{
    TLAlertSound *sound = TLAlertSound::GetInstance();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        sound->setMasterVolumeMax();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        sound->restoreMasterVolume();
    }
}

void BM_BareOutputFloor(benchmark::State &state)
{
    const QString path = QStringLiteral("audio/alert_sound_6.wav");
    const TLPulsePlayback::Format format = WavHeaderToPlaybackFormat(ReadWavHeader(path));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    file.seek(kWavSampleOffset);
    QByteArray samples = file.readAll();
    const QStringList devices = TLAudioOutPut::OutputDevices();
    if (devices.isEmpty()) {
        state.SkipWithError("no output device");
        return;
    }
    for (auto _ : state) {
        QBuffer buffer(&samples);
        buffer.open(QIODevice::ReadOnly);
        QElapsedTimer clock;
        clock.start();
        TLPulsePlayback playback(devices.first(), format);
        if (!playback.Start(&buffer) || !WaitForFirstPulls([&playback] { return playback.WrittenBytes() > 0; })) {
            state.SkipWithError("the output did not pull");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        playback.Stop();
        QTest::qWait(100);
    }
}

} // namespace

BENCHMARK(BM_AlertToEveryDevice)->Apply(AddStatistics);
BENCHMARK(BM_BareOutputFloor)->Apply(AddStatistics);
BENCHMARK(BM_VolumeRaise)->Apply(AddStatistics);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return RunSoundBenchmarks(argc, argv, [](PulseAudioFixture &pulse) {
        // Levels other than full, so that the raise has work to do.
        pulse.SetSink(QStringLiteral("speakers"), 40, false);
        pulse.SetSink(QStringLiteral("headset"), 70, true);
    });
}
