#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Shows a file selected in the desktop's file manager: the freedesktop file
// manager's ShowItems over the session bus; where no file manager answers
// there (or no bus is there), the file's folder through the desktop's
// default handler. The path is handed over as a file address, never through
// a shell. Returns whether either way took it.
bool ShowFileInFileManager(const QString &path);

// Replaces the session-bus call (the file addresses to show; true when the
// file manager took them) for tests; an empty call restores the real one.
using FileManagerShowItems = std::function<bool(const QStringList &uris)>;
void SetFileManagerShowItems(FileManagerShowItems call);
