#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QObject;
class QWidget;

// What the program and its web engine module (src/web_engine) say to each
// other. Neither side links the other, so these are plain interfaces whose
// every function is virtual: nothing here needs a symbol of either side.

// The program's side of one web view: where the page's events go and what
// the page asks of the program.
class TLWebEngineHost
{
public:
    virtual void LoadStarted() = 0;
    virtual void LoadProgress(int percent) = 0;
    virtual void LoadFinished(bool ok) = 0;
    virtual void UrlChanged(const QUrl &url) = 0;
    // A navigation the page is about to make (type is a QWebEnginePage::NavigationType).
    virtual void NavigationRequested(const QUrl &url, int type, bool isMainFrame) = 0;
    // The credentials a proxy asks for; false when the proxy settings use none.
    virtual bool ProxyCredentials(QString *user, QString *password) = 0;
    // The page refused the certificate of the host (once per host and page
    // load), after the engine's call has returned: the user is told.
    virtual void CertificateRefused(const QString &host, const QString &description) = 0;
    // The proxy refused the saved user name or password just now (once per
    // refusal, not for each page that follows): the user is told.
    virtual void ProxyRefusedCredentials() = 0;

protected:
    ~TLWebEngineHost() = default;
};

// One web view of the engine: a widget that shows one page.
class TLWebEngine
{
public:
    virtual ~TLWebEngine() = default;
    virtual QWidget *Widget() = 0;
    virtual void Load(const QUrl &url) = 0;
    virtual QUrl Url() const = 0;
    virtual QString Title() const = 0;
    virtual void SetZoomFactor(double factor) = 0;
    // Makes the object reachable from the page's scripts under that name
    // through the web channel.
    virtual void PublishObject(const QString &name, QObject *object) = 0;
    virtual void RunJavaScript(const QString &script, const std::function<void(const QVariant &)> &done) = 0;
    virtual void ToHtml(const std::function<void(const QString &)> &done) = 0;
    // Plug-ins are off unless a view turns them on.
    virtual void SetPluginsEnabled(bool enabled) = 0;
    // A script that runs in every document of the page as it is created,
    // before the page's own scripts.
    virtual void AddDocumentScript(const QString &name, const QString &source) = 0;
    virtual void Stop() = 0;
    virtual void Reload() = 0;
    // Drops are refused unless a view accepts them.
    virtual void SetAcceptDrops(bool accept) = 0;
    // Forgets the HTTP cache and the visited links of the page's profile;
    // cookies stay.
    virtual void ClearCacheAndVisitedLinks() = 0;
};

// The module's exports, resolved by these names.
using TLCreateWebEngineFunction = TLWebEngine *(*)(QWidget *parent, TLWebEngineHost *host);
constexpr char kTLCreateWebEngineExport[] = "TLCreateWebEngine";
// Forgets the visited links, the cache and every cookie of the shared profile.
using TLClearBrowsingDataFunction = void (*)();
constexpr char kTLClearBrowsingDataExport[] = "TLClearBrowsingData";
