/*
 * Reads a group's member list from an XML file in the library's cache and handles files that do
 * not parse. Read tells a file that is absent from one that is present but unusable. For the
 * latter, AskAgainForUnparsedMemberFile deletes the file and requests a new one, while
 * GroupMemberFileRetry limits how often this happens per group.
 */
#include "tl_group_member_file.h"

#include "bridge/tl_bllcontroller.h"
#include "bridge/tl_library_cache.h"
#include "tl_inside_folder.h"
#include "tl_log_line.h"
#include "tl_regular_file.h"
#include "tl_xml_document.h"

#include <QDateTime>

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace GroupMemberFile {

ReadResult Read(const QString &path, QList<GroupMemberEntry> *members)
{
    return Read(path, LibraryCacheFolder(), members);
}

ReadResult Read(const QString &path, const QString &cacheFolder, QList<GroupMemberEntry> *members)
{
    if (!QFileInfo::exists(path))
        return ReadResult::NotOpened;
    // A file that is there but may not be read is as useless as a broken one.
    if (!IsInsideFolder(path, cacheFolder)) {
        TL_LOG_WARN << "member file outside the library's cache not read:" << path;
        return ReadResult::NotParsed;
    }
    QByteArray content;
    if (!ReadRegularFile(path, kMaxMemberFileBytes, &content))
        return ReadResult::NotParsed;
    // Read in one streaming pass: the members are attributes of elements two
    // levels down, and a DOM of a large group's file cost more than the rest
    // of building a list from it.
    QList<GroupMemberEntry> read;
    bool inList = false;
    const bool parsed = ReadXmlWithinLimits(content, [&](const QXmlStreamReader &element, int depth) {
        if (depth == 2) {
            // Set anew by each element at depth 2, so a "u" at depth 3 counts only under a "us".
            // The list's name is compared without regard to case, the member's exactly.
            inList = element.name().compare(QLatin1String("us"), Qt::CaseInsensitive) == 0;
        } else if (depth == 3 && inList && element.name() == QLatin1String("u")) {
            const QXmlStreamAttributes attributes = element.attributes();
            GroupMemberEntry entry;
            // A missing or non-numeric id or type becomes 0, and the entry is still kept.
            entry.id = attributes.value(QLatin1String("id")).toLongLong();
            entry.name = attributes.value(QLatin1String("n")).toString();
            entry.type = attributes.value(QLatin1String("t")).toInt();
            read.append(entry);
        }
    });
    if (!parsed)
        return ReadResult::NotParsed;
    // Entries reach the caller only after the whole file has parsed, so a failure leaves the list
    // untouched. They are appended, so whatever it held before stays.
    members->append(read);
    return ReadResult::Read;
}

bool DeleteUnparsed(const QString &path, const QString &cacheFolder)
{
    const QFileInfo file(path);
    // Removes only a regular file inside the cache folder; a symbolic link is left in place, along
    // with whatever it points to.
    if (file.isSymLink() || !file.isFile() || !IsInsideFolder(path, cacheFolder)) {
        TL_LOG_WARN << "member file left in place:" << path;
        return false;
    }
    return QFile::remove(file.canonicalFilePath());
}

} // namespace GroupMemberFile

// A granted request records its time; a refused one does not, so repeated refusals never lengthen
// the wait. Exactly kWindowMs after the last grant, asking is allowed again.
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
    // The broken file goes before the new request, so that it is not found again in place of a
    // fresh one. The request is made even if the deletion fails.
    GroupMemberFile::DeleteUnparsed(path, LibraryCacheFolder());
    BllNoticeGroupMembersFilePathStructOut again;
    controller->BllGetNoticeGroupMembersFilePath(request, &again);
}
