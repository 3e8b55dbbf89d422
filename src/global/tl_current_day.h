#pragma once

#include <QString>

// The day the client last saw, as "yyyyMMdd": day-dependent texts are redrawn
// when it changes.
void SetCurrentDayText(const QString &day);
QString GetCurrentDayText();
