#include "tl_corvane_media_folders.h"

#include <QDir>
#include <QRegularExpression>

namespace corvane {

bool isBareFileName(const QString &fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
           !fileName.startsWith(QLatin1Char('.'));
}

QString groupMediaPath(const ServiceState &state, qint64 groupId, const QString &fileName)
{
    const QString dataFolder = state.dataFolder();
    if (dataFolder.isEmpty() || state.signedIn.isEmpty())
        return QString();
    QString account = state.account();
    account.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@._-]")), QStringLiteral("_"));
    if (account.startsWith(QLatin1Char('.')))
        account.replace(0, 1, QLatin1Char('_'));
    const QString folder = QStringLiteral("%1/CorvaneMedia/%2/%3").arg(dataFolder, account).arg(groupId);
    QDir().mkpath(folder);
    if (fileName.isEmpty())
        return folder;
    return isBareFileName(fileName) ? folder + QLatin1Char('/') + fileName : QString();
}

} // namespace corvane
