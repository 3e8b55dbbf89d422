#pragma once

#include "tl_group_alert_panic_decoders.h"

// The changed alert list of a notice group. Unlike the getter of the same
// record, the event carries each alert's sound.
//
// False when "alert_info" is not an array. A broadcast alert whose broadcast
// part is malformed is left out; a fast alert whose fast-alert part is
// malformed is left out too, the alerts after it are still read, and the
// decoder returns false.
bool decodeNoticeGroupAlertStatusUpdate(const char *json, BllGetNoticeGroupAlertInfoStructOut *out);
