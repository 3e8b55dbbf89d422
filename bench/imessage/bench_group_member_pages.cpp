#include "tl_group_member_file.h"
#include "group_admin/tl_message_edit_manager_info.h"
#include "group_admin/tl_message_edit_member_info.h"

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

// A 5,000-entry group member file read into the managers and members pages
// of the group editor (parse, 100-row batches, one sort each), against the
// bare DOM parse of the same file. The batches are driven tick by tick so
// that the longest one is measured, and so is the pass that reads the file.
namespace {

constexpr int kPeople = 5000;

void discardLog(QtMsgType, const QMessageLogContext &, const QString &) {}

QString WriteMemberFile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("members.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ml>\n<us>\n");
    for (int index = 0; index < kPeople; ++index) {
        // One in ten manages the group; the first one created it.
        const int type = index == 0 ? 2 : (index % 10 == 0 ? 1 + 2 * (index % 20 == 0) : 0);
        text += QStringLiteral("<u id=\"%1\" n=\"Person %2 %3\" t=\"%4\"/>\n")
                    .arg(300000 + index)
                    .arg(QChar('A' + index % 26))
                    .arg(kPeople - index)
                    .arg(type);
    }
    text += QStringLiteral("</us>\n</ml>\n");
    file.write(text.toUtf8());
    return path;
}

template <typename Page, typename Tick>
double RunTicks(Page &page, Tick tick, double *longest)
{
    QElapsedTimer total;
    total.start();
    while (page.IsLoading()) {
        QElapsedTimer one;
        one.start();
        (page.*tick)();
        *longest = std::max(*longest, one.nsecsElapsed() / 1e6);
    }
    return total.nsecsElapsed() / 1e6;
}

void BM_LoadMemberPages(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = WriteMemberFile(folder);
    double longestTick = 0;
    QList<double> readPasses;
    double domMs = 0;
    double pagesMs = 0;
    for (auto _ : state) {
        QElapsedTimer dom;
        dom.start();
        {
            QFile file(path);
            file.open(QIODevice::ReadOnly | QIODevice::Text);
            QDomDocument document;
            benchmark::DoNotOptimize(document.setContent(&file, true));
        }
        domMs += dom.nsecsElapsed() / 1e6;

        TLMessageEditManagerInfo managers;
        TLMessageEditMemberInfo members;
        QElapsedTimer pages;
        pages.start();
        QList<GroupMemberEntry> entries;
        // The file's folder stands for the library's cache: a file outside
        // it is refused unread.
        if (GroupMemberFile::Read(path, folder.path(), &entries) != GroupMemberFile::ReadResult::Read
            || entries.size() != kPeople) {
            state.SkipWithError("the member file was not read");
            return;
        }
        const QList<SupGroupMember> people = ToSupGroupMembers(entries);
        managers.SetGroupManagers(people);
        members.SetGroupMembers(people);
        // The file is read and handed to the pages in one pass, before the
        // first tick (the first run's also starts the bridge: the median).
        readPasses << pages.nsecsElapsed() / 1e6;
        RunTicks(managers, &TLMessageEditManagerInfo::onTimeout, &longestTick);
        RunTicks(members, &TLMessageEditMemberInfo::onMemberTimeout, &longestTick);
        pagesMs += pages.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(members.Table()->rowCount());
    }
    const double runs = double(state.iterations());
    state.counters["dom_ms"] = domMs / runs;
    state.counters["pages_ms"] = pagesMs / runs;
    state.counters["ratio"] = pagesMs / domMs;
    state.counters["longest_tick_ms"] = longestTick;
    std::sort(readPasses.begin(), readPasses.end());
    state.counters["read_pass_ms"] = readPasses.at(readPasses.size() / 2);
}

BENCHMARK(BM_LoadMemberPages)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(discardLog);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
