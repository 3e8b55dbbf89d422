/*
 * Reads and writes single values in tolvaren/registry.ini below the user's generic configuration
 * folder, with a SettingsFile built for each read, so this code keeps no state between calls.
 */
#include "tl_registry_values.h"

#include "tl_ini_format.h"
#include "tl_settings_file.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QString registryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tolvaren/registry.ini");
}

} // namespace

QVariant RegistryValue(const QString &key, const QVariant &fallback)
{
    SettingsFile settings(registryFile());
    return settings.value(key, fallback);
}

bool SetRegistryValue(const QString &key, const QVariant &value)
{
    return WriteSetting(registryFile(), key, value);
}
