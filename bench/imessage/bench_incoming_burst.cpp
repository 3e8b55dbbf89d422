#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_info_frame.h"
#include "message/tl_message_notice_info_frame.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_online_state.h"
#include "tl_widget_bench_main.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

// A burst of 1,000 texts of other members for one group, delivered from the
// stand-in's thread through the real bridge into five open notice areas
// (one of them the group's), against the same burst through the bridge
// alone, in the same run; a 1 ms timer on the GUI thread keeps firing.
namespace {

constexpr qint64 kGroup = 819951;
constexpr int kFrames = 5;
constexpr int kBurst = 1000;
constexpr int kTextInfoSlot = 84;

QStringList BurstTexts(qint64 firstSqlId)
{
    QStringList texts;
    for (int n = 0; n < kBurst; ++n) {
        const QJsonObject text{{"sql_id", double(firstSqlId + n)}, {"group_id", double(kGroup)},
                               {"notice_id", double(firstSqlId + n)}, {"msg", QStringLiteral("Update %1").arg(n)},
                               {"sender_type", 0}, {"recever_type", 0}, {"recver_list", QJsonArray()},
                               {"sender_id", 100002}, {"sender_name", "Jamie Chen"}, {"send_time", 1767225600000.0}};
        texts << QString::fromUtf8(QJsonDocument(text).toJson(QJsonDocument::Compact));
    }
    return texts;
}

// Runs the burst until done() holds; answers the ms it took and the timer's worst lateness.
std::pair<double, double> RunBurst(CorvaneStandIn &standIn, const QStringList &texts, const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - lastTick - 1000000);
        lastTick = now;
        if (done())
            loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    clock.start();
    tick.start();
    standIn.inject(kTextInfoSlot, texts);
    loop.exec();
    return {clock.nsecsElapsed() / 1e6, worst / 1e6};
}

void BM_IncomingBurst(benchmark::State &state)
{
    CorvaneStandIn standIn;
    BLLController *controller = BLLController::GetInstance();
    QTemporaryDir data;
    BllTLLogicInitStructIn init;
    init.file_path = data.path();
    SetOnlineCheck([] { return true; });
    if (!standIn.isLoaded() || controller->BllTLLogicInit(init) != 0 || !signInAsDemoUser(controller)) {
        state.SkipWithError("the stand-in library is not beside the benchmark, or the sign-in failed");
        return;
    }

    qint64 nextSqlId = 7000001;
    for (auto _ : state) {
        // The floor: the bridge alone.
        int received = 0;
        QObject counter;
        QObject::connect(controller, &BLLController::SigCallbackTextNoticeInfo, &counter,
                         [&](CallbackTextNoticeInfoStructOut) { ++received; });
        const auto bridge = RunBurst(standIn, BurstTexts(nextSqlId), [&] { return received == kBurst; });
        nextSqlId += kBurst;
        QObject::disconnect(controller, nullptr, &counter, nullptr);

        std::vector<std::unique_ptr<TLMessageInfoFrame>> workspaces;
        for (int n = 0; n < kFrames; ++n) {
            MessageGroupStateInfoStruct group;
            group.group_id = kGroup + n;
            group.role_type = 1;
            auto workspace = std::make_unique<TLMessageInfoFrame>(nullptr);
            workspace->resize(800, 600);
            workspace->SetGroupInfo(group);
            workspace->InitNoticeFrame();
            workspace->show();
            workspaces.push_back(std::move(workspace));
        }
        // Open: shown, laid out and painted before the burst.
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        TLMessageChatInfo *list = workspaces.front()->NoticeFrame()->ChatFrame(-1)->ChatInfo();
        const auto frames = RunBurst(standIn, BurstTexts(nextSqlId), [&] { return list->NoticeCount() == kBurst; });
        nextSqlId += kBurst;
        if (list->NoticeCount() != kBurst) {
            state.SkipWithError("the burst did not arrive");
            return;
        }
        state.counters["frames_ms"] = frames.first;
        state.counters["bridge_ms"] = bridge.first;
        state.counters["ratio"] = bridge.first > 0 ? frames.first / bridge.first : 0;
        state.counters["worst_timer_late_ms"] = frames.second;
        state.counters["bridge_worst_timer_late_ms"] = bridge.second;
    }
}

BENCHMARK(BM_IncomingBurst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
