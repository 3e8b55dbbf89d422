#include "tl_corvane_feature.h"

namespace corvane {

std::vector<FeatureFactory> &featureFactories()
{
    // Built on first use, so that registrations in any object file find it.
    static std::vector<FeatureFactory> factories;
    return factories;
}

} // namespace corvane
