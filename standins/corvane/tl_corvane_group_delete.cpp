/*
 * Answers a request to delete a group by checking the signed-in account against the group's
 * creator and marking the group as deleted in the shared state. The reply itself is empty: the
 * verdict travels as an event, followed on success by a second event that removes the group.
 * Nothing is written unless the check passes, and the mark lives in changedGroups, which groupOf()
 * also reads.
 */
#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_group_settings.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kNoticeGroupRemoveSlot = 26;
constexpr int kNoticeGroupDeleteResSlot = 29;

// Deleting a group or circle: only its creator may; the group then leaves
// every account's list for the rest of the run.
class GroupDeleteFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["NoticeGroupDelete"] = [this](const Call &call) { return remove(call); };
    }

private:
    QJsonObject groupOf(qint64 id) const
    {
        for (const QJsonValue &group : state().organisation.section(QLatin1String("groups")).toArray())
            if (idValue(group.toObject().value(QLatin1String("group_id"))) == id)
                return groupSettings(state(), group.toObject());
        // A group missing from the demo organisation may still have an entry here; for an unknown
        // id value() gives an empty object, which remove() refuses.
        return state().changedGroups.value(id);
    }

    Outcome remove(const Call &call)
    {
        const qint64 id = idValue(call.request.value(QLatin1String("group_id")));
        const QJsonObject group = groupOf(id);
        const QString account = state().account();
        // The account must not be empty, since a group without creator keys yields empty strings
        // that would equal it.
        const bool creator = !group.isEmpty() && !account.isEmpty()
                             && (group.value(QLatin1String("creator")).toString() == account
                                 || group.value(QLatin1String("created_by")).toString() == account);
        QJsonObject result;
        result.insert(QStringLiteral("result"), creator ? 1 : 0);
        result.insert(QStringLiteral("res_seq_id"), QJsonValue(call.reqSeqId));
        result.insert(QStringLiteral("group_id"), QJsonValue(id));
        Outcome outcome{QJsonObject(), {Event{kNoticeGroupDeleteResSlot, compactText(result), 0}}};
        if (!creator)
            return outcome;
        state().changedGroups[id].insert(QStringLiteral("deleted"), true);
        QJsonObject removed;
        removed.insert(QStringLiteral("group_id"), QJsonValue(id));
        outcome.events.push_back(Event{kNoticeGroupRemoveSlot, compactText(removed), 0});
        return outcome;
    }
};

} // namespace

CORVANE_FEATURE(GroupDeleteFeature);

} // namespace corvane
