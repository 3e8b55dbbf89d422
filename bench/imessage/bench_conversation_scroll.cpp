/*
 * Measures how long the chat list keeps the event loop busy per frame and how much heap it takes
 * per row, in two benchmarks. The first calls the list's builder slots directly with notices made
 * here; the second drives a whole chat pane through the bridge. Both gather samples in Frames,
 * through Frame() or BusyStretches, then put a plain QListView through the same texts and report
 * ratios to it. Sign-in has to succeed before a list or pane is created, and deferred deletes are
 * flushed by hand after one is destroyed.
 */
#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_tips_window.h"
#include "message/tl_video_thumbnails.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_bench_sign_in.h"
#include "tl_label.h"
#include "tl_widget_bench_main.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

// A conversation of 1,000 notices of every ordinary kind, filled the way
// history arrives (pages of 20 under the hold flag, one notice per pass of
// the event loop) and scrolled to the top and back, against a bare list view
// of the same texts. A frame runs from its event to the end of the
// viewport's repaint.
namespace {

// Spread over the 14 remainders in Notices(), 1,000 gives 71 full rounds and 6 more, so remainders
// 0 to 5 occur 72 times and the others 71.
constexpr int kNotices = 1000;
constexpr int kPage = 20;
// The list and the floor share this size, so both lay out and paint the same area.
constexpr int kWidth = 600;
constexpr int kHeight = 800;
// The group the paging benchmark opens, and the key of its entry in FurthestUnreadTable. Notices()
// uses a different group id, 810001.
constexpr qint64 kDrills = 810081;

using Builder = void (TLMessageChatInfo::*)(bool, int, const NoticeInfoStruct &);

// One prepared call: the scroll benchmark invokes builder on the list with row_kind and notice, so
// no choice by notice type has to be made inside a timed frame.
struct Entry
{
    Builder builder;
    int row_kind;
    NoticeInfoStruct notice;
    QString text; // what the floor shows for it
};

// TL_FIXTURES_DIR has to be a string literal, because it is joined to the literal after it at
// compile time.
QString Fixture(const char *name)
{
    return QStringLiteral(TL_FIXTURES_DIR "/conversation/") + QLatin1String(name);
}

// The notices, oldest first; video notices get their thumbnail files.
QList<Entry> Notices()
{
    const QString longText = QStringLiteral(
        "The evacuation drill starts at ten. Teachers take the class lists, leave the doors closed but unlocked, "
        "walk the students to the field by the north exit and report to the office when everybody is counted. ");
    QList<Entry> entries;
    for (int index = 0; index < kNotices; ++index) {
        const qint64 id = index + 1;
        // Indexes 0, 3, 6 and so on count as own. Since 3 and 14 have no common factor, any 42
        // notices in a row show each remainder of the switch with both own and foreign senders.
        const bool own = index % 3 == 0;
        NoticeInfoStruct n;
        n.group_id = 810001;
        n.notice_id = 700000 + id;
        n.sql_id = id;
        // Notices are 30 seconds apart: id 1 falls at 08:00:30 and id 1000 at 16:20:00 local time,
        // so time order agrees with id order.
        n.send_time = QDateTime(QDate(2024, 5, 2), QTime(8, 0)).toMSecsSinceEpoch() + id * 30000;
        n.sender_id = own ? 100001 : 100002;
        n.sender_name = own ? QStringLiteral("Alex Moreno") : QStringLiteral("Jamie Chen");
        const int kind = own ? 2 : 1;
        // The text cases keep this builder; the others replace it together with their notice_type,
        // and the two have to stay matched.
        Builder builder = &TLMessageChatInfo::onAddMsgInfo;
        QString text;
        switch (index % 14) {
        case 0:
        case 1:
            n.notice_type = 1;
            n.msg = QStringLiteral("Short note %1").arg(id);
            break;
        case 2:
            n.notice_type = 1;
            // Two copies of the paragraph wrap over several lines, so row heights differ and text
            // wrapping is part of the cost.
            n.msg = longText.repeated(2);
            break;
        case 3:
            n.notice_type = 1;
            n.msg = QStringLiteral("Plan for today at https://demo.tolvaren.example/plans/%1 and www.tolvaren.example").arg(id);
            n.receiver_id = 100003;
            n.receiver_name = QStringLiteral("Sam Lee");
            break;
        case 4:
            n.notice_type = 4;
            n.file_name = QStringLiteral("playground.jpg");
            n.file_path = Fixture("playground.jpg");
            n.file_downloaded = 1;
            builder = &TLMessageChatInfo::onAddPictureInfo;
            break;
        case 5:
            n.notice_type = 2;
            // Durations stay within 5 to 54 seconds; index 61, for example, gives 5 + 11 = 16.
            n.file_duration = 5 + index % 50;
            n.file_path = QStringLiteral("/tmp/voice.mp4");
            n.file_downloaded = 1;
            builder = &TLMessageChatInfo::onAddAudioInfo;
            break;
        case 6:
            n.notice_type = 3;
            n.file_path = Fixture("bus_loop.mp4");
            n.file_downloaded = 1;
            // The thumbnail is stored under the same id that went into sql_id. QFile::copy does
            // not overwrite, so a thumbnail already at that path is kept.
            QFile::copy(Fixture("bus_video_frame.jpg"), TLVideoThumbnails::ThumbnailPath(id));
            builder = &TLMessageChatInfo::onAddVideoInfo;
            break;
        case 7:
        case 8:
            n.notice_type = 5;
            n.file_name = QStringLiteral("drill_schedule_%1.pdf").arg(id);
            n.file_path = index % 14 == 8 ? Fixture("drill_schedule.txt") : QString(); // states 1 and 3
            builder = &TLMessageChatInfo::onAddFileInfo;
            break;
        case 9:
            n.notice_type = 7;
            n.location_msg = QStringLiteral("North entrance, %1 Harbour Road").arg(id);
            builder = &TLMessageChatInfo::onAddLocationInfo;
            break;
        case 10:
            n.notice_type = 20;
            n.email_title = QStringLiteral("Parent letter %1: early dismissal on Friday").arg(id);
            builder = &TLMessageChatInfo::onAddEmailInfo;
            break;
        case 11:
            n.notice_type = 19;
            n.sms_msg = QStringLiteral("Buses run 20 minutes late this afternoon (%1).").arg(id);
            builder = &TLMessageChatInfo::onAddSmsInfo;
            break;
        // Remainders 12 and 13 both land here.
        default:
            n.notice_type = 213;
            n.external_message.subject = QStringLiteral("County weather service: storm warning %1").arg(id);
            n.external_message.background_color = {255, 236, 179};
            n.external_message.text_color = {90, 60, 0};
            n.external_message.link_url = QStringLiteral("https://weather.demo.tolvaren.example/w/%1").arg(id);
            builder = &TLMessageChatInfo::onAddHtmlMessageInfo;
            break;
        }
        // External messages have row kinds of their own, with the lower number for own notices,
        // the reverse of the ordinary 2 and 1. Index 12 is own and gets 201; index 13 is not and
        // gets 202.
        const int rowKind = n.notice_type == 213 ? (own ? 201 : 202) : kind;
        // Text notices give the floor their full msg, so the long ones wrap there too; the other
        // kinds give it their summary.
        text = n.notice_type == 1 ? n.msg : TLMessageTipsWindow::NoticeSummary(n);
        entries << Entry{builder, rowKind, n, text};
    }
    return entries;
}

// Holds the frame times of one leg in milliseconds. An empty leg yields 0 from Max and Mean, where
// max_element would otherwise return the end iterator and the mean would divide by zero. The
// ratios below test for that 0.
struct Frames
{
    QList<double> ms;
    void Add(double value) { ms << value; }
    double Max() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    // Starting from 0.0 makes accumulate add in double; an integer 0 would cut off the fraction at
    // each step.
    double Mean() const { return ms.isEmpty() ? 0 : std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size(); }
};

// One frame: what the event does, the event loop's pass and the repaint.
double Frame(QWidget *viewport, const std::function<void()> &event)
{
    // The event runs first, processEvents handles what it posted, and repaint() paints at once
    // instead of queueing an update. Painting last means it shows the layout the first two steps
    // produced, and its cost falls inside the clock.
    QElapsedTimer clock;
    clock.start();
    event();
    QCoreApplication::processEvents();
    viewport->repaint();
    return clock.nsecsElapsed() / 1e6;
}

void Wheel(QWidget *viewport, int delta)
{
    // One notch is an angle delta of 120, and a positive value scrolls up. sendEvent delivers
    // before it returns and takes no ownership, so the event can live on the stack and its work
    // belongs to the frame being timed.
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
}

// Down by pages until the bottom.
void ScrollToTheBottom(QAbstractScrollArea *area, Frames &frames)
{
    // maximum() is read again on each pass, because laying out rows can move the range. The guard
    // ends the loop after 100,000 steps if the end is not reached. A view without a scroll range
    // records no frame.
    QScrollBar *bar = area->verticalScrollBar();
    for (int guard = 0; bar->value() < bar->maximum() && guard < 100000; ++guard)
        frames.Add(Frame(area->viewport(), [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }));
}

// Up by the wheel until the top, down by pages until the bottom.
void ScrollTopAndBack(QAbstractScrollArea *area, Frames &frames)
{
    // The way up starts wherever the view stands, so callers go to the bottom first. Both
    // directions add to the same Frames, so its maximum and mean cover the whole trip.
    QScrollBar *bar = area->verticalScrollBar();
    for (int guard = 0; bar->value() > bar->minimum() && guard < 100000; ++guard)
        frames.Add(Frame(area->viewport(), [&] { Wheel(area->viewport(), 120); }));
    ScrollToTheBottom(area, frames);
}

// The floor: the same texts in a bare list view of the list's size.
struct BareListView
{
    QListView view;
    QStringListModel model;

    BareListView()
    {
        // setModel takes no ownership, so the model is kept as a member beside the view.
        view.setModel(&model);
        view.setWordWrap(true);
        view.resize(kWidth, kHeight);
        view.show();
        // Lets the show and first layout happen here, so they do not fall into the first timed
        // Prepend.
        QCoreApplication::processEvents();
    }

    // Older texts come in above.
    void Prepend(Frames &frames, const QString &text)
    {
        // Inserting the row and setting its text are two model changes that the view hears of
        // separately; both belong to the one frame. Because the row goes in at 0, texts prepended
        // as c, b, a end up as a, b, c.
        frames.Add(Frame(view.viewport(), [&] {
            model.insertRow(0);
            model.setData(model.index(0), text);
        }));
    }
};

size_t HeapInUse()
{
    // glibc calls: free memory goes back to the system first, then uordblks gives the bytes in
    // allocated blocks. Large blocks that malloc maps separately are counted in another field and
    // do not show here.
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void BM_ConversationScroll(benchmark::State &state)
{
    CorvaneStandIn standIn;
    QTemporaryDir data;
    if (!SignInForBenchmark(standIn, data)) {
        state.SkipWithError("the stand-in library is not beside the benchmark");
        return;
    }
    // Built outside the loop, so making the notices and copying thumbnails is not timed, and the
    // storage of entries is already in the heap figure taken as before.
    const QList<Entry> entries = Notices();

    for (auto _ : state) {
        Frames fill, scroll, resize, floorFill, floorScroll;
        const size_t before = HeapInUse();
        auto *list = new TLMessageChatInfo;
        list->resize(kWidth, kHeight);
        list->show();
        QCoreApplication::processEvents();
        QWidget *viewport = list->ScrollArea()->viewport();
        // History pages, newest first, each under the hold flag.
        for (int end = kNotices; end > 0; end -= kPage) {
            // Setting the flag is not timed. The builder calls and the releases are, which makes
            // 1,000 + 50 = 1,050 samples.
            list->ShowPendingItems(true);
            // The first page covers indexes 999 down to 980, the next 979 to 960, the last 19 to
            // 0. std::max keeps the index from going below 0 should kNotices stop being a multiple
            // of kPage.
            for (int index = end - 1; index >= std::max(0, end - kPage); --index) {
                const Entry &e = entries.at(index);
                fill.Add(Frame(viewport, [&] { (list->*e.builder)(true, e.row_kind, e.notice); }));
            }
            fill.Add(Frame(viewport, [&] { list->ShowPendingItems(false); }));
        }
        // Scrolling up has to start from the newest row. The five passes let events that post
        // further events run out before the heap is read.
        list->ScrollArea()->ScrollToBottom();
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        // Read before scrolling and before the floor exists, so the difference holds the filled
        // list and the samples in fill, but nothing allocated by the later legs.
        const size_t after = HeapInUse();

        ScrollTopAndBack(list->ScrollArea(), scroll);

        // A narrower window: the rows in view at once, the rest in slices.
        resize.Add(Frame(viewport, [&] { list->resize(kWidth - 100, kHeight); }));
        // A frame with an empty event gives the event loop one more pass for the remaining layout.
        // The loop ends when the canvas reports it is done, or after 1,000 such frames.
        for (int guard = 0; guard < 1000 && list->Canvas()->IsLayingOut(); ++guard)
            resize.Add(Frame(viewport, [] {}));

        // The floor, the same steps.
        BareListView floor;
        // Same order of rows as above, but without a hold flag, which the bare view does not have,
        // so this leg has 1,000 samples.
        for (int end = kNotices; end > 0; end -= kPage) {
            for (int index = end - 1; index >= std::max(0, end - kPage); --index)
                floor.Prepend(floorFill, entries.at(index).text);
        }
        floor.view.scrollToBottom();
        QCoreApplication::processEvents();
        ScrollTopAndBack(&floor.view, floorScroll);

        // Counters are assigned, not added up, so with more than one iteration the last one's
        // values would remain.
        state.counters["fill_max_ms"] = fill.Max();
        state.counters["fill_mean_ms"] = fill.Mean();
        state.counters["scroll_max_ms"] = scroll.Max();
        state.counters["scroll_mean_ms"] = scroll.Mean();
        state.counters["scroll_frames"] = scroll.ms.size();
        state.counters["width_change_max_ms"] = resize.Max();
        state.counters["floor_fill_max_ms"] = floorFill.Max();
        state.counters["floor_scroll_max_ms"] = floorScroll.Max();
        state.counters["floor_scroll_mean_ms"] = floorScroll.Mean();
        // A ratio of 0 means the floor recorded no time, not that the list was free.
        state.counters["fill_max_ratio"] = floorFill.Max() > 0 ? fill.Max() / floorFill.Max() : 0;
        state.counters["scroll_max_ratio"] = floorScroll.Max() > 0 ? scroll.Max() / floorScroll.Max() : 0;
        state.counters["scroll_mean_ratio"] = floorScroll.Mean() > 0 ? scroll.Mean() / floorScroll.Mean() : 0;
        // Both sizes become double before the subtraction, since size_t would wrap around if the
        // heap had shrunk. A growth of 8,192,000 bytes over 1,000 rows gives 8 KiB.
        state.counters["heap_per_row_kib"] = (double(after) - double(before)) / kNotices / 1024.0;
        delete list;
        // Objects handed to deleteLater wait for a DeferredDelete event that processEvents can
        // leave queued while no event loop runs, so it is sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One iteration already holds over a thousand frames. The benchmark's own time also includes the
// floor, so the counters are the figures to read.
BENCHMARK(BM_ConversationScroll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The event loop's busy stretches while something else drives it: each is
// one frame, from waking up to going back to sleep.
class BusyStretches : public QObject
{
public:
    explicit BusyStretches(Frames &frames) : frames_(frames)
    {
        // The dispatcher belongs to the current thread and has to exist already. Using this as the
        // context object ends both connections when the object is destroyed.
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { clock_.start(); });
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // The clock is valid only between waking and sleeping. An aboutToBlock with no awake
            // before it, as can happen right after construction, therefore adds no sample, and
            // time asleep is not counted.
            if (clock_.isValid())
                frames_.Add(clock_.nsecsElapsed() / 1e6);
            clock_.invalidate();
        });
    }

private:
    // Held by reference, so the caller's Frames has to outlive this object.
    Frames &frames_;
    QElapsedTimer clock_;
};

// Runs the event loop until the pane has asked for nothing and fed nothing
// for a while (its 10 ms feed and the single shots after a page).
void RunUntilQuiet(TLMessageChatInfoFrame &pane, Frames &frames)
{
    // Sampling stops when this goes out of scope on return.
    BusyStretches stretches(frames);
    QElapsedTimer quiet;
    QElapsedTimer total;
    total.start();
    // After 120 seconds the wait gives up and returns just as it does when quiet, so callers
    // cannot tell the two apart.
    while (total.elapsed() < 120000) {
        // Each turn runs a real event loop for about 5 ms. Unlike a bare processEvents, it lets
        // the dispatcher sleep, which BusyStretches needs to see where a stretch ends.
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
        // Any pending request or notice cancels the quiet period, which then starts again from
        // zero. More than 150 ms without either ends the wait, well above the 10 ms feed interval.
        // That last stretch is part of the times callers measure around this function.
        if (pane.IsRequestPending() || pane.PendingNoticeCount() > 0)
            quiet.invalidate();
        else if (!quiet.isValid())
            quiet.start();
        else if (quiet.elapsed() > 150)
            return;
    }
}

std::unique_ptr<TLMessageChatInfoFrame> OpenDrills()
{
    // Both legs of the paging benchmark open their window here, so they start from the same setup.
    // The caller owns the pane and destroys it with reset().
    auto pane = std::make_unique<TLMessageChatInfoFrame>();
    pane->SetGroupId(kDrills);
    pane->InitQuitPanicButton();
    pane->InitSendPanicButton();
    pane->InitMediaButtons();
    pane->InitInputPane();
    pane->InitChatInfo();
    pane->onAddTipsMassgeUp();
    pane->SetConversationFilter(-1);
    // Fixed to the floor's size; resizing the pane cannot change it.
    pane->ChatInfo()->setFixedSize(kWidth, kHeight);
    pane->show();
    return pane;
}

// "District Drills" through the bridge and the stand-in, as a user pages
// it: pulled past the top until nothing older is left (5, then 20 a page,
// one notice per 10 ms, the view held in place), scrolled back down; then
// one unread push of the same 1,000 notices. The floor is a bare list view
// of the same texts, filled and scrolled the same way.
void BM_ConversationPaging(benchmark::State &state)
{
    CorvaneStandIn standIn;
    QTemporaryDir data;
    if (!SignInForBenchmark(standIn, data)) {
        state.SkipWithError("the stand-in library is not beside the benchmark");
        return;
    }

    for (auto _ : state) {
        Frames paging, scroll, push, floorFill, floorScroll;
        // Taken before the pane exists, so the per-row heap figure includes the pane itself along
        // with its rows.
        const size_t before = HeapInUse();
        QElapsedTimer endToEnd;
        endToEnd.start();
        auto pane = OpenDrills();
        // Both pointers belong to the pane and must not be used after pane.reset() below.
        TLMessageChatInfo *list = pane->ChatInfo();
        QWidget *viewport = list->ScrollArea()->viewport();
        RunUntilQuiet(*pane, paging);
        // Opening the pane brings the first page, hence the start at 1. If that page holds 5
        // notices, the other 995 need at least 50 more of 20.
        int pages = 1;
        for (int guard = 0; list->ShowMoreLabel()->isVisibleTo(list) && guard < 100000; ++guard) {
            // Up to the top and one pull past it asks for the next page.
            paging.Add(Frame(viewport, [&] { Wheel(viewport, 120); }));
            // Most wheel frames just move the view; when one has started a request, its page is
            // awaited before the next notch, so requests do not overlap and pages counts them one
            // by one.
            if (pane->IsRequestPending()) {
                RunUntilQuiet(*pane, paging);
                ++pages;
            }
        }
        const double pagedMs = endToEnd.nsecsElapsed() / 1e6;
        const size_t after = HeapInUse();
        const int rows = list->NoticeCount();
        ScrollToTheBottom(list->ScrollArea(), scroll);
        // The texts are copied out while the pane is alive, because the floor runs after it is
        // gone. A text notice with a nonzero status_code gives its summary instead of msg.
        QStringList texts;
        for (const NoticeInfoStruct &n : list->Notices())
            texts << (n.notice_type == 1 && n.status_code == 0 ? n.msg : TLMessageTipsWindow::NoticeSummary(n));
        pane.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The unread push: every notice back to the oldest, 20 a push.
        BllGetFurthestUnReadNoticeIdStructOut oldest;
        oldest.unread_notice_count = rows;
        oldest.furthest_unread_notice_id = 1; // no such notice: the push runs to the oldest
        // The entry goes in before the second window opens and is removed after that window is
        // gone, so a further iteration would open its first window without it.
        FurthestUnreadTable.insert(kDrills, oldest);
        auto pushed = OpenDrills();
        // The opening's frames go into push as well, so push_max_ms and push_mean_ms cover them,
        // while push_ms starts from the clock below.
        RunUntilQuiet(*pushed, push);
        QElapsedTimer pushClock;
        pushClock.start();
        pushed->onGetAllUnreadNotice();
        RunUntilQuiet(*pushed, push);
        const double pushMs = pushClock.nsecsElapsed() / 1e6;
        const int pushedRows = pushed->ChatInfo()->NoticeCount();
        pushed.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FurthestUnreadTable.remove(kDrills);

        BareListView floor;
        // Going from the last text to the first leaves texts[0] in the top row, so the floor keeps
        // the order of the list.
        for (int index = texts.size() - 1; index >= 0; --index)
            floor.Prepend(floorFill, texts.at(index));
        // ScrollToTheBottom only moves down, so the floor has to start at the top, where the
        // paging loop left the pane.
        floor.view.scrollToTop();
        QCoreApplication::processEvents();
        ScrollToTheBottom(&floor.view, floorScroll);

        state.counters["rows"] = rows;
        state.counters["pages"] = pages;
        state.counters["page_to_end_ms"] = pagedMs;
        state.counters["paging_max_ms"] = paging.Max();
        state.counters["paging_mean_ms"] = paging.Mean();
        state.counters["paging_frames"] = paging.ms.size();
        state.counters["scroll_max_ms"] = scroll.Max();
        state.counters["scroll_mean_ms"] = scroll.Mean();
        state.counters["push_rows"] = pushedRows;
        state.counters["push_ms"] = pushMs;
        state.counters["push_max_ms"] = push.Max();
        state.counters["push_mean_ms"] = push.Mean();
        state.counters["floor_fill_max_ms"] = floorFill.Max();
        state.counters["floor_scroll_max_ms"] = floorScroll.Max();
        state.counters["floor_scroll_mean_ms"] = floorScroll.Mean();
        state.counters["paging_max_ratio"] = floorFill.Max() > 0 ? paging.Max() / floorFill.Max() : 0;
        // Paging and push are both held against the same floor fill.
        state.counters["push_max_ratio"] = floorFill.Max() > 0 ? push.Max() / floorFill.Max() : 0;
        state.counters["scroll_max_ratio"] = floorScroll.Max() > 0 ? scroll.Max() / floorScroll.Max() : 0;
        state.counters["scroll_mean_ratio"] = floorScroll.Mean() > 0 ? scroll.Mean() / floorScroll.Mean() : 0;
        // Divides by the rows that really arrived, not by kNotices, and gives 0 when none did.
        state.counters["heap_per_row_kib"] = rows > 0 ? (double(after) - double(before)) / rows / 1024.0 : 0;
    }
}

BENCHMARK(BM_ConversationPaging)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
