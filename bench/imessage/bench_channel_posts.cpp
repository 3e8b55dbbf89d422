// The two costs a long channel brings:
// - a calendar notification text of 20,000 characters is cut to what its
//   bubble shows, compared with measuring that text once;
// - the 1000th post of a feed is placed among the 999 shown, compared with the
//   first post of an empty feed.
// Run: QT_QPA_PLATFORM=offscreen bench_channel_posts

#include "channel/tl_calendar_item_frame.h"
#include "channel/tl_channel_frame.h"
#include "channel/tl_news_item_frame.h"

#include <QApplication>
#include <QFontMetrics>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString longText()
{
    QString text;
    while (text.size() < 20000)
        text += QStringLiteral("Shelter in place until the all-clear is given by the district office. ");
    return text.left(20000);
}

void BM_NotificationTextOfTwentyThousand(benchmark::State &state)
{
    NewCalendarInfoStruct post;
    post.calendar_type = 0;
    post.notification_text = longText();
    TLCalendarItemFrame bubble;
    bubble.SetDisplayMode(1);
    bubble.SetNominalWidth(335);
    bubble.SetCalendarInfo(post);
    for (auto _ : state)
        bubble.SetNotificationText();
}
BENCHMARK(BM_NotificationTextOfTwentyThousand)->Unit(benchmark::kMicrosecond);

void BM_MeasureTheTextOnce(benchmark::State &state)
{
    const QString text = longText();
    QFont font = QApplication::font();
    font.setPixelSize(14);
    for (auto _ : state) {
        const QFontMetrics metrics(font);
        benchmark::DoNotOptimize(metrics.horizontalAdvance(text));
    }
}
BENCHMARK(BM_MeasureTheTextOnce)->Unit(benchmark::kMicrosecond);

CallbackSafetyNewsInfoStructOut newsPost(int n)
{
    CallbackSafetyNewsInfoStructOut post;
    post.channel_id = 830001;
    post.news_id = 900000 + n;
    post.news_type = 1;
    post.subject = QStringLiteral("Post %1 of the harbour channel").arg(n);
    post.cp_creator = QStringLiteral("Harbour Valley Safety News");
    post.push_timestamp = QString::number(1704067200000LL + qint64(n) * 60000);
    return post;
}

// The post with this number shown in a feed that already shows the ones
// before it, as a server page brings it (not the first page).
void BM_FeedPost(benchmark::State &state)
{
    const int number = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto frame = std::make_unique<TLChannelFrame>();
        for (int n = 1; n < number; ++n)
            frame->ShowPost(newsPost(n), true);
        const CallbackSafetyNewsInfoStructOut post = newsPost(number);
        state.ResumeTiming();
        frame->ShowPost(post, true);
        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FeedPost)->Arg(1)->Arg(1000)->Iterations(5)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
