#pragma once

#include "tl_sup_group_member.h"

#include <QList>
#include <QString>

// A group's member file as the library writes it: under the document
// element, "us" elements (any letter case) holding "u" elements with the
// attributes "id", "n" and "t".
enum class MemberFileRead { Read, CannotOpen, Malformed };
MemberFileRead ReadGroupMemberFile(const QString &path, QList<SupGroupMember> *people);

// Deletes a member file that did not parse, only when it is a regular file
// inside the library's cache folder; true when it was deleted.
bool RemoveMemberFileInCache(const QString &path, const QString &cacheFolder);
