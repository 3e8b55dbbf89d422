/*
 * Answers whether and how loudly to sound, from account settings and one check held in memory.
 */
#include "tl_sound_settings.h"

#include "tl_account_setting.h"

namespace {

int AccountValue(const char *key, int missing)
{
    return AccountSettingInForce(QLatin1String(key), missing).toInt();
}

SilenceModeCheck &InstalledCheck()
{
    // Built on first use, so installing a check does not depend on static initialisation order.
    static SilenceModeCheck check;
    return check;
}

} // namespace

bool IsDoNotDisturb()
{
    return AccountValue("setting/disturb_sound", 0) != 0;
}

int MessageSoundSetting()
{
    return AccountValue("setting/message_sound", 1);
}

void SetSilenceModeCheck(SilenceModeCheck check)
{
    InstalledCheck() = std::move(check);
}

bool IsSilenceModeOn()
{
    // Calling an empty std::function throws, hence the test.
    const SilenceModeCheck &check = InstalledCheck();
    return check ? check() : false;
}
