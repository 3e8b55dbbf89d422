#include "ui_profile_verify_email.h"

#include "tl_account_dialog_support.h"
#include "tl_basic_button.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The service's pattern, its last part limited to the length of real
// top-level domains.
const QRegularExpression &emailPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("[A-Za-z0-9\\.!#$%&'*+-/=?^_`{|}~]+\\@([A-Za-z0-9_-]+\\.)+[A-Za-z]{2,63}"));
    return pattern;
}

} // namespace

bool UIProfileVerifyEmail::IsValidEmail(const QString &address)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(emailPattern().pattern()));
    return !address.isEmpty() && whole.match(address).hasMatch();
}

UIProfileVerifyEmail::UIProfileVerifyEmail(QWidget *parent)
    : TLVerifyDialogBase(parent)
    , email_edit_(new TLLineEdit(GetContentWidget()))
    , error_label_(new QLabel(tr("The email is invalid."), GetContentWidget()))
{
    const double s = dpi_scale_;
    SetScaledFixedSize(390, 265);
    SetTitle(tr("Verify Email"));
    email_edit_->setFixedHeight(ScaleTruncated(30, s));
    email_edit_->SetMaxLength(50, false);
    QFont fieldFont(font());
    fieldFont.setPixelSize(ScaleTruncated(12, s));
    email_edit_->setFont(fieldFont);
    email_edit_->setStyleSheet(FieldStyle());
    email_edit_->setPlaceholderText(tr("Please enter your email address"));
    email_edit_->setValidator(new QRegularExpressionValidator(emailPattern(), email_edit_));
    QFont errorFont(font());
    errorFont.setPixelSize(ScaleTruncated(14, s));
    error_label_->setFont(errorFont);
    error_label_->setFixedSize(ScaleRounded(150, s), ScaleRounded(20, s));
    error_label_->setStyleSheet(QStringLiteral("color:red;"));
    error_label_->hide();

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(ScaleTruncated(20, s), ScaleTruncated(5, s), ScaleTruncated(20, s), 0);
    layout->addWidget(NewLabel(tr("Email"), 97));
    auto *emailRow = new QHBoxLayout();
    emailRow->addWidget(email_edit_);
    emailRow->addSpacing(ScaleTruncated(5, s));
    emailRow->addWidget(verify_button_, 0, Qt::AlignRight);
    layout->addLayout(emailRow);
    layout->addWidget(error_label_);
    layout->addSpacing(ScaleTruncated(15, s));
    AddCodeAndButtons(layout);

    connect(submit_button_, &QPushButton::clicked, this, &UIProfileVerifyEmail::onProfileSubmitBtnClicked);
    connect(cancel_button_, &QPushButton::clicked, this, &UIProfileVerifyEmail::onProfileCancelBtnClicked);
    connect(this, &BasicDialog::CloseWnd, this, &UIProfileVerifyEmail::onProfileCancelBtnClicked);
    connect(verify_button_, &QPushButton::clicked, this, &UIProfileVerifyEmail::onProfileVerficationCodeBtnClicked);
    connect(email_edit_, &QLineEdit::textChanged, this, &UIProfileVerifyEmail::onTextChange);
    connect(code_edit_, &QLineEdit::textChanged, this, &UIProfileVerifyEmail::onTextChange);
}

UIProfileVerifyEmail::~UIProfileVerifyEmail()
{
    Forget(this);
    disconnect();
}

QLineEdit *UIProfileVerifyEmail::EmailEdit() const
{
    return email_edit_;
}

void UIProfileVerifyEmail::onTextChange(const QString &)
{
    error_label_->hide();
    submit_button_->SetEnabled(!email_edit_->text().isEmpty() && !code_edit_->text().isEmpty());
}

void UIProfileVerifyEmail::onProfileVerficationCodeBtnClicked()
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline";
        ShowMessageBox(tr("Notification"), AccountNetworkUnavailableText());
        return;
    }
    const QString address = email_edit_->text();
    if (!IsValidEmail(address)) {
        error_label_->show();
        return;
    }
    error_label_->hide();
    emit SendEmailToVerifySignal(address);
    if (verify_button_->isEnabled()) {
        StartCountdown();
        email_edit_->setEnabled(false);
    }
}

void UIProfileVerifyEmail::onCountdownEnded()
{
    email_edit_->setEnabled(true);
}

void UIProfileVerifyEmail::onProfileSubmitBtnClicked()
{
    if (!IsClientOnline()) {
        TL_LOG_INFO << "offline";
        ShowMessageBox(tr("Notification"), AccountNetworkUnavailableText());
        return;
    }
    if (code_edit_->text().isEmpty() || email_edit_->text().isEmpty())
        return;
    emit VerifyEmailSubmitSignal(code_edit_->text(), email_edit_->text());
}

void UIProfileVerifyEmail::onProfileCancelBtnClicked()
{
    if (code_edit_->text().isEmpty() || email_edit_->text().isEmpty() || seconds_left_ == 0) {
        GetUnInstance();
        return;
    }
    UI_MessageBoxModal *question = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to quit editing?"),
                                                         QMessageBox::Ok | QMessageBox::Cancel, this, 11);
    connect(question, &UI_MessageBoxModal::SigChooseOk, this, &UIProfileVerifyEmail::onChooseOk);
}

void UIProfileVerifyEmail::onChooseOk()
{
    TL_LOG_INFO << "quit editing";
    GetUnInstance();
}

void UIProfileVerifyEmail::closeEvent(QCloseEvent *event)
{
    GetUnInstance();
    event->accept();
}
