// The member picker's tree and the Contacts window's two internal trees
// built from a directory of 5,000 members through the real bridge and the
// stand-in, against the same getter calls and decodes alone.
// Run: bench_directory --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "bridge/tl_bllcontroller.h"
#include "contact/contactinter.h"
#include "tl_basic_tree_widget.h"
#include "directory/tl_contact.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_pinyin.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kMembers = 5000;

// Every getter a build asks, decoded, and nothing built.
int WalkGetters()
{
    BLLController *controller = BLLController::GetInstance();
    int members = 0;
    BllGetInternalContactorStructOut state;
    controller->BllGetInternalContactor(&state);
    BllGetInternalContactorDeptStructOut departments;
    controller->BllGetInternalContactorDept(&departments);
    // qAsConst keeps the loop from detaching, and so copying, the implicitly shared container.
    for (const ContactDeptInfo &dept : qAsConst(departments.contact_dept_arr)) {
        BllGetInternalContactorSubDeptStructOut reply;
        controller->BllGetInternalContactorSubDept(dept.id.toUtf8(), &reply);
        // Members directly under a department are counted here and those of its sub-departments in
        // the loop below. main compares the sum with kMembers.
        members += reply.memebr_arr.size();
        for (const ContactDeptInfo &sub : qAsConst(reply.sub_dept))
            members += SubDepartmentMembers(dept.id, sub.id).size();
    }
    return members;
}

void BM_GettersAndDecodes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkGetters());
}

void BM_PickerTree(benchmark::State &state)
{
    // Created once, outside the loop, so its construction is not timed; each pass repeats only
    // onReadXml on the same picker.
    TLContact picker(nullptr, 1);
    for (auto _ : state) {
        picker.onReadXml();
        benchmark::DoNotOptimize(picker.MemberTree()->topLevelItemCount());
    }
}

void BM_InternalTrees(benchmark::State &state)
{
    // As with the picker, one object serves all passes and only the loading is timed.
    ContactInter list(nullptr);
    for (auto _ : state) {
        list.loadContactInternal();
        benchmark::DoNotOptimize(list.MemberOfItem().size());
    }
}

BENCHMARK(BM_GettersAndDecodes)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PickerTree)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_InternalTrees)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which picks its platform plugin while being constructed. With
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt's messages are dropped from here on, which is why the failures below are written with
    // fprintf.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    LoadPinyinTable();
    CorvaneStandIn standIn;
    if (!standIn.isLoaded()) {
        std::fprintf(stderr, "the stand-in library is not beside the program\n");
        return 1;
    }
    standIn.reset();
    if (!signInAsDemoUser(BLLController::GetInstance()))
        return 1;
    standIn.control(QJsonObject{{"op", "directory_generate"}, {"members", kMembers}});
    // Checked before anything is timed: with a missing or partial directory the benchmarks would
    // still run and report times for too few members.
    if (WalkGetters() != kMembers) {
        std::fprintf(stderr, "the generated directory is not there\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Called while app and standIn, both locals of main, still exist.
    BLLController::GetUnInstance();
    return 0;
}
