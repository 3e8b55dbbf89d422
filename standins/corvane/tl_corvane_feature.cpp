#include "tl_corvane_feature.h"

#include <QRegularExpression>

namespace corvane {

QString ServiceState::groupMediaFolder(qint64 groupId) const
{
    if (dataFolder().isEmpty() || signedIn.isEmpty() || groupId <= 0)
        return QString();
    // The account's name as a folder: only plain characters, no leading dot.
    QString name = account();
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@._-]")), QStringLiteral("_"));
    if (name.startsWith(QLatin1Char('.')))
        name.replace(0, 1, QLatin1Char('_'));
    return QStringLiteral("%1/CorvaneMedia/%2/%3/").arg(dataFolder(), name).arg(groupId);
}

std::vector<FeatureFactory> &featureFactories()
{
    // Built on first use, so that registrations in any object file find it.
    static std::vector<FeatureFactory> factories;
    return factories;
}

} // namespace corvane
