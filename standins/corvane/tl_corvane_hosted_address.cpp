/*
 * Joins origin and path by plain concatenation, so the path must begin with a slash.
 */
#include "tl_corvane_hosted_address.h"

#include "tl_corvane_web_host.h"

namespace corvane {

QString hostedAddress(const QString &path)
{
    const QString origin = WebHost::instance().origin();
    return (origin.isEmpty() ? QStringLiteral("https://demo.tolvaren.example") : origin) + path;
}

} // namespace corvane
