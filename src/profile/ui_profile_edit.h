#pragma once

#include "decoders/tl_account_client_decoders.h"
#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_request_replies.h"
#include "records/tl_account_records.h"
#include "tl_basic_dialog.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_single_instance_window.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QLineEditEx;
class QMovie;
class QHBoxLayout;

// The "My Account" window: the account, its alias, name and zip code changed
// in place, and the e-mail address and cell phone with the dialogs that
// verify or unbind them. It is the one view that sends these requests.
class UIProfileEdit : public BasicDialog, public SingleInstanceWindow<UIProfileEdit>
{
    Q_OBJECT
    friend class SingleInstanceWindow<UIProfileEdit>;

public:

    // For the tests and the main window.
    QLabel *AccountLabel() const { return account_label_; }
    QLineEditEx *AliasEdit() const { return alias_edit_; }
    QLineEditEx *NameEdit() const { return name_edit_; }
    QLineEditEx *ZipCodeEdit() const { return zip_code_edit_; }
    QLineEdit *EmailEdit() const { return email_edit_; }
    QLineEdit *PhoneEdit() const { return phone_edit_; }
    QPushButton *AliasPencil() const { return alias_pencil_; }
    QPushButton *NamePencil() const { return name_pencil_; }
    QPushButton *ZipCodePencil() const { return zip_code_pencil_; }
    QPushButton *EmailPencil() const { return email_pencil_; }
    QPushButton *PhonePencil() const { return phone_pencil_; }
    QLabel *AliasError() const { return alias_error_; }
    QLabel *EmailHint() const { return email_hint_; }
    QLabel *PhoneHint() const { return phone_hint_; }
    bool IsAliasWaiting() const;
    int OperationMode() const { return operation_mode_; }

signals:
    void SetProfileChangingAccount(QString account);
    void SetProfileChangingAccountAlias(QString account_alias);
    void SetProfileChangingName(QString name);
    void SetProfileChangingZipCode(QString zip_code);
    void SetProfileChangingEmail(QString email);
    void SetProfileChangingPhone(QString phone);

public slots:
    void onSetProfileChangingAccount(QString account);
    void onSetProfileChangingAccountAlias(QString account_alias);
    void onSetProfileChangingName(QString name);
    void onSetProfileChangingZipCode(QString zip_code);
    void onSetProfileChangingEmail(QString email);
    void onSetProfileChangingPhone(QString phone);
    void onProfileChangingAccountAliasBtnClicked();
    void onProfileChangingNameBtnClicked();
    void onProfileChangingZipCodeBtnClicked();
    void onProfileChangingEmailBtnClicked();
    void onProfileChangingPhoneBtnClicked();
    void onAccountAliasSave();
    void onNameSave();
    void onZipCodeSave();
    void onEmailSave();
    void onPhoneSave();
    void onVerifyCellphoneSubmitSignal(QString country_region, QString verify_code, QString cell_phone);
    void onSendCellphoneToVerify(QString cell_phone);
    void onVerifyEmailSubmitSignal(QString verify_code, QString email_address);
    void onSendEmailAddressToVerify(QString email_address);
    void onReVerifyCellphone();
    void onUnbindCellphone();
    void onReVerifyEmail();
    void onUnbindEmail();
    void onProfileChangingWindowsClose();
    void onMyAccountInfo();
    void onAuthStatusChanged(int status);
    void onAccountAliasSetRes(tagCallbackCommonRes tag);
    void onAccountModifyRes(tagCallbackCommonRes tag);
    void onEmailVerificationCodeRes(CallbackMyAccountRegisterStructOut tag);
    void onMobieVerificationCodeRes(CallbackMyAccountRegisterStructOut tag);
    void onCodeVerifyRes(CallbackMyAccountRegisterStructOut tag);
    void onSigCallbackRegisterApiRes();
    void onAccountAliasTextChanged(QString text);

private:
    explicit UIProfileEdit(QWidget *parent);
    ~UIProfileEdit() override;

    struct EditRow
    {
        QLineEdit *edit;
        QPushButton *pencil;
        QLabel *spinner = nullptr;
        QMovie *movie = nullptr;
    };

    void BuildLayout();
    QPushButton *NewPencil();
    QLabel *NewSpinner(QMovie **movie);
    QLabel *NewHint(const QString &text, const QString &style);
    QHBoxLayout *NewRow(const QString &caption, QWidget *value, bool fixedCaption, const EditRow *row);
    void ShowReadOnly(QLineEdit *edit, const QString &text);
    void ShowAlias(const QString &alias);
    void StartEditing(QLineEdit *edit, QPushButton *pencil);
    void SetWaiting(const EditRow &row, bool waiting);
    void ReadAccountHints();
    void ShowNetworkMessage();

    QLabel *account_label_;
    QLineEditEx *name_edit_;
    BasicDpiAwareWidget<QLineEdit> *email_edit_;
    BasicDpiAwareWidget<QLineEdit> *phone_edit_;
    QLineEditEx *zip_code_edit_;
    QLineEditEx *alias_edit_;
    QPushButton *phone_pencil_;
    QPushButton *email_pencil_;
    QPushButton *alias_pencil_;
    QLabel *alias_spinner_;
    QMovie *alias_movie_;
    QPushButton *name_pencil_;
    QLabel *name_spinner_;
    QMovie *name_movie_;
    QPushButton *zip_code_pencil_;
    QLabel *zip_code_spinner_;
    QMovie *zip_code_movie_;
    QLabel *email_hint_;
    QLabel *phone_hint_;
    QLabel *alias_error_;
    // Name and zip-code changes waiting for their results, by sequence id.
    QHash<qint64, BllAccountModifyStructIn> pending_changes_;
    int operation_mode_ = 0;
    QString last_phone_;
    QString last_email_;
    QString saved_alias_;
    QString pending_alias_;
    QString saved_name_;
    QString saved_zip_code_;
    bool web_api_ready_ = false;
    bool unbind_retried_ = false;
};
