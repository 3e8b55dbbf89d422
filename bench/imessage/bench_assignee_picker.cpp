#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_crewly_member_selecte.h"
#include "tl_bench_member_file.h"
#include "tl_bench_sign_in.h"
#include "tl_corvane_stand_in.h"
#include "tl_online_state.h"
#include "tl_widget_bench_main.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <benchmark/benchmark.h>

// The assignee picker's tree built and sorted from a member file of 5,000
// users, against a bare DOM parse of the same file in the same run.
namespace {

constexpr qint64 kGroup = 819902;
constexpr int kMembers = 5000;
constexpr int kRounds = 15;

void BM_AssigneeTreeBuild(benchmark::State &state)
{
    CorvaneStandIn standIn;
    BLLController *controller = BLLController::GetInstance();
    QTemporaryDir data;
    if (!SignInForBenchmark(standIn, data)) {
        state.SkipWithError("the stand-in library is not beside the benchmark");
        return;
    }

    // Names in no order, so that the sort has work to do.
    SetBenchMemberFile(standIn, kGroup, kMembers, 7919);
    BllGetNoticeGroupMembersFilePathStructIn request;
    request.group_id = kGroup;
    BllNoticeGroupMembersFilePathStructOut file;
    controller->BllGetNoticeGroupMembersFilePath(request, &file);

    TLCrewlyMemberSelecte picker(nullptr);
    picker.SetSelectedMembers({{200001, QStringLiteral("Staff 2919")}});
    picker.show();
    picker.ReadMemberXml(file.file_path);
    if (!picker.MemberHeading() || picker.ManagerHeading()->childCount() + picker.MemberHeading()->childCount() != kMembers) {
        state.SkipWithError("the member file was not read");
        return;
    }

    for (auto _ : state) {
        const double build = MedianMs(kRounds, [&] { picker.ReadMemberXml(file.file_path); });
        const double parse = BareParseMedianMs(kRounds, file.file_path);
        state.counters["build_ms"] = build;
        state.counters["bare_parse_ms"] = parse;
        state.counters["ratio"] = parse > 0 ? build / parse : 0;
    }
}

BENCHMARK(BM_AssigneeTreeBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
