#pragma once

#include <QString>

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

// The account dialogs' wording of the offline message.
QString AccountNetworkUnavailableText();

// A cell-phone or e-mail verification dialog is open.
bool IsVerifyDialogOpen();
// Closes whichever of the four account dialogs are open, the unbind dialogs
// first.
void CloseAccountDialogs();
