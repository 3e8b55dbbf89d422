#include "tl_local_time_text.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <optional>

namespace {

constexpr qint64 kHour = 3600 * 1000;
constexpr qint64 kKeptMilliseconds = 1000;

struct KeptOffset
{
    qint64 hour = 0;
    int seconds = 0;
    QElapsedTimer age;
};

int OffsetAt(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).offsetFromUtc();
}

qint64 HourOf(qint64 msecs)
{
    return msecs >= 0 ? msecs / kHour : -((-msecs + kHour - 1) / kHour);
}

// The offset from UTC at the moment; none when it changes within its hour.
std::optional<int> OffsetOfHour(qint64 msecs)
{
    thread_local std::optional<KeptOffset> kept;
    const qint64 hour = HourOf(msecs);
    if (kept && kept->hour == hour && kept->age.elapsed() < kKeptMilliseconds)
        return kept->seconds;
    const int first = OffsetAt(hour * kHour);
    if (first != OffsetAt(hour * kHour + kHour - 1))
        return std::nullopt;
    kept.emplace();
    kept->hour = hour;
    kept->seconds = first;
    kept->age.start();
    return first;
}

} // namespace

QString LocalTimeText(qint64 msecs, const QString &format)
{
    // A format that names the zone takes it from the zone itself.
    const std::optional<int> offset =
        format.contains(QLatin1Char('t')) ? std::nullopt : OffsetOfHour(msecs);
    if (!offset)
        return QDateTime::fromMSecsSinceEpoch(msecs).toString(format);
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, *offset).toString(format);
}
