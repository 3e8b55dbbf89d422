#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr int kFastAlertListUpdateSlot = 142;

// The organisation's fast alert types with the groups each goes to, and
// which of them reach the emergency dispatchers.
class FastAlertsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetFastAlertList"] = [this](const Call &) {
            QJsonObject reply;
            reply.insert(QStringLiteral("alert_list"), state().organisation.section(QLatin1String("fast_alerts")).toArray());
            // The library announces the list it just gave as an update too.
            return Outcome{reply, {Event{kFastAlertListUpdateSlot, compactText(reply), 0}}};
        };
    }
};

CORVANE_FEATURE(FastAlertsFeature);

} // namespace

} // namespace corvane
