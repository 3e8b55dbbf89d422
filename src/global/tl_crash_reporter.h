#pragma once

#include <QString>

// Loads the crash reporter from the program folder and starts it with the
// client's application id and log folder; a missing reporter is skipped.
void initTolvarenBugReport(const QString &logFolder);
