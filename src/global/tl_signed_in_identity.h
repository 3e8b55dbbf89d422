#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Who is signed in. The stored values are filled lazily from the business
// library through the source the bridge installs.
struct SignedInIdentitySource
{
    std::function<QString()> account;     // the library's signed-in account
    std::function<qint64()> shortNumber;  // the signed-in user's short number
};
void SetSignedInIdentitySource(const SignedInIdentitySource &source);

void SetLoginnedAccount(const QString &account);
QString GetLoginnedAccount();
QString GetAccountWithoutGID();
bool IsLoginnedAccountWithGID();
void SetMyFullName(const QString &name);
QString GetMyFullName();
void SetMyShortnum(qint64 number);
qint64 GetMyShortnum();
