#include "tl_group_member_file.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_log_line.h"

#include <QDateTime>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace GroupMemberFile {

ReadResult Read(const QString &path, QList<GroupMemberEntry> *members)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ReadResult::NotOpened;
    QDomDocument document;
    if (!document.setContent(&file, true))
        return ReadResult::NotParsed;
    for (QDomNode list = document.documentElement().firstChild(); !list.isNull(); list = list.nextSibling()) {
        const QDomElement entries = list.toElement();
        if (entries.isNull() || entries.tagName().compare(QLatin1String("us"), Qt::CaseInsensitive) != 0)
            continue;
        for (QDomElement member = entries.firstChildElement(); !member.isNull(); member = member.nextSiblingElement()) {
            if (member.tagName() != QLatin1String("u"))
                continue;
            GroupMemberEntry entry;
            entry.id = member.attribute(QStringLiteral("id")).toLongLong();
            entry.name = member.attribute(QStringLiteral("n"));
            entry.type = member.attribute(QStringLiteral("t")).toInt();
            members->append(entry);
        }
    }
    return ReadResult::Read;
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

void AskAgainForUnparsedMemberFile(GroupMemberFileRetry *retry, const QString &path,
                                   const BllGetNoticeGroupMembersFilePathStructIn &request)
{
    if (!retry->MayAskAgain(request.group_id, QDateTime::currentMSecsSinceEpoch())) {
        TL_LOG_WARN << "member file of group" << request.group_id << "did not parse again; not asking once more";
        return;
    }
    BLLController *controller = BLLController::GetInstance();
    QString cacheFolder;
    controller->BllGetCacheFolderPath(&cacheFolder);
    GroupMemberFile::DeleteUnparsed(path, cacheFolder);
    BllNoticeGroupMembersFilePathStructOut again;
    controller->BllGetNoticeGroupMembersFilePath(request, &again);
}
