/*
 * Times how long 10,000 injected login callbacks take to arrive through BLLController as signals,
 * and checks their count and order on the way. The login_time field doubles as a sequence number:
 * burstRequest writes 0 to 9,999 into it, and the connected lambda compares each value with the
 * one it expects next. The request goes straight to the library's exports, and an event loop then
 * runs until the last callback or a 60-second limit. Losses, misorderings and the worst timer
 * delay carry over all iterations and end up as counters.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_corvane_control.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

// The stand-in delivers a burst of callbacks from its own thread; each must
// reach a receiver on the GUI thread as a typed signal, none lost and in
// order, while a 1 ms timer there keeps firing.

namespace {

constexpr int kBurst = 10000;
constexpr int kLoginInfoSlot = 146;

void discardLog(QtMsgType, const QMessageLogContext &, const QString &) {}

QByteArray burstRequest()
{
    QJsonArray texts;
    for (int index = 0; index < kBurst; ++index) {
        const QJsonObject text{{"device_type", 2}, {"device_name", "Front desk"}, {"login_time", qint64(index)}};
        texts.append(QString::fromUtf8(QJsonDocument(text).toJson(QJsonDocument::Compact)));
    }
    return QJsonDocument(QJsonObject{{"op", "inject"}, {"slot", kLoginInfoSlot}, {"texts", texts}}).toJson(QJsonDocument::Compact);
}

void BM_CallbackBurst(benchmark::State &state)
{
    BLLController *controller = BLLController::GetInstance();
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/Corvane"));
    const auto control = reinterpret_cast<CorvaneControlExport>(library.resolve(TL_CORVANE_CONTROL_EXPORT));
    const auto release = reinterpret_cast<CorvaneReleaseExport>(library.resolve("ReleaseJsonBuffer"));
    if (!control || !release) {
        state.SkipWithError("the stand-in library is not beside the benchmark");
        return;
    }
    const QByteArray request = burstRequest();

    qint64 worstLateness = 0;
    int lost = 0;
    int outOfOrder = 0;
    for (auto _ : state) {
        QEventLoop loop;
        int received = 0;
        qint64 expected = 0;
        // Declared after loop, received and expected, so it is destroyed before them. That ends
        // the connection while everything its lambda refers to still exists.
        QObject receiver;
        QObject::connect(controller, &BLLController::SigCallbackLoginInfo, &receiver,
                         [&](BllCallbackLoginInfoStructOut tag) {
                             if (tag.login_time != expected)
                                 ++outOfOrder;
                             // Resumes from the value that came, so one gap is counted once: 0, 1,
                             // 3, 4 gives one mismatch at 3, and 4 matches again.
                             expected = tag.login_time + 1;
                             if (++received == kBurst)
                                 loop.quit();
                         });

        QElapsedTimer clock;
        qint64 lastTick = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            // The gap between two ticks less the 1,000,000 ns interval: ticks at 1.0 ms and 4.5 ms
            // are 2.5 ms late.
            worstLateness = std::max(worstLateness, now - lastTick - 1000000);
            lastTick = now;
        });
        // Nothing arriving at all must not hang the run.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);

        clock.start();
        tick.start();
        // The reply is not read, only handed back to the library that allocated it.
        release(control(request.constData()));
        loop.exec();
        tick.stop();
        // Above zero when the 60-second timer ended the loop first: 9,990 received adds 10.
        lost += kBurst - received;
    }
    state.counters["callbacks"] = benchmark::Counter(double(kBurst) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["worst_timer_late_ms"] = double(worstLateness) / 1e6;
    state.counters["lost"] = lost;
    state.counters["out_of_order"] = outOfOrder;
    if (lost || outOfOrder)
        state.SkipWithError("callbacks were lost or reordered");
}

// Real time, because part of the work happens on another thread and the CPU time of this one would
// leave it out.
BENCHMARK(BM_CallbackBurst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The bridge logs every callback; the burst measures delivery, not log writing.
    qInstallMessageHandler(discardLog);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BLLController::GetUnInstance();
    // No event loop runs any more, so pending deleteLater calls are carried out here, while app
    // still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
