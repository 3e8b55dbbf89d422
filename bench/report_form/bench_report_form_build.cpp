#include "collaboration/tl_message_collaboration_req_frame.h"
#include "collaboration/tl_taskm_tpl_view_frame.h"
#include "message/tl_message_report_detail.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_hostile_report_forms.h"
#include "tl_widget_bench_main.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <malloc.h>

#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own allocator keeps the count; mallinfo does not see it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// Each report form built from a template of text questions (one part each),
// shown and laid out, against a bare Qt column of the same labels and text
// boxes built in one run: time and heap per part, and their ratios.
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 800;

size_t HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    malloc_trim(0);
    return mallinfo2().uordblks;
#endif
}

// The floor: a scrolling column of a label and a text box per question.
std::unique_ptr<QWidget> BareColumn(int parts, bool answered)
{
    auto window = std::make_unique<QScrollArea>();
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    for (int n = 0; n < parts; ++n) {
        column->addWidget(new QLabel(QStringLiteral("Question %1: what did you see there?").arg(n)));
        auto *box = new QPlainTextEdit;
        box->setFixedHeight(60);
        if (answered)
            box->setPlainText(QStringLiteral("Answer %1").arg(n));
        column->addWidget(box);
    }
    window->setWidget(inner);
    window->setWidgetResizable(true);
    return window;
}

struct Cost
{
    double ms = 0;
    double bytes = 0;
};

// Builds, shows and lays out what `build` makes, until `built` says it is
// whole; the heap is read while it is still up.
Cost Measure(const std::function<std::unique_ptr<QWidget>()> &build, const std::function<bool(QWidget *)> &built)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const size_t before = HeapInUse();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> widget = build();
    widget->resize(kWidth, kHeight);
    widget->show();
    while (!built(widget.get()))
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents();
    Cost cost;
    cost.ms = timer.nsecsElapsed() / 1e6;
    cost.bytes = double(HeapInUse()) - double(before);
    widget.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return cost;
}

void Report(benchmark::State &state, const Cost &form, const Cost &floor)
{
    const double parts = double(state.range(0));
    state.counters["ms_per_part"] = form.ms / parts;
    state.counters["kib_per_part"] = form.bytes / parts / 1024.0;
    state.counters["bare_ms_per_part"] = floor.ms / parts;
    state.counters["bare_kib_per_part"] = floor.bytes / parts / 1024.0;
    const double timeRatio = floor.ms > 0 ? form.ms / floor.ms : 0;
    const double heapRatio = floor.bytes > 0 ? form.bytes / floor.bytes : 0;
    state.counters["time_ratio"] = timeRatio;
    state.counters["heap_ratio"] = heapRatio;
    // A skipped run shows no counters: the message carries the figures.
    if (timeRatio > 3 || heapRatio > 3)
        state.SkipWithError(QStringLiteral("more than three times the bare widgets per part: %1 ms and %2 KiB "
                                           "against %3 ms and %4 KiB")
                                .arg(form.ms / parts, 0, 'f', 3)
                                .arg(form.bytes / parts / 1024.0, 0, 'f', 1)
                                .arg(floor.ms / parts, 0, 'f', 3)
                                .arg(floor.bytes / parts / 1024.0, 0, 'f', 1)
                                .toStdString()
                                .c_str());
}

template <typename Form>
bool Whole(QWidget *widget)
{
    return static_cast<Form *>(widget)->IsBuilt();
}

// The bare column is whole once made.
template <>
bool Whole<QWidget>(QWidget *)
{
    return true;
}

// Measures a form against a bare column of as many parts, each iteration
// once. The first build in a process loads fonts, styles and caches once for
// all that follow; both sides are built once unmeasured, so that neither
// pays it.
template <typename Form>
void MeasureAgainstBareColumn(benchmark::State &state, const std::function<std::unique_ptr<QWidget>()> &build,
                              int parts, bool answered)
{
    const std::function<std::unique_ptr<QWidget>()> bare = [parts, answered] { return BareColumn(parts, answered); };
    Measure(build, Whole<Form>);
    Measure(bare, Whole<QWidget>);
    for (auto _ : state)
        Report(state, Measure(build, Whole<Form>), Measure(bare, Whole<QWidget>));
}

void BM_FormToFill(benchmark::State &state)
{
    const int parts = int(state.range(0));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("form.xml"));
    QFile written(file);
    if (!written.open(QIODevice::WriteOnly) || written.write(TextQuestionsForm(parts, false).toUtf8()) < 0) {
        state.SkipWithError("the template could not be written");
        return;
    }
    written.close();
    const auto build = [&] {
        auto preview = std::make_unique<TLMessageReportPreview>(1, nullptr);
        preview->media_width = 540;
        preview->ReadReportFile(file);
        return std::unique_ptr<QWidget>(std::move(preview));
    };
    MeasureAgainstBareColumn<TLMessageReportPreview>(state, build, parts, false);
}

void BM_TaskReportForm(benchmark::State &state)
{
    const int parts = int(state.range(0));
    const QString xml = TextQuestionsForm(parts, true);
    const auto build = [&] {
        auto frame = std::make_unique<TLTaskmTplViewFrame>(2, nullptr);
        frame->reportExists = 1;
        frame->onReadReportFile(xml);
        return std::unique_ptr<QWidget>(std::move(frame));
    };
    MeasureAgainstBareColumn<TLTaskmTplViewFrame>(state, build, parts, true);
}

void BM_SubmittedReportView(benchmark::State &state)
{
    const int parts = int(state.range(0));
    const QString xml = TextQuestionsForm(parts, true);
    const auto build = [&] {
        auto view = std::make_unique<TLMessageTipReportView>(0, nullptr);
        view->ShowReport(xml);
        return std::unique_ptr<QWidget>(std::move(view));
    };
    MeasureAgainstBareColumn<TLMessageTipReportView>(state, build, parts, true);
}

// A submitted report of text questions whose answers hold `lines` lines
// each, joined by `separator`, as another client stores them.
QString AnswersOfLines(int parts, int lines, const QString &separator)
{
    QString form = QStringLiteral("<Report>");
    const QString answer = QStringLiteral("seen").append(separator).repeated(lines);
    for (int n = 0; n < parts; ++n)
        form += QStringLiteral("<Textbox name=\"Question %1\" item-id=\"q%1\" value=\"%2\" length=\"\"/>")
                    .arg(n)
                    .arg(answer);
    return form + QStringLiteral("</Report>");
}

// The task page's reading and writing back of a changeable report's
// answers (as on Back and Submit), the form built beforehand: a report of
// answers of 3,000 lines each against the same report with spaces
// where the line breaks are, its floor. Both stay linear whatever the
// values hold.
Cost WritingBack(const QString &xml)
{
    TLTaskmTplViewFrame frame(2, nullptr);
    frame.reportExists = 1;
    frame.onReadReportFile(xml);
    while (!frame.IsBuilt())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    TLMessageCollaborationReqFrame page(nullptr, 0);
    const size_t before = HeapInUse();
    QElapsedTimer timer;
    timer.start();
    const QString written = page.WriteAnswers(&frame, xml);
    Cost cost;
    cost.ms = timer.nsecsElapsed() / 1e6;
    cost.bytes = double(HeapInUse()) - double(before);
    return cost;
}

void BM_TaskReportOfLineBreaksWrittenBack(benchmark::State &state)
{
    const int parts = int(state.range(0));
    const QString breaks = AnswersOfLines(parts, 3000, QStringLiteral("\n"));
    const QString spaces = AnswersOfLines(parts, 3000, QStringLiteral(" "));
    WritingBack(breaks);
    WritingBack(spaces);
    for (auto _ : state)
        Report(state, WritingBack(breaks), WritingBack(spaces));
}

void Sizes(benchmark::internal::Benchmark *bench)
{
    bench->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

BENCHMARK(BM_FormToFill)->Apply(Sizes);
BENCHMARK(BM_TaskReportForm)->Apply(Sizes);
BENCHMARK(BM_SubmittedReportView)->Apply(Sizes);
BENCHMARK(BM_TaskReportOfLineBreaksWrittenBack)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
