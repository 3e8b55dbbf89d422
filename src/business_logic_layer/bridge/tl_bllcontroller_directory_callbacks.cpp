#include "bridge/tl_bllcontroller.h"

#include "decoders/tl_address_permission_getters.h"
#include "decoders/tl_assessment_map_share_decoders.h"
#include "decoders/tl_org_building_events.h"
#include "decoders/tl_read_state_events.h"
#include "decoders/tl_roster_panic_map_events.h"
#include "tl_log_line.h"

// Checklist, roster, contact, map and building events.

void BLLController::callbackChecklistDownloadUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackChecklistDownloadUpdateInfo);
}

void BLLController::callbackChecklistDownloadFinishInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackChecklistDownloadFinishInfo);
}

void BLLController::callbackContactInternalDownloadUpdateInfo(const char *)
{
    TL_LOG_INFO << "download contact internal update info.";
    emitOnInstance(&BLLController::SigCallbackContactInternalDownloadUpdateInfo);
}

void BLLController::callbackContactInternalDownloadFinishInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackContactInternalDownloadFinishInfo);
}

void BLLController::callbackContactExternalDownloadFinishInfo(const char *)
{
    emitOnInstance(&BLLController::SigCallbackContactExternalDownloadFinishInfo);
}

void BLLController::callbackContactExternalDownloadFailInfo(const char *)
{
    emitOnInstance(&BLLController::SigCallbackContactExternalDownloadFailInfo);
}

void BLLController::callbackInternalContactsUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackEmgIntContactInfoUpdateInfo);
}

void BLLController::callbackMapImageDownloadUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackMapDownloadUpdateInfo);
}

void BLLController::callbackMapImageDownloadFinishInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackMapDownloadFinishInfo);
}

void BLLController::callbackRosterDownloadUpdateInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackRosterDownloadUpdateInfo);
}

void BLLController::callbackRosterDownloadFinishInfo(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackRosterDownloadFinishInfo);
}

void BLLController::callbackRosterEventStartInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllRosterEventInfoStructOut, &BLLController::SigCallbackRosterEventStartInfo);
}

void BLLController::callbackRosterEventCloseInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllRosterEventInfoStructOut, &BLLController::SigCallbackRosterEventCloseInfo);
}

void BLLController::callbackRosterEventActiveInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllRosterEventActiveInfoStructOut, &BLLController::SigCallbackRosterEventActiveInfo);
}

void BLLController::callbackRosterEventReadInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllRosterEventReadInfoStructOut, &BLLController::SigCallbackRosterEventReadInfo);
}

void BLLController::callbackMapShareStartInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackMapShareInfoStructOut, &BLLController::SigCallbackMapShareStartInfo);
}

void BLLController::callbackMapShareCloseInfo(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllCallbackMapShareInfoStructOut, &BLLController::SigCallbackMapShareCloseInfo);
}

void BLLController::callbackUserOrgPropertyUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllGetUserOrgPropertyStructOut, &BLLController::SigCallbackUserOrgPropertyUpdate);
}

void BLLController::callbackBuildingInfoUpdate(const char *json)
{
    deliverDecoded(TL_BLL_LOG_SITE, json, decodeBllOrgInfoStructOut, &BLLController::SigcallbackBuildingInfoUpdate);
}

void BLLController::CallbackInternalContactsShowPermissionUpdate(const char *)
{
    TL_LOG_INFO;
    emitOnInstance(&BLLController::SigCallbackInternalContactsShowPermissionUpdate);
}
