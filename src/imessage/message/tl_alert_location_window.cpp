/*
 * Turns an alert's locations into one record and shows it in the shared location window.
 * ShowAlertLocations fills the record with a building entry per location, using
 * AlertLocationAddress for the detail line, and passes it to ShowLocationWindow. That function
 * checks the record's own position through IsKnownPosition before it touches the window, unless
 * the record is of kind 1.
 */
#include "tl_alert_location_window.h"

#include "map_position/tl_get_location_info.h"
#include "map_position/tl_locationshow.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"

#include <QCoreApplication>

#include <cmath>

bool IsKnownPosition(double latitude, double longitude)
{
    // NaN compares false with every bound, so without the finite test it would slip through the
    // range checks and count as known.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 || std::abs(longitude) > 180)
        return false;
    // Zero is refused only as a pair: latitude 0 with longitude 100 is a known position.
    return !((latitude == 0 && longitude == 0) || (latitude == 255 && longitude == 255));
}

void ShowLocationWindow(const LocationShowInfo &info)
{
    // A record of kind 1 carries its positions in the building entries, so its own latitude and
    // longitude are not tested.
    if (info.kind != 1 && !IsKnownPosition(info.latitude, info.longitude)) {
        TL_LOG_WARN << "location without a known position, no map shown";
        ShowMessageBox(QCoreApplication::translate("TLLocationShow", "Notification"),
                       QCoreApplication::translate("TLLocationShow", "Location Unknown"));
        return;
    }
    TLLocationShow *window = TLLocationShow::GetInstance();
    window->SetLocationInfo(info);
    // This also brings back a minimised window; activation comes last because a window has to be
    // visible to take the focus.
    window->showNormal();
    TLGetLocationInfo::MoveToScreenCenter(window);
    window->activateWindow();
}

QString AlertLocationAddress(const AlertLocationInfoStruct &location)
{
    // Name "Gate", building "Hall", number "12" and street "Main St" give "Gate, Hall, 12 Main
    // St".
    QString address = location.location_name.isEmpty()
                          ? location.building_name
                          : location.location_name + QStringLiteral(", ") + location.building_name;
    if (!location.street_number.isEmpty() || !location.street_name.isEmpty())
        address += QStringLiteral(", ") + location.street_number + QStringLiteral(" ") + location.street_name;
    return address;
}

void ShowAlertLocations(const AlertLocationListStruct &locations)
{
    TL_LOG_INFO << "alert locations:" << locations.locations.size();
    if (locations.locations.isEmpty())
        return;
    LocationShowInfo info;
    info.kind = 1;
    for (const AlertLocationInfoStruct &location : locations.locations) {
        LocationShowBuilding building;
        building.building_address = location.location_name;
        building.building_name = location.building_name;
        building.detail_address = AlertLocationAddress(location);
        building.latitude = location.latitude;
        building.longitude = location.longitude;
        building.radius = location.radius;
        info.buildings << building;
    }
    ShowLocationWindow(info);
}
