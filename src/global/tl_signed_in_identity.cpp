/*
 * Keeps the signed-in account, full name and short number for the whole process. The account and
 * the number are fetched through the installed source when their getters find them unset, then
 * kept; the name comes only from its setter.
 */
#include "tl_signed_in_identity.h"

#include "tl_log_line.h"

namespace {

SignedInIdentitySource g_source;
QString g_account;
QString g_fullName;
qint64 g_shortNumber = 0;

} // namespace

void SetSignedInIdentitySource(const SignedInIdentitySource &source)
{
    g_source = source;
}

void SetLoginnedAccount(const QString &account)
{
    TL_LOG_INFO << "SetLoginnedAccount" << account;
    g_account = account;
}

QString GetLoginnedAccount()
{
    if (g_account.trimmed().isEmpty() && g_source.account) {
        g_account = g_source.account();
        TL_LOG_INFO << "GetLoginnedAccount" << g_account;
    }
    return g_account;
}

QString GetAccountWithoutGID()
{
    // Reads the stored value without asking the source, so it must be filled first. "a@b@7" gives
    // "a@b"; "@7" stays whole.
    const int at = g_account.lastIndexOf(QLatin1Char('@'));
    const QString account = at > 0 ? g_account.left(at) : g_account;
    TL_LOG_DEBUG << account;
    return account;
}

bool IsLoginnedAccountWithGID()
{
    return g_account.lastIndexOf(QLatin1Char('@')) > 0;
}

void SetMyFullName(const QString &name)
{
    TL_LOG_DEBUG << "my full name:" << name;
    g_fullName = name;
}

QString GetMyFullName()
{
    return g_fullName;
}

void SetMyShortnum(qint64 number)
{
    TL_LOG_INFO << "SetMyShortnum" << g_shortNumber << number;
    g_shortNumber = number;
}

qint64 GetMyShortnum()
{
    // Zero stands for unset, so a source answering 0 is asked again next time.
    if (g_shortNumber == 0 && g_source.shortNumber) {
        const qint64 number = g_source.shortNumber();
        TL_LOG_INFO << "GetMyShortnum" << g_shortNumber << number;
        g_shortNumber = number;
    }
    return g_shortNumber;
}
