#include "tl_proxy_sign_in.h"

#include "tl_log_line.h"
#include "tl_url_for_log.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>
#include <QTcpServer>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

#include <optional>

namespace {

// A name no proxy reaches: the tunnel only has to be asked for.
const char kSignInAddress[] = "https://proxy-sign-in.invalid/";
const char kSignInHost[] = "proxy-sign-in.invalid";
constexpr int kSignInWaitMs = 10000;
const char kFinished[] = "tl_proxy_sign_in_finished";

// The application proxy the engine was last made to notice.
std::optional<QNetworkProxy> g_noticedProxy;
// Authenticating proxies (with their credentials) the engine has answered,
// or that did not answer at all: not waited for again.
QList<QNetworkProxy> g_signedIn;
// Authenticating proxies that refused the credentials they were given.
QList<QNetworkProxy> g_refused;

// Loads the address in a hidden page of the profile, then runs `done`.
void LoadHidden(QObject *owner, QWebEngineProfile *profile, const QUrl &address, const std::function<void()> &done)
{
    auto *page = new QWebEnginePage(profile, owner);
    auto finish = [page, done] {
        if (page->property(kFinished).toBool())
            return;
        page->setProperty(kFinished, true);
        page->deleteLater();
        done();
    };
    QObject::connect(page, &QWebEnginePage::loadFinished, page, finish);
    QTimer::singleShot(kSignInWaitMs, page, finish);
    page->load(address);
}

// An address on the loopback interface where nothing listens.
QUrl RefusingLoopbackAddress()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

// Accepted also when the proxy then fails the tunnel to a name that
// resolves nowhere: it took the credentials. Unusable: the proxy closed the
// connection before it answered, or never answered; there is nothing to
// sign in to, and a page fails at once as the proxy makes it.
enum class CheckOutcome { Accepted, Refused, Unusable };

// Tries the credentials with the proxy once, by asking it for a tunnel as
// the engine will: the socket asks for others only when the proxy refuses
// them, and a proxy that closes the connection is told at once (the access
// manager would leave such a request waiting).
void CheckCredentials(QObject *owner, const QNetworkProxy &proxy, const std::function<void(CheckOutcome)> &done)
{
    auto *tunnel = new QTcpSocket(owner);
    tunnel->setProxy(proxy);
    auto finish = [tunnel, done](CheckOutcome outcome) {
        if (tunnel->property(kFinished).toBool())
            return;
        tunnel->setProperty(kFinished, true);
        tunnel->abort();
        tunnel->deleteLater();
        done(outcome);
    };
    QObject::connect(tunnel, &QTcpSocket::connected, tunnel, [finish] { finish(CheckOutcome::Accepted); });
    QObject::connect(tunnel, &QTcpSocket::errorOccurred, tunnel, [finish](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::ProxyAuthenticationRequiredError)
            finish(CheckOutcome::Refused);
        else if (error == QAbstractSocket::ProxyConnectionClosedError || error == QAbstractSocket::ProxyNotFoundError
                 || error == QAbstractSocket::ProxyConnectionRefusedError)
            finish(CheckOutcome::Unusable);
        else
            finish(CheckOutcome::Accepted);
    });
    QTimer::singleShot(kSignInWaitMs, tunnel, [finish] { finish(CheckOutcome::Unusable); });
    tunnel->connectToHost(QString::fromLatin1(kSignInHost), 443);
}

void SignIn(QObject *owner, QWebEngineProfile *profile, const QNetworkProxy &proxy,
            const std::function<void(bool)> &then)
{
    if (proxy.type() != QNetworkProxy::HttpProxy || proxy.user().isEmpty() || g_signedIn.contains(proxy)) {
        then(false);
        return;
    }
    // Asked once per user name and password: a proxy backed by a directory
    // may lock the account after a few refusals.
    if (g_refused.contains(proxy)) {
        then(false);
        return;
    }
    TL_LOG_INFO << "signing the web engine in to the proxy" << proxy.hostName() << proxy.port();
    const QPointer<QObject> alive(owner);
    CheckCredentials(owner, proxy, [alive, profile, proxy, then](CheckOutcome outcome) {
        if (outcome == CheckOutcome::Refused) {
            TL_LOG_WARN << "the proxy" << proxy.hostName() << proxy.port() << "refused the user name or password";
            // Pages that asked at the same time share the one refusal.
            const bool first = !g_refused.contains(proxy);
            if (first)
                g_refused << proxy;
            then(first);
            return;
        }
        // A proxy that does not take a tunnel here would not take the engine's either.
        if (outcome == CheckOutcome::Unusable)
            g_signedIn << proxy;
        if (outcome == CheckOutcome::Unusable || !alive) {
            then(false);
            return;
        }
        LoadHidden(alive, profile, QUrl(QString::fromLatin1(kSignInAddress)), [proxy, then] {
            g_signedIn << proxy;
            then(false);
        });
    });
}

bool IsLoopbackHost(const QString &host)
{
    return host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")) ||
           QHostAddress(host).isLoopback();
}

// The engine answers a proxy from the application proxy's credentials by
// itself, again at each refusal, dozens of times a request. So once the
// proxy has refused them, no request of a page goes to it; addresses on the
// loopback interface never go through a proxy and still load.
class RefusingProxyGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme();
        const bool network = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("ws") || scheme == QLatin1String("wss");
        if (!network || IsLoopbackHost(url.host()) || !g_refused.contains(QNetworkProxy::applicationProxy()))
            return;
        TL_LOG_INFO << "not sent to the proxy that refused the credentials:" << UrlForLog(url);
        info.block(true);
    }
};

} // namespace

void SignInToProxyThen(QObject *owner, QWebEngineProfile *profile,
                       const std::function<void(bool credentialsRefusedNow)> &then)
{
    // The owner's children may still report while it is being destroyed.
    const QPointer<QObject> alive(owner);
    const auto whileAlive = [alive, then](bool credentialsRefusedNow) {
        if (alive)
            then(credentialsRefusedNow);
    };
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    if (g_noticedProxy == proxy) {
        SignIn(owner, profile, proxy, whileAlive);
        return;
    }
    TL_LOG_INFO << "making the web engine notice the application proxy";
    LoadHidden(owner, profile, RefusingLoopbackAddress(), [alive, profile, proxy, whileAlive] {
        if (!alive)
            return;
        g_noticedProxy = proxy;
        SignIn(alive, profile, proxy, whileAlive);
    });
}

void KeepOffARefusingProxy(QWebEnginePage *page)
{
    static auto *const guard = new RefusingProxyGuard(QCoreApplication::instance());
    page->setUrlRequestInterceptor(guard);
}
