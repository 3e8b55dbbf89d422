#include "tl_ldap_configuration.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tolvaren::adfs {

namespace {

// The system file of this platform's libldap.
const QString kSystemFile = QStringLiteral("/etc/ldap/ldap.conf");

// A line "URI ..." or "HOST ...": keywords without letter case, "#" lines
// and blank lines ignored.
bool fileNamesServer(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    static const QRegularExpression kServerKeyword(QStringLiteral("^\\s*(URI|HOST)\\s+\\S"),
                                                   QRegularExpression::CaseInsensitiveOption);
    while (!file.atEnd()) {
        if (kServerKeyword.match(QString::fromUtf8(file.readLine())).hasMatch())
            return true;
    }
    return false;
}

// A user file of that name in the home and the working folder.
QStringList userFiles(const QString &name)
{
    QStringList files;
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        files << home + QLatin1Char('/') + name << home + QStringLiteral("/.") + name;
    files << QDir::current().filePath(name);
    return files;
}

} // namespace

bool LdapConfigurationNamesServer()
{
    if (qEnvironmentVariableIsSet("LDAPNOINIT"))
        return false;
    if (!qEnvironmentVariableIsEmpty("LDAPURI") || !qEnvironmentVariableIsEmpty("LDAPHOST"))
        return true;
    QStringList files = QStringList{kSystemFile} + userFiles(QStringLiteral("ldaprc"));
    if (!qEnvironmentVariableIsEmpty("LDAPCONF"))
        files << qEnvironmentVariable("LDAPCONF");
    if (!qEnvironmentVariableIsEmpty("LDAPRC"))
        files << userFiles(qEnvironmentVariable("LDAPRC"));
    return std::any_of(files.cbegin(), files.cend(), fileNamesServer);
}

} // namespace tolvaren::adfs
