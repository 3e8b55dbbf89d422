#include "tl_tolvarenapp.h"

#include "bridge/tl_bllcontroller.h"
#include "settings/tl_set_xmpp_proxy_server.h"
#include "settings/tl_user_config.h"
#include "tl_account_setting.h"
#include "tl_autostart.h"
#include "tl_global_presets.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_proxy_settings.h"
#include "tl_settings_file.h"

#include <QSettings>

void TolvarenApp::initGlobalSettings()
{
    const GlobalSettingsPresets presets(GlobalSettingsPresets::MissingFile::Quiet);
    if (!presets.IsInForce())
        return;

    const QString autoStartKey = QStringLiteral("auto-start");
    if (presets.Fixes(autoStartKey)) {
        const QString value = presets.Value(autoStartKey);
        TL_LOG_INFO << "auto-start value: " << value;
        const bool on = GlobalSettingsPresets::IsYesOrBlank(value);
        SetAppAutoStart(on);
        // The library's auto-run flag follows the preset; the rest stays.
        StoreAutoRunInUserConfig(on);
    }

    const QString soundKey = QStringLiteral("message-sound");
    if (presets.Fixes(soundKey)) {
        const QString value = presets.Value(soundKey);
        TL_LOG_INFO << "message-sound value: " << value;
        const QStringList choices{QStringLiteral("highest"), QStringLiteral("system"), QStringLiteral("none")};
        const int choice = choices.indexOf(value);
        if (choice >= 0)
            WriteAccountSetting(QStringLiteral("setting/message_sound"), choice);
    }

    const QString disturbKey = QStringLiteral("do-not-disturb");
    if (presets.Fixes(disturbKey)) {
        const QString value = presets.Value(disturbKey);
        TL_LOG_INFO << "do-not-disturb value: " << value;
        if (value == QLatin1String("yes"))
            WriteAccountSetting(QStringLiteral("setting/disturb_sound"), 1);
        else if (value == QLatin1String("no"))
            WriteAccountSetting(QStringLiteral("setting/disturb_sound"), 0);
    }

    // One request per option, its selector naming the one it sets.
    const QStringList updateKeys{QStringLiteral("auto-update-checklists"), QStringLiteral("auto-update-roster"),
                                 QStringLiteral("auto-update-contacts"), QStringLiteral("auto-update-maps")};
    for (int selector = 0; selector < updateKeys.size(); ++selector) {
        if (!presets.Fixes(updateKeys.at(selector)))
            continue;
        const bool on = presets.Value(updateKeys.at(selector)) == QLatin1String("yes");
        BllSetEmergencyDataUpdateOptionStructIn option;
        option.option_type = selector;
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
