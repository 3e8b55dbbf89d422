/*
 * Shows one bound contact value in a read-only field and runs the requests that verify, bind or
 * unbind it. The edit button's click is connected by the owner to the e-mail or the phone slot,
 * which opens the matching dialogs with this row passed along. The slots then send requests
 * through BLLController and note in pending_operation_ what is outstanding. Each row hears every
 * SigCallbackCodeVerifyRes, so onCodeVerifyRes uses that number to ignore results it did not ask
 * for, and clears it once a result has been reported.
 */
#include "ui_email_phone_verify_item.h"

#include "tl_account_dialog_openers.h"
#include "tl_byte_limit_guard.h"
#include "tl_message_boxes.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_signed_in_identity.h"
#include "tl_text_helpers.h"
#include "ui_line_edit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

UIEmailPhoneVerifyItem::UIEmailPhoneVerifyItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , caption_(new BasicDpiAwareWidget<QLabel>(this))
    , value_edit_(new UILineEdit(this))
    , edit_button_(new BasicDpiAwareWidget<QPushButton>(this))
    , hint_(new QLabel(this))
    , byte_limit_(new TLByteLimitGuard(value_edit_))
{
    const double s = dpi_scale_;
    QFont captionFont(font());
    captionFont.setPixelSize(ScaleTruncated(14, s));
    caption_->setFont(captionFont);
    QFont valueFont(font());
    valueFont.setPixelSize(ScaleTruncated(12, s));
    value_edit_->setFont(valueFont);
    value_edit_->setReadOnly(true);
    value_edit_->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84);background-color: rgb(245, 245, 245);border: 1px; "
                                              "border-color: rgb(219, 219, 219); border-radius: 6px; border-style: "
                                              "inset;padding-left:10px; padding-right:10px;"));
    // Without keyboard focus the button is left out of the tab order and a click does not take
    // focus from another field.
    edit_button_->setFocusPolicy(Qt::NoFocus);
    const int side = ScaleTruncated(18, s);
    edit_button_->setIcon(QIcon(QPixmap(QStringLiteral(":/message/edit_blue_btn.png")).scaledToWidth(side, Qt::SmoothTransformation)));
    edit_button_->setIconSize(QSize(side, side));
    edit_button_->setFixedSize(side, side);
    edit_button_->setFlat(true);
    edit_button_->setCursor(Qt::PointingHandCursor);
    edit_button_->setStyleSheet(QStringLiteral("border: none;"));
    SetRichTextToolTip(edit_button_, tr("Edit"));
    hint_->setWordWrap(true);
    hint_->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    hint_->setMinimumWidth(ScaleTruncated(480, s));
    hint_->setAlignment(Qt::AlignTop);
    hint_->hide();

    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption_);
    row->addSpacing(ScaleTruncated(20, s));
    row->addWidget(value_edit_);
    row->addWidget(edit_button_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ScaleTruncated(20, s), 0, ScaleTruncated(20, s), 0);
    layout->addLayout(row);
    layout->addWidget(hint_);

    connect(value_edit_, &QLineEdit::textChanged, this, &UIEmailPhoneVerifyItem::textChanged);
    // The signal comes from the shared controller, so every row receives every result;
    // onCodeVerifyRes sorts out whose it is.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackCodeVerifyRes, this,
            &UIEmailPhoneVerifyItem::onCodeVerifyRes);
}

UIEmailPhoneVerifyItem::~UIEmailPhoneVerifyItem() = default;

void UIEmailPhoneVerifyItem::SetCaption(const QString &text, int width)
{
    caption_->setText(text);
    caption_->setFixedWidth(ScaleTruncated(width, dpi_scale_));
}

// A lower maximum also cuts text already in the field, so set the limits before the value.
void UIEmailPhoneVerifyItem::SetLimits(int maxCharacters, int bytes)
{
    value_edit_->setMaxLength(maxCharacters);
    byte_limit_->SetLimit(bytes);
}

void UIEmailPhoneVerifyItem::SetHint(const QString &text)
{
    hint_->setText(text);
}

void UIEmailPhoneVerifyItem::SetText(const QString &text)
{
    QFont measured(font());
    // Font size and width are both unscaled here, so they match each other whatever the screen
    // scale. The 12 has to stay equal to the size the constructor scales for value_edit_.
    measured.setPixelSize(12);
    const QString shown = ElideTextToWidth(text, 290, measured);
    // QLineEdit cuts text to its maximum length, so the maximum is raised first: with a limit of
    // 50, a shown text of 60 characters lifts it to 60. It stays raised until SetLimits is called
    // again.
    if (shown.size() > value_edit_->maxLength())
        value_edit_->setMaxLength(shown.size());
    byte_limit_->SetText(shown);
    // Shows the start of a long value; after setting text, the cursor would otherwise sit at the
    // end and scroll the field there.
    value_edit_->setCursorPosition(0);
    // Uses the full text, not the elided one, so the tooltip gives back what the field had to
    // drop.
    SetRichTextToolTip(value_edit_, text);
}

void UIEmailPhoneVerifyItem::onProfileChangingEmailBtnClicked()
{
    OpenEmailDialogs(this, this);
}

void UIEmailPhoneVerifyItem::onProfileChangingPhoneBtnClicked()
{
    OpenCellphoneDialogs(this, this);
}

void UIEmailPhoneVerifyItem::onReVerifyEmail()
{
    TL_LOG_INFO << "verify another address";
    UIUnbindEmail::GetUnInstance();
    ShowVerifyEmailDialog(this, this);
}

void UIEmailPhoneVerifyItem::onReVerifyCellphone()
{
    // The unbind dialog stays open behind the verification.
    TL_LOG_INFO << "verify another number";
    ShowVerifyCellphoneDialog(this, this);
}

void UIEmailPhoneVerifyItem::onUnbindEmail()
{
    TL_LOG_INFO << "unbind the e-mail address";
    UIUnbindEmail::GetUnInstance();
    // Set before the request goes out, so a result that arrives during the call already finds it.
    // The values used in this class are 1 for an e-mail code request, 2 for e-mail unbinding, 3
    // for phone binding, 4 for phone unbinding and 5 for e-mail binding.
    pending_operation_ = 2;
    BLLController::GetInstance()->BllEmailUnbindReq(SignedInRequest<BllEmailUnbindReqStructIn>());
}

void UIEmailPhoneVerifyItem::onUnbindCellphone()
{
    TL_LOG_INFO << "unbind the cell phone";
    UIUnbindCellphone::GetUnInstance();
    pending_operation_ = 4;
    BLLController::GetInstance()->BllOrgMobileUnbindReq(SignedInRequest<BllOrgPhoneUnbindReqStructIn>());
}

void UIEmailPhoneVerifyItem::onSendEmailAddressToVerify(QString email_address)
{
    TL_LOG_INFO << "code for" << email_address;
    RequestEmailCode(email_address);
    pending_operation_ = 1;
    // Kept because the result message in onEmailVerificationCodeRes names the address the code was
    // requested for.
    pending_email_ = email_address;
}

void UIEmailPhoneVerifyItem::onSendCellphoneToVerify(QString cell_phone)
{
    TL_LOG_INFO << "code for" << cell_phone;
    RequestSmsCode(cell_phone);
    // Kept for the message in onMobieVerificationCodeRes, in the same way as the e-mail address.
    pending_phone_ = cell_phone;
}

void UIEmailPhoneVerifyItem::onVerifyEmailSubmitSignal(QString verify_code, QString email_address)
{
    TL_LOG_INFO << "bind" << email_address;
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    // The request is filled by hand from the current account, including its password, and carries
    // the address the user submitted rather than pending_email_.
    BllEmailBindReqStructIn request;
    request.account = account.user_account;
    request.pwd = account.user_password;
    request.email = email_address;
    request.auth_code = verify_code;
    BLLController::GetInstance()->BllEmailBindReq(request);
    pending_operation_ = 5;
}

void UIEmailPhoneVerifyItem::onVerifyCellphoneSubmitSignal(QString country_region, QString verify_code, QString cell_phone)
{
    TL_LOG_INFO << "bind" << country_region << cell_phone;
    BllOrgPhoneBindReqStructIn request = SignedInRequest<BllOrgPhoneBindReqStructIn>();
    // The request carries the code without its plus sign, so "+44" is sent as "44".
    request.org_country_code = QString(country_region).remove(QLatin1Char('+'));
    request.org_phone = cell_phone;
    request.auth_code = verify_code;
    BLLController::GetInstance()->BllOrgMobileBindReq(request);
    pending_operation_ = 3;
}

void UIEmailPhoneVerifyItem::onEmailVerificationCodeRes(CallbackMyAccountRegisterStructOut tag)
{
    TL_LOG_INFO << "result:" << tag.result << "error:" << tag.error;
    // Reports whether the code was sent, nothing more. pending_operation_ is left alone, since the
    // binding itself is still to come.
    ShowMessageBox(tr("Notification"), EmailCodeSentMessage(tag.result, pending_email_), EmailCodeResultOwner(this));
}

void UIEmailPhoneVerifyItem::onMobieVerificationCodeRes(CallbackMyAccountRegisterStructOut tag)
{
    TL_LOG_INFO << "result:" << tag.result << "error:" << tag.error;
    ShowMessageBox(tr("Notification"), SmsCodeSentMessage(tag.result, pending_phone_), SmsCodeResultOwner(this));
}

void UIEmailPhoneVerifyItem::onCodeVerifyRes(CallbackMyAccountRegisterStructOut tag)
{
    TL_LOG_INFO << "pending:" << pending_operation_ << "result:" << tag.result << "error:" << tag.error;
    // Another row or window sent the request.
    if (pending_operation_ == 0)
        return;
    // A result of 1 is success for every kind of request. It closes the account dialogs, while a
    // failure leaves them open so that the user can try again.
    if (tag.result == 1) {
        BllGetMyAccountStructOut account;
        BLLController::GetInstance()->BllGetMyAccount(&account);
        TL_LOG_INFO << "account:" << account.user_account << "phone:" << account.user_phone << "email:" << account.user_email;
        CloseAccountDialogs();
    } else if (pending_operation_ == 2 || pending_operation_ == 4) {
        ShowMessageBox(tr("Notification"), tr("Sorry, operation failed, please try again."));
    } else {
        ShowMessageBox(tr("Notification"), VerificationResultMessage(tag.result));
    }
    // Cleared after success and failure alike. A failed e-mail binding goes from 5 to 0, and the
    // next submission sets 5 again.
    pending_operation_ = 0;
}
