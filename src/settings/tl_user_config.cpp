/*
 * Reads the last login's record and writes it back with a new auto-run flag.
 */
#include "tl_user_config.h"

#include "bridge/tl_bllcontroller.h"

void StoreAutoRunInUserConfig(bool autoRun)
{
    BLLController *controller = BLLController::GetInstance();
    BllGetLastLoginUserInfoStructOut last;
    // Read first, because BllSetUserConfig takes all four values together.
    controller->BllGetLastLoginUserInfo(&last);
    controller->BllSetUserConfig(last.is_remember_pwd == QLatin1String("YES"), last.domain, autoRun,
                                 last.not_disturb == QLatin1String("YES"));
}
