#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_group_list_updata.h"
#include "message/tl_message_private_chat_info.h"
#include "tl_bench_sign_in.h"
#include "tl_corvane_stand_in.h"
#include "tl_online_state.h"
#include "tl_widget_bench_main.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

// (a) The group-list updater's checks of 200 groups, as after midnight,
// against the same five getter calls through the bridge alone; (b) the
// private chat table filled with 5,000 members by its timer slots, against a
// plain QTableWidget fill of 5,000 rows. Each pair runs in the same process.
namespace {

constexpr int kGroups = 200;
constexpr int kMembers = 5000;
constexpr int kRounds = 9;

void BM_UpdaterChecks(benchmark::State &state)
{
    CorvaneStandIn standIn;
    QTemporaryDir data;
    if (!SignInForBenchmark(standIn, data)) {
        state.SkipWithError("the stand-in library is not beside the benchmark");
        return;
    }
    BLLController *controller = BLLController::GetInstance();
    TLMessageGroupListUpdata *updater = TLMessageGroupListUpdata::GetInstance();
    // The ids cycle through 810001 to 810007, so 200 checks visit the first four groups 29 times
    // and the other three 28 times. The getters below must use the same sequence for the ratio to
    // mean anything.
    const auto checks = [updater] {
        for (int n = 0; n < kGroups; ++n)
            updater->onCheckGroupStatus(810001 + n % 7);
    };
    // The result structs are created anew for each group, so their construction is part of the
    // reference time.
    const auto getters = [controller] {
        for (int n = 0; n < kGroups; ++n) {
            const qint64 id = 810001 + n % 7;
            MessageGroupUnReadInfoStruct unread;
            controller->BllGetNoticeGroupUnReadInfo(id, &unread);
            BllGetNoticeGroupPanicInfoStructOut panics;
            controller->BllGetNoticeGroupPanicInfo(id, &panics);
            BllGetNoticeGroupAlertInfoStructOut alerts;
            controller->BllGetNoticeGroupAlertInfo(id, &alerts);
            QList<GroupOpenTipList> tips;
            controller->BllGetOpenTipList(id, &tips);
            MessageGroupStateInfoStruct group;
            controller->BllGetNoticeGroupStateInfo(quint64(id), &group);
        }
    };
    for (auto _ : state) {
        const double updaterMs = MedianMs(kRounds, checks);
        const double bridgeMs = MedianMs(kRounds, getters);
        state.counters["updater_ms"] = updaterMs;
        state.counters["bridge_ms"] = bridgeMs;
        state.counters["ratio"] = updaterMs / bridgeMs;
    }
}

void BM_MemberTableFill(benchmark::State &state)
{
    CorvaneStandIn standIn;
    QTemporaryDir data;
    if (!SignInForBenchmark(standIn, data)) {
        state.SkipWithError("the stand-in library is not beside the benchmark");
        return;
    }
    // Writes 5,000 members, from "Staff 0000" with id 200000 to "Staff 4999" with id 204999, into
    // the temporary directory.
    const QString path = data.filePath(QStringLiteral("members.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<members><us>");
    for (int n = 0; n < kMembers; ++n)
        file.write(QStringLiteral("<u n=\"Staff %1\" t=\"0\" id=\"%2\"/>").arg(n, 4, 10, QLatin1Char('0')).arg(200000 + n).toUtf8());
    file.write("</us></members>");
    // Closing flushes the buffered text, so the page reads a complete document.
    file.close();
    MessageGroupStateInfoStruct group;
    group.group_id = 810006;
    TLMessagePrivateChatInfo page;
    page.SetGroupInfo(group);
    // The timer is stopped after the read and its slot called directly, so the waits between ticks
    // are not measured. The loop ends because the slot works the pending members down to 0. One
    // page serves all rounds, so later ones refill it.
    const auto fill = [&page, &path] {
        page.onReadXml(path);
        page.MemberTimer()->stop();
        while (page.PendingCount() > 0)
            page.onMemberTimeout();
    };
    // Creates 50,000 items in a table that owns them. The table is never shown, so there is no
    // painting, but its destruction belongs to the call. Sorting compares text, so "10" comes
    // before "2".
    const auto plain = [] {
        QTableWidget table(0, 10);
        for (int row = 0; row < kMembers; ++row) {
            table.insertRow(row);
            for (int column = 0; column < 10; ++column)
                table.setItem(row, column, new QTableWidgetItem(QString::number(row)));
        }
        table.sortItems(0);
    };
    for (auto _ : state) {
        const double tableMs = MedianMs(kRounds, fill);
        const double plainMs = MedianMs(kRounds, plain);
        state.counters["table_ms"] = tableMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = tableMs / plainMs;
    }
}

} // namespace

BENCHMARK(BM_UpdaterChecks)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberTableFill)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
