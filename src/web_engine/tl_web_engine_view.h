/*
 * Declares the widget that is both a Qt web view and a TLWebEngine, so its user can place it
 * through Widget() and drive it through the interface alone. The page and the channel are children
 * of the view and go with it.
 */
#pragma once

#include "tl_web_engine_interface.h"

#include <QWebEngineView>

class QWebChannel;
class TLWebEnginePage;

// A TLWebView's engine: one web view on a TLWebEnginePage with the client's
// settings, reporting its page's events to its host.
class TLWebEngineView : public QWebEngineView, public TLWebEngine
{
    Q_OBJECT

public:
    TLWebEngineView(QWidget *parent, TLWebEngineHost *host);
    ~TLWebEngineView() override;

    QWidget *Widget() override { return this; }
    void Load(const QUrl &url) override;
    QUrl Url() const override;
    QString Title() const override;
    void SetZoomFactor(double factor) override;
    void PublishObject(const QString &name, QObject *object) override;
    void RunJavaScript(const QString &script, const std::function<void(const QVariant &)> &done) override;
    void ToHtml(const std::function<void(const QString &)> &done) override;
    void SetPluginsEnabled(bool enabled) override;
    void AddDocumentScript(const QString &name, const QString &source) override;
    void Stop() override;
    void Reload() override;
    void SetAcceptDrops(bool accept) override;
    void ClearCacheAndVisitedLinks() override;

    TLWebEnginePage *Page() const { return page_; }

private:
    // Not owned.
    TLWebEngineHost *host_;
    // Made in the constructor and not replaced afterwards, so the methods use it without a null
    // test.
    TLWebEnginePage *page_;
    // Null until the first PublishObject.
    QWebChannel *channel_ = nullptr;
};
