/*
 * Composes paths in a group's media folder, creating the folder on the way, even when the file
 * name is then refused.
 */
#include "tl_corvane_media_folders.h"

#include <QDir>

namespace corvane {

bool isBareFileName(const QString &fileName)
{
    // The leading dot test also rules out "." and "..", which would name a folder.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName.startsWith(QLatin1Char('.')))
        return false;
    // Control characters (a line break, ...) make no file name either.
    for (const QChar c : fileName)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString groupMediaPath(const ServiceState &state, qint64 groupId, const QString &fileName)
{
    QString folder = state.groupMediaFolder(groupId);
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    // Relies on the folder ending in one separator.
    folder.chop(1); // without its separator
    if (fileName.isEmpty())
        return folder;
    return isBareFileName(fileName) ? folder + QLatin1Char('/') + fileName : QString();
}

} // namespace corvane
