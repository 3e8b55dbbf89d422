#include "tl_proxy_sign_in.h"

#include "tl_log_line.h"

#include <QAuthenticator>
#include <QHostAddress>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <memory>
#include <optional>

namespace {

// A name no proxy reaches: the tunnel only has to be asked for.
const char kSignInAddress[] = "https://proxy-sign-in.invalid/";
constexpr int kSignInWaitMs = 10000;
const char kFinished[] = "tl_proxy_sign_in_finished";

// The application proxy the engine was last made to notice.
std::optional<QNetworkProxy> g_noticedProxy;
// Authenticating proxies (with their credentials) the engine has answered.
QList<QNetworkProxy> g_signedIn;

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

// Whether the proxy refuses the credentials it is given: the access manager
// asks for others only then.
void CheckCredentials(QObject *owner, const QNetworkProxy &proxy, const std::function<void(bool refused)> &done)
{
    auto *manager = new QNetworkAccessManager(owner);
    manager->setProxy(proxy);
    auto refused = std::make_shared<bool>(false);
    QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(QString::fromLatin1(kSignInAddress))));
    // A proxy that closes its connection after refusing leaves the reply waiting.
    const auto abort = [reply] {
        if (reply->isRunning())
            reply->abort();
    };
    QObject::connect(manager, &QNetworkAccessManager::proxyAuthenticationRequired, reply, [reply, refused, abort] {
        *refused = true;
        QMetaObject::invokeMethod(reply, abort, Qt::QueuedConnection);
    });
    QTimer::singleShot(kSignInWaitMs, reply, abort);
    QObject::connect(reply, &QNetworkReply::finished, manager, [manager, reply, refused, done] {
        const bool wasRefused = *refused || reply->error() == QNetworkReply::ProxyAuthenticationRequiredError;
        manager->deleteLater();
        done(wasRefused);
    });
}

void SignIn(QObject *owner, QWebEngineProfile *profile, const QNetworkProxy &proxy,
            const std::function<void(bool)> &then)
{
    if (proxy.type() != QNetworkProxy::HttpProxy || proxy.user().isEmpty() || g_signedIn.contains(proxy)) {
        then(false);
        return;
    }
    TL_LOG_INFO << "signing the web engine in to the proxy" << proxy.hostName() << proxy.port();
    struct Outcome
    {
        int pending = 2;
        bool refused = false;
    };
    auto outcome = std::make_shared<Outcome>();
    auto oneDone = [outcome, proxy, then] {
        if (--outcome->pending > 0)
            return;
        if (outcome->refused) {
            // Asked again at the next page: the proxy may take them by then.
            TL_LOG_WARN << "the proxy refused the user name or password:" << proxy.hostName() << proxy.port();
        } else {
            g_signedIn << proxy;
        }
        then(outcome->refused);
    };
    CheckCredentials(owner, proxy, [outcome, oneDone](bool refused) {
        outcome->refused = refused;
        oneDone();
    });
    LoadHidden(owner, profile, QUrl(QString::fromLatin1(kSignInAddress)), oneDone);
}

} // namespace

void SignInToProxyThen(QObject *owner, QWebEngineProfile *profile,
                       const std::function<void(bool credentialsRefused)> &then)
{
    // The owner's children may still report while it is being destroyed.
    const QPointer<QObject> alive(owner);
    const auto whileAlive = [alive, then](bool credentialsRefused) {
        if (alive)
            then(credentialsRefused);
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
