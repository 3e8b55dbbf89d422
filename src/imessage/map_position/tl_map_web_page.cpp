/*
 * Hosts the map page in a web view that starts without a parent and is deleted here only if no
 * layout has adopted it. Since an owner may destroy the view first, calls check the guarded
 * pointer.
 */
#include "tl_map_web_page.h"

#include "tl_dpi_scale.h"
#include "tl_log_line.h"
#include "tl_map_tile_source.h"
#include "tl_web_channel.h"
#include "tl_web_view.h"

#include <QUrl>

TLMapWebPage::TLMapWebPage(QWidget *owner)
    : TLMapPage(owner)
    , view_(new TLWebView())
{
    view_->SetZoomFactor(GetDpiScaleFactor());
    view_->setAcceptDrops(false);
}

TLMapWebPage::~TLMapWebPage()
{
    // Until the view is laid out in its owner, this object holds it.
    if (view_ && !view_->parent())
        delete view_.data();
}

QWidget *TLMapWebPage::View() const
{
    return view_;
}

void TLMapWebPage::Load()
{
    if (!view_)
        return;
    // The bridge and the tile script are set up before loading starts, so that the page can find
    // both while it starts.
    view_->PublishObject(QStringLiteral("content"), bridge_);
    view_->SetPluginsEnabled(true);
    const QString tiles = MapTileAddress();
    if (!tiles.isEmpty())
        view_->AddDocumentScript(QStringLiteral("map tiles"), MapTileScript(tiles));
    const QString address = MapPageAddress();
    TL_LOG_INFO << address;
    view_->Load(QUrl(address));
}

void TLMapWebPage::RunScript(const QString &script)
{
    if (view_)
        view_->RunJavaScript(script);
}
