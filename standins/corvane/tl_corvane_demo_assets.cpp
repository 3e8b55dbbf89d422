/*
 * Helpers for reading the demo data: they find the entries that name an account, copy a picture
 * into the cache folder and turn a word for a time into milliseconds. They keep no state, and what
 * is missing gives an empty value, false or 0.
 */
#include "tl_corvane_demo_assets.h"

#include "tl_corvane_folder_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvane {

bool listsAccount(const QJsonObject &entry, const char *key, const QString &account)
{
    const QJsonArray names = entry.value(QLatin1String(key)).toArray();
    for (const QJsonValue &name : names)
        if (name.toString().compare(account, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QJsonArray entriesOf(const ServiceState &state, const char *section, const char *key, const QString &account)
{
    QJsonArray found;
    const QJsonArray entries = state.organisation.section(QLatin1String(section)).toArray();
    for (const QJsonValue &entry : entries)
        if (listsAccount(entry.toObject(), key, account))
            found.append(entry);
    return found;
}

QString cacheFolder(const ServiceState &state)
{
    const QString dataFolder = state.dataFolder();
    return dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("/CorvaneCache/");
}

QString copyAssetToCache(const ServiceState &state, const QString &relativePath)
{
    const QString folder = cacheFolder(state);
    // With an empty cache folder the target would be a bare file name, relative to the working
    // directory.
    if (relativePath.isEmpty() || folder.isEmpty() || state.organisation.assetFolder().isEmpty())
        return QString();
    const QString source = state.organisation.assetFolder() + QLatin1Char('/') + relativePath;
    if (!QFileInfo(source).isFile())
        return QString();
    QDir().mkpath(folder);
    // Subfolders are dropped: "a/x.png" becomes x.png directly in the cache folder.
    const QString target = folder + QFileInfo(source).fileName();
    return CopyToFolderFile(source, target) ? target : QString();
}

qint64 demoTime(const QString &when)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (when == QLatin1String("today")) {
        const QDateTime recent = now.addSecs(-5 * 60);
        // At 10:00 this gives 09:55. At 00:03 five minutes back is yesterday, so 00:00 of today is
        // used.
        return (recent.date() == now.date() ? recent : QDateTime(now.date(), QTime(0, 0))).toMSecsSinceEpoch();
    }
    return 0;
}

} // namespace corvane
