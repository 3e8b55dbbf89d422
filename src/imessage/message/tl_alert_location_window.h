#pragma once

#include "map_position/tl_location_show_info.h"
#include "records/tl_conversation_records.h"

// Whether the coordinates name a place on the map: finite, latitude within
// ±90 and longitude within ±180 degrees, and not the "no position" marks
// (both 0 or both 255).
bool IsKnownPosition(double latitude, double longitude);
// Shows the location window with the record, centred on the screen and
// activated. A single location without a known position opens no map: the
// user is told "Location Unknown".
void ShowLocationWindow(const LocationShowInfo &info);
// Shows an alert's locations, one building entry each, in the location
// window; nothing when the alert has none.
void ShowAlertLocations(const AlertLocationListStruct &locations);
// The address line of one alert location: "name, building" (or the
// building alone), then ", number street" when either is known.
QString AlertLocationAddress(const AlertLocationInfoStruct &location);
