#pragma once

#include "tl_corvane_feature.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace corvane {

// The signed-in account's new password, for the rest of the run and never
// written anywhere but the remembered sign-in: while that remembers its
// password, the returned work (run outside the service's lock) rewrites it.
std::function<QJsonObject()> ChangeSessionPassword(ServiceState &state, const QString &password);

} // namespace corvane
