#include "tl_service_page.h"

#include "tl_log_line.h"
#include "tl_web_address_opener.h"

#include <QUrl>

bool OpenServicePage(const QUrl &url)
{
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    if (!web || url.host().isEmpty()) {
        TL_LOG_WARN << "refused to open an address of scheme" << url.scheme();
        return false;
    }
    return OpenWebAddressOutside(url);
}
