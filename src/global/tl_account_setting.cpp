#include "tl_account_setting.h"

#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_settings_file.h"

void WriteAccountSetting(const QString &key, const QVariant &value)
{
    const QString path = GetUserIniPath();
    if (path.isEmpty()) {
        TL_LOG_INFO << "no signed-in account for" << key;
        return;
    }
    WriteSetting(path, key, value);
}
