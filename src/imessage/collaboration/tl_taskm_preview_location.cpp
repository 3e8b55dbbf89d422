/*
 * Fills the inherited location field from a report's stored answer and decides what a click on its
 * bubble does. SetElementInfo copies the stored strings unchanged and shows the bubble if they
 * name a place. A click then leads to the inherited handler in an editable form, or to the shared
 * location window in a read-only one.
 */
#include "tl_taskm_preview_location.h"

#include "map_position/tl_location_show_info.h"
#include "map_position/tl_location_ui.h"
#include "map_position/tl_locationshow.h"
#include "tl_move_widget_to_screen_center.h"

#include <QCheckBox>

TLTaskmPreviewLocation::TLTaskmPreviewLocation(QWidget *parent)
    : TLReportPreviewLocation(parent)
{
    // Without this disconnect, a click would run the inherited handler as well as the one below.
    disconnect(location_bubble, &TLLocationUi::SigBubbleBodyClicked, this, &TLReportPreviewLocation::onShowLocation);
    connect(location_bubble, &TLLocationUi::SigBubbleBodyClicked, this, &TLTaskmPreviewLocation::onShowStoredLocation);
}

TLTaskmPreviewLocation::~TLTaskmPreviewLocation() = default;

void TLTaskmPreviewLocation::SetElementInfo(const ReportItemRecord &record)
{
    item_number = record.index;
    text = record.tag;
    attributes = record.attributes;
    // If an attribute appears twice, the later value wins.
    for (const auto &attribute : record.attributes) {
        if (attribute.first == QLatin1String("address"))
            address = attribute.second;
        else if (attribute.first == QLatin1String("latitude"))
            latitude = attribute.second;
        else if (attribute.first == QLatin1String("longitude"))
            longitude = attribute.second;
    }
    const bool bothEmpty = latitude.isEmpty() && longitude.isEmpty();
    const bool bothZero = latitude == QLatin1String("0") && longitude == QLatin1String("0");
    // No address together with coordinates both empty or both "0" counts as no answer, and the
    // check box and bubble are left alone. The test compares text: "0" with "12.5" still shows,
    // and so does a pair of "0.0".
    if (address.isEmpty() && (bothEmpty || bothZero))
        return;
    check_box->setChecked(true);
    location_bubble->show();
    location_bubble->SetLocationText(address);
}

void TLTaskmPreviewLocation::onShowStoredLocation()
{
    if (!read_only) {
        onShowLocation();
        return;
    }
    LocationShowInfo info;
    // The text becomes a number only for the window; text that is not a number gives 0.
    info.latitude = latitude.toDouble();
    info.longitude = longitude.toDouble();
    info.address = address;
    // The window is a single shared instance, so it is given the new place before it is shown and
    // brought forward.
    TLLocationShow *window = TLLocationShow::GetInstance();
    window->SetLocationInfo(info);
    window->showNormal();
    MoveWidgetToScreenCenter(window);
    window->activateWindow();
}
