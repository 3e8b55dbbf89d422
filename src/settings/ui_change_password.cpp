/*
 * Lets the user change the password: it checks the three fields, sends one of two requests and
 * reports the answer. Save runs the local checks in order and stops at the first that fails. A
 * request that went out is noted in changes_ under its sequence number, and a timer and a sending
 * box stand for the wait. Results of both kinds pass through TakeResult, which decides by that
 * number whether this page should report them. EndWaiting removes the timer and box, and
 * BackToIdle gives back the cursor and Save.
 */
#include "ui_change_password.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_sending_box.h"
#include "tl_online_state.h"
#include "tl_registered_secrets.h"
#include "tl_settings_widgets.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// In milliseconds, so 130 seconds. It is read when a request is sent, and a change does not affect
// a wait already running.
int g_submitTimeoutMs = 130000;

// A row widget holding one red label.
QWidget *newErrorRow(QLabel *label, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The label moves into the row, so showing or hiding the row does the same to the label and
    // the space it takes.
    label->setParent(row);
    label->setStyleSheet(QStringLiteral("color: rgb(250, 40, 40);"));
    layout->addWidget(label);
    row->hide();
    return row;
}

bool hasAsciiLetterAndDigit(const QString &text)
{
    // Counts plain ASCII: "abc123" passes and "password" fails, while accented letters and digits
    // of other scripts count as neither.
    bool letter = false;
    bool digit = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        letter = letter || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        digit = digit || (u >= '0' && u <= '9');
    }
    return letter && digit;
}

void showNotice(const QString &text)
{
    ShowMessageBox(QCoreApplication::translate("UI_ChangePassword", "Notification"), text);
}

} // namespace

void UI_ChangePassword::SetSubmitTimeoutMs(int milliseconds)
{
    g_submitTimeoutMs = milliseconds;
}

UI_ChangePassword::UI_ChangePassword(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    const double scale = GetDpiScale();
    auto *currentLabel = NewSettingsLabel(tr("Current Password"), 14, this);
    auto *newLabel = NewSettingsLabel(tr("New Password"), 14, this);
    auto *verifyLabel = NewSettingsLabel(tr("Verify New Password"), 14, this);

    invalid_old_password_row_ = newErrorRow(NewSettingsLabel(tr("Invalid old password."), 12, this), this);

    // Refuses typed text with white space in it. The star also accepts empty text, so a field can
    // be emptied again. The three fields share this one validator.
    auto *noBlank = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[\\S]*$")), this);
    const auto newField = [&](const QString &placeholder) {
        auto *edit = new TLLineEdit(this);
        edit->setEchoMode(QLineEdit::Password);
        edit->setFixedHeight(ScaleRounded(30, scale));
        edit->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); "
                                           "border-radius: 6px; border-style: inset;padding-left:10px; padding-right:10px;"));
        edit->SetMaxLength(32, false);
        edit->setPlaceholderText(placeholder);
        edit->setValidator(noBlank);
        return edit;
    };
    current_edit_ = newField(tr("Please enter current password"));
    new_edit_ = newField(tr("8-32 characters containing letter and number"));
    verify_edit_ = newField(tr("8-32 characters containing letter and number"));

    error_label_ = NewSettingsLabel(tr("Sorry, the verify password does not match."), 12, this);
    error_label_->setWordWrap(true);
    error_row_ = newErrorRow(error_label_, this);

    save_button_ = new BasicButton(tr("Save"), 0, 4, this);
    // The fields start empty, and onTextChange enables Save once their lengths fit.
    save_button_->SetEnabled(false);
    auto *saveRow = new QHBoxLayout;
    saveRow->setSpacing(0);
    saveRow->setContentsMargins(0, 0, 0, 0);
    saveRow->addWidget(save_button_);
    saveRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(ScaleRounded(30, scale));
    layout->addWidget(currentLabel);
    layout->addWidget(current_edit_);
    layout->addWidget(invalid_old_password_row_);
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addWidget(newLabel);
    layout->addWidget(new_edit_);
    layout->addSpacing(ScaleRounded(20, scale));
    layout->addWidget(verifyLabel);
    layout->addWidget(verify_edit_);
    layout->addWidget(error_row_);
    layout->addStretch();
    layout->addLayout(saveRow);
    layout->addSpacing(ScaleRounded(30, scale));

    BLLController *controller = BLLController::GetInstance();
    connect(save_button_, &QPushButton::clicked, this, &UI_ChangePassword::onSaveBtnClicked);
    connect(controller, &BLLController::SigCallbackUserInfoSetRes, this, &UI_ChangePassword::onUserInfoSetRes);
    // Typing moves the cursor, so a note disappears as soon as the user returns to its field. Qt
    // gives the old position first and the slots take the new one first, hence the swap.
    connect(current_edit_, &QLineEdit::cursorPositionChanged, this,
            [this](int oldPos, int newPos) { onOldPasswordTextChanged(newPos, oldPos); });
    connect(verify_edit_, &QLineEdit::cursorPositionChanged, this,
            [this](int oldPos, int newPos) { onVerifyPasswordTextChanged(newPos, oldPos); });
    // The two kinds of request answer through different signals, so both are connected from the
    // start.
    connect(controller, &BLLController::SigCallbackAccountModifyRes, this, &UI_ChangePassword::onAccountModifyRes);
    for (TLLineEdit *edit : {current_edit_, new_edit_, verify_edit_}) {
        connect(edit, &QLineEdit::textChanged, this, &UI_ChangePassword::onTextChange);
        // A text cut back to its limit changes without a signal of its own.
        connect(edit, &TLLineEdit::SigTextIsExist, this, [this, edit] { onTextChange(edit->text()); });
    }
}

UI_ChangePassword::~UI_ChangePassword() = default;

// Compares with the password in the library's last login record, case included. Save uses it
// twice: the current password must match, and the new one must not.
bool UI_ChangePassword::IsLastLoginPassword(const QString &text)
{
    BllGetLastLoginUserInfoStructOut last;
    BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
    return text == last.pwd;
}

// The argument is ignored, because the state of Save depends on all three fields and is worked out
// afresh from them. With a current password and 8 characters in the new field, 7 in the verify
// field still leave Save disabled. Whether the two new entries are equal is left to the click on
// Save.
void UI_ChangePassword::onTextChange(QString)
{
    const int newLength = new_edit_->text().trimmed().size();
    save_button_->SetEnabled(!current_edit_->text().trimmed().isEmpty() && newLength >= 8 && newLength <= 32 &&
                             verify_edit_->text().trimmed().size() >= 8);
}

void UI_ChangePassword::onOldPasswordTextChanged(int new_pos, int old_pos)
{
    if (new_pos != old_pos)
        invalid_old_password_row_->hide();
}

void UI_ChangePassword::onVerifyPasswordTextChanged(int new_pos, int old_pos)
{
    if (new_pos != old_pos)
        error_row_->hide();
}

void UI_ChangePassword::ShowError(const QString &text)
{
    error_label_->setText(text);
    error_row_->show();
}

// Hides the other note first, so that the page does not show two complaints at once.
void UI_ChangePassword::ShowInvalidOldPassword()
{
    error_row_->hide();
    invalid_old_password_row_->show();
}

// Runs the checks that need no request first. Each failure returns with the fields untouched, so
// the user can correct the entry and press Save again.
void UI_ChangePassword::onSaveBtnClicked()
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline.";
        showNotice(tr("Network unavailable, please check your network settings."));
        return;
    }
    const QString current = current_edit_->text();
    const QString password = new_edit_->text();
    // Both texts are registered with the log before they are used in the checks and requests
    // below.
    RegisterSecretForLog(current);
    RegisterSecretForLog(password);
    if (current.trimmed().isEmpty()) {
        invalid_old_password_row_->show();
        return;
    }
    if (!IsLastLoginPassword(current)) {
        ShowInvalidOldPassword();
        return;
    }
    // Compared exactly, with case.
    if (password != verify_edit_->text()) {
        ShowError(tr("Sorry, the verify password does not match."));
        return;
    }
    if (!hasAsciiLetterAndDigit(password)) {
        ShowError(tr("The password should contain at least one letter and one number."));
        return;
    }
    BLLController *controller = BLLController::GetInstance();
    UserBasicInfoStruct user;
    controller->GetUserBasicInfo(&user);
    // Case does not matter here: the account "Anna2024" rules out the password "anna2024". An
    // empty account or address matches nothing, since the password holds a letter and a digit by
    // now.
    if (password.toLower() == user.account.toLower()) {
        ShowError(tr("The password cannot be the same as your account."));
        return;
    }
    if (password.toLower() == user.user_email.toLower()) {
        ShowError(tr("The password cannot be the same as your email address."));
        return;
    }
    // This comparison does respect case, so going from "Secret12" to "secret12" counts as a
    // change.
    if (IsLastLoginPassword(password)) {
        ShowError(tr("There was no change to your current password."));
        return;
    }

    BllGetBasicInfoStructOut basic;
    controller->BllGetBasicInfo(&basic);
    quint64 seq = 0;
    // This kind of account sends the old password along with the new one and is answered in
    // onUserInfoSetRes. The other request carries the new password alone, so the old one has been
    // compared just with the login record above; its answer comes to onAccountModifyRes.
    if (basic.org_property == 1) {
        BllUserInfoSetReqStructIn request;
        request.info_type = 2;
        request.new_pwd = password;
        request.old_pwd = current;
        controller->BllUserInfoSetReq(request, &seq);
    } else {
        BllAccountModifyStructIn request;
        request.user_password = password.trimmed();
        controller->BllAccountModify(request, &seq);
    }
    // A number still at 0 means that no request went out. Nothing is awaited then, and Save stays
    // enabled for another try.
    if (seq == 0) {
        TL_LOG_INFO << "req failed.";
        showNotice(tr("Network unavailable, please check your network settings."));
        return;
    }
    // From here on TakeResult can recognise the answer by this number.
    changes_.Await(seq);
    // Keeps a second click from sending another request while this one is pending.
    save_button_->SetDisabled(true);
    setCursor(Qt::WaitCursor);
    // Clears what an earlier wait may have left, before the two pointers are set anew.
    EndWaiting();
    timeout_timer_ = new QTimer(this);
    timeout_timer_->setSingleShot(true);
    timeout_timer_->setInterval(g_submitTimeoutMs);
    connect(timeout_timer_, &QTimer::timeout, this, &UI_ChangePassword::onSendTimeout);
    timeout_timer_->start();
    sending_box_ = new UIMessageSendingBox(tr("Submitting..."), this);
    connect(sending_box_, &BasicWidget::CloseWnd, this, &UI_ChangePassword::onCloseUIMessageSendingBox);
    sending_box_->showNormal();
    // The box goes over the middle of the page in screen coordinates: a centre of (500, 400) and a
    // box of 200 x 100 put its corner at (400, 350).
    const QPoint centre = mapToGlobal(rect().center());
    sending_box_->MoveTo(centre - QPoint(sending_box_->width() / 2, sending_box_->height() / 2));
}

// Ends the wait on the screen and leaves changes_ alone, so an answer can still be matched
// afterwards. It may be called when nothing is waiting, as the null pointers then skip both parts.
void UI_ChangePassword::EndWaiting()
{
    if (timeout_timer_) {
        timeout_timer_->stop();
        // Deleted later and not at once, because this can run inside the timer's own timeout
        // signal.
        timeout_timer_->deleteLater();
        timeout_timer_ = nullptr;
    }
    if (sending_box_) {
        sending_box_->close();
        sending_box_->deleteLater();
        sending_box_ = nullptr;
    }
}

// Save comes back with the arrow; emptied fields then disable it again.
void UI_ChangePassword::BackToIdle()
{
    setCursor(Qt::ArrowCursor);
    save_button_->SetEnabled(true);
}

// Emptying a filled field emits textChanged, and through onTextChange that disables Save.
void UI_ChangePassword::ClearFields()
{
    for (TLLineEdit *edit : {current_edit_, new_edit_, verify_edit_})
        edit->clear();
}

// Returns true when the caller should report the result. An awaited answer also ends the wait,
// whether it succeeded or failed. If request 7 has timed out and its answer then comes, a success
// is reported and a failure is dropped.
bool UI_ChangePassword::TakeResult(qint64 seqId, bool success)
{
    switch (changes_.Take(quint64(seqId))) {
    case TLAwaitedRequests::Answer::Awaited:
        EndWaiting();
        BackToIdle();
        return true;
    case TLAwaitedRequests::Answer::Late:
        // The time-out said it failed: a change made after all is told, a
        // failure was told already.
        TL_LOG_INFO << "result after the time-out:" << seqId << success;
        // The wait is not ended here: the time-out has done that for this request, and a newer one
        // may be waiting by now.
        return success;
    case TLAwaitedRequests::Answer::Unknown:
        // The number is not one of this page's requests, so the page stays as it is.
        break;
    }
    return false;
}

void UI_ChangePassword::onUserInfoSetRes(CallbackUserInfoSetResStructOut tag)
{
    TL_LOG_DEBUG << tag.res_seq_id << int(tag.result);
    // Must come before any message, since it matches the number and takes down the sending box.
    if (!TakeResult(tag.res_seq_id, tag.result == 1))
        return;
    switch (tag.result) {
    case 1:
        showNotice(tr("The password has been modified."));
        // Fields are emptied on success alone; after a failure the entries stay for correction.
        ClearFields();
        break;
    case -2:
        showNotice(tr("Sorry, failed to change password due to network. Please try again later."));
        break;
    case 3:
        ShowError(tr("The password cannot be the previously used password."));
        break;
    default:
        // Any code not named above, 0 included, is shown as a wrong old password.
        ShowInvalidOldPassword();
        break;
    }
}

void UI_ChangePassword::onAccountModifyRes(tagCallbackCommonRes tag)
{
    if (!TakeResult(qint64(tag.res_seq_id), tag.result == 1))
        return;
    if (tag.result == 1) {
        showNotice(tr("The password has been modified."));
        ClearFields();
    } else {
        // The library's own error text goes to the log, and the user sees a fixed message.
        TL_LOG_INFO << tag.error_info;
        showNotice(tr("Sorry, the old password you entered is incorrect."));
        error_row_->hide();
        invalid_old_password_row_->hide();
    }
}

void UI_ChangePassword::onSendTimeout()
{
    // Done first, so that an answer to this request counts as late from now on and a success can
    // still be told. The fields keep their text and Save is enabled again, so the user can retry.
    changes_.WaitRanOut();
    EndWaiting();
    BackToIdle();
    showNotice(tr("Sorry, failed to change password due to network. Please try again later."));
}

// Closing the box does not withdraw the request. It stops the timer too, so no time-out message
// follows, but the number is still awaited and the answer is reported when it comes.
void UI_ChangePassword::onCloseUIMessageSendingBox()
{
    // The wait cursor and the disabled Save stay until a result arrives.
    EndWaiting();
}
