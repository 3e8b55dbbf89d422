#include "tl_update_cilent_info.h"

#include "tl_paths.h"

#include <QSettings>

QString TLUpdateCilentInfo::InstallerAddress()
{
    QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
    return settings.value(QStringLiteral("Update/ip_url")).toString().trimmed();
}
