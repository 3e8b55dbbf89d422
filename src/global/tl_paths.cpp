/*
 * Builds the settings and log paths from one shared folder, so SetAppDataPath has to run first:
 * before it, GetGlobalUserIniPath gives "/user.ini".
 */
#include "tl_paths.h"

#include "tl_signed_in_identity.h"

#include <QDir>
#include <QUrl>

namespace {

QString g_appDataPath;

} // namespace

void SetAppDataPath(const QString &folder)
{
    g_appDataPath = folder;
    // Creates missing parents too; an existing folder is fine.
    QDir().mkpath(folder);
}

QString GetAppDataPath()
{
    return g_appDataPath;
}

QString GetGlobalUserIniPath()
{
    return g_appDataPath + QStringLiteral("/user.ini");
}

QString GetUserIniPath()
{
    const QString folder = AccountFolderName(GetLoginnedAccount());
    if (folder.isEmpty())
        return QString();
    return g_appDataPath + QLatin1Char('/') + folder + QStringLiteral("/user.ini");
}

QString GetLogDirPath()
{
    // Ends in a slash, so a file name can follow directly.
    return g_appDataPath + QStringLiteral("/TolvarenLog/");
}

QString AccountFolderName(const QString &account)
{
    if (account.isEmpty())
        return QString();
    // A separator is encoded, so "a/b" becomes the single folder "a%2Fb".
    QString folder = QString::fromLatin1(QUrl::toPercentEncoding(account, QByteArrayLiteral("@.-_")));
    // No hidden folder, no "." or "..".
    if (folder.startsWith(QLatin1Char('.')))
        folder.replace(0, 1, QStringLiteral("%2E"));
    return folder;
}
