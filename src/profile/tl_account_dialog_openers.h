#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_account_dialog_support.h"
#include "tl_log_line.h"
#include "ui_profile_verify_cellphone.h"
#include "ui_profile_verify_email.h"
#include "ui_unbind_cellphone.h"
#include "ui_unbind_email.h"

// How the account editor and the profile's verify rows open the four account
// dialogs and connect them to their own slots of the same names.

// A verification dialog is one per process and may be shown again while
// open (a second "change" from the unbind dialog behind it): its signals
// reach the opener once however often it is shown.
constexpr Qt::ConnectionType kOnceQueued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);

template <typename Opener>
void ShowVerifyEmailDialog(QWidget *parent, Opener *opener)
{
    UIProfileVerifyEmail *dialog = UIProfileVerifyEmail::GetInstance(parent);
    QObject::connect(dialog, &UIProfileVerifyEmail::VerifyEmailSubmitSignal, opener, &Opener::onVerifyEmailSubmitSignal,
                     kOnceQueued);
    QObject::connect(dialog, &UIProfileVerifyEmail::SendEmailToVerifySignal, opener, &Opener::onSendEmailAddressToVerify,
                     kOnceQueued);
    dialog->show();
}

template <typename Opener>
void ShowVerifyCellphoneDialog(QWidget *parent, Opener *opener)
{
    UIProfileVerifyCellphone *dialog = UIProfileVerifyCellphone::GetInstance(parent);
    QObject::connect(dialog, &UIProfileVerifyCellphone::VerifyCellphoneSubmitSignal, opener,
                     &Opener::onVerifyCellphoneSubmitSignal, kOnceQueued);
    QObject::connect(dialog, &UIProfileVerifyCellphone::SendCellphoneToVerifySignal, opener,
                     &Opener::onSendCellphoneToVerify, kOnceQueued);
    dialog->show();
}

// An open unbind dialog is brought to the front. A new one belongs to its
// opener's window: it stays above that window, also when a verification
// dialog over both closes, and goes with it, as its signals reach nobody
// once the opener is gone.
template <typename Dialog, typename Opener, typename ChangeSignal, typename UnbindSignal, typename ChangeSlot,
          typename UnbindSlot>
void ShowUnbindDialog(Opener *opener, ChangeSignal change, UnbindSignal unbind, ChangeSlot onChange, UnbindSlot onUnbind)
{
    if (Dialog::HasInstance()) {
        Dialog::GetInstance()->showNormal();
        Dialog::GetInstance()->activateWindow();
        return;
    }
    Dialog *dialog = Dialog::GetInstance(opener);
    QObject::connect(dialog, change, opener, onChange);
    QObject::connect(dialog, unbind, opener, onUnbind);
    dialog->show();
}

// The e-mail and phone pencils: nothing while a verification dialog is open;
// otherwise verification for a value not yet verified, else its unbind dialog.
template <typename Opener>
void OpenEmailDialogs(Opener *opener, QWidget *verifyParent)
{
    if (IsVerifyDialogOpen())
        return;
    BLLController::GetInstance()->BllRegisterApiReq();
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    TL_LOG_INFO << "email:" << account.user_email << account.user_email_status;
    if (account.user_email_status != 1) {
        ShowVerifyEmailDialog(verifyParent, opener);
        return;
    }
    ShowUnbindDialog<UIUnbindEmail>(opener, &UIUnbindEmail::SigVerifyEmail, &UIUnbindEmail::SigUnbindEmail,
                                    &Opener::onReVerifyEmail, &Opener::onUnbindEmail);
}

template <typename Opener>
void OpenCellphoneDialogs(Opener *opener, QWidget *verifyParent)
{
    if (IsVerifyDialogOpen())
        return;
    BLLController::GetInstance()->BllRegisterApiReq();
    BllGetMyAccountStructOut account;
    BLLController::GetInstance()->BllGetMyAccount(&account);
    TL_LOG_INFO << "phone:" << account.user_phone << account.user_phone_status;
    if (account.user_phone_status != 1) {
        ShowVerifyCellphoneDialog(verifyParent, opener);
        return;
    }
    ShowUnbindDialog<UIUnbindCellphone>(opener, &UIUnbindCellphone::SigVerifyCellphone,
                                        &UIUnbindCellphone::SigUnbindCellphone, &Opener::onReVerifyCellphone,
                                        &Opener::onUnbindCellphone);
}
