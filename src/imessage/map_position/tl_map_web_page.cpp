#include "tl_map_web_page.h"

#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_map_tile_source.h"
#include "tl_web_channel.h"
#include "tl_web_engine_page.h"

#include <QUrl>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

TLMapWebPage::TLMapWebPage(QWidget *owner)
    : TLMapPage(owner)
    , channel_(new QWebChannel(this))
{
    const double scale = GetDpiScaleFactor();
    page_ = new TLWebEnginePage(owner);
    page_->setZoomFactor(scale);
    view_ = new QWebEngineView();
    view_->setAcceptDrops(false);
    view_->setPage(page_);
    view_->setZoomFactor(scale);
}

TLMapWebPage::~TLMapWebPage()
{
    // The view first: it must not outlive the page it shows.
    delete view_.data();
    delete page_.data();
}

QWidget *TLMapWebPage::View() const
{
    return view_;
}

void TLMapWebPage::Load()
{
    channel_->registerObject(QStringLiteral("content"), bridge_);
    page_->setWebChannel(channel_);
    QWebEngineSettings *settings = view_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings->setAttribute(QWebEngineSettings::XSSAuditingEnabled, true);
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);

    const QString tiles = MapTileAddress();
    if (!tiles.isEmpty()) {
        QWebEngineScript script;
        script.setName(QStringLiteral("map tiles"));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setSourceCode(MapTileScript(tiles));
        page_->scripts().insert(script);
    }

    const QString address = MapPageAddress();
    TL_LOG_INFO << address;
    view_->load(QUrl(address));
}

void TLMapWebPage::RunScript(const QString &script)
{
    if (page_)
        page_->runJavaScript(script);
}
