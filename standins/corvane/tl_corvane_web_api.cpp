#include "tl_corvane_service.h"
#include "tl_corvane_web_host.h"

#include <QRegularExpression>

namespace corvane {

namespace {

// POST /v1.0/<area>/<method>: the service's direct web API (badge pass,
// rosters, academy, configuration). Each method is a handler named
// "<area>/<method>" that any feature adds, so areas stay in files of their
// own; a method nobody handles (and no test scripted) is not found.
WebReply serveWebApi(const WebRequest &request)
{
    static const QRegularExpression method(QStringLiteral("^/v1\\.0/([A-Za-z]+)/([A-Za-z]+)$"));
    const QRegularExpressionMatch match = method.match(request.path);
    std::optional<std::string> text;
    if (request.method == "POST" && match.hasMatch())
        text = Service::instance().webReply((match.captured(1) + '/' + match.captured(2)).toStdString(),
                                            request.body);
    return JsonWebReply(text);
}

CORVANE_WEB_ROUTE("/v1.0/", serveWebApi);

} // namespace

} // namespace corvane
