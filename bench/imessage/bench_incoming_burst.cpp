#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_info.h"
#include "mtextedit.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_info_frame.h"
#include "message/tl_message_notice_info_frame.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_online_state.h"
#include "tl_widget_bench_main.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

// A burst of 1,000 texts of other members for one group, delivered from the
// stand-in's thread through the real bridge into five open notice areas
// (one of them the group's), against the same burst through the bridge
// alone, in the same run; a 1 ms timer on the GUI thread keeps firing.
// Then 10,000 texts as fast as the stand-in delivers them, while the user
// types into the group's compose box: how long a key press waits.
namespace {

constexpr qint64 kGroup = 819951;
constexpr int kFrames = 5;
constexpr int kBurst = 1000;
constexpr int kLongBurst = 10000;
constexpr int kTextInfoSlot = 84;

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

using Workspaces = std::vector<std::unique_ptr<TLMessageInfoFrame>>;

// Five open notice areas, the first the group's: shown, laid out and painted
// before the burst.
Workspaces OpenWorkspaces()
{
    Workspaces workspaces;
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
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    return workspaces;
}

// The stand-in library beside the benchmark with the demo user signed in,
// and the id the next text takes.
struct SignedInLibrary
{
    explicit SignedInLibrary(qint64 firstSqlId) : nextSqlId(firstSqlId) {}

    // False, the benchmark skipped, when the library is not beside it or the sign-in fails.
    bool SignIn(benchmark::State &state)
    {
        BllTLLogicInitStructIn init;
        init.file_path = data.path();
        SetOnlineCheck([] { return true; });
        if (!standIn.isLoaded() || BLLController::GetInstance()->BllTLLogicInit(init) != 0 ||
            !signInAsDemoUser(BLLController::GetInstance())) {
            state.SkipWithError("the stand-in library is not beside the benchmark, or the sign-in failed");
            return false;
        }
        return true;
    }

    // A burst of texts of another member for the group, with ids no text had before.
    QStringList NextBurst(int count)
    {
        QStringList texts;
        for (int n = 0; n < count; ++n, ++nextSqlId) {
            const QJsonObject text{{"sql_id", double(nextSqlId)}, {"group_id", double(kGroup)},
                                   {"notice_id", double(nextSqlId)}, {"msg", QStringLiteral("Update %1").arg(n)},
                                   {"sender_type", 0}, {"recever_type", 0}, {"recver_list", QJsonArray()},
                                   {"sender_id", 100002}, {"sender_name", "Jamie Chen"}, {"send_time", 1767225600000.0}};
            texts << QString::fromUtf8(QJsonDocument(text).toJson(QJsonDocument::Compact));
        }
        return texts;
    }

    CorvaneStandIn standIn;
    QTemporaryDir data;
    qint64 nextSqlId;
};

// The user's key presses, made every 20 ms from a thread of their own as a
// keyboard makes them, whatever the GUI thread is doing; each waits until
// the compose box has taken the one before. Answers how long each waited
// until the box had its character. The typing starts with the event loop:
// what the benchmark itself does on the GUI thread before that (making the
// texts and handing them to the library) is no work of the window's.
class Typist
{
public:
    explicit Typist(MTextEdit *box) : box_(box)
    {
        QObject::connect(box_, &QTextEdit::textChanged, &answers_, [this] {
            if (pressed_at_ < 0)
                return;
            waits_ << (clock_.nsecsElapsed() - pressed_at_) / 1e6;
            pressed_at_ = -1;
        });
        clock_.start();
        QTimer::singleShot(0, &answers_, [this] { Type(); });
    }
    ~Typist()
    {
        stop_ = true;
        if (keyboard_.joinable())
            keyboard_.join();
    }
    // The waits so far, and the press still unanswered as one that waits until now.
    QList<double> Waits() const
    {
        QList<double> waits = waits_;
        if (pressed_at_ >= 0)
            waits << (clock_.nsecsElapsed() - pressed_at_) / 1e6;
        return waits;
    }

private:
    void Type()
    {
        keyboard_ = std::thread([this] {
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (pressed_at_ >= 0)
                    continue;
                pressed_at_ = clock_.nsecsElapsed();
                QCoreApplication::postEvent(box_, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
            }
        });
    }

    MTextEdit *box_;
    QObject answers_;
    QElapsedTimer clock_;
    std::atomic<qint64> pressed_at_{-1};
    std::atomic<bool> stop_{false};
    QList<double> waits_;
    std::thread keyboard_;
};

void BM_IncomingBurst(benchmark::State &state)
{
    SignedInLibrary library(7000001);
    if (!library.SignIn(state))
        return;
    BLLController *controller = BLLController::GetInstance();
    for (auto _ : state) {
        // The floor: the bridge alone.
        int received = 0;
        QObject counter;
        QObject::connect(controller, &BLLController::SigCallbackTextNoticeInfo, &counter,
                         [&](CallbackTextNoticeInfoStructOut) { ++received; });
        const auto bridge = RunBurst(library.standIn, library.NextBurst(kBurst), [&] { return received == kBurst; });
        QObject::disconnect(controller, nullptr, &counter, nullptr);

        const Workspaces workspaces = OpenWorkspaces();
        TLMessageChatInfo *list = workspaces.front()->NoticeFrame()->ChatFrame(-1)->ChatInfo();
        const auto frames =
            RunBurst(library.standIn, library.NextBurst(kBurst), [&] { return list->NoticeCount() == kBurst; });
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

void BM_IncomingBurstWhileTyping(benchmark::State &state)
{
    SignedInLibrary library(8000001);
    if (!library.SignIn(state))
        return;
    BLLController *controller = BLLController::GetInstance();
    for (auto _ : state) {
        const Workspaces workspaces = OpenWorkspaces();
        TLMessageChatInfoFrame *chat = workspaces.front()->NoticeFrame()->ChatFrame(-1);
        TLMessageChatInfo *list = chat->ChatInfo();
        // The rate the texts leave the stand-in's thread at.
        std::atomic<int> delivered{0};
        QElapsedTimer delivery;
        std::atomic<qint64> lastDelivered{0};
        const QMetaObject::Connection counting = QObject::connect(
            controller, &BLLController::SigCallbackTextNoticeInfo, controller,
            [&](CallbackTextNoticeInfoStructOut) {
                ++delivered;
                lastDelivered = delivery.nsecsElapsed();
            },
            Qt::DirectConnection);
        QList<double> waits;
        delivery.start();
        const auto burst = [&] {
            Typist typist(chat->TextInput());
            const auto run = RunBurst(library.standIn, library.NextBurst(kLongBurst),
                                      [&] { return list->NoticeCount() == kLongBurst; });
            waits = typist.Waits();
            return run;
        }();
        QObject::disconnect(counting);
        if (list->NoticeCount() != kLongBurst || waits.isEmpty()) {
            state.SkipWithError("the burst did not arrive");
            return;
        }
        std::sort(waits.begin(), waits.end());
        state.counters["texts_per_s"] = delivered * 1e9 / std::max<qint64>(lastDelivered, 1);
        state.counters["frames_ms"] = burst.first;
        state.counters["key_presses"] = waits.size();
        state.counters["key_median_ms"] = waits.at(waits.size() / 2);
        state.counters["key_p99_ms"] = waits.at(waits.size() * 99 / 100);
        state.counters["key_worst_ms"] = waits.last();
    }
}

BENCHMARK(BM_IncomingBurstWhileTyping)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
