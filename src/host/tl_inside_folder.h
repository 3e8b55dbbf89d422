#pragma once

#include <QString>

// Whether path, with its links resolved, lies below folder (resolved too).
// False when either does not exist or folder is empty: an empty folder
// never stands for the current one.
bool IsInsideFolder(const QString &path, const QString &folder);
