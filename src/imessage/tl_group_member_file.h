#pragma once

#include "records/tl_group_records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

// One member of a group as the group member file lists it.
struct GroupMemberEntry
{
    qint64 id = 0;
    QString name;
    int type = 0;
};

// The group member file the business library writes: an XML document whose
// element may have any name; its child elements named "us" (letter case
// aside) hold the members, each a child element named exactly "u" with the
// attributes "n" (name), "t" (type) and "id". A missing attribute reads as
// empty, a missing or malformed number as 0. Every reader of the program
// reads it here.
namespace GroupMemberFile {

enum class ReadResult { Read, NotOpened, NotParsed };

// No real group's file comes near this size.
constexpr qint64 kMaxMemberFileBytes = 64 * 1024 * 1024;

// Appends the members in document order (a later entry of an id already
// listed comes again; a reader's table keyed by id keeps the later one).
// Nothing is appended unless the whole file parses. NotOpened: there is no
// file. Only a regular file inside the library's cache folder, within the
// bound, is read; any other file there, like one outside the XML limits,
// does not parse.
ReadResult Read(const QString &path, QList<GroupMemberEntry> *members);
ReadResult Read(const QString &path, const QString &cacheFolder, QList<GroupMemberEntry> *members);

// Deletes a file that did not parse, but only a regular file (not a link)
// whose canonical path lies inside the library's cache folder; anything else
// is logged and left alone. True when it was deleted.
bool DeleteUnparsed(const QString &path, const QString &cacheFolder);

} // namespace GroupMemberFile

// Bounds how often one reader asks the library again for a member file that
// did not parse: at most once per group within 60 s, so that a second failure
// in that time ends the asking. A file that parses opens the bound again.
class GroupMemberFileRetry
{
public:
    static constexpr qint64 kWindowMs = 60000;

    // Whether the reader may ask again for the group now (and records that it does).
    bool MayAskAgain(qint64 groupId, qint64 nowMs);
    void Succeeded(qint64 groupId) { last_ask_ms_.remove(groupId); }

private:
    QHash<qint64, qint64> last_ask_ms_;
};

// After a member file that did not parse: deletes it (only inside the
// library's cache folder) and asks the library for it again, while the
// bound allows; the new file comes with the library's download signal.
void AskAgainForUnparsedMemberFile(GroupMemberFileRetry *retry, const QString &path,
                                   const BllGetNoticeGroupMembersFilePathStructIn &request);
