#pragma once

#include <QString>

// Whether the client starts with the desktop session (with "-m", which marks
// such a start).
void SetAppAutoStart(bool on);
void GetAppAutoStartState();

// The entry's command for a program path: the path as one quoted argument
// by the desktop-entry rules, then " -m".
QString AutoStartCommand(const QString &programPath);
