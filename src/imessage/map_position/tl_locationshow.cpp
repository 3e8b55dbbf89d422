/*
 * Shows one location record in a single window, either on the map page or, when a lone place has
 * no usable coordinates, as text in a label. A record is stored first and drawn once the page has
 * reported loading, so of several set before that only the last appears. RefreshLocation chooses
 * between the alert call, the text and the single-place call. Closing unregisters the window, and
 * the next GetInstance call starts with a fresh page.
 */
#include "tl_locationshow.h"

#include "tl_map_page.h"
#include "tl_web_channel.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

TLLocationShow *g_window = nullptr;
int g_created = 0;

// A coordinate read from text such as "nan" or "inf" places nothing.
bool HasMapPosition(const LocationShowInfo &info)
{
    // Only NaN and infinities are refused; latitude 0 with longitude 0 counts as a position.
    return std::isfinite(info.latitude) && std::isfinite(info.longitude);
}

} // namespace

TLLocationShow *TLLocationShow::GetInstance(QWidget *parent)
{
    if (!g_window) {
        g_window = new TLLocationShow(parent);
        g_created = 1;
    }
    return g_window;
}

TLLocationShow::TLLocationShow(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , page_(CreateMapPage(this))
    , no_position_(new QLabel(this))
{
    SetScaledFixedSize(800, 600);
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowTitle(tr("Location"));
    // Connected before Load below, so that the page's report of loading cannot be missed.
    connect(page_->Bridge(), &JsInteraction::SigMapLoadSuccess, this, &TLLocationShow::onMapLoadSuccess);
    QWidget *view = page_->View();
    view->setMinimumHeight(ScaleTruncated(570, dpi_scale_));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    no_position_->setObjectName(QStringLiteral("noMapPosition"));
    no_position_->setTextFormat(Qt::PlainText);
    no_position_->setAlignment(Qt::AlignCenter);
    no_position_->setWordWrap(true);
    no_position_->hide();
    layout->addWidget(no_position_);
    page_->Load();
}

TLLocationShow::~TLLocationShow()
{
    // After closing, the pointer may already name a newer window, which must stay registered.
    if (g_window == this) {
        g_window = nullptr;
        g_created = 0;
    }
}

void TLLocationShow::SetLocationInfo(LocationShowInfo info)
{
    info_ = info;
    if (page_loaded_)
        RefreshLocation();
}

void TLLocationShow::onMapLoadSuccess()
{
    page_loaded_ = true;
    RefreshLocation();
}

void TLLocationShow::RefreshLocation()
{
    // Without a position the map would keep the earlier place: the window
    // says so and shows the address alone.
    const bool placed = info_.kind == 1 || HasMapPosition(info_);
    // Exactly one of the map view and the label is visible after this, so a record with a position
    // also undoes an earlier text display.
    page_->View()->setVisible(placed);
    no_position_->setVisible(!placed);
    if (info_.kind == 1) {
        setWindowTitle(tr("Alert Location"));
        QJsonArray buildings;
        for (const LocationShowBuilding &building : qAsConst(info_.buildings)) {
            // These keys are the names sent to the page and must match what it reads. Coordinates
            // go as JSON numbers here, but as text for a single place.
            buildings.append(QJsonObject{
                {QStringLiteral("lat"), building.latitude},
                {QStringLiteral("lng"), building.longitude},
                {QStringLiteral("radius"), building.radius},
                {QStringLiteral("imagePath"), QStringLiteral("alert_icon.png")},
                {QStringLiteral("BuildingAddress"), building.building_address},
                {QStringLiteral("BuildingName"), building.building_name},
                {QStringLiteral("DetailAddress"), building.detail_address},
            });
        }
        page_->RunScript(
            MapPageCall("showAlertLocation", MapPageArgument(QJsonObject{{QStringLiteral("BuildingInfo"), buildings}})));
        return;
    }
    setWindowTitle(tr("Location"));
    if (!placed) {
        no_position_->setText(tr("This location has no position on the map.") + QLatin1Char('\n') + info_.address);
        return;
    }
    const QJsonObject location{
        {QStringLiteral("sendName"), QString()},
        {QStringLiteral("sendId"), QString::number(info_.sender_id)},
        {QStringLiteral("lat"), QString::asprintf("%.6f", info_.latitude)},
        {QStringLiteral("lng"), QString::asprintf("%.6f", info_.longitude)},
        {QStringLiteral("imagePath"), QStringLiteral("red.png")},
        {QStringLiteral("panicTime"), QDateTime::fromMSecsSinceEpoch(info_.time).toString(tr("MM/dd/yyyy hh:mm:ss"))},
        {QStringLiteral("locationAddress"), info_.address},
    };
    page_->RunScript(MapPageCall("showLocation", MapPageArgument(location)));
}

void TLLocationShow::closeEvent(QCloseEvent *event)
{
    if (g_created > 0) {
        // Deletion is deferred because this object is still handling its close event.
        deleteLater();
        g_window = nullptr;
        g_created = 0;
    }
    event->accept();
}
