#include "tl_map_tile_source.h"

#include "tl_ini_format.h"
#include "tl_paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QUrl>

QString MapTileAddress()
{
    const QString address = SettingsFile(GetGlobalUserIniPath())
                                .value(QStringLiteral("map/tile_url"))
                                .toString()
                                .trimmed();
    // Tolerant parsing keeps the {z}, {x} and {y} placeholders readable.
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    return address;
}

QString MapTileScript(const QString &address)
{
    // A JSON string is a JavaScript string literal.
    QString literal = QString::fromUtf8(QJsonDocument(QJsonArray{address}).toJson(QJsonDocument::Compact));
    literal = literal.mid(1, literal.size() - 2);
    return QStringLiteral("window.tolvarenMapTiles = %1;").arg(literal);
}
