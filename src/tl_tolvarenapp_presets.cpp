/*
 * Applies the presets of global-settings.ini, found beside the executable, and the stored proxy
 * settings. initGlobalSettings goes on only when the file exists and its enabling key is "yes" or
 * blank; each option is then handled on its own, and an absent key leaves its setting as it was.
 * Auto-start goes to the system and the controller, sound and do-not-disturb to the signed-in
 * account's ini file, and the update options to the controller.
 */
#include "tl_tolvarenapp.h"

#include "bridge/tl_bllcontroller.h"
#include "settings/tl_set_xmpp_proxy_server.h"
#include "tl_autostart.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_proxy_settings.h"
#include "tl_settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace {

// The comparison is case-sensitive after trimming: " yes " and "" give true, "Yes" and "no" give
// false. A key written without a value therefore counts as switched on.
bool isYesOrBlank(const QString &value)
{
    const QString trimmed = value.trimmed();
    return trimmed == QLatin1String("yes") || trimmed.isEmpty();
}

void writeAccountSetting(const QString &key, int value)
{
    // An empty path is taken as nobody being signed in; the preset is then only logged, not kept
    // for later.
    const QString path = GetUserIniPath();
    if (path.isEmpty()) {
        TL_LOG_INFO << "no signed-in account for" << key;
        return;
    }
    WriteSetting(path, key, value);
}

} // namespace

void TolvarenApp::initGlobalSettings()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/global-settings.ini");
    if (!QFile::exists(path))
        return;
    QSettings presets(path, QSettings::IniFormat);

    const QString enableKey = QStringLiteral("enable-global-settings");
    if (!presets.contains(enableKey)) {
        TL_LOG_INFO << "enable-global-settings does not exist";
        return;
    }
    const QString enabled = presets.value(enableKey).toString();
    if (!isYesOrBlank(enabled)) {
        TL_LOG_INFO << "enable-global-settings value: " << enabled;
        return;
    }

    const QString autoStartKey = QStringLiteral("auto-start");
    if (presets.contains(autoStartKey)) {
        const QString value = presets.value(autoStartKey).toString();
        TL_LOG_INFO << "auto-start value: " << value;
        const bool on = isYesOrBlank(value);
        SetAppAutoStart(on);
        // The library's auto-run flag follows the preset; the rest stays.
        BLLController *controller = BLLController::GetInstance();
        // BllSetUserConfig takes four values at once, so the other three are read from the last
        // login first and handed back.
        BllGetLastLoginUserInfoStructOut last;
        controller->BllGetLastLoginUserInfo(&last);
        controller->BllSetUserConfig(last.is_remember_pwd == QLatin1String("YES"), last.domain, on,
                                     last.not_disturb == QLatin1String("YES"));
    }

    const QString soundKey = QStringLiteral("message-sound");
    if (presets.contains(soundKey)) {
        const QString value = presets.value(soundKey).toString();
        TL_LOG_INFO << "message-sound value: " << value;
        const QStringList choices{QStringLiteral("highest"), QStringLiteral("system"), QStringLiteral("none")};
        // The position in the list is the number stored: highest 0, system 1, none 2. Any other
        // text gives -1 and writes nothing.
        const int choice = choices.indexOf(value);
        if (choice >= 0)
            writeAccountSetting(QStringLiteral("setting/message_sound"), choice);
    }

    const QString disturbKey = QStringLiteral("do-not-disturb");
    if (presets.contains(disturbKey)) {
        const QString value = presets.value(disturbKey).toString();
        TL_LOG_INFO << "do-not-disturb value: " << value;
        // Blank does not count as yes here: a value other than exactly "yes" or "no" leaves the
        // setting unchanged.
        if (value == QLatin1String("yes"))
            writeAccountSetting(QStringLiteral("setting/disturb_sound"), 1);
        else if (value == QLatin1String("no"))
            writeAccountSetting(QStringLiteral("setting/disturb_sound"), 0);
    }

    // One request per option, its selector naming the one it sets.
    const QStringList updateKeys{QStringLiteral("auto-update-checklists"), QStringLiteral("auto-update-roster"),
                                 QStringLiteral("auto-update-contacts"), QStringLiteral("auto-update-maps")};
    for (int selector = 0; selector < updateKeys.size(); ++selector) {
        if (!presets.contains(updateKeys.at(selector)))
            continue;
        // A key that is present with any value but "yes" still sends a request, one that switches
        // the option off.
        const bool on = presets.value(updateKeys.at(selector)).toString() == QLatin1String("yes");
        BllSetEmergencyDataUpdateOptionStructIn option;
        option.option_type = selector;
        // The order must match updateKeys, because selector indexes both. For
        // "auto-update-contacts" it is 2, so option_type becomes 2 and auto_update_contact is the
        // field set.
        bool *const choices[] = {&option.auto_update_checklists, &option.auto_update_roster,
                                 &option.auto_update_contact, &option.auto_update_map};
        *choices[selector] = on;
        BLLController::GetInstance()->BllSetEmergencyDataUpdateOption(option);
    }
}

void TolvarenApp::loadProxySettings()
{
    ApplyProxyServerSettings(ReadProxyServerSettings());
}
