#include "tl_global_presets.h"

#include "tl_ini_format.h"
#include "tl_log_line.h"

#include <QCoreApplication>
#include <QFile>

namespace {

const QString kEnableKey = QStringLiteral("enable-global-settings");

} // namespace

GlobalSettingsPresets::GlobalSettingsPresets(MissingFile missingFile)
{
    const QString path = FilePath();
    if (!QFile::exists(path)) {
        if (missingFile == MissingFile::Logged)
            TL_LOG_INFO << "global-settings.ini file does not exist";
        return;
    }
    file_ = std::make_unique<SettingsFile>(path);
    if (!file_->contains(kEnableKey)) {
        TL_LOG_INFO << "enable-global-settings does not exist";
        return;
    }
    const QString enabled = file_->value(kEnableKey).toString();
    if (!IsYesOrBlank(enabled)) {
        TL_LOG_INFO << "enable-global-settings value: " << enabled;
        return;
    }
    in_force_ = true;
}

GlobalSettingsPresets::~GlobalSettingsPresets() = default;

bool GlobalSettingsPresets::Fixes(const QString &key) const
{
    return in_force_ && file_->contains(key);
}

QString GlobalSettingsPresets::Value(const QString &key) const
{
    return file_ ? file_->value(key).toString() : QString();
}

bool GlobalSettingsPresets::IsYesOrBlank(const QString &value)
{
    return value == QLatin1String("yes") || value.trimmed().isEmpty();
}

QString GlobalSettingsPresets::ReadValue(const QString &key)
{
    const QString path = FilePath();
    if (!QFile::exists(path))
        return QString();
    return SettingsFile(path).value(key).toString();
}

QString GlobalSettingsPresets::FilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/global-settings.ini");
}
