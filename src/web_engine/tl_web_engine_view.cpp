/*
 * Builds a web view and carries traffic both ways: calls of the TLWebEngine interface go to the
 * page, its profile or the base view, and signals of the view and page reach the host as plain
 * calls. Load passes through the proxy sign-in first, so the address may be requested after the
 * call has returned. The connections hold the host as a bare pointer, so it must stay alive as
 * long as the view can signal.
 */
#include "tl_web_engine_view.h"

#include "tl_log_line.h"
#include "tl_proxy_sign_in.h"
#include "tl_web_engine_page.h"
#include "tl_web_engine_profile.h"

#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

TLWebEngineView::TLWebEngineView(QWidget *parent, TLWebEngineHost *host)
    : QWebEngineView(parent)
    , host_(host)
    , page_(new TLWebEnginePage(host, this))
{
    // A parent may still delete the view earlier, since the list behind this call holds guarded
    // pointers.
    DeleteBeforeTheProfile(this);
    setAcceptDrops(false);
    setPage(page_);
    QWebEngineSettings *settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // Plug-ins stay off: no page of the service needs one.
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::XSSAuditingEnabled, true);
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    // The policy belongs to the shared profile, so it holds for the other views too.
    page_->profile()->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);

    connect(this, &QWebEngineView::loadStarted, this, [host] { host->LoadStarted(); });
    connect(this, &QWebEngineView::loadProgress, this, [host](int percent) { host->LoadProgress(percent); });
    connect(this, &QWebEngineView::loadFinished, this, [host](bool ok) { host->LoadFinished(ok); });
    connect(this, &QWebEngineView::urlChanged, this, [host](const QUrl &url) { host->UrlChanged(url); });
    // A page whose engine process could not start or died shows the view's failure, as a failed load does.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [host](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                TL_LOG_WARN << "the web engine's page process ended:" << status << exitCode;
                // The host can get this without a LoadStarted before it, or after a load that had
                // already succeeded.
                host->LoadFinished(false);
            });
    connect(page_, &TLWebEnginePage::navigationFormSubmitted, this,
            [host](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
                // The host is only told: acceptNavigationRequest accepts the navigation whatever
                // happens here.
                host->NavigationRequested(url, type, isMainFrame);
            });
}

TLWebEngineView::~TLWebEngineView() = default;

void TLWebEngineView::Load(const QUrl &url)
{
    // The callback may run before this call returns or much later: noticing the proxy, trying the
    // credentials and the hidden page may each take 10 s, so about 30 s at worst. Capturing this
    // is sound because the callback is dropped once the view has gone.
    SignInToProxyThen(this, page_->profile(), [this, url](bool credentialsRefusedNow) {
        // What the page has of its own still shows; the user learns why the rest does not.
        if (credentialsRefusedNow)
            host_->ProxyRefusedCredentials();
        load(url);
    });
}

QUrl TLWebEngineView::Url() const
{
    return page_->url();
}

QString TLWebEngineView::Title() const
{
    return page_->title();
}

void TLWebEngineView::SetZoomFactor(double factor)
{
    setZoomFactor(factor);
    page_->setZoomFactor(factor);
}

void TLWebEngineView::PublishObject(const QString &name, QObject *object)
{
    // One channel serves every published object; a new one per call would cut the page off from
    // the earlier objects.
    if (!channel_) {
        channel_ = new QWebChannel(this);
        page_->setWebChannel(channel_);
    }
    // The channel does not take ownership. Publish before the page's script sets up its side, or
    // the object is not announced to it.
    channel_->registerObject(name, object);
}

void TLWebEngineView::RunJavaScript(const QString &script, const std::function<void(const QVariant &)> &done)
{
    // An empty function is not passed on, because calling one would throw.
    if (done)
        page_->runJavaScript(script, done);
    else
        page_->runJavaScript(script);
}

void TLWebEngineView::ToHtml(const std::function<void(const QString &)> &done)
{
    // The text arrives later, through the callback, which must hold a function: it is not tested
    // here.
    page_->toHtml(done);
}

void TLWebEngineView::SetPluginsEnabled(bool enabled)
{
    page_->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, enabled);
}

void TLWebEngineView::AddDocumentScript(const QString &name, const QString &source)
{
    QWebEngineScript script;
    script.setName(name);
    // Runs before the document's own scripts, so it must be added before the load it is meant for.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // In the main world the page's scripts see what this one defines; another world would hide it.
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(source);
    page_->scripts().insert(script);
}

void TLWebEngineView::Stop()
{
    stop();
}

void TLWebEngineView::Reload()
{
    reload();
}

void TLWebEngineView::SetAcceptDrops(bool accept)
{
    setAcceptDrops(accept);
}

void TLWebEngineView::ClearCacheAndVisitedLinks()
{
    // Clears for every view, as the profile is shared, but leaves the cookies, unlike
    // TLClearBrowsingData.
    page_->profile()->clearHttpCache();
    page_->profile()->clearAllVisitedLinks();
}
