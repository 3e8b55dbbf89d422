#pragma once

#include <QString>
#include <QtGlobal>

// A task time (milliseconds since the epoch) as the task views show it, in
// local time.
QString TaskTimeText(qint64 msecs);
