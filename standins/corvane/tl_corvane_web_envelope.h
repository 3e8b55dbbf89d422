#pragma once

#include <QJsonObject>
#include <QString>

namespace corvane {

struct ServiceState;

// The reply envelope of the direct web API: "resultCode", "resultDesc",
// "timestamp" and the method's "data".
QJsonObject webEnvelope(int resultCode, const QString &description, const QJsonObject &data = QJsonObject());

// Whether a direct request names the signed-in user ("userId") as the
// service's session does; others get webEnvelope(kNotSignedIn, ...).
bool fromSignedInUser(const ServiceState &state, const QJsonObject &body);
constexpr int kNotSignedIn = 10002;

} // namespace corvane
