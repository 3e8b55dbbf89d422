/*
 * Turns a picture name into a file path in the cache folder, copying, reusing or drawing the file
 * as needed. A drawn picture that cannot be written gives an empty path.
 */
#include "tl_corvane_pictures.h"

#include "tl_corvane_demo_assets.h"
#include "tl_corvane_feature.h"
#include "tl_corvane_folder_file.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

namespace corvane {

QString demoPicture(const ServiceState &state, const QString &name)
{
    const QString folder = cacheFolder(state);
    if (name.isEmpty() || folder.isEmpty())
        return QString();
    // A picture the demo ships is copied; the others are drawn.
    if (name.contains(QLatin1Char('/')))
        return copyAssetToCache(state, name);
    // The folder is joined without a separator, so it must already end with one. An existing file
    // is returned as it is, whatever size the demo data now gives.
    const QString path = folder + name;
    if (QFile::exists(path))
        return path;
    const QJsonValue size = state.organisation.section(QStringLiteral("safety_pictures")).toObject().value(name);
    if (size.isString())
        return WriteFolderFile(path, "not a picture\n") ? path : QString();
    const QJsonArray dimensions = size.toArray();
    // Missing numbers fall back to 200 and 100, and zero or less becomes 1: [300] gives 300 x 100,
    // [0, 50] gives 1 x 50.
    QImage image(qMax(1, dimensions.at(0).toInt(200)), qMax(1, dimensions.at(1).toInt(100)), QImage::Format_RGB32);
    // A colour of its own per name, with a darker disc in the middle.
    const int hue = int(qHash(name) % 360);
    image.fill(QColor::fromHsv(hue, 90, 220));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 140, 160));
    painter.drawEllipse(image.rect().adjusted(image.width() / 4, image.height() / 4, -image.width() / 4, -image.height() / 4));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return WriteFolderFile(path, png) ? path : QString();
}

} // namespace corvane
