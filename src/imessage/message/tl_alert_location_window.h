#pragma once

#include "map_position/tl_location_show_info.h"
#include "records/tl_conversation_records.h"

// Shows the location window with the record, centred on the screen and
// activated.
void ShowLocationWindow(const LocationShowInfo &info);
// Shows an alert's locations, one building entry each, in the location
// window; nothing when the alert has none.
void ShowAlertLocations(const AlertLocationListStruct &locations);
// The address line of one alert location: "name, building" (or the
// building alone), then ", number street" when either is known.
QString AlertLocationAddress(const AlertLocationInfoStruct &location);
