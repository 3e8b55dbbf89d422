#include "tl_url_for_log.h"

#include <QUrl>

QString UrlForLog(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// An address typed without a scheme ("alex:pw@host/p?token=...") is read as
// host and path, so that its user information is recognised too.
QString UrlForLog(const QString &address)
{
    if (address.isEmpty() || address.contains(QLatin1String("://")))
        return UrlForLog(QUrl(address, QUrl::TolerantMode));
    const QString shown = UrlForLog(QUrl(QStringLiteral("//") + address, QUrl::TolerantMode));
    return shown.startsWith(QLatin1String("//")) ? shown.mid(2) : shown;
}
