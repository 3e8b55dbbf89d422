#pragma once

#include <QString>

// Files handed to the desktop's default application. A received or
// downloaded file opens only from inside the client's own folders and only
// when it is nothing that runs; a file the user chose himself only needs the
// second test. A refused file is logged and not opened; when the desktop has
// no application for an allowed one, the user is told.

// Adds a folder in which received files may lie (the business library's
// cache and media folders); the application data and cache folders always
// count.
void AddReceivedFileFolder(const QString &folder);
// Whether the file would run something: an executable, launcher or script,
// by name, by content or by its execute bit.
bool IsRunnableFile(const QString &path);
// Whether a received file may open outside: an existing regular file whose
// canonical path lies inside one of the client's folders, and not runnable.
bool MayOpenReceivedFile(const QString &path);
// Opens a received or downloaded file when MayOpenReceivedFile allows it.
bool OpenReceivedFile(const QString &path);
// Opens a file the user picked when it is an existing file and not runnable.
bool OpenChosenFile(const QString &path);
