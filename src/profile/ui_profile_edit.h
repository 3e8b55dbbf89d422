#pragma once

#include "tl_basic_dialog.h"

// The account editor ("My Account"). Created on first use.
class UIProfileEdit : public BasicDialog
{
    Q_OBJECT

public:
    static UIProfileEdit *getInstance();
    static bool HasInstance();

    void SetProfileChangingAccount(const QString &text);
    void SetProfileChangingAccountAlias(const QString &text);
    void SetProfileChangingName(const QString &text);
    void SetProfileChangingZipCode(const QString &text);
    void SetProfileChangingEmail(const QString &text);
    void SetProfileChangingPhone(const QString &text);

private:
    UIProfileEdit();
    ~UIProfileEdit() override;
};
