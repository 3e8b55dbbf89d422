// The Message tab's load of 500 groups and 50 channels through the real
// bridge and the stand-in, against the floor of one 10 ms tick per record;
// the longest delay of a 1 ms GUI timer meanwhile; and one status change's
// sort and relayout against sorting the same keys as plain strings.
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_group_list_updata.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "ui_message_function_widget.h"
#include "ui_message_group_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kGroups = 500;
constexpr int kChannels = 50;
constexpr int kTickMs = 10;

QJsonObject demoSet()
{
    QJsonArray groups;
    for (int i = 0; i < kGroups; ++i)
        groups.append(QJsonObject{{"group_id", 811000 + i},
                                  {"group_name", QStringLiteral("Bench Group %1").arg(i, 3, 10, QLatin1Char('0'))},
                                  {"members", QJsonArray{"alex.moreno"}}});
    QJsonArray channels;
    for (int i = 0; i < kChannels; ++i)
        channels.append(QJsonObject{{"channel_id", 831000 + i},
                                    {"channel_name", QStringLiteral("Bench Channel %1").arg(i)},
                                    {"unread_count", i % 3},
                                    {"last_news", "today"}});
    return QJsonObject{{"op", "group_store.replace"}, {"account", "alex.moreno"}, {"groups", groups}, {"channels", channels}};
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    CorvaneStandIn standIn;
    if (!standIn.isLoaded()) {
        std::fprintf(stderr, "the stand-in library is not beside the program\n");
        return 1;
    }
    standIn.reset();
    standIn.control(demoSet());
    if (!signInAsDemoUser(BLLController::GetInstance()))
        return 1;
    standIn.drain();

    // The GUI timer that must keep its pace while the tab loads.
    QElapsedTimer sinceTick;
    qint64 longestDelayMs = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestDelayMs = std::max(longestDelayMs, sinceTick.elapsed());
        sinceTick.restart();
    });

    QElapsedTimer load;
    load.start();
    auto *tab = new UIMessageFunctionWidget;
    sinceTick.start();
    tick.start();
    while (!tab->IsLoaded())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 loadMs = load.elapsed();
    tick.stop();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // One tick per group, the own-network line, per channel, the end of
    // each phase and the closing step.
    const int floorMs = (kGroups + 1 + kChannels + 1 + 1) * kTickMs;

    // One status change: the line moves up, the list sorts and lays out again.
    const int runs = 20;
    QElapsedTimer change;
    change.start();
    for (int run = 0; run < runs; ++run) {
        GroupInfoStatusStruct status;
        status.group_id = quint64(811000 + (run * 37) % kGroups);
        status.unread_count = run + 1;
        status.last_timestamp = quint64(1700000000000LL + run);
        tab->onSigGroupInfoStatus(status);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    const double changeMs = double(change.nsecsElapsed()) / 1e6 / runs;

    QStringList keys;
    for (const UIMessageGroupItem *line : tab->MainList()->ItemsInLayoutOrder())
        keys << line->SortCompareKey();
    QElapsedTimer sorting;
    sorting.start();
    for (int run = 0; run < runs; ++run) {
        QStringList copy = keys;
        std::reverse(copy.begin(), copy.end());
        std::sort(copy.begin(), copy.end());
    }
    const double sortMs = double(sorting.nsecsElapsed()) / 1e6 / runs;

    QTextStream out(stdout);
    out << "lines: " << keys.size() << "\n";
    out << "load: " << loadMs << " ms, floor " << floorMs << " ms, ratio " << double(loadMs) / floorMs << "\n";
    out << "longest 1 ms timer delay while loading: " << longestDelayMs << " ms\n";
    out << "status change, sort and relayout: " << changeMs << " ms; the same keys sorted as strings: " << sortMs
        << " ms; ratio " << changeMs / sortMs << "\n";
    delete tab;
    standIn.reset();
    return 0;
}
