#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kBroadcastAlertGroupListResSlot = 141;

// The groups a group's alert may also go to, with their filter tags.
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
            result.insert(QStringLiteral("group_list"), QJsonArray());
            result.insert(QStringLiteral("all_filters"), QJsonArray());
            const QJsonArray entries = state().organisation.section(QLatin1String("broadcast_groups")).toArray();
            for (const QJsonValue &entry : entries) {
                if (idValue(entry.toObject().value(QLatin1String("group_id"))) != groupId)
                    continue;
                result.insert(QStringLiteral("group_list"), entry.toObject().value(QLatin1String("groups")));
                result.insert(QStringLiteral("all_filters"), entry.toObject().value(QLatin1String("all_filters")));
            }
            return Outcome{QJsonObject(), {Event{kBroadcastAlertGroupListResSlot, compactText(result), 0}}};
        };
    }
};

CORVANE_FEATURE(BroadcastAlertsFeature);

} // namespace

} // namespace corvane
