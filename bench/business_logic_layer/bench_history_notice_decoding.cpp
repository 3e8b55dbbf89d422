/*
 * Builds one JSON history page in memory and times two readings of the same bytes: the full
 * decoding into BllGetHistoryNoticeStructOut and a plain QJsonDocument parse. kindPart supplies
 * the fields peculiar to one kind of notice, historyPage adds the common ones, and page() keeps
 * the finished text for both benchmarks. The two times are reported side by side, with no ratio
 * computed.
 */
#include "decoders/tl_notice_list_decoders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <memory>

// Decoding a history page of 1,000 notices of mixed kinds against parsing
// the same text alone: the decoding should take at most twice the parse.

namespace {

// Lets nested objects be written as one expression. A key given twice keeps its last value, since
// insert replaces.
QJsonObject object(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    QJsonObject o;
    for (const auto &member : members)
        o.insert(member.first, member.second);
    return o;
}

// The remainder of index by 8 picks the kind, so index 11 gives the case 3 notice and a page of
// 1,000 holds 125 of each.
QJsonObject kindPart(int index)
{
    const QJsonObject checkIn = object({{"check_in_id", index}, {"check_in_subject", "Are you safe?"},
                                        {"check_in_option_list", QJsonArray{object({{"check_in_option_id", 1}, {"check_in_option", "Safe"}}),
                                                                            object({{"check_in_option_id", 2}, {"check_in_option", "Help"}})}}});
    const QJsonObject sponsors = object({{"sponsor_name", "Acme"}, {"sponsor_logo_url", "logo"}});
    switch (index % 8) {
    case 0:
        return object({{"notice_type", 1}, {"status_code", 0}, {"msg", "A plain text notice of ordinary length."}});
    case 1:
        return object({{"notice_type", 1}, {"status_code", 19},
                       {"json_obj", object({{"news_id", index}, {"subject", "Storm"}, {"sponsors", QJsonArray{sponsors, sponsors}}})}});
    case 2:
        return object({{"notice_type", 1}, {"status_code", 17}, {"json_obj", object({{"event_id", index}, {"subject", "Fair"}})}});
    case 3: {
        // Here json_obj carries JSON as text, not as an object as in cases 1 and 2. The parse of
        // the page leaves it as a string, and reading the check-in inside takes a second parse.
        const QJsonObject payload = object({{"check_in_start_json", object({{"check_in", checkIn}})}});
        return object({{"notice_type", 201}, {"json_obj", QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))}});
    }
    case 4:
        return object({{"notice_type", 204},
                       {"taskm_start_json", object({{"taskm_id", index}, {"taskm_name", "Sweep"}, {"handle_information", "Go"}})}});
    case 5:
        return object({{"notice_type", 211},
                       {"group_members_change_Json", object({{"type", 1}, {"users", QJsonArray{object({{"id", 1}, {"name", "Ann"}})}}})}});
    case 6:
        return object({{"notice_type", 213}, {"external_message", object({{"subject", "News"}, {"text_color", object({{"r", 1}, {"g", 2}, {"b", 3}})}})}});
    default:
        return object({{"notice_type", 1}, {"status_code", 5},
                       {"report_new", object({{"report_id", index}, {"report_type", "Bullying"}, {"handle_user_name", "Anon"}})}});
    }
}

QByteArray historyPage(int notices)
{
    QJsonArray array;
    for (int i = 0; i < notices; ++i) {
        QJsonObject notice = kindPart(i);
        // The library writes every common field of a notice, filled or not.
        notice.insert("sql_id", 100000 + i);
        // The largest id, 9007199254700999, is still below 2^53 (9007199254740992), so each one
        // stays exact even if a JSON number is held as a double.
        notice.insert("notice_id", 9007199254700000LL + i);
        notice.insert("send_time", 1700000000000LL + i);
        // Forty senders take turns: notices 0 and 40 both come from 500, "Sender 0", and each
        // sender has 25 notices in a page of 1,000.
        notice.insert("sender_id", 500 + i % 40);
        notice.insert("sender_name", QStringLiteral("Sender %1").arg(i % 40));
        notice.insert("sender_type", 1);
        notice.insert("recever_type", 2);
        notice.insert("file_name", QString());
        notice.insert("file_path", QString());
        notice.insert("file_size", 0);
        notice.insert("file_duration", 0);
        notice.insert("alert_type", QString());
        notice.insert("alert_information", QString());
        notice.insert("alert_id", 0);
        notice.insert("panic_send_id", 0);
        notice.insert("email_title", QString());
        notice.insert("email_context", QString());
        notice.insert("scope", 0);
        notice.insert("latitude", 0);
        notice.insert("longtitude", 0);
        notice.insert("send_status", 1);
        notice.insert("anonymous", false);
        notice.insert("drill", 0);
        // insert would overwrite, so the text that kind 0 brings is kept and the other kinds get
        // an empty one.
        if (!notice.contains("msg"))
            notice.insert("msg", QString());
        // Kinds 0, 1, 2 and 7 bring their own status code; without this check theirs would be
        // reset to 0.
        if (!notice.contains("status_code"))
            notice.insert("status_code", 0);
        notice.insert("recver_list", QJsonArray{1, 2, 3});
        notice.insert("alert_location_json", QJsonArray());
        notice.insert("escalation_groups_json", QJsonArray());
        notice.insert("alert_scope", QJsonArray{object({{"group_id", 7}, {"group_name", "East"}})});
        array.append(notice);
    }
    const QJsonObject page = object({{"group_id", 9}, {"scope_type", 1}, {"need_show_more", true}, {"notice_array", array}});
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// The text is built on the first call and returned by reference, so later calls cost next to
// nothing and both benchmarks read identical bytes.
const QByteArray &page()
{
    static const QByteArray text = historyPage(1000);
    return text;
}

// The page's records outlive the decoding: the views keep them, so their
// destruction is not timed.
void BM_DecodeHistoryPage(benchmark::State &state)
{
    for (auto _ : state) {
        // A new struct for each pass, so nothing is decoded into records left from the pass
        // before. Its allocation is part of the timed section.
        auto out = std::make_unique<BllGetHistoryNoticeStructOut>();
        // No length is passed; the text ends at the terminating zero that QByteArray keeps after
        // its data.
        benchmark::DoNotOptimize(decodeBllGetHistoryNoticeStructOut(page().constData(), out.get()));
        state.PauseTiming();
        out.reset();
        state.ResumeTiming();
    }
}

void BM_ParseHistoryPageOnly(benchmark::State &state)
{
    for (auto _ : state) {
        // The document is destroyed at the end of each pass with the clock running, so this figure
        // includes freeing it, unlike the decoding above.
        const QJsonDocument document = QJsonDocument::fromJson(page());
        benchmark::DoNotOptimize(document.isObject());
    }
}

} // namespace

BENCHMARK(BM_DecodeHistoryPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseHistoryPageOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
