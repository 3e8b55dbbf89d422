#pragma once

#include <QByteArray>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class QThread;

namespace corvane {

// One HTTPS request as a route sees it.
struct WebRequest
{
    QByteArray method;
    QString path;
    QUrlQuery query;
    QByteArray body;
    QString siteFolder; // the pages shipped beside the library (corvane_web/)
};

struct WebReply
{
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    bool answers = true; // false: the request is never answered
};

// A JSON reply of the service's text; 404 with "{}" when there is none.
WebReply JsonWebReply(const std::optional<std::string> &text);

// Answers the requests whose path starts with the route's prefix; it runs on
// the web host's own thread.
using WebRoute = std::function<WebReply(const WebRequest &)>;

// Registers a route at load time; the longest matching prefix serves a request.
struct WebRouteRegistration
{
    WebRouteRegistration(const char *prefix, WebRoute route);
};

#define CORVANE_WEB_ROUTE_CONCAT2(a, b) a##b
#define CORVANE_WEB_ROUTE_CONCAT(a, b) CORVANE_WEB_ROUTE_CONCAT2(a, b)
#define CORVANE_WEB_ROUTE(prefix, route) \
    static const ::corvane::WebRouteRegistration CORVANE_WEB_ROUTE_CONCAT(s_web_route_, __LINE__)(prefix, route)

class ServedTls;

// The service's web side: one HTTPS server on the loopback interface, serving
// every registered route from a thread of its own. The stand-in has it start
// with the demo certificate built beside the program when its origin is
// first asked for; a test may hand over a certificate of its own.
class WebHost
{
public:
    static WebHost &instance();
    ~WebHost();

    // Listens once, serving the pages of siteFolder; false when the
    // certificate, the key or the port is missing. Once listening, a later
    // call keeps the origin and serves new connections with its certificate.
    bool start(const QByteArray &certificatePem, const QByteArray &keyPem, const QString &siteFolder);
    // As start, at the first call of origin(); nothing while listening already.
    void startWhenFirstAsked(const QByteArray &certificatePem, const QByteArray &keyPem, const QString &siteFolder);
    // "https://127.0.0.1:<port>", or empty while not listening.
    QString origin();
    // Ends the server and its connections; a later start listens again.
    void stop();

private:
    struct Credentials
    {
        QByteArray certificatePem;
        QByteArray keyPem;
        QString siteFolder;
    };

    WebHost() = default;
    bool startLocked(const Credentials &credentials);
    static void endThread(QThread *thread);

    std::mutex m_mutex;
    QThread *m_thread = nullptr; // runs the server
    std::shared_ptr<ServedTls> m_tls;
    QString m_origin;
    std::optional<Credentials> m_startWhenAsked;
};

} // namespace corvane
