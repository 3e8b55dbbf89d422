/*
 * Turns two account settings, a sound choice and a mute flag, into three radio buttons and a
 * switch, and writes a value back as soon as the user clicks. The constructor reads both values,
 * sets the controls to match and connects the signals, then disables the controls whose setting is
 * fixed by a preset. After that the slots do the work, passing a number to one storing helper.
 * There is no Save step, so nothing is pending when the page closes.
 */
#include "ui_message_sound.h"

#include "tl_account_setting.h"
#include "tl_global_presets.h"
#include "tl_settings_not_saved.h"
#include "tl_settings_widgets.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kMessageSoundKey = QStringLiteral("setting/message_sound");
const QString kDisturbSoundKey = QStringLiteral("setting/disturb_sound");

// A choice that did not reach the disk still holds for this run.
void StoreChoice(const QString &key, int value)
{
    if (!WriteAccountSetting(key, value))
        TellSettingsNotSaved("message sound");
}

} // namespace

UI_MessageSound::UI_MessageSound(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    const double scale = GetDpiScale();
    // Text that is not a number converts to 0, which the code below shows as "Always high volume".
    const int messageSound = AccountSettingInForce(kMessageSoundKey, 1).toInt();
    const int disturbSound = AccountSettingInForce(kDisturbSoundKey, 0).toInt();

    auto *description = NewSettingsLabel(tr("Set volume controls when receiving new messages while app is open."), 14, this);
    description->setWordWrap(true);
    auto *highButton = NewThemedRadioButton(tr("Always high volume"), this);
    auto *followButton = NewThemedRadioButton(tr("Follow system"), this);
    auto *noneButton = NewThemedRadioButton(tr("None"), this);
    // A button group is exclusive by default, so checking one of the three unchecks the others.
    auto *choices = new QButtonGroup(this);
    choices->addButton(highButton);
    choices->addButton(followButton);
    choices->addButton(noneButton);
    // Stored numbers are 0 high, 1 follow system, 2 none, the same ones the slots write. Another
    // number, say 7, falls through to "Follow system".
    if (messageSound == 0)
        highButton->setChecked(true);
    else if (messageSound == 2)
        noneButton->setChecked(true);
    else
        followButton->setChecked(true);

    auto *disturbLabel = NewSettingsLabel(tr("Do Not Disturb"), 14, this);
    disturbLabel->setFixedHeight(ScaleRounded(25, scale));
    auto *disturbSwitch = NewThemedSwitch(this);
    disturbSwitch->setChecked(disturbSound != 0);
    auto *disturbRow = new QHBoxLayout;
    disturbRow->setContentsMargins(0, 0, 0, 0);
    disturbRow->setSpacing(0);
    disturbRow->addWidget(disturbLabel);
    disturbRow->addSpacing(ScaleRounded(5, scale));
    disturbRow->addWidget(disturbSwitch);
    disturbRow->addStretch();

    muted_warning_label_ = NewSettingsLabel(tr("All the notification sounds, including Alert and Panic are muted."), 12, this);
    muted_warning_label_->setFixedHeight(ScaleRounded(20, scale));
    muted_warning_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    muted_warning_label_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 20);"));
    muted_warning_label_->setVisible(disturbSound != 0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, ScaleRounded(30, scale), 0, 0);
    layout->setSpacing(0);
    layout->addWidget(description);
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addWidget(highButton);
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addWidget(followButton);
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addWidget(noneButton);
    layout->addSpacing(ScaleRounded(30, scale));
    layout->addWidget(NewSettingsDivider(2, QStringLiteral("background: rgb(219,219,219);"), this));
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addLayout(disturbRow);
    layout->addWidget(muted_warning_label_);
    layout->addStretch();

    // The signal is clicked, not toggled: setChecked() above does not emit it, so filling the page
    // writes nothing back.
    connect(highButton, &QRadioButton::clicked, this, &UI_MessageSound::onHighSoundButtonClicked);
    connect(followButton, &QRadioButton::clicked, this, &UI_MessageSound::onFollowSystemSoundButtonClicked);
    connect(noneButton, &QRadioButton::clicked, this, &UI_MessageSound::onNoneSoundButtonClicked);
    connect(disturbSwitch, &QCheckBox::clicked, this, &UI_MessageSound::onDisturbCheckboxClicked);

    // A fixed setting still shows its value, but its disabled controls take no clicks, so this
    // page cannot overwrite it. The two settings are locked separately.
    const GlobalSettingsPresets presets(GlobalSettingsPresets::MissingFile::Logged);
    if (presets.Fixes(QStringLiteral("message-sound"))) {
        for (QRadioButton *button : {highButton, followButton, noneButton})
            button->setEnabled(false);
    }
    if (presets.Fixes(QStringLiteral("do-not-disturb")))
        disturbSwitch->setEnabled(false);
}

UI_MessageSound::~UI_MessageSound() = default;

void UI_MessageSound::onHighSoundButtonClicked(bool is_checked)
{
    // Clicking the button that is already chosen reports true again and just stores the same
    // number.
    if (is_checked)
        StoreChoice(kMessageSoundKey, 0);
}

void UI_MessageSound::onFollowSystemSoundButtonClicked(bool is_checked)
{
    if (is_checked)
        StoreChoice(kMessageSoundKey, 1);
}

void UI_MessageSound::onNoneSoundButtonClicked(bool is_checked)
{
    if (is_checked)
        StoreChoice(kMessageSoundKey, 2);
}

void UI_MessageSound::onDisturbCheckboxClicked(bool is_checked)
{
    // The warning follows the switch at once, whether or not the write then succeeds.
    muted_warning_label_->setVisible(is_checked);
    StoreChoice(kDisturbSoundKey, is_checked ? 1 : 0);
}
