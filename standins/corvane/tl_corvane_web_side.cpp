#include "tl_corvane_feature.h"
#include "tl_corvane_web_host.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace corvane {

namespace {

QByteArray contentTypeOf(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("js"))
        return "application/javascript";
    if (suffix == QLatin1String("css"))
        return "text/css";
    if (suffix == QLatin1String("json"))
        return "application/json";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("svg"))
        return "image/svg+xml";
    return "text/html; charset=utf-8";
}

WebReply notFound()
{
    WebReply reply;
    reply.status = 404;
    reply.body = "<!DOCTYPE html><title>Not Found</title>";
    return reply;
}

// The pages shipped beside the library: /<folder>/<file> is the file of the
// site folder's sub-folder, both bare names.
WebReply servePage(const WebRequest &request)
{
    static const QRegularExpression bare(QStringLiteral("^/([A-Za-z0-9_-]+)/([A-Za-z0-9_-]+\\.[A-Za-z0-9]+)$"));
    const QRegularExpressionMatch match = bare.match(request.path);
    if (!match.hasMatch() || request.siteFolder.isEmpty())
        return notFound();
    QFile file(request.siteFolder + QLatin1Char('/') + match.captured(1) + QLatin1Char('/') + match.captured(2));
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    WebReply reply;
    reply.contentType = contentTypeOf(match.captured(2));
    reply.body = file.readAll();
    return reply;
}

// The web channel's script, as the web engine of the client process carries it.
WebReply serveChannelScript(const WebRequest &)
{
    QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!script.open(QIODevice::ReadOnly))
        return notFound();
    WebReply reply;
    reply.contentType = "application/javascript";
    reply.body = script.readAll();
    return reply;
}

// For the time-outs of the client's pages and requests.
WebReply neverAnswer(const WebRequest &)
{
    WebReply reply;
    reply.answers = false;
    return reply;
}

CORVANE_WEB_ROUTE("/", servePage);
CORVANE_WEB_ROUTE("/qwebchannel.js", serveChannelScript);
CORVANE_WEB_ROUTE("/stand-in/no-answer", neverAnswer);

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Has the web host start, when its origin is first asked for, with the
// loopback certificate built beside the program (certs/loopback/), so that
// the running client reaches the same pages and APIs as the tests.
// Control operation, for the tests of the client's web pages:
//   {"op":"web_host.start", "certificate":"<PEM>", "key":"<PEM>"}
//       -> {"ok":true, "origin":"https://127.0.0.1:<port>"}
//   serves the pages shipped beside the library (corvane_web/) with that
//   certificate; once started, later calls answer the same origin.
class WebSideFeature : public Feature
{
public:
    using Feature::Feature;

    void addHandlers(HandlerTable &) override {}

    void initialised() override
    {
        const QString folder = libraryFolder();
        if (folder.isEmpty())
            return;
        const QString certs = folder + QStringLiteral("/certs/loopback/");
        const QByteArray certificate = readWhole(certs + QStringLiteral("server.pem"));
        const QByteArray key = readWhole(certs + QStringLiteral("server.key"));
        // A program folder without the built certificate keeps the host for tests to start.
        if (!certificate.isEmpty() && !key.isEmpty())
            WebHost::instance().startWhenFirstAsked(certificate, key, folder + QStringLiteral("/corvane_web"));
    }

    std::optional<Outcome> control(const QString &op, const QJsonObject &request) override
    {
        if (op != QLatin1String("web_host.start"))
            return std::nullopt;
        const QString folder = libraryFolder();
        const bool started =
            !folder.isEmpty() &&
            WebHost::instance().start(request.value(QLatin1String("certificate")).toString().toUtf8(),
                                      request.value(QLatin1String("key")).toString().toUtf8(),
                                      folder + QStringLiteral("/corvane_web"));
        QJsonObject reply;
        reply.insert(QStringLiteral("ok"), started);
        reply.insert(QStringLiteral("origin"), WebHost::instance().origin());
        return Outcome{reply, {}};
    }

private:
    // The demo's asset folder lies beside the library, and so do the pages and certificates.
    QString libraryFolder() const
    {
        const QString assets = state().organisation.assetFolder();
        return assets.isEmpty() ? QString() : QFileInfo(assets).path();
    }
};

CORVANE_FEATURE(WebSideFeature);

} // namespace

} // namespace corvane
