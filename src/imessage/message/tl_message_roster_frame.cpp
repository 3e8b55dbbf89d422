/*
 * Shows a group's roster event page in an embedded web view. SetShowWebViewType settles which
 * event to show, skips the work if that event is already loaded or loading, and otherwise replaces
 * the view, builds the address from the user and service data of BLLController and starts the
 * load. onLoadFinished closes the cycle: its result decides whether the next call for the same
 * event loads again.
 */
#include "tl_message_roster_frame.h"

#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"
#include "message_web_view/tl_service_page_address.h"
#include "message_web_view/tl_service_page_views.h"
#include "tl_url_for_log.h"
#include "tl_web_view.h"

#include <QVBoxLayout>

TLMessageRosterFrame::TLMessageRosterFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent), layout_(new QVBoxLayout(this))
{
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
}

TLMessageRosterFrame::~TLMessageRosterFrame()
{
    RemoveViews();
}

QUrl TLMessageRosterFrame::RosterAddress(const QString &base, qint64 group_id, qint64 user_id,
                                         const QString &event_uuid, const QString &token)
{
    return ServicePageAddress(base, {{QStringLiteral("group_id"), QString::number(group_id)},
                                     {QStringLiteral("user_id"), QString::number(user_id)},
                                     {QStringLiteral("event_uuid"), event_uuid},
                                     {QStringLiteral("token"), token},
                                     {QStringLiteral("resource_id"), QStringLiteral("5")}});
}

void TLMessageRosterFrame::SetShowWebViewType(qint64 group_id, int kind, const QString &event_uuid, bool look_up)
{
    QString shown = QStringLiteral("-1");
    if (look_up) {
        const auto active = ActiveRosterEvents.constFind(group_id);
        if (active != ActiveRosterEvents.cend())
            shown = active->roster_event_uuid;
    } else {
        shown = event_uuid;
    }
    if (loaded_ && shown == event_uuid_)
        return;
    // Set before the load ends, so a repeated call for the same event does not restart it;
    // onLoadFinished(false) clears it and lets the next call try again.
    loaded_ = true;
    event_uuid_ = shown;
    setCursor(Qt::WaitCursor);
    BLLController *controller = BLLController::GetInstance();
    UserBasicInfoStruct user;
    controller->GetUserBasicInfo(&user);
    BllGetTolvarenApiUrlStructOut addresses;
    controller->BllGetTolvarenApiUrl(&addresses);
    CreateWebView();
    address_ = RosterAddress(addresses.roster_event_api_url, group_id, user.user_id, shown, addresses.online_token);
    if (address_.isEmpty()) {
        TL_LOG_INFO << "roster page (kind" << kind << ") not loaded, not https:"
                    << UrlForLog(addresses.roster_event_api_url);
        // No load starts on this path, so no signal will come; calling the slot by hand restores
        // the cursor and clears loaded_.
        onLoadFinished(false);
        return;
    }
    // The address carries the session token, so log it only through UrlForLog.
    TL_LOG_INFO << "roster page (kind" << kind << "):" << UrlForLog(address_);
    WebView()->Load(address_);
}

void TLMessageRosterFrame::RemoveViews()
{
    RemoveServicePageViews(layout_, &views_);
}

void TLMessageRosterFrame::CreateWebView()
{
    RemoveViews();
    TLWebView *view = AddServicePageView(this, layout_, &views_, dpi_scale_);
    // Connected before the caller starts the load, so that its result is not missed.
    connect(view, &TLWebView::loadFinished, this, &TLMessageRosterFrame::onLoadFinished);
}

void TLMessageRosterFrame::onLoadFinished(bool ok)
{
    TL_LOG_INFO << "roster page loaded:" << ok;
    setCursor(Qt::ArrowCursor);
    loaded_ = ok;
}
