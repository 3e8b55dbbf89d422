/*
 * Builds a page address from an https base and a list of query pairs.
 */
#include "tl_service_page_address.h"

#include <QUrlQuery>

QUrl ServicePageAddress(const QString &base, const QList<QPair<QString, QString>> &pairs)
{
    QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty())
        return QUrl();
    QUrlQuery query(url);
    for (const auto &pair : pairs) {
        // An empty value still writes its "=".
        const QByteArray value = QUrl::toPercentEncoding(pair.second);
        query.addQueryItem(pair.first, value.isEmpty() ? QStringLiteral("") : QString::fromLatin1(value));
    }
    url.setQuery(query);
    return url;
}
