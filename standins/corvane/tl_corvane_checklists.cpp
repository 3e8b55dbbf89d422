#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QJsonArray>

namespace corvane {

namespace {

// The organisation's checklists by role, from the demo data. The list of
// roles is the emergency data's, the buildings are the organisation alerts'.
class ChecklistsFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetChecklistRoleInfo"] = [this](const Call &call) {
            const QString id = call.request.value(QLatin1String("id")).toString();
            const QJsonArray roles = state().organisation.section(QLatin1String("checklist_roles")).toArray();
            for (const QJsonValue &role : roles) {
                if (!id.isEmpty() && role.toObject().value(QLatin1String("id")).toString() == id)
                    return Outcome{role.toObject(), {}};
            }
            return Outcome();
        };
    }
};

CORVANE_FEATURE(ChecklistsFeature);

} // namespace

} // namespace corvane
