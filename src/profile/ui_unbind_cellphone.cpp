#include "ui_unbind_cellphone.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_account_dialog_support.h"
#include "tl_log_line.h"

#include <QCloseEvent>

UIUnbindCellphone::UIUnbindCellphone(QWidget *parent)
    : TLUnbindDialogBase(parent,
                         {tr("Cellphone"), tr("Verified cellphone number:"),
                          tr("Your cellphone number has been verified to receive SMS from Tolvaren."), tr("Change Cellphone"),
                          tr("Unbind Cellphone"),
                          tr("You will no longer receive Tolvaren SMS messages after you unbind the phone. Are you sure "
                             "you want to continue?")})
{
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    TL_LOG_INFO << "phone:" << account.user_phone;
    setupUI(NormalisedPhoneNumber(account.user_phone));
    connect(this, &BasicDialog::CloseWnd, this, &UIUnbindCellphone::onCloseWnd);
}

UIUnbindCellphone::~UIUnbindCellphone()
{
    Forget(this);
}

void UIUnbindCellphone::onCloseWnd()
{
    GetUnInstance();
}

void UIUnbindCellphone::closeEvent(QCloseEvent *event)
{
    GetUnInstance();
    event->accept();
}

void UIUnbindCellphone::LogConfirmation(bool online)
{
    if (online)
        TL_LOG_INFO << "unbind the cell phone";
    else
        TL_LOG_INFO << "offline";
}
