#pragma once

#include "tl_web_engine_interface.h"

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>

// Every embedded web page of the client is shown in a TLWebView.
//
// Where a web view goes: the web engine is not linked into the program. It
// lives in the module libtolvaren_web_engine.so (src/web_engine), which the
// first TLWebView loads, so that start-up pays nothing for it. A view of any
// folder holds a TLWebView and reaches its page only through it; no code
// outside src/web_engine includes a QtWebEngine or QtWebChannel header. A view
// that needs more of the engine adds it to TLWebEngine
// (tl_web_engine_interface.h), implements it in src/web_engine and forwards
// it here.
class TLWebView : public QWidget, private TLWebEngineHost
{
    Q_OBJECT

public:
    explicit TLWebView(QWidget *parent = nullptr);
    ~TLWebView() override;

    // False when the web engine could not be loaded, or its view has gone
    // with the application: the view stays empty.
    bool IsReady() const { return Engine() != nullptr; }

    void Load(const QUrl &url);
    QUrl Url() const;
    QString Title() const;
    void SetZoomFactor(double factor);
    // The page's scripts reach the object under that name through the web channel.
    void PublishObject(const QString &name, QObject *object);
    void RunJavaScript(const QString &script, std::function<void(const QVariant &)> done = {});
    // The page's HTML text, handed over once it has been read.
    void ToHtml(std::function<void(const QString &)> done);
    void SetPluginsEnabled(bool enabled);
    // Runs in every document of the page as it is created, before its own scripts.
    void AddDocumentScript(const QString &name, const QString &source);
    void Stop();
    void Reload();
    void SetPageAcceptsDrops(bool accept);
    // Forgets the HTTP cache and the visited links of the page's profile; cookies stay.
    void ClearCacheAndVisitedLinks();

    // Forgets the visited links, the cache and every cookie that web pages left.
    static void ClearBrowsingData();

signals:
    void loadStarted();
    void loadProgress(int percent);
    void loadFinished(bool ok);
    void urlChanged(const QUrl &url);
    // Every navigation of the page (type is a QWebEnginePage::NavigationType).
    void navigationRequested(const QUrl &url, int type, bool isMainFrame);

private:
    void LoadStarted() override;
    void LoadProgress(int percent) override;
    void LoadFinished(bool ok) override;
    void UrlChanged(const QUrl &url) override;
    void NavigationRequested(const QUrl &url, int type, bool isMainFrame) override;
    bool ProxyCredentials(QString *user, QString *password) override;
    void CertificateRefused(const QString &host, const QString &description) override;
    void ProxyRefusedCredentials() override;

    // The engine's view while it lives: the module deletes every view of
    // its own as the application quits.
    TLWebEngine *Engine() const { return engineWidget_ ? engine_ : nullptr; }

    TLWebEngine *engine_ = nullptr;
    QPointer<QWidget> engineWidget_;
};
