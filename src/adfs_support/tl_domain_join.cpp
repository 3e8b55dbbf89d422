/*
 * Finds the realm of a joined domain from files that SSSD or Samba left on disk, without asking
 * either service. JoinedDomainRealm() tries the SSSD folder first and opens the Samba
 * configuration only if that gave nothing.
 */
#include "tl_domain_join.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace tolvaren::adfs {

namespace {

// "kdcinfo.CORP.EXAMPLE" yields "CORP.EXAMPLE", everything after the first dot. With several files
// the first by name wins; a missing folder lists none.
QString sssdRealm(const QString &folder)
{
    const QStringList realmFiles = QDir(folder).entryList({QStringLiteral("kdcinfo.*")}, QDir::Files, QDir::Name);
    return realmFiles.isEmpty() ? QString() : realmFiles.first().section(QLatin1Char('.'), 1);
}

// The realm of the configuration's global section when it makes this machine
// a member of an Active Directory domain.
QString winbindRealm(const QString &configuration)
{
    QFile file(configuration);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Both are judged after the whole file is read, so security and realm may come in either order
    // and a later line overrides an earlier one.
    bool global = false;
    bool member = false;
    QString realm;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            global = line.compare(QLatin1String("[global]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!global || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        // Samba reads names without letter case or blanks.
        const QString name = line.section(QLatin1Char('='), 0, 0).remove(QLatin1Char(' ')).toLower();
        // Keeps any further "=" as part of the value.
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (name == QLatin1String("security"))
            member = value.compare(QLatin1String("ads"), Qt::CaseInsensitive) == 0;
        else if (name == QLatin1String("realm"))
            realm = value;
    }
    return member ? realm : QString();
}

} // namespace

QString JoinedDomainRealm(const QString &sssdPublicFolder, const QString &sambaConfiguration)
{
    const QString sssd = sssdRealm(sssdPublicFolder);
    return sssd.isEmpty() ? winbindRealm(sambaConfiguration) : sssd;
}

} // namespace tolvaren::adfs
