// The multi-select list of a check-in's unreported members asks for all of
// them at once and adds five rows per 2 ms tick. For a 3,000-member answer
// this measures decoding the answer alone and the whole fill (request,
// decoding, every tick), reporting their ratio and the longest time the
// event loop was held up while the list filled.
// Run: QT_QPA_PLATFORM=offscreen bench_checkin_unreported (beside the stand-in)

#include "checkin/tl_message_checkin_unreported_frame.h"
#include "decoders/tl_checkin_member_events.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_online_state.h"
#include "tl_widget_bench_main.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 3000;
constexpr qint64 kGroup = 810002;
constexpr qint64 kCheckIn = 930001;

// The search answer as the library delivers it.
QByteArray AnswerText()
{
    QJsonArray members;
    for (int i = 0; i < kMembers; ++i)
        members.append(QJsonObject{{"member_id", 500001 + i},
                                   {"member_name", QStringLiteral("Member %1").arg(i, 4, 10, QLatin1Char('0'))},
                                   {"member_type", 0}});
    const QJsonObject answer{{"res_seq_id", 1}, {"result", 1},   {"page_start", 0},         {"page_size", -1},
                             {"total", kMembers}, {"group_id", kGroup}, {"check_in_id", kCheckIn},
                             {"search_key_words", ""}, {"member_list", members}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

double DecodeSeconds(const QByteArray &text)
{
    QElapsedTimer clock;
    clock.start();
    CallbackCheckInUnreportedMemberSearchResStructOut out;
    decodeCallbackCheckInUnreportedMemberSearchResStructOut(text.constData(), &out);
    benchmark::DoNotOptimize(out.member_list.size());
    return clock.nsecsElapsed() / 1e9;
}

void BM_DecodeThreeThousand(benchmark::State &state)
{
    const QByteArray text = AnswerText();
    for (auto _ : state)
        state.SetIterationTime(DecodeSeconds(text));
}
BENCHMARK(BM_DecodeThreeThousand)->UseManualTime()->Unit(benchmark::kMillisecond);

struct Session
{
    CorvaneStandIn standIn;
    QTemporaryDir data;
    bool ready = false;

    Session()
    {
        if (!standIn.isLoaded())
            return;
        // The views ask before they search; signed in here, the client is online.
        SetOnlineCheck([] { return true; });
        BLLController *controller = BLLController::GetInstance();
        BllTLLogicInitStructIn init;
        init.file_path = data.path();
        if (controller->BllTLLogicInit(init) != 0 || !signInAsDemoUser(controller))
            return;
        const QJsonObject checkIn{{"group_id", kGroup},  {"check_in_id", kCheckIn}, {"subject", "Headcount"},
                                  {"start_time", 1},     {"end_time", 0},          {"options", QJsonArray()},
                                  {"reports", QJsonArray()}};
        const QJsonObject roster{{"group_id", kGroup},
                                 {"members", QJsonArray()},
                                 {"generated", QJsonObject{{"count", kMembers}, {"first_id", 500001}, {"name", "Member"}}}};
        standIn.control(QJsonObject{{"op", "checkins.replace"}, {"checkins", QJsonArray{checkIn}},
                                    {"rosters", QJsonArray{roster}}});
        ready = true;
    }
};

void BM_FillTheMultiSelectList(benchmark::State &state)
{
    static Session session;
    if (!session.ready) {
        state.SkipWithError("the stand-in library is not beside the program");
        return;
    }
    const QByteArray text = AnswerText();
    double decode = 0;
    double fill = 0;
    qint64 longestStall = 0;
    qint64 longestSettle = 0;
    for (auto _ : state) {
        decode += DecodeSeconds(text);
        TLMessageCheckinUnreportedFrame view;
        view.resize(600, 800);
        view.show();
        view.SetListType(0);
        view.LoadMembers(kGroup, kCheckIn);
        QCoreApplication::processEvents();
        // A zero-interval timer notes the longest wait between its turns.
        QElapsedTimer sinceLast;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestStall = qMax(longestStall, sinceLast.nsecsElapsed());
            sinceLast.restart();
        });
        QElapsedTimer clock;
        clock.start();
        sinceLast.start();
        probe.start();
        view.onSwitchMultiClicked();
        while ((view.MultiRows().size() < kMembers || view.MultiRowList()->isHidden()) && clock.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (view.MultiRows().size() < kMembers) {
            state.SkipWithError("the list did not fill");
            return;
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        // The tick that shows the list ends the wait, so the probe has no
        // turn after it: count it here.
        longestStall = qMax(longestStall, sinceLast.nsecsElapsed());
        probe.stop();
        // The shown list takes its size on the next pass of the event loop,
        // moving its rows while they are visible: a frame of its own.
        QElapsedTimer settle;
        settle.start();
        QCoreApplication::processEvents();
        longestSettle = qMax(longestSettle, settle.nsecsElapsed());
        fill += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["fill_to_decode_ratio"] = decode > 0 ? fill / decode : 0;
    state.counters["longest_tick_ms"] = longestStall / 1e6;
    state.counters["layout_after_show_ms"] = longestSettle / 1e6;
}
BENCHMARK(BM_FillTheMultiSelectList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
