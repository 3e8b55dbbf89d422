#include "tl_corvane_feature.h"

#include <QRegularExpression>

namespace corvane {

QString ServiceState::groupMediaFolder(qint64 groupId) const
{
    // A folder is made of the account only when the name is a plain one.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9@_-][A-Za-z0-9@._-]*$"));
    const QString name = account();
    if (dataFolder().isEmpty() || groupId <= 0 || !plain.match(name).hasMatch())
        return QString();
    return QStringLiteral("%1/%2/%3/").arg(dataFolder(), name).arg(groupId);
}

std::vector<FeatureFactory> &featureFactories()
{
    // Built on first use, so that registrations in any object file find it.
    static std::vector<FeatureFactory> factories;
    return factories;
}

} // namespace corvane
