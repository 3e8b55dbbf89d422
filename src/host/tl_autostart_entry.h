#pragma once

#include <QString>

// Start with the desktop session: an XDG autostart entry that runs a command.
void WriteAutoStartEntry(const QString &name, const QString &command);
void RemoveAutoStartEntry(const QString &name);
// The command of the entry, or an empty text when there is none.
QString ReadAutoStartEntry(const QString &name);
