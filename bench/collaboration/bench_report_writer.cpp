/*
 * Loads a generated XML template into a form, fills in every text box and times WriteAnswers
 * putting those answers into the XML. A QDomDocument round trip over the same text is the
 * yardstick, and the ratio counter divides the first median by the second. The counters are the
 * result to read, since the single iteration spans all rounds of both.
 */
#include "collaboration/tl_message_collaboration_req_frame.h"
#include "collaboration/tl_taskm_tpl_view_frame.h"
#include "tl_pain_text_edit.h"
#include "tl_widget_bench_main.h"

#include <QDomDocument>

#include <benchmark/benchmark.h>

// The answers of a sub-task report of 300 answered items (about 150 KB)
// written into its XML, against one parse and one serialisation of the same
// document in the same run.
namespace {

constexpr int kItems = 300;
constexpr int kRounds = 5;

QString GeneratedTemplate()
{
    // 300 hints of 440 characters make 132,000; the tags around them bring the rest of the size.
    const QString hint(440, QLatin1Char('h'));
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report>\n");
    for (int n = 0; n < kItems; ++n)
        xml += QStringLiteral("    <Textbox name=\"Question %1\" item-id=\"q%1\" value=\"%2\" length=\"500\"/>\n")
                   .arg(n)
                   .arg(hint);
    return xml + QStringLiteral("</Report>\n");
}

void BM_ReportAnswerWriter(benchmark::State &state)
{
    const QString xml = GeneratedTemplate();
    TLTaskmTplViewFrame form(2, nullptr);
    form.reportExists = 1;
    if (!form.onReadReportFile(xml) || form.textboxes.size() != kItems) {
        state.SkipWithError("the generated template was not read");
        return;
    }
    // Forty repeats give 360 characters for item 0 and 440 for item 299, within the length of 500
    // stated in the template.
    for (int n = 0; n < kItems; ++n)
        form.textboxes.at(n)->text_edit->setPlainText(QStringLiteral("Answer %1 ").arg(n).repeated(40));
    TLMessageCollaborationReqFrame page(nullptr, 0);
    for (auto _ : state) {
        const double write = MedianMs(kRounds, [&] { benchmark::DoNotOptimize(page.WriteAnswers(&form, xml)); });
        // The document is new in each round, so every round pays for a full parse.
        const double once = MedianMs(kRounds, [&] {
            QDomDocument document;
            document.setContent(xml, true);
            benchmark::DoNotOptimize(document.toString(4));
        });
        state.counters["xml_kb"] = xml.toUtf8().size() / 1024.0;
        state.counters["write_ms"] = write;
        state.counters["parse_and_serialise_ms"] = once;
        // Guards the division should the median come out as zero.
        state.counters["ratio"] = once > 0 ? write / once : 0;
    }
}

BENCHMARK(BM_ReportAnswerWriter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
