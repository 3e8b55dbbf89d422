#include "tl_web_engine_page.h"

#include "tl_log_line.h"
#include "tl_proxy_sign_in.h"
#include "tl_trust_anchors.h"
#include "tl_url_for_log.h"
#include "tl_web_engine_interface.h"
#include "tl_web_engine_profile.h"

#include <QAuthenticator>
#include <QMetaEnum>
#include <QWebEngineCertificateError>
#include <QWebEngineProfile>

TLWebEnginePage::TLWebEnginePage(TLWebEngineHost *host, QObject *parent)
    : QWebEnginePage(SharedWebProfile(), parent)
    , host_(host)
{
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            &TLWebEnginePage::slotProxyAuthenticationRequired, Qt::DirectConnection);
    connect(this, &QWebEnginePage::loadStarted, this, [this] { refusedHosts_.clear(); });
    KeepOffARefusingProxy(this);
}

TLWebEnginePage::~TLWebEnginePage() = default;

bool TLWebEnginePage::acceptNavigationRequest(const QUrl &url, QWebEnginePage::NavigationType type,
                                              bool isMainFrame)
{
    // Queries may carry sign-in tokens.
    TL_LOG_INFO << "TLWebChannel: " << UrlForLog(url);
    TL_LOG_INFO << "TLWebChannel: " << QMetaEnum::fromType<QWebEnginePage::NavigationType>().valueToKey(type);
    TL_LOG_INFO << "TLWebChannel: " << isMainFrame;
    emit navigationFormSubmitted(url, type, isMainFrame);
    return true;
}

bool TLWebEnginePage::certificateError(const QWebEngineCertificateError &error)
{
    TL_LOG_INFO << error.error() << error.errorDescription();
    // The engine knows only the system's authorities; the program's own
    // anchors vouch for a chain that verifies up to one of them.
    if (error.isOverridable() &&
        ChainVerifiesAgainst(error.certificateChain(), error.url().host(), ProgramTrustAnchors())) {
        TL_LOG_INFO << "certificate verified against the program's trust anchors:" << UrlForLog(error.url());
        return true;
    }
    // Every resource of a page may come from the refused host: the user is
    // told once per host and page load, not once per request. Told once the
    // engine has its answer: a box run inside its call holds the page blank
    // and takes the first click.
    const QString host = error.url().host();
    if (!refusedHosts_.contains(host)) {
        refusedHosts_.insert(host);
        const QString description = error.errorDescription();
        QMetaObject::invokeMethod(
            this, [this, host, description] { host_->CertificateRefused(host, description); }, Qt::QueuedConnection);
    }
    return false;
}

void TLWebEnginePage::slotProxyAuthenticationRequired(QUrl requestUrl, QAuthenticator *authenticator,
                                                      QString proxyHost)
{
    TL_LOG_INFO << UrlForLog(requestUrl) << proxyHost;
    QString user;
    QString password;
    if (!authenticator || !host_->ProxyCredentials(&user, &password))
        return;
    authenticator->setUser(user);
    authenticator->setPassword(password);
}
