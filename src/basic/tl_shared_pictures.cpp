/*
 * Keeps icons in a table that lives as long as the process, and drawn pixmaps in Qt's size-limited
 * cache, which may drop them again.
 */
#include "tl_shared_pictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QPixmapCache>

QIcon SharedIcon(const QString &path)
{
    static QHash<QString, QIcon> icons;
    auto found = icons.find(path);
    if (found == icons.end())
        found = icons.insert(path, QIcon(path));
    return *found;
}

QPixmap SharedPicture(const QString &path, const QString &making, const std::function<QPixmap()> &make)
{
    const QFileInfo file(path);
    const QString key = QStringLiteral("%1\n%2\n%3\n%4")
                            .arg(path, making)
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(file.size());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = make();
    // A failed drawing is not stored, so the next call for the same key runs make() again.
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}
