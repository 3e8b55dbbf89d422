#pragma once

#include "decoders/tl_account_invitation_service_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TLByteLimitGuard;
class UILineEdit;

// The "Email" and "Cell Phone" rows of the contact profile: the value with an
// Edit button that verifies or unbinds it through the account dialogs. The
// row sends those requests and reports their results.
class UIEmailPhoneVerifyItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UIEmailPhoneVerifyItem(QWidget *parent = nullptr);
    ~UIEmailPhoneVerifyItem() override;

    void SetCaption(const QString &text, int width);
    void SetLimits(int maxCharacters, int bytes);
    void SetHint(const QString &text);
    // Shows the value elided to 290 px, whole in the tooltip.
    void SetText(const QString &text);
    UILineEdit *LineEdit() const { return value_edit_; }
    QPushButton *EditButton() const { return edit_button_; }
    int PendingOperation() const { return pending_operation_; }

signals:
    void textChanged(QString text);

public slots:
    void onProfileChangingEmailBtnClicked();
    void onProfileChangingPhoneBtnClicked();
    void onReVerifyCellphone();
    void onUnbindCellphone();
    void onReVerifyEmail();
    void onUnbindEmail();
    void onVerifyEmailSubmitSignal(QString verify_code, QString email_address);
    void onSendEmailAddressToVerify(QString email_address);
    void onVerifyCellphoneSubmitSignal(QString country_region, QString verify_code, QString cell_phone);
    void onSendCellphoneToVerify(QString cell_phone);
    void onEmailVerificationCodeRes(CallbackMyAccountRegisterStructOut tag);
    void onMobieVerificationCodeRes(CallbackMyAccountRegisterStructOut tag);
    void onCodeVerifyRes(CallbackMyAccountRegisterStructOut tag);

private:
    QLabel *caption_;
    UILineEdit *value_edit_;
    BasicDpiAwareWidget<QPushButton> *edit_button_;
    QLabel *hint_;
    TLByteLimitGuard *byte_limit_;
    int pending_operation_ = 0;
    QString pending_phone_;
    QString pending_email_;
};
