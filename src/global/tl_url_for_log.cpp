#include "tl_url_for_log.h"

#include <QUrl>

QString UrlForLog(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

QString UrlForLog(const QString &address)
{
    return UrlForLog(QUrl(address, QUrl::TolerantMode));
}
