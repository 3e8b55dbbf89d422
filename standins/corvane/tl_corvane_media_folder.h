#pragma once

#include "tl_corvane_feature.h"

#include <QString>

namespace corvane {

// The signed-in account's media folder of a group below the client's data
// folder, made when asked for; with a name, the path of that file inside it,
// but only for a bare file name. Empty before TLLogicInit or sign-in.
QString groupMediaPath(const ServiceState &state, qint64 groupId, const QString &fileName);

} // namespace corvane
