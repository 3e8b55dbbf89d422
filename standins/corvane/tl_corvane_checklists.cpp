/*
 * Serves the demo organisation's checklists and keeps the answers ticked on them in memory, one
 * stored request per checklist item. Saving, cancelling, clearing and listing build their keys
 * with the same helper, so they all work on one ordered map. A report is either answered at once
 * in the reply, or gets a number in the reply and its result in a later event that carries the
 * same number. A control operation sets how that second way ends, and reset brings back the
 * starting values.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"
#include "tl_corvane_web_entry.h"

#include <QJsonArray>
#include <QMap>
#include <QStringList>

namespace corvane {

namespace {

constexpr int kSubmitHttpDataStatusSlot = 13;
// Too large for 32 bits, so the number has to stay a qint64 until it is put into the JSON.
constexpr qint64 kFirstHttpId = 7000000001;

// The organisation's checklists by role, from the demo data, and the answers
// the account saved, kept by role, crisis type, action, building and step.
// The list of roles is the emergency data's, the buildings are the
// organisation alerts'. Reports reach the web-entry service directly (the
// route "WebEntry") or through the library's own post (SubmitHttpData).
class ChecklistsFeature : public Feature
{
public:
    using Feature::Feature;

    // Most handlers capture this, so the table must not be used once the feature is gone.
    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetChecklistRoleInfo"] = [this](const Call &call) {
            const QString id = call.request.value(QLatin1String("id")).toString();
            const QJsonArray roles = state().organisation.section(QLatin1String("checklist_roles")).toArray();
            for (const QJsonValue &role : roles) {
                // An empty id matches no role. Without that test it would equal the empty string
                // read from an entry that has no id.
                QJsonObject info = role.toObject();
                if (id.isEmpty() || info.value(QLatin1String("id")).toString() != id)
                    continue;
                // Only this copy gets the served address; the organisation's section keeps the
                // stored one for the next call.
                info.insert(QStringLiteral("url"),
                            ServedWebEntryUrl(state().organisation, info.value(QLatin1String("url")).toString()));
                return Outcome{info, {}};
            }
            return Outcome();
        };
        handlers["ChecklistsItemCheckedOrUpdate"] = [this](const Call &call) {
            // The whole request is kept, because GetChecklistsByAction hands these objects back as
            // they came. Saving an item again replaces its earlier answer.
            m_answers.insert(actionOf(call.request) + call.request.value(QLatin1String("checkitem_id")).toString(),
                             call.request);
            return done();
        };
        handlers["ChecklistsItemCancel"] = [this](const Call &call) {
            m_answers.remove(actionOf(call.request) + call.request.value(QLatin1String("checkitemId")).toString());
            return done();
        };
        handlers["ChecklistsClearAction"] = [this](const Call &call) {
            // The keys are collected before the first removal, so the map does not change while it
            // is being walked.
            const QStringList keys = keysOf(actionOf(call.request));
            for (const QString &key : keys)
                m_answers.remove(key);
            return done();
        };
        handlers["GetChecklistsByAction"] = [this](const Call &call) {
            QJsonArray items;
            for (const QString &key : keysOf(actionOf(call.request)))
                items.append(m_answers.value(key));
            QJsonObject reply;
            reply.insert(QStringLiteral("item_arr"), items);
            return Outcome{reply, {}};
        };
        handlers["ChecklistsCheckedCleanup"] = [](const Call &) { return Outcome(); };
        handlers["WebEntry"] = [](const Call &call) { return Outcome{answerOf(call.request), {}}; };
        handlers["SubmitHttpData"] = [this](const Call &call) { return submitHttpData(call.request); };
    }

    void reset() override
    {
        m_answers.clear();
        m_nextHttpId = kFirstHttpId;
        m_submitStatus = 1;
        m_submitDelayMs = 0;
        m_submitSilent = false;
    }

    // For tests: {"op":"submit_http_data.set", "status":0, "delay_ms":..,
    // "silent":true} changes how the library's own post ends, until the next reset.
    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("submit_http_data.set"))
            return std::nullopt;
        // Each field left out falls back to its default, so a request with only "delay_ms" also
        // sets the status to 1 and ends an earlier "silent".
        m_submitStatus = request.value(QLatin1String("status")).toInt(1);
        m_submitDelayMs = request.value(QLatin1String("delay_ms")).toInt();
        m_submitSilent = request.value(QLatin1String("silent")).toBool();
        return Outcome{QJsonObject{{QStringLiteral("ok"), true}}, {}};
    }

private:
    static QJsonObject answerOf(const QJsonObject &post)
    {
        return WebEntryAnswer(post.value(QLatin1String("url")).toString(),
                              post.value(QLatin1String("content_data")).toString().toUtf8());
    }

    Outcome submitHttpData(const QJsonObject &request)
    {
        // The number is used up even if the post stays silent, so two posts between resets do not
        // share one.
        const qint64 httpId = m_nextHttpId++;
        Outcome outcome;
        outcome.reply.insert(QStringLiteral("http_id"), QJsonValue(httpId));
        if (m_submitSilent)
            return outcome;
        QJsonObject status;
        status.insert(QStringLiteral("http_id"), QJsonValue(httpId));
        status.insert(QStringLiteral("status"), m_submitStatus);
        // The web entry is asked only when the status is 1; any other status reports an empty
        // response.
        status.insert(QStringLiteral("response_data"),
                      m_submitStatus == 1 ? QString::fromStdString(compactText(answerOf(request))) : QString());
        outcome.events.push_back(Event{kSubmitHttpDataStatusSlot, compactText(status), m_submitDelayMs});
        return outcome;
    }

    static QString actionOf(const QJsonObject &request)
    {
        // Every part ends in a null character, the last one too. Role "a" with disaster "bc"
        // therefore differs from "ab" with "c", and building "1" is no prefix of building "12". A
        // missing field counts as empty but still leaves its separator.
        QString key;
        for (const char *name : {"role", "disaster", "action", "building_id"})
            key += request.value(QLatin1String(name)).toString() + QChar(0);
        return key;
    }

    QStringList keysOf(const QString &action) const
    {
        // The matches come in the map's key order, which compares item ids as text: "10" comes
        // before "2".
        QStringList keys;
        for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it)
            if (it.key().startsWith(action))
                keys << it.key();
        return keys;
    }

    static Outcome done()
    {
        QJsonObject reply;
        reply.insert(QStringLiteral("bool_result"), true);
        return Outcome{reply, {}};
    }

    QMap<QString, QJsonObject> m_answers; // ordered, so lists come out the same every time
    qint64 m_nextHttpId = kFirstHttpId;
    int m_submitStatus = 1;
    int m_submitDelayMs = 0;
    bool m_submitSilent = false;
};

CORVANE_FEATURE(ChecklistsFeature);

} // namespace

} // namespace corvane
