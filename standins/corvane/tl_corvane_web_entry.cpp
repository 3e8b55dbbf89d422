#include "tl_corvane_web_entry.h"

#include "tl_corvane_demo_org.h"
#include "tl_corvane_json.h"
#include "tl_corvane_service.h"
#include "tl_corvane_web_host.h"

#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace corvane {

bool IsWebEntryReport(const QString &url, const QByteArray &body)
{
    const QUrl address(url);
    const QString method = QUrlQuery(address).queryItemValue(QStringLiteral("method"), QUrl::FullyDecoded);
    if (address.scheme() != QLatin1String("https")
        || (method != QLatin1String("checkCrisis") && method != QLatin1String("checkRoster")))
        return false;
    const int equals = body.indexOf('=');
    const QByteArray key = body.left(equals);
    if (equals < 0 || (key != "checklist" && key != "checkdata"))
        return false;
    const QJsonDocument report = QJsonDocument::fromJson(QByteArray::fromPercentEncoding(body.mid(equals + 1)));
    return report.isObject() && report.object().contains(QLatin1String("Data"));
}

QJsonObject WebEntryAnswer(const QString &url, const QByteArray &body)
{
    return QJsonObject{{QStringLiteral("Result"), IsWebEntryReport(url, body) ? 1 : 0}};
}

QString ServedWebEntryUrl(const DemoOrganisation &organisation, const QString &url)
{
    const QString origin = WebHost::instance().origin();
    const QJsonValue path = organisation.section(QStringLiteral("web_entry_paths")).toObject().value(url);
    if (origin.isEmpty() || !path.isString())
        return url;
    return origin + path.toString();
}

namespace {

// POST /webentry/...?method=...: the web-entry service. Each post is recorded
// and may be scripted as the export "WebEntry" with {"url", "content_data"}.
WebReply serveWebEntry(const WebRequest &request)
{
    const QString url = WebHost::instance().origin() + request.path + QLatin1Char('?')
                        + request.query.toString(QUrl::FullyEncoded);
    const QJsonObject post{{QStringLiteral("url"), url},
                           {QStringLiteral("content_data"), QString::fromUtf8(request.body)}};
    if (request.method != "POST")
        return JsonWebReply(std::nullopt);
    return JsonWebReply(Service::instance().webReply("WebEntry", QByteArray::fromStdString(compactText(post))));
}

CORVANE_WEB_ROUTE("/webentry/", serveWebEntry);

} // namespace

} // namespace corvane
