#pragma once

#include <QString>
#include <QtGlobal>

// The client's log file: one CR LF record per message, its secrets hidden
// (SecretsHiddenForLog), filtered by a process-wide level and rotated to
// "<path>.old" above 2 MiB. When the file stops taking records (a link in its
// place, a read-only folder, a full disk), that is said once on standard
// error, and the first record the file takes again comes after a line that
// counts the records lost.
void SetLogFilePath(const QString &path);
void SetLogLevel(int level);
int GetLogLevel();
// Sends every later record to "Tolvaren.txt" in the folder (made when
// missing) at level 2, with the problems found before the file was open first.
void StartLogFile(const QString &folder);
void LogMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Size above which the file is moved to its rotated copy.
constexpr qint64 kLogRotateSize = 0x200000;
