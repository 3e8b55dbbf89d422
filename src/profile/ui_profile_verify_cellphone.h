#pragma once

#include "decoders/tl_account_invitation_service_events.h"
#include "tl_single_instance_window.h"
#include "tl_verify_dialog_base.h"

#include <QPushButton>

// The "Verify Cellphone" dialog: region, number, a code by SMS and Submit.
// It only collects the input and paces the code requests; its opener sends
// them and shows the results.
class UIProfileVerifyCellphone : public TLVerifyDialogBase, public SingleInstanceWindow<UIProfileVerifyCellphone>
{
    Q_OBJECT
    friend class SingleInstanceWindow<UIProfileVerifyCellphone>;

public:
    QLineEdit *PhoneEdit() const { return phone_edit_; }
    QLineEdit *RegionEdit() const { return region_edit_; }
    QPushButton *RegionButton() const { return region_button_; }
    int CallingCode() const { return calling_code_; }

signals:
    void SendCellphoneToVerifySignal(QString cell_phone);
    void VerifyCellphoneSubmitSignal(QString country_region, QString verify_code, QString cell_phone);

public slots:
    void onMobieVerificationCodeRes(CallbackMyAccountRegisterStructOut tag);
    void onProfileSubmitBtnClicked();
    void onProfileCancelBtnClicked();
    void onProfileVerficationCodeBtnClicked();
    void onTextChange(const QString &text);
    void onChooseCountryCodeBtnClicked();
    void onCodeInfo(QString text, int code);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit UIProfileVerifyCellphone(QWidget *parent);
    ~UIProfileVerifyCellphone() override;
    // A left click on the region field, or Space, Return, Enter or Alt+Down
    // while it has the focus.
    static bool OpensRegionChooser(const QEvent *event);

    BasicDpiAwareWidget<QLineEdit> *phone_edit_;
    BasicDpiAwareWidget<QLineEdit> *region_edit_;
    BasicDpiAwareWidget<QPushButton> *region_button_;
    QString region_text_;
    int calling_code_ = 0;
};
