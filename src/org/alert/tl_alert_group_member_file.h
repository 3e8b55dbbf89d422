#pragma once

#include "bridge/tl_bllcontroller.h"

#include <QList>
#include <QString>

// One "user" of an alert group's member file.
struct AlertGroupFileMember
{
    QString displayName; // first name, a space, last name
    quint64 shortnum = 0; // 0 when absent or not a number
};

// Reads the member file the library wrote; the file is left in place. On
// failure the members stay empty and the reason is the log text ("file not
// exist.", "file cannot open.", "file cannot open DomDocument.").
struct AlertGroupMemberFile
{
    bool ok = false;
    QString failure;
    QList<AlertGroupFileMember> members; // every "user" below the root, in document order
};

// Only a regular file inside the library's cache folder (cacheFolder, else
// the one the library names), no larger than any member file, is read.
AlertGroupMemberFile ReadAlertGroupMemberFile(const QString &path);
AlertGroupMemberFile ReadAlertGroupMemberFile(const QString &path, const QString &cacheFolder);

// Asks the library where the group's member file is (file status 0: ready).
BllGetAlertGroupMembersFilePathStructOut AskAlertGroupMemberFile(const AlertGroupInfo &group);
