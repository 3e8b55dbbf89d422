/*
 * Times the fast alert window in both directions, from an accepted choice to the outgoing request
 * and from an injected result to the visible notice, and times the recipient list with 1,000
 * groups. The send benchmark signs in through SignedIn(), then for each sample prepares a window,
 * sends, injects the matching result and clears the notices before running its floor. The list
 * benchmark needs no sign-in and compares the page with a QListWidget of equal size. Samples
 * gather in Times, and the ratios compare medians.
 */
#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "fast_alert/tl_fast_alert_frame.h"
#include "fast_alert/tl_fast_alert_group_list.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_message_box.h"
#include "tl_online_state.h"
#include "tl_tool_button.h"
#include "tl_widget_bench_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Sending a fast alert: from Send in the box to the request the stand-in
// records, and from the stand-in's result to the window gone and "The alert
// has been sent." shown; the floor is the same record through the bridge
// alone and its result signal alone. Then the "Alert To" list of 1,000
// groups: filling it and one search, against a bare QListWidget of the same
// names filled and filtered with QString::contains; then both scrolled from
// top to bottom a page at a time (the rows the page builds as they come into
// view are paid for there).

namespace {

// The slot that standIn.inject() is given for send results, both for the window and for the bare
// bridge.
constexpr int kFastAlertSendResSlot = 60;
constexpr int kGroups = 1000;

// Signs in once, before the first leg that needs the service.
bool SignedIn()
{
    // Function-local statics run their initialiser once, so later calls return the first outcome,
    // including a failure. The directory is static as well, because the logic layer is given its
    // path and goes on past this call.
    static QTemporaryDir data;
    static const bool ok = [] {
        SetOnlineCheck([] { return true; });
        BLLController *controller = BLLController::GetInstance();
        BllTLLogicInitStructIn init;
        init.file_path = data.path();
        // Initialisation returns 0 on success; if it fails, the sign-in is not tried. The alert
        // properties are set only after both succeed.
        if (controller->BllTLLogicInit(init) != 0 || !signInAsDemoUser(controller))
            return false;
        FastAlertProperty.permission = true;
        FastAlertProperty.critical_switch = 1;
        return true;
    }();
    return ok;
}

struct Times
{
    std::vector<double> ms;
    void Add(qint64 ns) { ms.push_back(double(ns) / 1e6); }
    double Max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    // Sorts a copy, so the samples keep their order. With an even count it takes the upper of the
    // two middle values: 30 samples give sorted[15], the sixteenth smallest.
    double Median() const
    {
        if (ms.empty())
            return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Builds the result that answers one send, tied to it by res_seq_id. The id is cast to qint64
// because a JSON value has no unsigned 64-bit form. Id 7 gives {"res_seq_id":7,"result":1}, as
// QJsonObject sorts its keys.
QString ResultText(quint64 id)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"result", 1}, {"res_seq_id", qint64(id)}}).toJson(QJsonDocument::Compact));
}

// Any visible message box counts, whatever its text, so boxes from an earlier sample have to be
// gone before this is used to detect a new one.
bool NoticeShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<UI_MessageBox *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// topLevelWidgets() returns a list of its own, so closing boxes while walking it is fine. Deletion
// is deferred and then flushed, so no box is left for the next NoticeShown().
void CloseNotices()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<UI_MessageBox *>(widget)) {
            widget->close();
            widget->deleteLater();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window ready to send "Medical" to its one group, its box closed.
TLFastAlertFrame *PreparedWindow()
{
    // The previous sample waited until HasInstance() was false, so no sending window is carried
    // over into this one.
    TLFastAlertFrame *frame = TLFastAlertFrame::GetInstance();
    frame->showNormal();
    frame->onGetAlertType();
    // Emitting clicked() runs the connected slots without a mouse event, which selects the type as
    // a press would.
    for (UI_ToolButton *button : frame->AvailableButtons()) {
        if (frame->TypeOfButton(button) == QLatin1String("medical"))
            emit button->clicked();
    }
    // The boxes under the frame are closed because the benchmark calls onAlertSendChooseOk itself
    // with a ready choice. Flushing the deferred deletes here keeps their cost out of the timed
    // send.
    for (QWidget *box : frame->findChildren<BasicWidget *>())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return frame;
}

void BM_FastAlertSend(benchmark::State &state)
{
    CorvaneStandIn standIn;
    if (!standIn.isLoaded() || !SignedIn()) {
        state.SkipWithError("the stand-in library is not beside the benchmark, or the sign-in failed");
        return;
    }
    BLLController *controller = BLLController::GetInstance();
    Times toRequest, toNotice, floorRequest, floorResult;
    AlertSendBoxStruct choice;
    choice.alert_information = QStringLiteral("Medical help needed in room 12");
    for (auto _ : state) {
        TLFastAlertFrame *frame = PreparedWindow();
        // The result comes when the benchmark sends it.
        standIn.scriptEvents(QStringLiteral("FastAlertSend"), QJsonArray());
        QElapsedTimer clock;
        // Only the synchronous call is timed; no event loop runs between start and reading.
        clock.start();
        frame->onAlertSendChooseOk(choice);
        toRequest.Add(clock.nsecsElapsed());
        if (frame->PendingSends().isEmpty()) {
            state.SkipWithError("the send was not accepted");
            return;
        }
        // The id and the record are read before the result is injected, because the window is
        // expected to be gone afterwards. The floor then sends this same record.
        const QString result = ResultText(frame->PendingSends().first());
        const BllFastAlertSendStructIn record = frame->SendRecord();
        clock.restart();
        standIn.inject(kFastAlertSendResSlot, {result});
        // The wait needs both the window gone and a notice visible, for up to 10 seconds. qWaitFor
        // tests its condition between rounds of event processing, so the time includes that
        // granularity; the floor waits the same way.
        if (!QTest::qWaitFor([] { return !TLFastAlertFrame::HasInstance() && NoticeShown(); }, 10000)) {
            state.SkipWithError("the window stayed or no notice came");
            return;
        }
        toNotice.Add(clock.nsecsElapsed());
        CloseNotices();

        // The floor: the same record through the bridge, and its result signal.
        standIn.scriptEvents(QStringLiteral("FastAlertSend"), QJsonArray());
        // Filled in by the send below and used to build the matching result.
        quint64 id = 0;
        clock.restart();
        controller->BllFastAlertSend(record, &id);
        floorRequest.Add(clock.nsecsElapsed());
        bool arrived = false;
        // The receiver is the context of the connection and is local to the iteration, so the
        // lambda, which refers to arrived, is disconnected at the end of each pass and on the
        // early return.
        QObject receiver;
        QObject::connect(controller, &BLLController::SigCallbackFastAlertSendRes, &receiver,
                         [&arrived](BllCallbackFastAlertSendResStructOut) { arrived = true; });
        clock.restart();
        standIn.inject(kFastAlertSendResSlot, {ResultText(id)});
        if (!QTest::qWaitFor([&arrived] { return arrived; }, 10000)) {
            state.SkipWithError("the result signal never came");
            return;
        }
        floorResult.Add(clock.nsecsElapsed());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["send_to_request_max_ms"] = toRequest.Max();
    state.counters["send_to_request_median_ms"] = toRequest.Median();
    state.counters["result_to_notice_max_ms"] = toNotice.Max();
    state.counters["result_to_notice_median_ms"] = toNotice.Median();
    state.counters["floor_request_median_ms"] = floorRequest.Median();
    state.counters["floor_result_median_ms"] = floorResult.Median();
    state.counters["request_ratio"] = floorRequest.Median() > 0 ? toRequest.Median() / floorRequest.Median() : 0;
    state.counters["notice_ratio"] = floorResult.Median() > 0 ? toNotice.Median() / floorResult.Median() : 0;
}

// Ids run from 900000 to 900999 and names from "Harbour Valley Room 0000 Staff" to "Harbour Valley
// Room 0999 Staff". The padding to four digits is what makes the number of search hits
// predictable.
FastAlertListStructOut ThousandGroups()
{
    FastAlertListStructOut type;
    type.alert_type = QStringLiteral("Lockdown");
    for (int i = 0; i < kGroups; ++i) {
        FastAlertGroupInfoStructOut group;
        group.group_id = 900000 + i;
        group.group_name = QStringLiteral("Harbour Valley Room %1 Staff").arg(i, 4, 10, QLatin1Char('0'));
        type.alert_group_list << group;
    }
    return type;
}

// Pages the scroll bar down to its end; each step's time, the view painted.
void ScrollThrough(QScrollBar *bar, Times &steps)
{
    // setValue clamps to the maximum, so the last step may be shorter: at 900 of 1,000 with a page
    // of 465 it lands on 1,000 and the loop ends. The page step has to be positive for the loop to
    // advance. The maximum is read again each time, as rows built on the way can change it.
    QElapsedTimer clock;
    while (bar->value() < bar->maximum()) {
        clock.restart();
        bar->setValue(bar->value() + bar->pageStep());
        QCoreApplication::processEvents();
        steps.Add(clock.nsecsElapsed());
    }
}

void BM_AlertToThousandGroups(benchmark::State &state)
{
    const FastAlertListStructOut type = ThousandGroups();
    QStringList names;
    for (const FastAlertGroupInfoStructOut &group : type.alert_group_list)
        names << group.group_name;
    // Matches rooms 0100 to 0199, so 100 of the 1,000 names stay visible.
    const QString search = QStringLiteral("m 01");
    Times fill, find, floorFill, floorFind, scroll, floorScroll;
    for (auto _ : state) {
        // Page and bare list are new in each iteration and have the same size, so a fill starts
        // from empty and both show a similar area.
        TLFastAlertGroupList page(nullptr);
        page.resize(437, 465);
        page.show();
        QElapsedTimer clock;
        clock.start();
        page.SetGroupList(type);
        // Inside the timed part, so layout and painting that the fill only posted are counted too.
        QCoreApplication::processEvents();
        fill.Add(clock.nsecsElapsed());
        clock.restart();
        page.onSearchingInfo(search);
        QCoreApplication::processEvents();
        find.Add(clock.nsecsElapsed());

        QListWidget bare;
        bare.resize(437, 465);
        bare.show();
        clock.restart();
        bare.addItems(names);
        QCoreApplication::processEvents();
        floorFill.Add(clock.nsecsElapsed());
        clock.restart();
        // The floor's search tests each name and hides the misses, ignoring case.
        for (int i = 0; i < bare.count(); ++i)
            bare.item(i)->setHidden(!bare.item(i)->text().contains(search, Qt::CaseInsensitive));
        QCoreApplication::processEvents();
        floorFind.Add(clock.nsecsElapsed());

        page.onSearchingInfo(QString());
        QCoreApplication::processEvents();
        ScrollThrough(page.ScrollArea()->verticalScrollBar(), scroll);
        // Unhides the 900 misses, so the floor scrolls through 1,000 names and not just the 100
        // hits. The step is not timed.
        for (int i = 0; i < bare.count(); ++i)
            bare.item(i)->setHidden(false);
        QCoreApplication::processEvents();
        ScrollThrough(bare.verticalScrollBar(), floorScroll);
    }
    // Medians of five samples are the third smallest. The scroll figures have one sample per page
    // step, over the five iterations together.
    state.counters["fill_median_ms"] = fill.Median();
    state.counters["search_max_ms"] = find.Max();
    state.counters["search_median_ms"] = find.Median();
    state.counters["floor_fill_median_ms"] = floorFill.Median();
    state.counters["floor_search_median_ms"] = floorFind.Median();
    state.counters["fill_ratio"] = floorFill.Median() > 0 ? fill.Median() / floorFill.Median() : 0;
    state.counters["search_ratio"] = floorFind.Median() > 0 ? find.Median() / floorFind.Median() : 0;
    state.counters["scroll_page_max_ms"] = scroll.Max();
    state.counters["scroll_page_median_ms"] = scroll.Median();
    state.counters["floor_scroll_page_max_ms"] = floorScroll.Max();
    state.counters["floor_scroll_page_median_ms"] = floorScroll.Median();
}

// The count is fixed, so the benchmark library does not choose it: 30 sends give the maximum and
// median some substance, at one window per send.
BENCHMARK(BM_FastAlertSend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(BM_AlertToThousandGroups)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
