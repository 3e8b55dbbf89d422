#include "tl_proxy_sign_in.h"

#include "tl_log_line.h"

#include <QNetworkProxy>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

// A name no proxy reaches: the tunnel only has to be asked for.
const char kSignInAddress[] = "https://proxy-sign-in.invalid/";
constexpr int kSignInWaitMs = 10000;
const char kFinished[] = "tl_proxy_sign_in_finished";

} // namespace

void SignInToProxyThen(QWebEngineProfile *profile, const std::function<void()> &then)
{
    static QSet<QString> signedIn; // proxy host, port and user the engine has answered
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    const QString key = QStringLiteral("%1:%2:%3").arg(proxy.hostName()).arg(proxy.port()).arg(proxy.user());
    if (proxy.type() != QNetworkProxy::HttpProxy || proxy.user().isEmpty() || signedIn.contains(key)) {
        then();
        return;
    }
    signedIn.insert(key);
    TL_LOG_INFO << "signing the web engine in to the proxy" << proxy.hostName() << proxy.port();
    auto *page = new QWebEnginePage(profile);
    // A proxy that never answers holds the page up for a bounded time only.
    auto finish = [page, then] {
        if (page->property(kFinished).toBool())
            return;
        page->setProperty(kFinished, true);
        page->deleteLater();
        then();
    };
    QObject::connect(page, &QWebEnginePage::loadFinished, page, finish);
    QTimer::singleShot(kSignInWaitMs, page, finish);
    page->load(QUrl(QString::fromLatin1(kSignInAddress)));
}
