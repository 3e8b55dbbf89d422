/*
 * Hands an address to the desktop only after MayOpenOutside has accepted its scheme and content.
 */
#include "tl_web_address_opener.h"

#include "tl_log_line.h"
#include "tl_nothing_could_open.h"
#include "tl_url_for_log.h"

#include <QDesktopServices>
#include <QUrl>

bool MayOpenOutside(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    // A mailto address has no host; the recipient is its path, so "mailto:" alone is refused.
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

bool OpenWebAddressOutside(const QUrl &url)
{
    if (!MayOpenOutside(url)) {
        // Logs only the scheme of a refused address.
        TL_LOG_WARN << "refused to open the address with scheme" << url.scheme();
        return false;
    }
    TL_LOG_INFO << "open" << UrlForLog(url);
    if (QDesktopServices::openUrl(url))
        return true;
    TellNothingCouldOpen(UrlForLog(url));
    return false;
}
