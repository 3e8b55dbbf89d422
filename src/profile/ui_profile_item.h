#pragma once

#include "tl_basic_dialog.h"
#include "tl_single_instance_window.h"

#include <QLabel>

// The read-only "My Account" card: account, name, e-mail and phone, and the
// "Change Profile" button that opens the contact profile. It is made once
// and only hidden when closed.
class UIProfileItem : public BasicDialog, public SingleInstanceWindow<UIProfileItem>
{
    Q_OBJECT
    friend class SingleInstanceWindow<UIProfileItem>;

public:

    QLabel *AccountValue() const { return account_value_; }
    QLabel *NameValue() const { return name_value_; }
    QLabel *EmailValue() const { return email_value_; }
    QLabel *PhoneValue() const { return phone_value_; }

signals:
    void SetProfileAccount(QString account);
    void SetProfileName(QString name);
    void SetProfileEmail(QString email);
    void SetProfilePhone(QString phone);

public slots:
    void onSetProfileAccount(QString account);
    void onSetProfileName(QString name);
    void onSetProfileEmail(QString email);
    void onSetProfilePhone(QString phone);
    void onChangeProfileBtnClicked();
    void onWindowsClose();
    void onMyAccountInfo();

private:
    explicit UIProfileItem(QWidget *parent);
    ~UIProfileItem() override;

    QString Elided(const QString &text) const;

    QLabel *account_value_;
    QLabel *name_value_;
    QLabel *email_value_;
    QLabel *phone_value_;
    int value_width_ = 380;
};
