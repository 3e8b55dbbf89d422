/*
 * Supplies what map views need to reach their page: the bridge, a replaceable way to build the
 * page, its address and the text of its script calls. A call is built by passing an object through
 * MapPageArgument and the result to MapPageCall.
 */
#include "tl_map_page.h"

#include "tl_map_web_page.h"
#include "tl_web_channel.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrl>

namespace {

MapPageFactory &Factory()
{
    static MapPageFactory factory;
    return factory;
}

} // namespace

TLMapPage::TLMapPage(QObject *parent)
    : QObject(parent)
    , bridge_(new JsInteraction(this))
{
}

TLMapPage::~TLMapPage() = default;

TLMapPage *CreateMapPage(QWidget *owner)
{
    if (Factory())
        return Factory()(owner);
    return new TLMapWebPage(owner);
}

void SetMapPageFactory(MapPageFactory factory)
{
    Factory() = std::move(factory);
}

QString MapPageAddress()
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/js/map.html")).toString();
}

QString MapPageArgument(const QJsonObject &object)
{
    // A bare quote would end the script's string early: O'Neil becomes O&acuteNeil.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)).replace(QLatin1Char('\''),
                                                                                           QStringLiteral("&acute"));
}

QString MapPageCall(const char *function, const QString &argument)
{
    // Both places are filled in one pass, so a "%1" inside the argument stays as it is.
    return QStringLiteral("%1('%2')").arg(QLatin1String(function), argument);
}
