/*
 * Shows a refresh button and four automatic-update switches whose state lives in the business
 * library, reached through BLLController. The constructor builds the rows, connects them, loads
 * the flags, decides whether the roster row is shown and finally applies the preset locks. A click
 * on a switch goes through its slot to StoreOption, which sends one flag with its kind number. The
 * refresh button first opens a confirmation box, and only its OK starts the download. A change of
 * the sign-in state re-evaluates the roster row.
 */
#include "ui_refresh_data.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_global_presets.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_settings_widgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

UI_RefreshData::UI_RefreshData(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    const double scale = GetDpiScale();
    auto *refreshButton = new BasicButton(tr("Refresh"), 0, 4, this);
    auto *refreshDescription = NewSettingsLabel(tr("Enable to re-download current emergency data on this device."), 12, this);
    refreshDescription->setStyleSheet(QStringLiteral("color:rgb(128,128,128); border:none;"));
    auto *heading = NewSettingsLabel(tr("Auto-Update Emergency Data"), 14, this);
    heading->setWordWrap(true);

    // One row per kind: its label, 8 px, its switch.
    const auto makeRow = [&](const QString &text, QCheckBox **box, QWidget *owner) {
        // The row has no parent yet; the layout or widget that takes it becomes its owner. The
        // label and the switch belong to the owner passed in, which is what lets the roster row be
        // hidden as one piece.
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto *label = NewSettingsLabel(text, 14, owner);
        label->setFixedHeight(ScaleRounded(30, scale));
        *box = NewThemedSwitch(owner);
        row->addWidget(label);
        row->addSpacing(ScaleRounded(8, scale));
        row->addWidget(*box);
        row->addStretch();
        return row;
    };
    QHBoxLayout *checklistsRow = makeRow(tr("Checklists"), &checklists_box_, this);
    // The roster row sits in a widget of its own because isShowRosterCheckBox hides it, and a bare
    // layout cannot be hidden.
    roster_row_ = new QWidget(this);
    QHBoxLayout *rosterRow = makeRow(tr("Roster"), &roster_box_, roster_row_);
    // The 8 px gap below the roster is a margin inside the row, not spacing in the page layout, so
    // it disappears with the row. The other rows use plain spacing.
    rosterRow->setContentsMargins(0, 0, 0, ScaleRounded(8, scale));
    roster_row_->setLayout(rosterRow);
    QHBoxLayout *contactsRow = makeRow(tr("Contacts"), &contacts_box_, this);
    QHBoxLayout *mapsRow = makeRow(tr("Maps"), &maps_box_, this);

    auto *autoDescription = NewSettingsLabel(tr("Allow app to update emergency data automatically when running in the "
                                                "background on WLAN or cellular. Turning off will require manual update."),
                                             12, this);
    autoDescription->setStyleSheet(QStringLiteral("color:rgb(128,128,128); border:none;"));
    autoDescription->setWordWrap(true);
    QLabel *lockLabel = NewPresetLockLabel(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(ScaleRounded(30, scale));
    layout->addWidget(refreshButton, 0, Qt::AlignLeft);
    layout->addSpacing(ScaleRounded(5, scale));
    layout->addWidget(refreshDescription);
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addWidget(NewSettingsDivider(2, QStringLiteral("background: rgb(219,219,219);"), this));
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addWidget(heading);
    layout->addSpacing(ScaleRounded(15, scale));
    layout->addLayout(checklistsRow);
    layout->addSpacing(ScaleRounded(8, scale));
    layout->addWidget(roster_row_);
    layout->addLayout(contactsRow);
    layout->addSpacing(ScaleRounded(8, scale));
    layout->addLayout(mapsRow);
    layout->addSpacing(ScaleRounded(5, scale));
    layout->addWidget(autoDescription);
    layout->addSpacing(ScaleRounded(5, scale));
    layout->addWidget(lockLabel);
    layout->addStretch();

    connect(refreshButton, &QPushButton::clicked, this, &UI_RefreshData::onRefreshDataBtnClicked);
    connect(checklists_box_, &QCheckBox::clicked, this, &UI_RefreshData::onChecklistsCheckboxClicked);
    connect(roster_box_, &QCheckBox::clicked, this, &UI_RefreshData::onRosterCheckboxClicked);
    connect(contacts_box_, &QCheckBox::clicked, this, &UI_RefreshData::onContactCheckboxClicked);
    connect(maps_box_, &QCheckBox::clicked, this, &UI_RefreshData::onMapsCheckboxClicked);
    connect(BLLController::GetInstance(), &BLLController::SigUserAuthState, this, &UI_RefreshData::OnAuthRes);

    // The boxes must exist by now, as both calls write to widgets directly. Coming after the
    // connections does no harm: setChecked() does not emit clicked, so the loaded flags are not
    // sent back.
    onEmgDefaultSetting();
    isShowRosterCheckBox();

    const GlobalSettingsPresets presets(GlobalSettingsPresets::MissingFile::Logged);
    const struct
    {
        const char *key;
        QCheckBox *box;
    } locks[] = {{"auto-update-checklists", checklists_box_},
                 {"auto-update-roster", roster_box_},
                 {"auto-update-contacts", contacts_box_},
                 {"auto-update-maps", maps_box_}};
    // Locks work per switch: one fixed key disables its own box and leaves the others usable. A
    // single fixed key is enough to show the shared lock label.
    for (const auto &lock : locks) {
        if (presets.Fixes(QLatin1String(lock.key))) {
            lock.box->setEnabled(false);
            lockLabel->show();
        }
    }
}

UI_RefreshData::~UI_RefreshData() = default;

// Copies the library's four flags into the switches. It can be called again at any time to drop
// what the switches show in favour of what the library holds.
void UI_RefreshData::onEmgDefaultSetting()
{
    BllSetEmergencyDataUpdateOptionStructIn option;
    BLLController::GetInstance()->BllGetEmergencyDataUpdateOption(&option);
    checklists_box_->setChecked(option.auto_update_checklists);
    roster_box_->setChecked(option.auto_update_roster);
    contacts_box_->setChecked(option.auto_update_contact);
    maps_box_->setChecked(option.auto_update_map);
}

void UI_RefreshData::isShowRosterCheckBox()
{
    ProfileInfoStruct profile;
    BLLController::GetInstance()->BllGetProfile(&profile);
    // Any permission value other than 0 shows the row. Hiding it leaves the stored roster flag as
    // it was.
    roster_row_->setVisible(profile.roster_permission != 0);
}

void UI_RefreshData::OnAuthRes(CallbackUserAuthStateStructOut)
{
    // The event's own data is not used; the profile is read again instead.
    isShowRosterCheckBox();
}

// Sends a single changed flag. kind must be 0 to 3, since it indexes the array below directly. For
// example, kind 2 with on = true sets auto_update_contact and option_type 2; the other three flags
// are not taken from their switches.
void UI_RefreshData::StoreOption(int kind, bool on)
{
    BllSetEmergencyDataUpdateOptionStructIn option;
    option.option_type = kind;
    // The order here is the meaning of the kind numbers, so it has to stay in step with the
    // constants the four slots pass.
    bool *const flags[] = {&option.auto_update_checklists, &option.auto_update_roster, &option.auto_update_contact,
                           &option.auto_update_map};
    *flags[kind] = on;
    BLLController::GetInstance()->BllSetEmergencyDataUpdateOption(option);
}

void UI_RefreshData::onChecklistsCheckboxClicked(bool is_checked)
{
    StoreOption(0, is_checked);
}

void UI_RefreshData::onRosterCheckboxClicked(bool is_checked)
{
    StoreOption(1, is_checked);
}

void UI_RefreshData::onContactCheckboxClicked(bool is_checked)
{
    StoreOption(2, is_checked);
}

void UI_RefreshData::onMapsCheckboxClicked(bool is_checked)
{
    StoreOption(3, is_checked);
}

void UI_RefreshData::onRefreshDataBtnClicked()
{
    // The box is kept in a QPointer, which turns null by itself once the box is destroyed. The OK
    // signal is connected after the call, so the call has to return before the user answers.
    confirmation_ = ShowModalMessageBoxEx(
        tr("Notification"),
        tr("Are you sure you want to re-download current emergency data? You will need to update them manually if "
           "auto-update is not configured."),
        QMessageBox::Ok | QMessageBox::Cancel, this, 11);
    connect(confirmation_, &UI_MessageBoxModal::SigChooseOk, this, &UI_RefreshData::onChooseOk);
}

void UI_RefreshData::onChooseOk()
{
    // Disabling the box keeps a second OK from starting another download while this call runs.
    if (confirmation_)
        confirmation_->setEnabled(false);
    setCursor(Qt::WaitCursor);
    BLLController::GetInstance()->BllRefreshEmgData();
    // Tested again because the box may have been destroyed during the call; the first test says
    // nothing about now.
    if (confirmation_)
        confirmation_->setEnabled(true);
    setCursor(Qt::ArrowCursor);
}
