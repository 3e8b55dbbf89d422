#include "bridge/tl_bllcontroller.h"
#include "collaboration/tl_crewly_member_selecte.h"
#include "tl_bench_sign_in.h"
#include "tl_corvane_stand_in.h"
#include "tl_online_state.h"
#include "tl_widget_bench_main.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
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

    QJsonArray members;
    // Names in no order, so that the sort has work to do.
    for (int n = 0; n < kMembers; ++n)
        members << QJsonObject{{"id", 200000 + n}, {"name", QStringLiteral("Staff %1").arg((n * 7919) % kMembers, 4, 10, QLatin1Char('0'))},
                               {"type", n % 10 == 0 ? 1 : 0}};
    standIn.control(QJsonObject{{"op", "group_members.set"},
                                {"group_id", double(kGroup)},
                                {"member_file", QJsonObject{{"mode", "ready"}, {"members", members}}}});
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
        const double parse = MedianMs(kRounds, [&] {
            QFile xml(file.file_path);
            xml.open(QIODevice::ReadOnly | QIODevice::Text);
            QDomDocument document;
            benchmark::DoNotOptimize(document.setContent(&xml, true));
        });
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
