/*
 * Answers the request for the groups that a group's alert may also go to. The reply travels as an
 * event on slot 141, with an empty direct outcome, and carries the caller's sequence id. An answer
 * set through control() wins over the demo's "broadcast_groups" section, and reset() drops such
 * answers, so the demo's entries show again.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QHash>
#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kBroadcastAlertGroupListResSlot = 141;

// The groups a group's alert may also go to, with their filter tags. A
// control operation sets another answer for a group (its groups, filters and
// result) until the next reset.
class BroadcastAlertsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["BroadcastAlertGroupListReq"] = [this](const Call &call) {
            const qint64 groupId = idValue(call.request.value(QLatin1String("group_id")));
            QJsonObject result;
            result.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
            result.insert(QStringLiteral("result"), 1);
            result.insert(QStringLiteral("group_id"), QJsonValue(groupId));
            // The empty lists and result 1 are defaults: a group without an entry still gets a
            // complete, successful reply, and an entry overrides just the fields it holds.
            result.insert(QStringLiteral("group_list"), QJsonArray());
            result.insert(QStringLiteral("all_filters"), QJsonArray());
            const QJsonObject entry = answerFor(groupId);
            if (entry.contains(QLatin1String("result")))
                result.insert(QStringLiteral("result"), entry.value(QLatin1String("result")));
            if (entry.contains(QLatin1String("groups")))
                result.insert(QStringLiteral("group_list"), entry.value(QLatin1String("groups")));
            if (entry.contains(QLatin1String("all_filters")))
                result.insert(QStringLiteral("all_filters"), entry.value(QLatin1String("all_filters")));
            return Outcome{QJsonObject(), {Event{kBroadcastAlertGroupListResSlot, compactText(result), 0}}};
        };
    }

    void reset() override { m_answers.clear(); }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("broadcast_alerts.answer"))
            return std::nullopt;
        // The whole request is kept as the entry, since its result, groups and all_filters fields
        // already have the names the handler looks up. A second answer for the same group replaces
        // the first.
        m_answers.insert(idValue(request.value(QLatin1String("group_id"))), request);
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), true);
        return Outcome{reply, {}};
    }

private:
    QJsonObject answerFor(qint64 groupId) const
    {
        // A set answer hides the demo entry entirely: one that holds just result 0 gives empty
        // lists, not the demo's groups.
        if (m_answers.contains(groupId))
            return m_answers.value(groupId);
        const QJsonArray entries = state().organisation.section(QLatin1String("broadcast_groups")).toArray();
        for (const QJsonValue &entry : entries)
            if (idValue(entry.toObject().value(QLatin1String("group_id"))) == groupId)
                return entry.toObject();
        return QJsonObject();
    }

    QHash<qint64, QJsonObject> m_answers;
};

CORVANE_FEATURE(BroadcastAlertsFeature);

} // namespace

} // namespace corvane
