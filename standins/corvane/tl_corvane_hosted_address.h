#pragma once

#include <QString>

namespace corvane {

// The address of a path the web host serves: on its origin while it listens,
// else on the demo's page domain (which nobody serves).
QString hostedAddress(const QString &path);

} // namespace corvane
