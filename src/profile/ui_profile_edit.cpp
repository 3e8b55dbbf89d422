/*
 * Shows the signed-in account in a fixed-size window and lets the user change it by two routes.
 * Alias, name and zip code are edited in place: a pencil opens the field, saving makes it
 * read-only again, swaps the pencil for a spinner and sends a request, and the controller's answer
 * keeps the new text or brings back the saved one. E-mail and phone stay read-only here and change
 * through separate dialogs, whose signals arrive in the verify and unbind slots. Those requests
 * share one result handler, which uses operation_mode_ to tell an unbind from the rest.
 */
#include "ui_profile_edit.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_account_dialog_openers.h"
#include "tl_line_edit_ex.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_signed_in_identity.h"
#include "tl_text_helpers.h"
#include "tl_text_length_limit.h"

#include <QHBoxLayout>
#include <QMovie>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Switching between these two sheets is what marks a field as being edited, because the frame and
// read-only flags alone would not change its background. StartEditing applies the second one,
// ShowReadOnly and ShowAlias the first.
const char kReadOnlyStyle[] = "color: rgb(84, 84, 84); background-color: white;";
const char kEditingStyle[] = "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); "
                             "border-radius: 6px; border-style: inset;padding-left:10px; padding-right:10px;";

void logAccount(const BllGetMyAccountStructOut &account)
{
    TL_LOG_INFO << "email:" << account.user_email << account.user_email_status << "phone:" << account.user_phone
                << account.user_phone_status;
}

// Returns the record by value, so each caller works on its own copy, and logs the two verification
// states at each read. onCodeVerifyRes reads the account directly and so leaves no such log line.
BllGetMyAccountStructOut readAccount()
{
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    logAccount(account);
    return account;
}

} // namespace

// BuildLayout must run before the connections, validators and hints below, since they all use the
// widgets it creates. The controller's signals are connected before the last line sends the
// register request, so its answer finds a receiver and can set web_api_ready_.
UIProfileEdit::UIProfileEdit(QWidget *parent)
    : BasicDialog(parent, false, true, true, DefaultDialogMetrics(), false, false)
{
    setWindowFlag(Qt::Window);
    SetScaledFixedSize(440, 493);
    SetTitle(QStringLiteral("My Account"));
    setFocusPolicy(Qt::ClickFocus);
    BuildLayout();

    connect(this, &BasicDialog::CloseWnd, this, &UIProfileEdit::onProfileChangingWindowsClose);
    // The six setter signals are queued, so their slots run on a later turn of the event loop.
    // onCodeVerifyRes can therefore emit them all and close the account dialogs before a field
    // changes. Qt copies the QString arguments for the delivery, so the emitter's local record may
    // go out of scope meanwhile.
    connect(this, &UIProfileEdit::SetProfileChangingAccount, this, &UIProfileEdit::onSetProfileChangingAccount,
            Qt::QueuedConnection);
    connect(this, &UIProfileEdit::SetProfileChangingAccountAlias, this, &UIProfileEdit::onSetProfileChangingAccountAlias,
            Qt::QueuedConnection);
    connect(this, &UIProfileEdit::SetProfileChangingName, this, &UIProfileEdit::onSetProfileChangingName,
            Qt::QueuedConnection);
    connect(this, &UIProfileEdit::SetProfileChangingZipCode, this, &UIProfileEdit::onSetProfileChangingZipCode,
            Qt::QueuedConnection);
    connect(this, &UIProfileEdit::SetProfileChangingEmail, this, &UIProfileEdit::onSetProfileChangingEmail,
            Qt::QueuedConnection);
    connect(this, &UIProfileEdit::SetProfileChangingPhone, this, &UIProfileEdit::onSetProfileChangingPhone,
            Qt::QueuedConnection);
    connect(alias_edit_, &QLineEdit::textChanged, this, &UIProfileEdit::onAccountAliasTextChanged);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackMyAccountInfo, this, &UIProfileEdit::onMyAccountInfo);
    connect(OnlineStateNotifier::GetInstance(), &OnlineStateNotifier::OnlineStatusChanged, this,
            &UIProfileEdit::onAuthStatusChanged);
    connect(controller, &BLLController::SigCallbackAccountAliasSetRes, this, &UIProfileEdit::onAccountAliasSetRes);
    connect(controller, &BLLController::SigCallbackAccountModifyRes, this, &UIProfileEdit::onAccountModifyRes);
    connect(controller, &BLLController::SigCallbackEmailVerificationCodeRes, this,
            &UIProfileEdit::onEmailVerificationCodeRes);
    connect(controller, &BLLController::SigCallbackMobileVerificationCodeRes, this,
            &UIProfileEdit::onMobieVerificationCodeRes);
    connect(controller, &BLLController::SigCallbackCodeVerifyRes, this, &UIProfileEdit::onCodeVerifyRes);
    connect(controller, &BLLController::SigCallbackRegisterApiRes, this, &UIProfileEdit::onSigCallbackRegisterApiRes);
    connect(alias_pencil_, &QPushButton::clicked, this, &UIProfileEdit::onProfileChangingAccountAliasBtnClicked);
    connect(name_pencil_, &QPushButton::clicked, this, &UIProfileEdit::onProfileChangingNameBtnClicked);
    connect(zip_code_pencil_, &QPushButton::clicked, this, &UIProfileEdit::onProfileChangingZipCodeBtnClicked);
    connect(email_pencil_, &QPushButton::clicked, this, &UIProfileEdit::onProfileChangingEmailBtnClicked);
    connect(phone_pencil_, &QPushButton::clicked, this, &UIProfileEdit::onProfileChangingPhoneBtnClicked);
    // QLineEdit emits returnPressed only while the field's validator accepts the text. The alias
    // and zip code patterns need at least one character, so Enter in an empty field emits nothing
    // there. The name field has no validator, and onNameSave has to deal with an empty or badly
    // sized name itself.
    connect(alias_edit_, &QLineEdit::returnPressed, this, &UIProfileEdit::onAccountAliasSave);
    connect(name_edit_, &QLineEdit::returnPressed, this, &UIProfileEdit::onNameSave);
    connect(email_edit_, &QLineEdit::returnPressed, this, &UIProfileEdit::onEmailSave);
    connect(phone_edit_, &QLineEdit::returnPressed, this, &UIProfileEdit::onPhoneSave);
    connect(zip_code_edit_, &QLineEdit::returnPressed, this, &UIProfileEdit::onZipCodeSave);

    // The validator filters what the user types but does not block setText, so the shortened alias
    // that ShowAlias puts in can still be displayed although its ellipsis does not match the
    // pattern.
    alias_edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$")), alias_edit_));
    alias_edit_->SetMaximumLength(64, LengthUnit::Utf8Bytes);
    // Not QLineEdit's maximum length: it would cut a stored name or zip code
    // as soon as it is shown, and committing it would send the cut value.
    name_edit_->SetMaximumLength(32, LengthUnit::Characters);
    zip_code_edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]+$")), zip_code_edit_));
    zip_code_edit_->SetMaximumLength(5, LengthUnit::Characters);

    ReadAccountHints();
    CloseAccountDialogs();
    BLLController::GetInstance()->BllRegisterApiReq();
}

UIProfileEdit::~UIProfileEdit()
{
    // Forget runs while the object is still a complete UIProfileEdit. The disconnect() without
    // arguments then cuts whatever is connected to this object's own signals; connections in which
    // it is the receiver are removed by QObject's destructor.
    Forget(this);
    disconnect();
}

QPushButton *UIProfileEdit::NewPencil()
{
    auto *pencil = new BasicDpiAwareWidget<QPushButton>(GetContentWidget());
    pencil->setFlat(true);
    // Without a focus policy the pencil does not take the keyboard focus when clicked, so the
    // focus that StartEditing gives to the field stays there.
    pencil->setFocusPolicy(Qt::NoFocus);
    pencil->setFixedSize(ScaleRounded(18, dpi_scale_), ScaleRounded(18, dpi_scale_));
    pencil->setCursor(Qt::PointingHandCursor);
    SetRichTextToolTip(pencil, tr("Edit"));
    pencil->setStyleSheet(QStringLiteral("border: none;"));
    const int side = ScaleTruncated(18, dpi_scale_);
    pencil->setIcon(QIcon(QPixmap(QStringLiteral(":/message/report_alert_item_edit.png"))
                              .scaledToWidth(side, Qt::SmoothTransformation)));
    pencil->setIconSize(QSize(side, side));
    return pencil;
}

// Returns the label and hands the movie back through the pointer, because SetWaiting needs both:
// the label to show and the movie to start. QLabel does not own a movie set on it, so the window
// is made the movie's parent. The spinner starts hidden, which IsAliasWaiting reads as no request
// running.
QLabel *UIProfileEdit::NewSpinner(QMovie **movie)
{
    auto *spinner = new QLabel(GetContentWidget());
    spinner->setFixedSize(ScaleRounded(14, dpi_scale_), ScaleRounded(14, dpi_scale_));
    *movie = new QMovie(QStringLiteral(":./common/in_progress_circular_black.gif"), QByteArray(), this);
    (*movie)->setScaledSize(ScaleSize(QSize(14, 14), dpi_scale_));
    spinner->setMovie(*movie);
    spinner->hide();
    return spinner;
}

QLabel *UIProfileEdit::NewHint(const QString &text, const QString &style)
{
    auto *hint = new QLabel(text, GetContentWidget());
    hint->setWordWrap(true);
    hint->setMinimumHeight(ScaleTruncated(20, dpi_scale_));
    hint->setStyleSheet(style);
    hint->hide();
    return hint;
}

// Lays out caption, stretch and value, so the value sits at the right edge, followed by the pencil
// and spinner if the row has them. A fixed caption gets both a width and a height; otherwise an
// editable row sets only the height, and a row without EditRow, such as Account, keeps the label's
// natural size.
QHBoxLayout *UIProfileEdit::NewRow(const QString &caption, QWidget *value, bool fixedCaption, const EditRow *row)
{
    auto *layout = new QHBoxLayout();
    auto *label = new QLabel(caption, GetContentWidget());
    QFont captionFont(font());
    captionFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    label->setFont(captionFont);
    if (fixedCaption) {
        label->setFixedSize(ScaleRounded(89, dpi_scale_), ScaleRounded(30, dpi_scale_));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else if (row) {
        label->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    }
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(value);
    if (row) {
        layout->addSpacing(ScaleTruncated(5, dpi_scale_));
        layout->addWidget(row->pencil);
        // The e-mail and phone rows are built without a spinner, since nothing is sent from the
        // field itself.
        if (row->spinner)
            layout->addWidget(row->spinner);
    }
    return layout;
}

void UIProfileEdit::BuildLayout()
{
    const double s = dpi_scale_;
    QWidget *content = GetContentWidget();
    QFont small(font());
    small.setPixelSize(ScaleTruncated(12, s));

    // Plain text format, set below, keeps an account name containing markup characters from being
    // rendered as rich text.
    account_label_ = new BasicDpiAwareWidget<QLabel>(content);
    account_label_->setFont(small);
    account_label_->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84);"));
    account_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    account_label_->setTextFormat(Qt::PlainText);
    alias_pencil_ = NewPencil();
    name_pencil_ = NewPencil();
    zip_code_pencil_ = NewPencil();
    email_pencil_ = NewPencil();
    phone_pencil_ = NewPencil();
    alias_edit_ = new QLineEditEx(alias_pencil_, content);
    name_edit_ = new QLineEditEx(name_pencil_, content);
    zip_code_edit_ = new QLineEditEx(zip_code_pencil_, content);
    email_edit_ = new BasicDpiAwareWidget<QLineEdit>(content);
    phone_edit_ = new BasicDpiAwareWidget<QLineEdit>(content);
    // The casts give the braced list a single element type, which the loop needs because the
    // fields are of two different widget classes. All five start read-only, without a frame and
    // without a context menu.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(alias_edit_), static_cast<QLineEdit *>(name_edit_),
                            static_cast<QLineEdit *>(zip_code_edit_), static_cast<QLineEdit *>(email_edit_),
                            static_cast<QLineEdit *>(phone_edit_)}) {
        edit->setFont(small);
        edit->setStyleSheet(QLatin1String(kReadOnlyStyle));
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setReadOnly(true);
        edit->setFrame(false);
        edit->setFixedWidth(ScaleTruncated(250, s));
    }
    // Only the fields edited in place also get a fixed height, so the row does not change height
    // when the editing style with its border and padding is applied.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(alias_edit_), static_cast<QLineEdit *>(name_edit_),
                            static_cast<QLineEdit *>(zip_code_edit_)})
        edit->setFixedSize(ScaleRounded(250, s), ScaleRounded(30, s));
    alias_spinner_ = NewSpinner(&alias_movie_);
    name_spinner_ = NewSpinner(&name_movie_);
    zip_code_spinner_ = NewSpinner(&zip_code_movie_);
    alias_error_ = NewHint(tr("Please enter a combination of 3-64 numbers, letters or underline."),
                           QStringLiteral("color: rgb(255, 0, 0);"));
    email_hint_ = NewHint(tr("Please verify your Email address to receive Email from Tolvaren."),
                          QStringLiteral("color: rgb(128, 128, 128);"));
    phone_hint_ = NewHint(tr("Please verify your cellphone number to receive SMS from Tolvaren."),
                          QStringLiteral("color: rgb(128, 128, 128);"));

    const auto separator = [content, s] {
        auto *line = new QWidget(content);
        line->setFixedHeight(ScaleTruncated(2, s));
        line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
        return line;
    };
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(ScaleTruncated(20, s), ScaleTruncated(5, s), ScaleTruncated(20, s), ScaleTruncated(10, s));
    auto *avatarRow = new QHBoxLayout();
    avatarRow->setSpacing(0);
    avatarRow->setContentsMargins(0, 0, 0, 0);
    avatarRow->addWidget(NewAccountAvatar(content, s), 0, Qt::AlignHCenter);
    layout->addLayout(avatarRow);
    layout->addSpacing(ScaleTruncated(50, s));
    layout->addLayout(NewRow(tr("Account"), account_label_, false, nullptr));
    layout->addWidget(separator());
    layout->addSpacing(ScaleTruncated(10, s));
    // The EditRow values are only bundles of pointers and may be temporary. NewRow reads them
    // during the call, and the slots build equal ones again whenever they call SetWaiting.
    const EditRow aliasRow{alias_edit_, alias_pencil_, alias_spinner_, alias_movie_};
    layout->addLayout(NewRow(tr("Account Alias"), alias_edit_, false, &aliasRow));
    layout->addWidget(alias_error_);
    layout->addWidget(separator());
    layout->addSpacing(ScaleTruncated(10, s));
    const EditRow nameRow{name_edit_, name_pencil_, name_spinner_, name_movie_};
    layout->addLayout(NewRow(tr("Name"), name_edit_, false, &nameRow));
    layout->addWidget(separator());
    layout->addSpacing(ScaleTruncated(10, s));
    const EditRow zipRow{zip_code_edit_, zip_code_pencil_, zip_code_spinner_, zip_code_movie_};
    layout->addLayout(NewRow(tr("Zip Code"), zip_code_edit_, true, &zipRow));
    layout->addWidget(separator());
    layout->addSpacing(ScaleTruncated(10, s));
    const EditRow emailRow{email_edit_, email_pencil_};
    layout->addLayout(NewRow(tr("Email"), email_edit_, true, &emailRow));
    layout->addWidget(separator());
    layout->addWidget(email_hint_);
    layout->addSpacing(ScaleTruncated(10, s));
    const EditRow phoneRow{phone_edit_, phone_pencil_};
    layout->addLayout(NewRow(tr("Phone"), phone_edit_, true, &phoneRow));
    layout->addWidget(separator());
    layout->addWidget(phone_hint_);
    layout->addStretch();
}

void UIProfileEdit::ReadAccountHints()
{
    // Only status 1 counts as verified; any other value shows the reminder under the row.
    const BllGetMyAccountStructOut account = readAccount();
    email_hint_->setVisible(account.user_email_status != 1);
    phone_hint_->setVisible(account.user_phone_status != 1);
}

void UIProfileEdit::ShowNetworkMessage()
{
    ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
}

bool UIProfileEdit::IsAliasWaiting() const
{
    // isHidden is true only after an explicit hide, so the answer does not depend on the window
    // being on screen. isVisible would report no waiting request whenever the window itself is
    // hidden.
    return !alias_spinner_->isHidden();
}

// Values shown read-only, as the main window and the account record give them.

void UIProfileEdit::ShowReadOnly(QLineEdit *edit, const QString &text)
{
    // This replaces the field's text, so a caller that needs what the user typed must read it
    // first, as onNameSave does. The tooltip carries the same text for values too long for the
    // field.
    edit->setText(text);
    // setText leaves the cursor at the end, which would scroll a long value to its tail; position
    // 0 keeps its beginning in view.
    edit->setCursorPosition(0);
    SetRichTextToolTip(edit, text);
    edit->setStyleSheet(QLatin1String(kReadOnlyStyle));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->deselect();
    edit->setReadOnly(true);
    edit->setFrame(false);
}

// Puts a shortened alias into the field and the full one into the tooltip. The field text may
// therefore differ from the real alias and must not be stored or sent while read-only;
// saved_alias_ and pending_alias_ hold the full value. The width 240 and font size 12 are
// unscaled, to go with a field 250 wide and a 12 pixel font before scaling.
void UIProfileEdit::ShowAlias(const QString &alias)
{
    QFont measured(alias_edit_->font());
    measured.setPixelSize(12);
    alias_edit_->SetTextFromStart(ElideTextToWidth(alias, 240, measured));
    SetRichTextToolTip(alias_edit_, alias);
    alias_edit_->setStyleSheet(QLatin1String(kReadOnlyStyle));
    alias_edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    alias_edit_->deselect();
    alias_edit_->SetReadOnlyLook(true);
    alias_edit_->setFrame(false);
}

void UIProfileEdit::onSetProfileChangingAccount(QString account)
{
    account_label_->setText(account);
    SetRichTextToolTip(account_label_, account);
}

void UIProfileEdit::onSetProfileChangingAccountAlias(QString account_alias)
{
    ShowAlias(account_alias);
    // The saved copy is what the field returns to when a later change is refused. The setters for
    // name and zip code keep one for the same reason; e-mail and phone need none, as they are not
    // edited in place.
    saved_alias_ = account_alias;
}

void UIProfileEdit::onSetProfileChangingName(QString name)
{
    ShowReadOnly(name_edit_, name);
    saved_name_ = name;
}

void UIProfileEdit::onSetProfileChangingZipCode(QString zip_code)
{
    ShowReadOnly(zip_code_edit_, zip_code);
    saved_zip_code_ = zip_code;
}

void UIProfileEdit::onSetProfileChangingEmail(QString email)
{
    ShowReadOnly(email_edit_, email);
}

void UIProfileEdit::onSetProfileChangingPhone(QString phone)
{
    ShowReadOnly(phone_edit_, phone);
}

// Alias, name and zip code: edited in place.

void UIProfileEdit::StartEditing(QLineEdit *edit, QPushButton *pencil)
{
    // The caller must already have made the field writable, because this changes only its look,
    // selection and focus. The pencil stays hidden until SetWaiting is called with false, so each
    // way out of editing has to reach that call.
    pencil->hide();
    edit->setFrame(true);
    edit->setStyleSheet(QLatin1String(kEditingStyle));
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With the whole value selected, the first key typed replaces it.
    edit->selectAll();
    edit->setFocus();
    edit->setToolTip(QString());
}

void UIProfileEdit::onProfileChangingAccountAliasBtnClicked()
{
    alias_edit_->SetReadOnlyLook(false);
    // Editing starts from saved_alias_ because the text on show may have been shortened. Name and
    // zip code are displayed in full, so their slots edit the text already in the field.
    alias_edit_->SetTextFromStart(saved_alias_);
    StartEditing(alias_edit_, alias_pencil_);
}

void UIProfileEdit::onProfileChangingNameBtnClicked()
{
    name_edit_->setReadOnly(false);
    StartEditing(name_edit_, name_pencil_);
}

void UIProfileEdit::onProfileChangingZipCodeBtnClicked()
{
    zip_code_edit_->setReadOnly(false);
    StartEditing(zip_code_edit_, zip_code_pencil_);
}

// Pencil and spinner take turns, so a row cannot be opened for editing from its pencil while its
// request is running. The row must have a spinner and a movie: the alias, name and zip code rows
// qualify, the e-mail and phone rows do not.
void UIProfileEdit::SetWaiting(const EditRow &row, bool waiting)
{
    row.spinner->setVisible(waiting);
    row.pencil->setVisible(!waiting);
    if (waiting)
        row.movie->start();
    else
        row.movie->stop();
}

void UIProfileEdit::onAccountAliasTextChanged(QString text)
{
    // This only takes the error away; onAccountAliasSave is what shows it. After a refused "ab",
    // deleting one letter leaves the message up, while typing "abc" or clearing the field hides
    // it.
    const int length = text.trimmed().size();
    if (length == 0 || (length >= 3 && length <= 64))
        alias_error_->hide();
}

void UIProfileEdit::onAccountAliasSave()
{
    // In the read-only state the field may hold the shortened alias, and saving that would send
    // the cut text.
    if (alias_edit_->isReadOnly())
        return;
    const QString alias = alias_edit_->text().trimmed();
    // Refuses one or two characters and more than 64 UTF-8 bytes, leaving the field open for
    // correction. "ab" is refused and "abc" goes on; an empty text also passes this check.
    if (alias.size() == 1 || alias.size() == 2 || TextLength(alias, LengthUnit::Utf8Bytes) > 64) {
        alias_error_->show();
        return;
    }
    ShowAlias(alias);
    alias_pencil_->setEnabled(true);
    SetWaiting(EditRow{alias_edit_, alias_pencil_, alias_spinner_, alias_movie_}, true);
    // The answer does not bring the alias back and the field may show it shortened, so the full
    // text waits here until onAccountAliasSetRes moves it to saved_alias_.
    pending_alias_ = alias;
    BllAccountAliasSetStructIn request;
    request.alias = alias;
    request.type = 1;
    quint64 requestId = 0;
    BLLController::GetInstance()->BllAccountAliasSet(request, &requestId);
    // A request the library does not take ends at once, as a failure would.
    if (requestId == 0) {
        ShowAlias(saved_alias_);
        SetWaiting(EditRow{alias_edit_, alias_pencil_, alias_spinner_, alias_movie_}, false);
        ShowNetworkMessage();
    }
}

void UIProfileEdit::onAccountAliasSetRes(tagCallbackCommonRes tag)
{
    // On success the field already shows the new alias, so only the saved copy changes. A refusal
    // shows the old alias again: 2004 is reported as a name already taken, any other code as a
    // network problem. The spinner stops in all three cases.
    if (tag.result == 1) {
        saved_alias_ = pending_alias_;
    } else if (tag.result == 2004) {
        ShowAlias(saved_alias_);
        ShowMessageBox(tr("Notification"), tr("Sorry, the alias already exists."));
    } else {
        TL_LOG_INFO << "error:" << tag.error_info;
        ShowAlias(saved_alias_);
        ShowNetworkMessage();
    }
    SetWaiting(EditRow{alias_edit_, alias_pencil_, alias_spinner_, alias_movie_}, false);
}

void UIProfileEdit::onNameSave()
{
    // The field turns read-only as soon as a save starts, so a second call before the answer ends
    // here and sends nothing.
    if (name_edit_->isReadOnly())
        return;
    const QString name = name_edit_->text().trimmed();
    const EditRow row{name_edit_, name_pencil_, name_spinner_, name_movie_};
    if (name.isEmpty()) {
        ShowReadOnly(name_edit_, saved_name_);
        name_pencil_->setEnabled(true);
        // No request was running; the call is needed to bring back the pencil that StartEditing
        // hid.
        SetWaiting(row, false);
        return;
    }
    // The limits count UTF-8 bytes, not characters. "Al" has 2 bytes and is not sent, while a
    // single Chinese character has 3 and is; eleven of them make 33 and are not. Outside the range
    // the field simply stays open for editing.
    const int bytes = TextLength(name, LengthUnit::Utf8Bytes);
    if (bytes < 3 || bytes > 32)
        return;
    ShowReadOnly(name_edit_, name);
    name_pencil_->setEnabled(true);
    SetWaiting(row, true);
    BllAccountModifyStructIn change;
    change.user_name = name;
    quint64 requestId = 0;
    BLLController::GetInstance()->BllAccountModify(change, &requestId);
    if (requestId == 0) {
        ShowReadOnly(name_edit_, saved_name_);
        SetWaiting(row, false);
        ShowNetworkMessage();
        return;
    }
    // Name and zip code go out through the same call and are answered by the same signal, so the
    // request id is the only link back to the row. The entry has to be stored before the answer is
    // handled, or onAccountModifyRes would treat the answer as unknown.
    pending_changes_.insert(qint64(requestId), change);
}

void UIProfileEdit::onZipCodeSave()
{
    if (zip_code_edit_->isReadOnly())
        return;
    const QString zipCode = zip_code_edit_->text().trimmed();
    const EditRow row{zip_code_edit_, zip_code_pencil_, zip_code_spinner_, zip_code_movie_};
    ShowReadOnly(zip_code_edit_, zip_code_edit_->text());
    zip_code_pencil_->setEnabled(true);
    SetWaiting(row, true);
    // An empty zip code sends nothing: the waiting state set just above is undone within the same
    // call and the saved value returns. There is no lower length limit here, so "123" would be
    // sent as it stands.
    if (zipCode.isEmpty()) {
        SetWaiting(row, false);
        ShowReadOnly(zip_code_edit_, saved_zip_code_);
        return;
    }
    BllAccountModifyStructIn change;
    change.user_zipcode = zipCode;
    quint64 requestId = 0;
    BLLController::GetInstance()->BllAccountModify(change, &requestId);
    if (requestId == 0) {
        ShowReadOnly(zip_code_edit_, saved_zip_code_);
        SetWaiting(row, false);
        ShowNetworkMessage();
        return;
    }
    pending_changes_.insert(qint64(requestId), change);
}

// Nothing is sent from here. A new address goes through the dialogs that the pencil opens, and
// this only puts the field back into its read-only state; onPhoneSave does the same for the
// number.
void UIProfileEdit::onEmailSave()
{
    email_edit_->setReadOnly(true);
    email_edit_->setFrame(false);
}

void UIProfileEdit::onPhoneSave()
{
    phone_edit_->setReadOnly(true);
    phone_edit_->setFrame(false);
}

void UIProfileEdit::onAccountModifyRes(tagCallbackCommonRes tag)
{
    TL_LOG_INFO << "result:" << tag.result << "res_seq_id:" << tag.res_seq_id;
    const EditRow nameRow{name_edit_, name_pencil_, name_spinner_, name_movie_};
    const EditRow zipRow{zip_code_edit_, zip_code_pencil_, zip_code_spinner_, zip_code_movie_};
    // An answer that matches no change made here cannot be assigned to a row, so both spinners
    // stop, the texts stay as they are and no message appears.
    if (!pending_changes_.contains(tag.res_seq_id)) {
        SetWaiting(nameRow, false);
        SetWaiting(zipRow, false);
        return;
    }
    const BllAccountModifyStructIn change = pending_changes_.value(tag.res_seq_id);
    // Each save fills just one of the two fields, and the one that is set tells which row the
    // answer is for. On success the saved copy is taken from the field, where the save slot left
    // the new value on show.
    if (change.user_name) {
        if (tag.result == 1)
            saved_name_ = name_edit_->text();
        else
            ShowReadOnly(name_edit_, saved_name_);
        SetWaiting(nameRow, false);
    } else if (change.user_zipcode) {
        if (tag.result == 1)
            saved_zip_code_ = zip_code_edit_->text();
        else
            ShowReadOnly(zip_code_edit_, saved_zip_code_);
        SetWaiting(zipRow, false);
    }
    if (tag.result != 1) {
        TL_LOG_INFO << "error:" << tag.error_info;
        ShowNetworkMessage();
    }
}

// Refreshes the window from the account record, passes the name on through SetMyFullName, and ends
// the waiting state of all three editable rows, whether or not their own answers have arrived.
void UIProfileEdit::onMyAccountInfo()
{
    const BllGetMyAccountStructOut account = readAccount();
    const QString phone = NormalisedPhoneNumber(account.user_phone);
    // Unlike ShowReadOnly, this changes only text and tooltip and leaves the style, the frame and
    // the read-only flag as they are.
    const auto show = [](QLineEdit *edit, const QString &text) {
        edit->setText(text);
        SetRichTextToolTip(edit, text);
    };
    show(name_edit_, account.user_name);
    show(email_edit_, account.user_email);
    show(phone_edit_, phone);
    show(zip_code_edit_, account.user_zipcode);
    QFont measured(alias_edit_->font());
    measured.setPixelSize(12);
    alias_edit_->SetTextFromStart(ElideTextToWidth(account.user_alias, 240, measured));
    SetRichTextToolTip(alias_edit_, account.user_alias);
    SetMyFullName(account.user_name);
    ReadAccountHints();
    alias_error_->hide();
    SetWaiting(EditRow{alias_edit_, alias_pencil_, alias_spinner_, alias_movie_}, false);
    SetWaiting(EditRow{name_edit_, name_pencil_, name_spinner_, name_movie_}, false);
    SetWaiting(EditRow{zip_code_edit_, zip_code_pencil_, zip_code_spinner_, zip_code_movie_}, false);
}

// The status value is only logged; going online and going offline both lead to the same refresh.
void UIProfileEdit::onAuthStatusChanged(int status)
{
    TL_LOG_INFO << "status:" << status;
    onMyAccountInfo();
}

void UIProfileEdit::onProfileChangingWindowsClose()
{
    GetUnInstance();
}

// The e-mail address and the cell phone: verification and unbinding.

void UIProfileEdit::onProfileChangingEmailBtnClicked()
{
    OpenEmailDialogs(this, this);
}

void UIProfileEdit::onProfileChangingPhoneBtnClicked()
{
    OpenCellphoneDialogs(this, this);
}

void UIProfileEdit::onReVerifyEmail()
{
    TL_LOG_INFO << "verify another address";
    UIUnbindEmail::GetUnInstance();
    ShowVerifyEmailDialog(this, this);
}

void UIProfileEdit::onReVerifyCellphone()
{
    TL_LOG_INFO << "verify another number";
    UIUnbindCellphone::GetUnInstance();
    ShowVerifyCellphoneDialog(nullptr, this);
}

void UIProfileEdit::onSendEmailAddressToVerify(QString email_address)
{
    RequestEmailCode(email_address);
    operation_mode_ = 1;
    // The answer handler needs the address for its message, so it is remembered here; last_phone_
    // does the same for the text message code.
    last_email_ = email_address;
}

void UIProfileEdit::onSendCellphoneToVerify(QString cell_phone)
{
    TL_LOG_INFO << "code for" << cell_phone;
    RequestSmsCode(cell_phone);
    last_phone_ = cell_phone;
}

// Sends the code together with the address it belongs to. The result comes back in
// onCodeVerifyRes, where mode 5, like 3 for the phone, is neither of the unbind modes and so leads
// to the verification message on failure.
void UIProfileEdit::onVerifyEmailSubmitSignal(QString verify_code, QString email_address)
{
    BllEmailBindReqStructIn request = SignedInRequest<BllEmailBindReqStructIn>();
    request.email = email_address;
    request.auth_code = verify_code;
    BLLController::GetInstance()->BllEmailBindReq(request);
    operation_mode_ = 5;
}

void UIProfileEdit::onVerifyCellphoneSubmitSignal(QString country_region, QString verify_code, QString cell_phone)
{
    BllMobileBindReqStructIn request = SignedInRequest<BllMobileBindReqStructIn>();
    // The two parts are joined without a separator: "1" and "5550100" become "15550100".
    request.phone = country_region + cell_phone;
    request.auth_code = verify_code;
    BLLController::GetInstance()->BllMobileBindReq(request);
    operation_mode_ = 3;
}

void UIProfileEdit::onUnbindEmail()
{
    TL_LOG_INFO << "unbind the e-mail address";
    UIUnbindEmail::GetUnInstance();
    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    // Set before the request goes out, so that the answer is handled as an unbind. Mode 2 stands
    // for the e-mail address and 4 for the phone, and a retry uses the value to choose which of
    // the two slots to call again. The last login record read above serves only the log line.
    operation_mode_ = 2;
    TL_LOG_INFO << "account:" << GetLoginnedAccount() << "user:" << last.user;
    BllEmailUnbindReqStructIn request = SignedInRequest<BllEmailUnbindReqStructIn>();
    BLLController::GetInstance()->BllEmailUnbindReq(request);
}

void UIProfileEdit::onUnbindCellphone()
{
    TL_LOG_INFO << "unbind the cell phone";
    UIUnbindCellphone::GetUnInstance();
    operation_mode_ = 4;
    BLLController::GetInstance()->BllMobileUnbindReq(SignedInRequest<BllMobileUnbindReqStructIn>());
}

void UIProfileEdit::onEmailVerificationCodeRes(CallbackMyAccountRegisterStructOut tag)
{
    TL_LOG_INFO << "result:" << tag.result << "error:" << tag.error;
    ShowMessageBox(tr("Notification"), EmailCodeSentMessage(tag.result, last_email_), EmailCodeResultOwner(this));
}

void UIProfileEdit::onMobieVerificationCodeRes(CallbackMyAccountRegisterStructOut tag)
{
    TL_LOG_INFO << "result:" << tag.result << "error:" << tag.error;
    ShowMessageBox(tr("Notification"), SmsCodeSentMessage(tag.result, last_phone_), SmsCodeResultOwner(this));
}

// Answers both binding and unbinding. Success needs no look at the mode: the account is read again
// and every field is set from it, which also renews the saved alias, name and zip code.
void UIProfileEdit::onCodeVerifyRes(CallbackMyAccountRegisterStructOut tag)
{
    TL_LOG_INFO << "result:" << tag.result << "error:" << tag.error;
    if (tag.result == 1) {
        BllGetMyAccountStructOut account;
        BLLController::GetInstance()->BllGetMyAccount(&account);
        emit SetProfileChangingAccount(account.user_account);
        emit SetProfileChangingAccountAlias(account.user_alias);
        emit SetProfileChangingName(account.user_name);
        emit SetProfileChangingZipCode(account.user_zipcode);
        emit SetProfileChangingEmail(account.user_email);
        emit SetProfileChangingPhone(account.user_phone);
        CloseAccountDialogs();
        return;
    }
    if (operation_mode_ == 2 || operation_mode_ == 4) {
        // An unbind refused before the web API is ready is sent once more.
        if (!web_api_ready_ && !unbind_retried_ && tag.result == 3) {
            TL_LOG_INFO << "unbind once more";
            // Set before the request is repeated and not cleared afterwards, which limits the
            // window to one retry. If the first unbind is answered with 3 before the web API is
            // ready it is sent again; a second 3 falls through to the failure message.
            unbind_retried_ = true;
            if (operation_mode_ == 2)
                onUnbindEmail();
            else
                onUnbindCellphone();
            return;
        }
        ShowMessageBox(tr("Notification"), tr("Sorry, operation failed, please try again."));
        return;
    }
    ShowMessageBox(tr("Notification"), VerificationResultMessage(tag.result));
}

void UIProfileEdit::onSigCallbackRegisterApiRes()
{
    TL_LOG_INFO << "web API ready";
    // From here on a refused unbind is reported at once, since the retry applies only while this
    // is false.
    web_api_ready_ = true;
}
