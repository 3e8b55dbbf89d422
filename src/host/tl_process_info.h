#pragma once

#include <QString>
#include <QtGlobal>

// The executable file of a running process, or an empty text when the
// process does not exist or is not ours to inspect.
QString ProcessExecutablePath(qint64 pid);

// Asks the process to end (SIGTERM); false when it could not be asked.
bool EndProcess(qint64 pid);
