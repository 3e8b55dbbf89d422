#pragma once

#include <QString>

// A moment (milliseconds since the epoch) as local time in a date-time
// format, the same text QDateTime gives. Many moments close together (the
// rows of a burst) cost one look at the time zone: the C library checks the
// zone file on every conversion, so the offset from UTC is kept for the hour
// it holds through, and only for a second, so that a new zone shows soon.
// Within that, the last text of a format without milliseconds is kept for
// its second.
QString LocalTimeText(qint64 msecs, const QString &format);
