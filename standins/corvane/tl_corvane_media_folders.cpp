#include "tl_corvane_media_folders.h"

#include <QDir>

namespace corvane {

bool isBareFileName(const QString &fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
           !fileName.startsWith(QLatin1Char('.'));
}

QString groupMediaPath(const ServiceState &state, qint64 groupId, const QString &fileName)
{
    QString folder = state.groupMediaFolder(groupId);
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    folder.chop(1); // without its separator
    if (fileName.isEmpty())
        return folder;
    return isBareFileName(fileName) ? folder + QLatin1Char('/') + fileName : QString();
}

} // namespace corvane
