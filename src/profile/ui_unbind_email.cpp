/*
 * Fills the shared unbind dialog with the Email texts and the account's verified address, read
 * once while the dialog is built, and gives up the single instance again when it is closed or
 * destroyed.
 */
#include "ui_unbind_email.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"

#include <QCloseEvent>

QString UIUnbindEmail::ShownAddress(const QString &address)
{
    // 40 characters pass unchanged; 41 become 42, split as 40, a blank and 1. The result is for
    // display only, since the blank is no part of the address.
    if (address.size() < 41)
        return address;
    return address.left(40) + QLatin1Char(' ') + address.mid(40);
}

UIUnbindEmail::UIUnbindEmail(QWidget *parent)
    : TLUnbindDialogBase(parent,
                         {tr("Email"), tr("Verified Email address:"),
                          tr("Your Email address has been verified to receive Email from Tolvaren."), tr("Change Email"),
                          tr("Unbind Email"),
                          tr("You will no longer receive Email from Tolvaren after you unbind the Email address. Are you "
                             "sure you want to continue?")})
{
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    setupUI(ShownAddress(account.user_email));
    connect(this, &BasicDialog::CloseWnd, this, &UIUnbindEmail::onCloseWnd);
}

UIUnbindEmail::~UIUnbindEmail()
{
    Forget(this);
}

void UIUnbindEmail::onCloseWnd()
{
    GetUnInstance();
}

void UIUnbindEmail::closeEvent(QCloseEvent *event)
{
    GetUnInstance();
    event->accept();
}

void UIUnbindEmail::LogConfirmation(bool online)
{
    TL_LOG_INFO << "unbind the e-mail address";
    if (!online)
        TL_LOG_INFO << "offline";
}
