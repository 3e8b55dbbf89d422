#pragma once

#include "tl_signed_in_identity.h"

#include <QString>

class QPushButton;
class QWidget;

// What the account editor, the account card, the profile's verify rows and
// the four account dialogs share.

// A phone number as the views show it: trimmed, with one "+" in front.
QString NormalisedPhoneNumber(const QString &phone);

// The message of a verification result other than 1.
QString VerificationResultMessage(int result);

// The message of a code request's result: sent to the address or number
// (trimmed) for 1, else the result's message.
QString EmailCodeSentMessage(int result, const QString &address);
QString SmsCodeSentMessage(int result, const QString &number);

// The window a code request's result answers: the open verification
// dialog of its kind, else the asking view's own window.
QWidget *EmailCodeResultOwner(QWidget *asking);
QWidget *SmsCodeResultOwner(QWidget *asking);

// Code requests, always in "en-us", for the trimmed address or number.
void RequestEmailCode(const QString &address);
void RequestSmsCode(const QString &number);

// The password of the last sign-in, which bind and unbind requests carry.
QString StoredSignInPassword();
// A bind or unbind request of the signed-in account.
template <typename Request>
Request SignedInRequest()
{
    Request request;
    request.account = GetLoginnedAccount();
    request.pwd = StoredSignInPassword();
    return request;
}

// The account dialogs' wording of the offline message.
QString AccountNetworkUnavailableText();

// A cell-phone or e-mail verification dialog is open.
bool IsVerifyDialogOpen();
// Closes whichever of the four account dialogs are open, the unbind dialogs
// first.
void CloseAccountDialogs();

// The account windows' 60 x 60 avatar, a flat button without focus.
QPushButton *NewAccountAvatar(QWidget *parent, double scale);
