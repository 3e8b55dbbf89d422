#include "tl_corvane_feature.h"

namespace corvane {

namespace {

// The signed-in user's contact profile from the demo data.
class ProfileFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &handlers) override
    {
        handlers["GetProfile"] = [this](const Call &) {
            return Outcome{state().organisation.section(QStringLiteral("profiles")).toObject().value(state().account()).toObject(), {}};
        };
    }
};

CORVANE_FEATURE(ProfileFeature);

} // namespace

} // namespace corvane
