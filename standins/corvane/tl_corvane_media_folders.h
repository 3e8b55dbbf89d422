#pragma once

#include "tl_corvane_feature.h"

#include <QString>

namespace corvane {

// The group's media folder (ServiceState::groupMediaFolder, without its
// separator), made when asked for. With a file name, the path of that name
// inside it, only when the name is bare (no separator, no leading dot, no control character);
// otherwise, and before TLLogicInit or sign-in, empty.
QString groupMediaPath(const ServiceState &state, qint64 groupId, const QString &fileName);

// Whether a name may become a file of a folder as it stands.
bool isBareFileName(const QString &fileName);

} // namespace corvane
