#pragma once

#include "tl_basic_dialog.h"

class QLabel;

// The account overview ("My Account"): account, name, e-mail and phone.
// Created on first use; closing it destroys it.
class UIProfileItem : public BasicDialog
{
    Q_OBJECT

public:
    static UIProfileItem *getInstance();
    static bool HasInstance();

    void SetProfileAccount(const QString &text);
    void SetProfileName(const QString &text);
    void SetProfileEmail(const QString &text);
    void SetProfilePhone(const QString &text);

private:
    UIProfileItem();
    ~UIProfileItem() override;

    QLabel *m_account;
    QLabel *m_name;
    QLabel *m_email;
    QLabel *m_phone;
};
