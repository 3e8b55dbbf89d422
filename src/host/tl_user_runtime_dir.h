#pragma once

#include <QString>

// The user's runtime folder, where per-user locks and sockets live: the
// desktop's own (XDG_RUNTIME_DIR, or Qt's fallback without one) when it is a
// real folder of the user's that nobody else may write in; otherwise a
// private folder of the client's own (mode 0700) in the temporary folder,
// found again by every later process of the user. Empty when none can be had.
QString UserRuntimeDir();

// A private folder of the user's own with a short path, for socket names
// that would not fit the platform's limit below the runtime folder.
QString ShortPrivateRuntimeDir();

// Whether the folder is the user's own, no link, and writable by nobody else.
bool IsPrivateFolder(const QString &folder);
