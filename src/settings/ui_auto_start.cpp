/*
 * Builds the page with the auto-start switch and carries out a click on it. The constructor takes
 * the switch's first state from the library's last login record and then asks the presets whether
 * the setting is locked. A click goes to onAutoStartBtnClicked, which changes both the desktop's
 * auto-start and the flag in the library, so that the page shows the same state when it is built
 * again.
 */
#include "ui_auto_start.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_autostart.h"
#include "tl_global_presets.h"
#include "tl_log_line.h"
#include "tl_settings_widgets.h"
#include "tl_user_config.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

UI_AutoStart::UI_AutoStart(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    const double scale = GetDpiScale();
    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    TL_LOG_INFO << "UI_AutoStart::isAutoStart" << last.auto_run;
    // The library's default (nothing stored) counts as on.
    const bool on = last.auto_run == QLatin1String("YES") || last.auto_run.isEmpty();

    auto *title = NewSettingsLabel(tr("Auto-Start"), 14, this);
    title->setStyleSheet(QStringLiteral("color:rgb(0,0,0);"));
    auto *autoStartSwitch = NewThemedSwitch(this);
    autoStartSwitch->setChecked(on);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(title);
    row->addSpacing(ScaleRounded(10, scale));
    row->addWidget(autoStartSwitch);

    description_label_ = NewSettingsLabel(tr("Switch on to automatically run Tolvaren on startup."), 12, this);
    description_label_->setStyleSheet(QStringLiteral("color:rgb(128,128,128); border:none;"));
    // The hint asks the user to switch on, so it is visible while the switch is off.
    description_label_->setVisible(!on);
    QLabel *lockLabel = NewPresetLockLabel(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ScaleRounded(5, scale));
    layout->addSpacing(ScaleRounded(30, scale));
    layout->addLayout(row);
    layout->addWidget(description_label_);
    layout->addWidget(lockLabel);
    layout->addStretch();

    const GlobalSettingsPresets presets(GlobalSettingsPresets::MissingFile::Logged);
    // A locked switch still shows the stored state but takes no clicks, and the red note gives the
    // reason.
    if (presets.Fixes(QStringLiteral("auto-start"))) {
        autoStartSwitch->setEnabled(false);
        lockLabel->show();
    }
    // The clicked signal comes from the user's action and not from setChecked, so showing the
    // stored state never writes it back.
    connect(autoStartSwitch, &QCheckBox::clicked, this, &UI_AutoStart::onAutoStartBtnClicked);
}

UI_AutoStart::~UI_AutoStart() = default;

void UI_AutoStart::onAutoStartBtnClicked(bool is_checked)
{
    TL_LOG_INFO << "UI_AutoStart::onAutoStartBtnClicked" << is_checked;
    description_label_->setVisible(!is_checked);
    GetAppAutoStartState();
    SetAppAutoStart(is_checked);
    // The constructor reads this flag, not the desktop's entry, so it has to follow each change.
    StoreAutoRunInUserConfig(is_checked);
}
