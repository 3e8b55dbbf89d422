#include "bridge/tl_bllcontroller.h"

#include "records/tl_account_encoders.h"

// The organisation's emergency data kept by the library. Three requests tell
// the views of their own accord, on the singleton.

void BLLController::BllGetAllEmergencyDataUpdateStatus(bool *is_updata)
{
    get<BllExport::GetAllEmergencyDataUpdateStatus>(TL_BLL_LOG_SITE, is_updata, decodeIsUpdata);
}

void BLLController::BllGetEmergencyDataUpdateOption(BllSetEmergencyDataUpdateOptionStructIn *option)
{
    get<BllExport::GetEmergencyDataUpdateOption>(TL_BLL_LOG_SITE, option, decodeBllSetEmergencyDataUpdateOptionStructIn);
}

void BLLController::BllSetEmergencyDataUpdateOption(const BllSetEmergencyDataUpdateOptionStructIn &option)
{
    command<BllExport::SetEmergencyDataUpdateOption>(TL_BLL_LOG_SITE, encoded(encodeBllSetEmergencyDataUpdateOptionStructIn, option));
    emitOnInstance(&BLLController::SigSetEmergencyDataUpdateOption);
}

void BLLController::BllDownloadAllEmergencyData(bool *bool_result)
{
    // Without a place for the answer nothing decodes and nothing is announced.
    if (get<BllExport::DownloadAllEmergencyData>(TL_BLL_LOG_SITE, bool_result, decodeBoolResult) && *bool_result)
        emitOnInstance(&BLLController::SigDownloadAllEmergencyData);
}

void BLLController::BllRefreshEmgData()
{
    command<BllExport::RefreshEmgData>(TL_BLL_LOG_SITE);
    emitOnInstance(&BLLController::SigRefreshEmgData);
}
