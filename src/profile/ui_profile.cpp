/*
 * Shows the signed-in user's profile as a column of rows and saves the ones the user may edit. The
 * kRows table drives everything: BuildRows makes a widget for each entry, InitTranslator sets the
 * captions and InitData fills in the stored values. Edits are compared with the stored profile to
 * enable Save, which sends a full profile and waits for onCallbackProfileUpdateRes. A single
 * window exists at a time through g_profile, and every way of closing it goes through OnCloseDlg,
 * which clears that pointer before the window is deleted.
 */
#include "ui_profile.h"

#include "bridge/tl_bllcontroller.h"
#include "choose_country_code.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_text_length_limit.h"
#include "ui_email_phone_verify_item.h"
#include "ui_line_edit.h"
#include "ui_line_edit_item.h"
#include "ui_profile_verify_cellphone.h"
#include "ui_profile_verify_email.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QRegExpValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The current window, or null when none is open. It is cleared as soon as closing starts, so a new
// window can be made while the old one still waits for deletion.
UIProfile *g_profile = nullptr;

const char kReadOnlyStyle[] = "color: rgb(84, 84, 84);background-color: rgb(255, 255, 255);border: 1px; "
                              "border-color: rgb(255, 255, 255);";
// Has to agree with the byte limit of the two name rows in kRows.
constexpr int kNameBytes = 20;

// How each row is made: caption, kind, whether the user types in it, limits
// (0: none), whether a phone or name rule checks it, whether it is elided.
struct RowSpec
{
    const char *caption;
    bool verify;
    bool editable;
    int maxCharacters;
    int bytes;
    enum Rule { None, Name, Phone } rule;
    bool elided;
};

// The position of an entry is its row number, so the order must match both the UIProfile::Row
// values and the values array in InitData. Captions are only marked for translation here;
// InitTranslator looks them up in the same "UIProfile" context.
const RowSpec kRows[] = {
    {QT_TRANSLATE_NOOP("UIProfile", "First Name"), false, true, 20, 20, RowSpec::Name, false},
    {QT_TRANSLATE_NOOP("UIProfile", "Last Name"), false, true, 20, 20, RowSpec::Name, false},
    {QT_TRANSLATE_NOOP("UIProfile", "Contact Category"), false, false, 0, 0, RowSpec::None, true},
    {QT_TRANSLATE_NOOP("UIProfile", "Email"), true, false, 50, 50, RowSpec::None, true},
    {QT_TRANSLATE_NOOP("UIProfile", "Cell Phone"), true, false, 15, 15, RowSpec::Phone, true},
    {QT_TRANSLATE_NOOP("UIProfile", "Work Phone"), false, true, 15, 15, RowSpec::Phone, false},
    {QT_TRANSLATE_NOOP("UIProfile", "Work Extension"), false, true, 10, 10, RowSpec::Phone, false},
    {QT_TRANSLATE_NOOP("UIProfile", "Home Phone"), false, true, 15, 15, RowSpec::Phone, false},
    {QT_TRANSLATE_NOOP("UIProfile", "Building Group"), false, false, 50, 50, RowSpec::None, true},
    {QT_TRANSLATE_NOOP("UIProfile", "Role Group"), false, false, 0, 0, RowSpec::None, true},
    {QT_TRANSLATE_NOOP("UIProfile", "Crisis Group"), false, false, 0, 0, RowSpec::None, true},
    {QT_TRANSLATE_NOOP("UIProfile", "Staff ID"), false, false, 0, 0, RowSpec::None, true},
    {QT_TRANSLATE_NOOP("UIProfile", "Assistant"), false, true, 50, 50, RowSpec::None, false},
};
constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

// Fetches the profile afresh on each call, so comparisons and saves work from what is stored now,
// not from what was loaded when the window opened.
ProfileInfoStruct storedProfile()
{
    ProfileInfoStruct profile;
    BLLController::GetInstance()->BllGetProfile(&profile);
    return profile;
}

// The stored cell phone with its calling code: "+", the code's digits and the
// number, or the number alone without a code.
QString composedCellPhone(const ProfileInfoStruct &profile)
{
    // Works on a copy because remove changes the string in place. A code of "+44" with the number
    // "123" gives "+44123"; a code of "+" alone ends up empty and gives "123".
    const QString code = QString(profile.phone_country_code).remove(QLatin1Char('+')).trimmed();
    return code.isEmpty() ? profile.cell_phone : QStringLiteral("+") + code + profile.cell_phone;
}

} // namespace

// The window's state and row access. The rows and buttons are plain pointers owned by the Qt
// widget tree, so deleting this struct does not delete them.
struct UIProfilePrivate
{
    // Has to stay the first member, because UIProfilePrivate{this} sets it by position and leaves
    // the others to their defaults.
    UIProfile *q;
    QWidget *rows[kRowCount] = {};
    BasicButton *cancel = nullptr;
    BasicButton *save = nullptr;
    bool roster_permission = false;
    bool alert_release = false;

    // Null when the row is of the other kind; InitTranslator and InitData rely on that to tell the
    // two kinds apart.
    UILineEditItem *line(int row) const { return qobject_cast<UILineEditItem *>(rows[row]); }
    UIEmailPhoneVerifyItem *verify(int row) const { return qobject_cast<UIEmailPhoneVerifyItem *>(rows[row]); }
    // Valid for UILineEditItem rows only, since the cast result is used unchecked. Names lose
    // surrounding spaces, so typing a space after "Ann" is no change.
    QString typed(int row) const
    {
        const QString text = line(row)->GetText();
        return row == UIProfile::FirstName || row == UIProfile::LastName ? text.trimmed() : text;
    }
    // Any of the six fields the user owns differs from the stored profile.
    bool Changed(const ProfileInfoStruct &stored) const
    {
        // The Assistant row is stored in the field called gmail. A new editable row must be added
        // here, to the textChanged connections in the constructor and to OnSaveBtnClicked.
        return typed(UIProfile::FirstName) != stored.first_name || typed(UIProfile::LastName) != stored.last_name ||
               typed(UIProfile::WorkPhone) != stored.work_phone || typed(UIProfile::WorkExtension) != stored.work_extension ||
               typed(UIProfile::HomePhone) != stored.home_phone || typed(UIProfile::Assistant) != stored.gmail;
    }
    void BuildRows();
    void InitTranslator();
    void InitData();
};

// Must run before InitTranslator and InitData, which use the rows it makes.
void UIProfilePrivate::BuildRows()
{
    QWidget *content = q->GetContentWidget();
    // A name may not begin with white space; whatever follows is free. Both validators belong to
    // the window and are shared by several rows.
    auto *nameRule = new QRegExpValidator(QRegExp(QStringLiteral("^\\S.*$")), q);
    // Letters, digits and _ * # . - are accepted, but no plus sign. The composed cell phone can
    // still show one, because setText does not consult the validator.
    auto *phoneRule = new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9_\\*#\\.-]+$")), q);
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(ScaleTruncated(10, q->GetDpiScale()));
    for (int index = 0; index < kRowCount; ++index) {
        const RowSpec &spec = kRows[index];
        QLineEdit *edit = nullptr;
        if (spec.verify) {
            auto *row = new UIEmailPhoneVerifyItem(content);
            row->setMinimumHeight(ScaleTruncated(30, q->GetDpiScale()));
            // Sets the width only; InitTranslator supplies the text.
            row->SetCaption(QString(), 140);
            row->SetLimits(spec.maxCharacters, spec.bytes);
            edit = row->LineEdit();
            edit->setEnabled(false);
            edit->setStyleSheet(QLatin1String(kReadOnlyStyle));
            // The e-mail row is told apart by its number, and any other verify row is treated as
            // the phone.
            const bool email = index == UIProfile::Email;
            QObject::connect(row->EditButton(), &QPushButton::clicked, row,
                             email ? &UIEmailPhoneVerifyItem::onProfileChangingEmailBtnClicked
                                   : &UIEmailPhoneVerifyItem::onProfileChangingPhoneBtnClicked);
            if (email) {
                // Each row hears only the code result of its own kind. With the row as receiver,
                // the connection ends when the row is deleted.
                QObject::connect(BLLController::GetInstance(), &BLLController::SigCallbackEmailVerificationCodeRes, row,
                                 &UIEmailPhoneVerifyItem::onEmailVerificationCodeRes);
                row->SetHint(UIProfile::tr("Please verify your Email address to receive Email from Tolvaren."));
            } else {
                QObject::connect(BLLController::GetInstance(), &BLLController::SigCallbackMobileVerificationCodeRes, row,
                                 &UIEmailPhoneVerifyItem::onMobieVerificationCodeRes);
                row->SetHint(UIProfile::tr("Please verify your cellphone number to receive SMS from Tolvaren."));
            }
            rows[index] = row;
        } else {
            auto *row = new UILineEditItem(content);
            row->SetScaledFixedSize(480, 30);
            row->SetCaption(QString(), 140);
            // Zero means no limit here, whereas QLineEdit would take a maximum length of 0
            // literally and accept no text.
            if (spec.maxCharacters > 0)
                row->SetLimits(spec.maxCharacters, spec.bytes);
            edit = row->LineEdit();
            if (!spec.editable) {
                // Done before InitData runs, since UILineEditItem::SetText gives the full-text
                // tooltip to disabled fields only.
                edit->setEnabled(false);
                edit->setStyleSheet(QLatin1String(kReadOnlyStyle));
            }
            rows[index] = row;
        }
        if (spec.rule == RowSpec::Name)
            edit->setValidator(nameRule);
        else if (spec.rule == RowSpec::Phone)
            edit->setValidator(phoneRule);
        layout->addWidget(rows[index]);
    }
    // Created without a parent; adding their layout to the content's layout hands them to the
    // content widget.
    cancel = new BasicButton(UIProfile::tr("Cancel"), 2, 4, nullptr);
    save = new BasicButton(UIProfile::tr("Save"), 0, 4, nullptr);
    layout->addStretch();
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, ScaleTruncated(20, q->GetDpiScale()), 0, 0);
    buttons->addStretch(2);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addStretch(2);
    layout->addLayout(buttons);
    layout->addSpacing(ScaleTruncated(10, q->GetDpiScale()));
}

void UIProfilePrivate::InitTranslator()
{
    for (int index = 0; index < kRowCount; ++index) {
        const QString caption = UIProfile::tr(kRows[index].caption) + QLatin1Char(' ');
        // The verify rows offer no caption accessor, so the first QLabel child is taken. That is
        // the caption because UIEmailPhoneVerifyItem creates it before its hint label; swapping
        // the two would put the caption text into the hint.
        if (UILineEditItem *row = line(index))
            row->Caption()->setText(caption);
        else
            verify(index)->findChild<QLabel *>()->setText(caption);
    }
}

// Also runs again whenever the account or profile is reported as updated, and then overwrites all
// rows with the stored values.
void UIProfilePrivate::InitData()
{
    const ProfileInfoStruct profile = storedProfile();
    // Not shown in any row; kept so that OnSaveBtnClicked can send the flags back.
    roster_permission = profile.roster_permission != 0;
    alert_release = profile.alert_release != 0;
    // One value per entry of kRows, in the same order. A missing entry would not fail to compile
    // but leave the last rows empty. Crisis groups are joined by commas, so "A" and "B" show as
    // "A,B".
    const QString values[kRowCount] = {profile.first_name,
                                       profile.last_name,
                                       profile.contact_category,
                                       profile.email,
                                       composedCellPhone(profile),
                                       profile.work_phone,
                                       profile.work_extension,
                                       profile.home_phone,
                                       profile.building_group,
                                       profile.role_group,
                                       profile.crisis_group_arr.join(QLatin1Char(',')),
                                       profile.staff,
                                       profile.gmail};
    // A reload is no edit: the rows are filled quietly, then Save follows
    // what they now hold against the stored profile.
    for (int index = 0; index < kRowCount; ++index) {
        // Blocks the signals of the row itself, which stops its textChanged from reaching
        // onTextChanged. The field inside still emits its own signals.
        const QSignalBlocker blocker(rows[index]);
        if (UILineEditItem *row = line(index))
            row->SetText(values[index], kRows[index].elided);
        else
            verify(index)->SetText(values[index]);
    }
    save->SetEnabled(Changed(profile));
    TL_LOG_INFO << "country code:" << profile.phone_country_code << "email:" << profile.email
                << "cell phone:" << profile.cell_phone << "shown:" << values[UIProfile::CellPhone];
}

// The parent matters only for the call that creates the window; later calls return the existing
// one and ignore it.
UIProfile *UIProfile::GetInstance(QWidget *parent)
{
    if (!g_profile) {
        g_profile = new UIProfile(parent);
        // Replaces all window flags set during construction, not just the ones named here.
        g_profile->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        // Halves the space left over: on an available width of 1920 the window starts at (1920 -
        // 500) / 2 = 710.
        g_profile->MoveTo((area.width() - 500) / 2, (area.height() - 673) / 2);
    }
    return g_profile;
}

bool UIProfile::HasInstance()
{
    return g_profile != nullptr;
}

UIProfile::UIProfile(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
    , d(new UIProfilePrivate{this})
{
    UIProfileVerifyCellphone::GetUnInstance();
    UIProfileVerifyEmail::GetUnInstance();
    SetMinButtonVisible(true);
    HideMaxButton();
    SetTitle(tr("Profile"));
    SetScaledFixedSize(500, 649);
    d->BuildRows();
    d->InitTranslator();
    d->InitData();
    // InitData may have enabled Save, for example when a stored name has spaces around it that
    // typed() trims away. A freshly opened window starts with Save off regardless.
    d->save->SetEnabled(false);

    // Connected after the first fill, so loading the stored values cannot trigger any of these
    // slots.
    connect(this, &BasicDialog::CloseWnd, this, &UIProfile::OnCloseDlg);
    connect(d->cancel, &QPushButton::clicked, this, &UIProfile::OnCloseDlg);
    connect(d->save, &QPushButton::clicked, this, &UIProfile::OnSaveBtnClicked);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackProfileUpdateRes, this, &UIProfile::onCallbackProfileUpdateRes);
    connect(controller, &BLLController::SigCallbackMyAccountInfo, this, &UIProfile::onMyAccountInfo);
    connect(controller, &BLLController::SigCallbackProfileUpdateInfo, this, &UIProfile::onCallbackProfileUpdateInfo);
    // The name limit follows the user's edits only.
    connect(d->line(FirstName), &UILineEditItem::textEdited, this, &UIProfile::OnFirstNameTextChanged);
    connect(d->line(LastName), &UILineEditItem::textEdited, this, &UIProfile::OnLastNameTextChanged);
    // The same six rows that Changed compares.
    for (Row row : {FirstName, LastName, WorkPhone, WorkExtension, HomePhone, Assistant})
        connect(d->line(row), &UILineEditItem::textChanged, this, &UIProfile::onTextChanged);
}

UIProfile::~UIProfile()
{
    ChooseCountryCode::GetUnInstance();
    // A newer window may already be registered by the time this one is deleted, and its pointer
    // must survive.
    if (g_profile == this)
        g_profile = nullptr;
    delete d;
}

UILineEditItem *UIProfile::LineRow(Row row) const
{
    return d->line(row);
}

UIEmailPhoneVerifyItem *UIProfile::VerifyRow(Row row) const
{
    return d->verify(row);
}

BasicButton *UIProfile::SaveButton() const
{
    return d->save;
}

BasicButton *UIProfile::CancelButton() const
{
    return d->cancel;
}

void UIProfile::OnCloseDlg()
{
    // Ends the second pass: close() below can call closeEvent, which calls this method again after
    // the pointer has been cleared.
    if (!g_profile)
        return;
    UIProfile *profile = g_profile;
    g_profile = nullptr;
    profile->close();
    // Deferred, because this method often runs inside a signal or event handler of the same
    // window, which must still exist when that handler returns.
    profile->deleteLater();
}

void UIProfile::closeEvent(QCloseEvent *event)
{
    // Closing through the window system takes the same path as Cancel, so the pointer is cleared
    // and the object deleted there too.
    OnCloseDlg();
    event->accept();
}

namespace {

// Trims a name from the end until it fits into 20 bytes of UTF-8. Seven characters of three bytes
// each make 21 bytes, so one is dropped and 18 remain.
void keepNameWithinBytes(UILineEditItem *row)
{
    QString text = row->GetText();
    if (TextLength(text, LengthUnit::Utf8Bytes) <= kNameBytes)
        return;
    // A character outside the basic plane takes two QChars; both go together, as removing one
    // would leave half a surrogate pair.
    while (TextLength(text, LengthUnit::Utf8Bytes) > kNameBytes)
        text.chop(text.size() > 1 && text.at(text.size() - 1).isLowSurrogate() ? 2 : 1);
    // Set by code, so it raises textChanged, which updates Save, but not textEdited, which would
    // call this again.
    row->SetText(text, false);
}

} // namespace

void UIProfile::OnFirstNameTextChanged(QString)
{
    keepNameWithinBytes(d->line(FirstName));
}

void UIProfile::OnLastNameTextChanged(QString)
{
    keepNameWithinBytes(d->line(LastName));
}

void UIProfile::onTextChanged(QString)
{
    // Compares rather than just enabling, so changing "Ann" to "Anna" and back to "Ann" switches
    // Save off again.
    d->save->SetEnabled(d->Changed(storedProfile()));
}

void UIProfile::onMyAccountInfo()
{
    d->InitData();
}

void UIProfile::onCallbackProfileUpdateInfo(ProfileInfoStruct tag)
{
    TL_LOG_INFO << "email:" << tag.email << "cell phone:" << tag.cell_phone;
    d->InitData();
}

// Checks the names, sends the update and leaves the wait cursor and the disabled Save in place.
// onCallbackProfileUpdateRes undoes both once the answer arrives.
void UIProfile::OnSaveBtnClicked()
{
    TL_LOG_INFO << "save the profile";
    const QString firstName = d->typed(FirstName);
    const QString lastName = d->typed(LastName);
    // The names were trimmed by typed(), so one made up of spaces counts as empty.
    if (firstName.isEmpty()) {
        ShowMessageBox(tr("Notification"), tr("Sorry, the First Name cannot be empty."));
        return;
    }
    if (lastName.isEmpty()) {
        ShowMessageBox(tr("Notification"), tr("Sorry, the Last Name cannot be empty."));
        return;
    }
    setCursor(Qt::WaitCursor);
    d->save->SetEnabled(false);
    const ProfileInfoStruct stored = storedProfile();
    // Save can be enabled with nothing to send, as after a failed update whose edits were undone
    // or when the stored profile has since caught up with the rows.
    if (!d->Changed(stored)) {
        d->save->SetEnabled(false);
        setCursor(Qt::ArrowCursor);
        ShowMessageBox(tr("Notification"), tr("Nothing Changed."));
        return;
    }
    // What the user owns from the rows; everything else as stored, never as shown.
    ProfileInfoStruct profile = stored;
    profile.first_name = firstName;
    profile.last_name = lastName;
    profile.work_phone = d->typed(WorkPhone);
    profile.work_extension = d->typed(WorkExtension);
    profile.home_phone = d->typed(HomePhone);
    profile.gmail = d->typed(Assistant);
    // Taken from the last InitData and sent as 0 or 1, whatever non-zero number was stored.
    profile.roster_permission = d->roster_permission ? 1 : 0;
    profile.alert_release = d->alert_release ? 1 : 0;
    quint64 requestId = 0;
    BLLController::GetInstance()->BllProfileUpdateReq(profile, &requestId);
    // The id starts at 0 and stays 0 if no request went out. No answer will come then, so the
    // button and cursor are restored here.
    if (requestId == 0) {
        d->save->SetEnabled(true);
        setCursor(Qt::ArrowCursor);
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
    }
}

void UIProfile::onCallbackProfileUpdateRes(CallbackProfileUpdateResStructOut tag)
{
    TL_LOG_INFO << "result:" << tag.result;
    // Any result but 1 is a failure and lets the user save again with the edits still in the rows.
    d->save->SetEnabled(tag.result != 1);
    setCursor(Qt::ArrowCursor);
    if (tag.result == 1) {
        // The window is only scheduled for deletion, so the rest of this method may still run; it
        // uses no member afterwards.
        OnCloseDlg();
        ShowMessageBox(tr("Notification"), tr("Success."));
        return;
    }
    ShowMessageBox(tr("Notification"), tr("Sorry, failed to save the profile."));
}
