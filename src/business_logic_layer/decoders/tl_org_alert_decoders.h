/*
 * Declares the decoders that fill the records of tl_org_alert_records.h from JSON text.
 */
#pragma once

#include "tl_org_alert_records.h"

// Broadcast alert groups and the organisation's alerts.
bool decodeCallbackBroadcastAlertGroupListResStructOut(const char *json, CallbackBroadcastAlertGroupListResStructOut *out);
bool decodeCallbackV50BizAlertInfoStructOut(const char *json, CallbackV50BizAlertInfoStructOut *out);
// False when `alert_array` is not an array; the list is then unchanged.
bool decodeCallbackV50BizAlertListInfoStructOut(const char *json, CallbackV50BizAlertListInfoStructOut *out);
