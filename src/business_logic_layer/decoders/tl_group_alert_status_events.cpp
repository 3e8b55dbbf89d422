#include "tl_group_alert_status_events.h"

bool decodeNoticeGroupAlertStatusUpdate(const char *json, BllGetNoticeGroupAlertInfoStructOut *out)
{
    return decodeGroupAlertList(json, out, GroupAlertSound::Read);
}
