#pragma once

#include "tl_single_instance_window.h"
#include "tl_verify_dialog_base.h"

class QLabel;
class TLLineEdit;

// The "Verify Email" dialog: an address, a code by e-mail and Submit. It
// checks the address, paces the code requests and asks before throwing away
// a form in progress; its opener sends the requests and shows the results.
class UIProfileVerifyEmail : public TLVerifyDialogBase, public SingleInstanceWindow<UIProfileVerifyEmail>
{
    Q_OBJECT
    friend class SingleInstanceWindow<UIProfileVerifyEmail>;

public:
    // The whole address must match, case-sensitively.
    static bool IsValidEmail(const QString &address);
    QLineEdit *EmailEdit() const;
    QLabel *ErrorLabel() const { return error_label_; }

signals:
    void SendEmailToVerifySignal(QString email_address);
    void VerifyEmailSubmitSignal(QString verify_code, QString email_address);

public slots:
    void onProfileSubmitBtnClicked();
    void onProfileCancelBtnClicked();
    void onProfileVerficationCodeBtnClicked();
    void onTextChange(const QString &text);
    void onChooseOk();

protected:
    void closeEvent(QCloseEvent *event) override;
    void onCountdownEnded() override;

private:
    explicit UIProfileVerifyEmail(QWidget *parent);
    ~UIProfileVerifyEmail() override;

    TLLineEdit *email_edit_;
    QLabel *error_label_;
};
