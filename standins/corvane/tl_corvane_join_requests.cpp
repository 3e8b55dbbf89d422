/*
 * Holds the join requests of the signed-in account in memory, from loading at sign-in until
 * sign-out or reset. The list leaves as one event at sign-in, and a successful answer later takes
 * its entries out of the same array. Removals are not written back to the organisation data, so
 * the next sign-in loads the list from there afresh.
 */
#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kAllGroupJoinApplyListSlot = 115;
constexpr int kJoinApplyResultSlot = 118;

// Requests to join the groups the signed-in user manages: the whole list
// arrives after sign-in, and an answer drops the request it settles. A test
// scripts the next answer's result with {"op": "join_apply_result", "result": n}.
class JoinRequestsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["NoticeGroupJoinApplyResultInfo"] = [this](const Call &call) { return answer(call); };
    }

    void signedIn(std::vector<Event> &events) override
    {
        // An account without an entry gives an empty array, and the event still goes out with an
        // empty member_arr.
        m_requests = state().organisation.section(QStringLiteral("join_requests")).toObject().value(state().account()).toArray();
        events.push_back(Event{kAllGroupJoinApplyListSlot, compactText(QJsonObject{{"member_arr", m_requests}}), 0});
    }

    void signedOut() override { m_requests = QJsonArray(); }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("join_apply_result"))
            return std::nullopt;
        m_nextResult = request.value(QLatin1String("result")).toInt(1);
        return Outcome{QJsonObject{{"ok", true}}, {}};
    }

    void reset() override
    {
        m_requests = QJsonArray();
        m_nextResult = 1;
    }

private:
    Outcome answer(const Call &call)
    {
        const int result = m_nextResult;
        // A scripted result counts for one answer: after a scripted 0, that answer reports 0 and
        // keeps its requests, and the following one is back to 1.
        m_nextResult = 1;
        if (result == 1) {
            const qint64 group = idValue(call.request.value(QLatin1String("group_id")));
            for (const QJsonValue &answered : call.request.value(QLatin1String("result_arr")).toArray()) {
                const qint64 member = idValue(answered.toObject().value(QLatin1String("user_id")));
                // Walking from the end keeps the unvisited indexes valid while entries are
                // removed, and repeated entries for the same member and group all go.
                for (int index = m_requests.size() - 1; index >= 0; --index) {
                    const QJsonObject entry = m_requests.at(index).toObject();
                    if (idValue(entry.value(QLatin1String("group_id"))) == group &&
                        idValue(entry.value(QLatin1String("member_id"))) == member)
                        m_requests.removeAt(index);
                }
            }
        }
        const QJsonObject text{{"res_seq_id", call.reqSeqId}, {"result", result}};
        return Outcome{QJsonObject(), {Event{kJoinApplyResultSlot, compactText(text), 0}}};
    }

    QJsonArray m_requests; // the signed-in user's, as they stand in this run
    int m_nextResult = 1;
};

CORVANE_FEATURE(JoinRequestsFeature);

} // namespace

} // namespace corvane
