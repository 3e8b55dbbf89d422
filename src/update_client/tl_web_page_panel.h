#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QUrl>
#include <QWidget>

class TLDataLoading;
class TLWebView;

// A service page in a window of the client: the web view, and in its place
// while loading or after a failure the loading panel with its Retry. It
// remembers the origin it loaded, for the page's channel object to act only
// while the page is still there.
class TLWebPagePanel : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLWebPagePanel(QWidget *parent);
    ~TLWebPagePanel() override;

    // Empties the HTTP cache and visited links, then loads the address.
    void LoadPage(const QUrl &url);
    // Whether the page shown is on the scheme, host and port that was loaded.
    bool IsOnLoadedOrigin() const;
    QUrl LoadedUrl() const { return m_loaded; }

    TLWebView *View() const { return m_view; }
    TLDataLoading *LoadingPanel() const { return m_loading; }

signals:
    void loadFinished(bool ok);

public slots:
    void onLoadFinished(bool ok);
    void onRetryLoading();

private:
    void ShowLoading();

    TLWebView *m_view;
    TLDataLoading *m_loading;
    QUrl m_loaded;
};
