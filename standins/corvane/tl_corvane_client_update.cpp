#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

namespace corvane {

namespace {

constexpr int kClientAppUpdateSlot = 10;
constexpr int kTolvarenNotificationSlot = 11;

// For the demo accounts that have one (demo/client_update.json), the client
// version the service advertises after a sign-in and a client update notice,
// so that the update dialog shows when running.
class ClientUpdateFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &) override {}

    void signedIn(std::vector<Event> &events) override
    {
        const QJsonObject notice = state()
                                       .organisation.section(QStringLiteral("client_update_notices"))
                                       .toObject()
                                       .value(state().account())
                                       .toObject();
        if (notice.isEmpty())
            return;
        const QJsonObject basic = state().signedIn.value(QLatin1String("basic_info")).toObject();
        QJsonObject version;
        version.insert(QStringLiteral("version_name"), basic.value(QLatin1String("version_name")).toString());
        version.insert(QStringLiteral("url"), basic.value(QLatin1String("url")).toString());
        events.push_back(Event{kClientAppUpdateSlot, compactText(version)});
        events.push_back(Event{kTolvarenNotificationSlot, compactText(notice), 500});
    }
};

CORVANE_FEATURE(ClientUpdateFeature);

} // namespace

} // namespace corvane
