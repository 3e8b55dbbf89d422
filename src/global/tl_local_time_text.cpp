#include "tl_local_time_text.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <optional>

namespace {

constexpr qint64 kHour = 3600 * 1000;
constexpr qint64 kSecond = 1000;
constexpr qint64 kKeptMilliseconds = 1000;

struct KeptOffset
{
    qint64 hour = 0;
    int seconds = 0;
    QElapsedTimer age;
    // The last text made in this offset, for its second and format.
    qint64 textSecond = 0;
    QString textFormat;
    QString text;
};

int OffsetAt(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).offsetFromUtc();
}

qint64 FloorDivide(qint64 msecs, qint64 unit)
{
    return msecs >= 0 ? msecs / unit : -((-msecs + unit - 1) / unit);
}

// The offset from UTC at the moment; none when it changes within its hour.
KeptOffset *OffsetOfHour(qint64 msecs)
{
    thread_local std::optional<KeptOffset> kept;
    const qint64 hour = FloorDivide(msecs, kHour);
    if (kept && kept->hour == hour && kept->age.elapsed() < kKeptMilliseconds)
        return &*kept;
    const int first = OffsetAt(hour * kHour);
    if (first != OffsetAt(hour * kHour + kHour - 1))
        return nullptr;
    kept.emplace();
    kept->hour = hour;
    kept->seconds = first;
    kept->age.start();
    return &*kept;
}

} // namespace

QString LocalTimeText(qint64 msecs, const QString &format)
{
    // A format that names the zone takes it from the zone itself.
    KeptOffset *kept = format.contains(QLatin1Char('t')) ? nullptr : OffsetOfHour(msecs);
    if (!kept)
        return QDateTime::fromMSecsSinceEpoch(msecs).toString(format);
    // Without milliseconds a text holds for its whole second, and it goes
    // with the kept offset, so a new zone or language still shows soon.
    const bool perSecond = !format.contains(QLatin1Char('z'));
    const qint64 second = FloorDivide(msecs, kSecond);
    if (perSecond && !kept->text.isNull() && kept->textSecond == second && kept->textFormat == format)
        return kept->text;
    QString text = QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, kept->seconds).toString(format);
    if (perSecond) {
        kept->textSecond = second;
        kept->textFormat = format;
        kept->text = text;
    }
    return text;
}
