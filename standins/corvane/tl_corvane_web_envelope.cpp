#include "tl_corvane_web_envelope.h"

#include "tl_corvane_feature.h"
#include "tl_corvane_json.h"

#include <QDateTime>

namespace corvane {

QJsonObject webEnvelope(int resultCode, const QString &description, const QJsonObject &data)
{
    return QJsonObject{{QStringLiteral("resultCode"), resultCode},
                       {QStringLiteral("resultDesc"), description},
                       {QStringLiteral("timestamp"), QJsonValue(QDateTime::currentMSecsSinceEpoch())},
                       {QStringLiteral("data"), data}};
}

bool fromSignedInUser(const ServiceState &state, const QJsonObject &body)
{
    if (state.signedIn.isEmpty())
        return false;
    const qint64 userId = idValue(state.signedIn.value(QLatin1String("basic_info")).toObject().value(QLatin1String("user_id")));
    return userId != 0 && idValue(body.value(QLatin1String("userId"))) == userId;
}

} // namespace corvane
