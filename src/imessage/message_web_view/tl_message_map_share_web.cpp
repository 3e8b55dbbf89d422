/*
 * Shows a group's shared map page, either the list or one share, in an embedded view. LoadMapShare
 * reads the user and service addresses, replaces the view, builds the page address and starts the
 * load. loading_ is set at the start and cleared in onLoadFinished, which both the view's signal
 * and the refused-address path reach.
 */
#include "tl_message_map_share_web.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "tl_service_page_address.h"
#include "tl_service_page_views.h"
#include "tl_url_for_log.h"
#include "tl_web_view.h"

#include <QVBoxLayout>

TLMessageMapShareWeb::TLMessageMapShareWeb(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent), layout_(new QVBoxLayout(this))
{
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
}

TLMessageMapShareWeb::~TLMessageMapShareWeb()
{
    RemoveViews();
}

QUrl TLMessageMapShareWeb::MapShareAddress(const QString &base, qint64 group_id, qint64 map_share_id, bool list,
                                           qint64 user_id, const QString &token)
{
    // With list false the query runs group_id, map_share_id, resource_id, user_id, token; for the
    // list map_share_id is left out altogether.
    QList<QPair<QString, QString>> pairs{{QStringLiteral("group_id"), QString::number(group_id)}};
    if (!list)
        pairs.append({QStringLiteral("map_share_id"), QString::number(map_share_id)});
    pairs.append({{QStringLiteral("resource_id"), QStringLiteral("5")},
                  {QStringLiteral("user_id"), QString::number(user_id)},
                  {QStringLiteral("token"), token}});
    return ServicePageAddress(base, pairs);
}

void TLMessageMapShareWeb::LoadMapShare(qint64 group_id, qint64 map_share_id, bool list)
{
    // A second request during a load is ignored, so the running page is not torn down.
    if (loading_)
        return;
    loading_ = true;
    setCursor(Qt::WaitCursor);
    BLLController *controller = BLLController::GetInstance();
    UserBasicInfoStruct user;
    controller->GetUserBasicInfo(&user);
    BllGetTolvarenApiUrlStructOut addresses;
    controller->BllGetTolvarenApiUrl(&addresses);
    // Must come before Load: it clears the old page's browsing data, and WebView() returns the
    // view it adds.
    CreateWebView();
    address_ = MapShareAddress(addresses.map_api_main_url, group_id, map_share_id, list, user.user_id,
                               addresses.online_token);
    if (address_.isEmpty()) {
        TL_LOG_INFO << "map share page not loaded, not https:" << UrlForLog(addresses.map_api_main_url);
        // No load was started, so the cursor and loading_ are reset here by a direct call.
        onLoadFinished(false);
        return;
    }
    TL_LOG_INFO << "map share page:" << UrlForLog(address_);
    WebView()->Load(address_);
}

void TLMessageMapShareWeb::RemoveViews()
{
    // The pages share the default profile: what one left goes with its view.
    if (!views_.isEmpty())
        TLWebView::ClearBrowsingData();
    RemoveServicePageViews(layout_, &views_);
}

void TLMessageMapShareWeb::CreateWebView()
{
    RemoveViews();
    TLWebView *view = AddServicePageView(this, layout_, &views_, dpi_scale_);
    connect(view, &TLWebView::loadFinished, this, &TLMessageMapShareWeb::onLoadFinished);
}

void TLMessageMapShareWeb::onLoadFinished(bool ok)
{
    TL_LOG_INFO << "map share page loaded:" << ok;
    setCursor(Qt::ArrowCursor);
    loading_ = false;
}
