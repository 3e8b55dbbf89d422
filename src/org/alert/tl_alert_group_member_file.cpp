/*
 * Turns an alert group's member file into a list of display names and short numbers. A read passes
 * through three gates in turn, and the first that fails returns its own failure text with no
 * members. The request for the file's path is separate: its answer is not fed into the read here,
 * so the caller joins the two.
 */
#include "tl_alert_group_member_file.h"

#include "bridge/tl_library_cache.h"
#include "tl_group_member_file.h"
#include "tl_inside_folder.h"
#include "tl_regular_file.h"
#include "tl_xml_document.h"

#include <QDomDocument>
#include <QFileInfo>

AlertGroupMemberFile ReadAlertGroupMemberFile(const QString &path)
{
    return ReadAlertGroupMemberFile(path, LibraryCacheFolder());
}

AlertGroupMemberFile ReadAlertGroupMemberFile(const QString &path, const QString &cacheFolder)
{
    AlertGroupMemberFile result;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        result.failure = QStringLiteral("file not exist.");
        return result;
    }
    QByteArray bytes;
    // The folder test comes first and short-circuits, so a path outside the cache folder is never
    // opened.
    if (!IsInsideFolder(path, cacheFolder) || !ReadRegularFile(path, GroupMemberFile::kMaxMemberFileBytes, &bytes)) {
        result.failure = QStringLiteral("file cannot open.");
        return result;
    }
    QDomDocument document;
    if (!ParseXmlDocument(bytes, &document, false)) {
        result.failure = QStringLiteral("file cannot open DomDocument.");
        return result;
    }
    const QDomNodeList users = document.documentElement().elementsByTagName(QStringLiteral("user"));
    for (int index = 0; index < users.size(); ++index) {
        const QDomElement user = users.at(index).toElement();
        AlertGroupFileMember member;
        // The space is added even when a name is missing: "Ann" without a last name gives "Ann ".
        member.displayName = user.attribute(QStringLiteral("firstname")) + QLatin1Char(' ') +
                             user.attribute(QStringLiteral("lastname"));
        // A value such as "12a" does not convert and gives 0; the member is kept all the same.
        member.shortnum = user.attribute(QStringLiteral("shortnum")).toULongLong();
        result.members << member;
    }
    result.ok = true;
    return result;
}

BllGetAlertGroupMembersFilePathStructOut AskAlertGroupMemberFile(const AlertGroupInfo &group)
{
    BllGetAlertGroupMembersFilePathStructIn request;
    request.group_id = group.group_id;
    request.member_timestamp = group.member_timestamp;
    request.member_url = group.member_url;
    BllGetAlertGroupMembersFilePathStructOut answer;
    BLLController::GetInstance()->BllGetAlertGroupMembersFilePath(request, &answer);
    return answer;
}
