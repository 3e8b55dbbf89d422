#include "tl_developer_mode.h"

#include "tl_global_presets.h"
#include "tl_ini_format.h"
#include "tl_paths.h"
#include "tl_settings_file.h"

#include <QSettings>

namespace {

const QString kDevelopModeKey = QStringLiteral("developmode");

} // namespace

QString DeveloperAccessCode()
{
    return GlobalSettingsPresets::ReadValue(QStringLiteral("developer-access-code")).trimmed().toLower();
}

bool IsDeveloperAccessCode(const QString &typed)
{
    const QString code = DeveloperAccessCode();
    return !code.isEmpty() && typed.toLower() == code;
}

bool IsDeveloperModeOn()
{
    const SettingsFile settings(GetGlobalUserIniPath());
    return settings.value(kDevelopModeKey, false).toBool();
}

void SetDeveloperModeOn()
{
    WriteSetting(GetGlobalUserIniPath(), kDevelopModeKey, true);
}
