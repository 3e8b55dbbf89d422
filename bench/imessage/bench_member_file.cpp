#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_info_frame.h"
#include "message/tl_message_notice_info_frame.h"
#include "tl_bench_member_file.h"
#include "tl_bench_sign_in.h"
#include "tl_corvane_stand_in.h"
#include "tl_online_state.h"
#include "tl_widget_bench_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

// A group's member file of 5,000 members read by its notice area with three
// conversations open (the whole group, its managers, one private chat),
// against a bare DOM parse of the same file in the same run.
namespace {

constexpr qint64 kGroup = 819901;
constexpr int kMembers = 5000;
constexpr int kRounds = 15;

void BM_MemberFileRead(benchmark::State &state)
{
    CorvaneStandIn standIn;
    BLLController *controller = BLLController::GetInstance();
    QTemporaryDir data;
    if (!SignInForBenchmark(standIn, data)) {
        state.SkipWithError("the stand-in library is not beside the benchmark");
        return;
    }

    SetBenchMemberFile(standIn, kGroup, kMembers, 1);
    MessageGroupStateInfoStruct group;
    group.group_id = kGroup;
    group.role_type = 1;
    TLMessageInfoFrame workspace(nullptr);
    workspace.resize(800, 600);
    workspace.SetGroupInfo(group);
    workspace.InitNoticeFrame();
    workspace.show();
    TLMessageNoticeInfoFrame *frame = workspace.NoticeFrame();
    frame->onAddChatMemberItem(200001, QStringLiteral("Staff 0001"));
    QString cache;
    controller->BllGetCacheFolderPath(&cache);
    const QString path = QStringLiteral("%1members_%2.xml").arg(cache).arg(kGroup);
    if (frame->GroupMembers().size() != kMembers || frame->ChatViews().size() != 3) {
        state.SkipWithError("the member file was not read");
        return;
    }

    for (auto _ : state) {
        const double read = MedianMs(kRounds, [&] { frame->onReadXml(path); });
        const double parse = BareParseMedianMs(kRounds, path);
        state.counters["read_ms"] = read;
        state.counters["bare_parse_ms"] = parse;
        state.counters["ratio"] = parse > 0 ? read / parse : 0;
    }
}

BENCHMARK(BM_MemberFileRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
