#pragma once

#include <QString>
#include <QStringList>

// Every file below the folder, relative to it, each path component lower-cased.
QStringList CollectApplicationFiles(const QString &folder);
// True when every entry of ":/required_files.txt" lies beside the program.
bool CheckApplicationFilesComplete();
// The same check against a given folder and list, for callers that have them.
bool CheckFilesComplete(const QString &folder, const QStringList &required);
