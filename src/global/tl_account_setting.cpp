#include "tl_account_setting.h"

#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_settings_file.h"

bool WriteAccountSetting(const QString &key, const QVariant &value)
{
    const QString path = GetUserIniPath();
    if (path.isEmpty()) {
        TL_LOG_INFO << "no signed-in account for" << key;
        return false;
    }
    return WriteSettingValues(path, {{key, value}});
}

QVariant AccountSettingInForce(const QString &key, const QVariant &missing)
{
    const QString path = GetUserIniPath();
    return path.isEmpty() ? missing : SettingInForce(path, key, missing);
}
