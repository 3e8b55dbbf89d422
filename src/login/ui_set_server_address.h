#pragma once

#include "tl_basic_dialog.h"

class UILineEdit;

// The small dialog in which the user types the sign-in server's address.
// One instance at a time: Cancel only hides it, OK hands the address on and
// ends it, so the next call builds a fresh one.
class UI_SetServerAddress : public BasicDialog
{
    Q_OBJECT

public:
    static UI_SetServerAddress *getInstance(QWidget *parent);

    void SetServerAddress(const QString &address);
    UILineEdit *AddressEdit() const { return address_edit_; }

signals:
    void serverAddressChanged(QString server_address);

public slots:
    void onOkBtnClicked();

private:
    explicit UI_SetServerAddress(QWidget *parent);
    ~UI_SetServerAddress() override;

    UILineEdit *address_edit_;
};
