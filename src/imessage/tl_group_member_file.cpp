#include "tl_group_member_file.h"

#include "tl_log_line.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace GroupMemberFile {

namespace {

template <typename Add>
ReadResult walk(const QString &path, Add add)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ReadResult::NotOpened;
    QDomDocument document;
    if (!document.setContent(&file, true))
        return ReadResult::NotParsed;
    for (QDomNode list = document.documentElement().firstChild(); !list.isNull(); list = list.nextSibling()) {
        const QDomElement members = list.toElement();
        if (members.isNull() || members.tagName().compare(QLatin1String("us"), Qt::CaseInsensitive) != 0)
            continue;
        for (QDomElement member = members.firstChildElement(); !member.isNull(); member = member.nextSiblingElement()) {
            if (member.tagName() != QLatin1String("u"))
                continue;
            GroupMemberEntry entry;
            entry.id = member.attribute(QStringLiteral("id")).toLongLong();
            entry.name = member.attribute(QStringLiteral("n"));
            entry.type = member.attribute(QStringLiteral("t")).toInt();
            add(entry);
        }
    }
    return ReadResult::Read;
}

} // namespace

ReadResult Read(const QString &path, QList<GroupMemberEntry> *members)
{
    return walk(path, [members](const GroupMemberEntry &entry) { members->append(entry); });
}

ReadResult ReadInto(const QString &path, QHash<qint64, GroupMemberEntry> *members)
{
    return walk(path, [members](const GroupMemberEntry &entry) { members->insert(entry.id, entry); });
}

bool DeleteUnparsed(const QString &path, const QString &cacheFolder)
{
    const QFileInfo file(path);
    const QString folder = QDir(cacheFolder).canonicalPath();
    const QString canonical = file.canonicalFilePath();
    const bool inside = !folder.isEmpty() && !canonical.isEmpty() && canonical.startsWith(folder + QLatin1Char('/'));
    if (file.isSymLink() || !file.isFile() || !inside) {
        TL_LOG_WARN << "member file left in place:" << path;
        return false;
    }
    return QFile::remove(canonical);
}

} // namespace GroupMemberFile

bool GroupMemberFileRetry::MayAskAgain(qint64 groupId, qint64 nowMs)
{
    const auto last = last_ask_ms_.constFind(groupId);
    if (last != last_ask_ms_.constEnd() && nowMs - *last < kWindowMs)
        return false;
    last_ask_ms_.insert(groupId, nowMs);
    return true;
}
