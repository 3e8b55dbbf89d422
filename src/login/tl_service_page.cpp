#include "tl_service_page.h"

#include "tl_log_line.h"
#include "tl_web_address_opener.h"

#include <QUrl>

bool OpenServicePage(const QUrl &url)
{
    // The service's pages are web pages: of what may open outside, only mail is refused.
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        TL_LOG_WARN << "refused to open an address of scheme" << url.scheme();
        return false;
    }
    return OpenWebAddressOutside(url);
}
