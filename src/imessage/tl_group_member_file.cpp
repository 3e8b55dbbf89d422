#include "tl_group_member_file.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

MemberFileRead ReadGroupMemberFile(const QString &path, QList<SupGroupMember> *people)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return MemberFileRead::CannotOpen;
    QDomDocument document;
    if (!document.setContent(&file, true))
        return MemberFileRead::Malformed;
    people->clear();
    for (QDomElement group = document.documentElement().firstChildElement(); !group.isNull();
         group = group.nextSiblingElement()) {
        if (group.tagName().compare(QLatin1String("us"), Qt::CaseInsensitive) != 0)
            continue;
        for (QDomElement user = group.firstChildElement(QStringLiteral("u")); !user.isNull();
             user = user.nextSiblingElement(QStringLiteral("u"))) {
            SupGroupMember person;
            person.name = user.attribute(QStringLiteral("n"));
            person.id = user.attribute(QStringLiteral("id")).toULongLong();
            person.type = user.attribute(QStringLiteral("t")).toInt();
            people->append(person);
        }
    }
    return MemberFileRead::Read;
}

bool RemoveMemberFileInCache(const QString &path, const QString &cacheFolder)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    const QString folder = QFileInfo(cacheFolder).canonicalFilePath();
    if (canonical.isEmpty() || folder.isEmpty() || !file.isFile() || file.isSymLink())
        return false;
    if (!canonical.startsWith(folder + QLatin1Char('/')))
        return false;
    return QFile::remove(canonical);
}
