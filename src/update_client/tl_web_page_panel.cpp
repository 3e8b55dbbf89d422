/*
 * Switches between a web view and a loading panel that share one layout. LoadPage and a retry show
 * the panel with its spinner; the view's loadFinished signal then either reveals the page or turns
 * the panel into an error message. The address given to LoadPage is remembered so that callers can
 * ask whether the page has moved elsewhere.
 */
#include "tl_web_page_panel.h"

#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_online_state.h"
#include "tl_url_for_log.h"
#include "tl_web_view.h"

#include <QVBoxLayout>

TLWebPagePanel::TLWebPagePanel(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    m_view = new TLWebView(this);
    m_view->SetZoomFactor(GetDpiScale());
    m_view->SetPageAcceptsDrops(true);
    m_view->SetPluginsEnabled(true);
    m_loading = new TLDataLoading(1, 0, 45, 45, nullptr, false);
    m_loading->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // A hidden widget takes no room in the layout, so whichever of the two is visible fills the
    // panel.
    layout->addWidget(m_loading);
    connect(m_view, &TLWebView::loadFinished, this, &TLWebPagePanel::onLoadFinished);
    connect(m_view, &TLWebView::urlChanged, this, [](const QUrl &url) { TL_LOG_INFO << "page at" << UrlForLog(url); });
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLWebPagePanel::onRetryLoading);
}

TLWebPagePanel::~TLWebPagePanel() = default;

void TLWebPagePanel::ShowLoading()
{
    m_view->hide();
    m_loading->show();
}

void TLWebPagePanel::LoadPage(const QUrl &url)
{
    ShowLoading();
    m_view->ClearCacheAndVisitedLinks();
    // The address as requested: after a redirect to another host IsOnLoadedOrigin answers false.
    m_loaded = url;
    TL_LOG_INFO << "loading" << UrlForLog(url);
    m_view->Load(url);
    m_loading->ShowLoadFailed(false);
    m_loading->SetSpinnerPlaying(true);
}

// Path and query are left out, so moving within the site still counts. Before the first LoadPage
// the stored address is invalid and the answer is false.
bool TLWebPagePanel::IsOnLoadedOrigin() const
{
    const QUrl shown = m_view->Url();
    return m_loaded.isValid() && shown.scheme() == m_loaded.scheme() && shown.host() == m_loaded.host() &&
           shown.port() == m_loaded.port();
}

void TLWebPagePanel::onLoadFinished(bool ok)
{
    if (ok) {
        m_loading->SetSpinnerPlaying(false);
        m_loading->ShowLoadFailed(false);
        m_loading->hide();
        m_view->show();
    } else if (IsClientOnline()) {
        m_loading->SetFailedText(tr("Loading failed. Please try again."));
        m_loading->SetFailedTextWordWrap(false);
        m_loading->SetFailedTextHeight(20);
        m_loading->ShowLoadFailed(true);
    } else {
        m_loading->SetFailedText(tr("Network unavailable, please check your network settings."));
        m_loading->SetFailedTextWordWrap(true);
        m_loading->SetFailedTextHeight(38);
        m_loading->ShowLoadFailed(true);
    }
    // Emitted last, so listeners find the widgets already switched.
    emit loadFinished(ok);
}

void TLWebPagePanel::onRetryLoading()
{
    // Unlike LoadPage this keeps the cache and the remembered address.
    ShowLoading();
    m_view->Reload();
    m_loading->ShowLoadFailed(false);
    m_loading->SetSpinnerPlaying(true);
}
