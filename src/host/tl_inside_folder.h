#pragma once

#include <QString>

// Whether path, with its links resolved, lies below folder (resolved too).
// False when either does not exist, or folder is empty or the filesystem
// root: an empty folder never stands for the current one, and the root
// never stands for a folder meant for anything.
bool IsInsideFolder(const QString &path, const QString &folder);
