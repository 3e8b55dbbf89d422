#include "tl_ranged_values.h"

#include <QStringList>

#include <limits>

namespace tolvaren::adfs {

namespace {

// A million values in ranges of the smallest size a domain allows; the
// query's deadline comes long before.
constexpr int kMostRanges = 10000;

} // namespace

std::optional<ValueRange> ParseRangeOption(const QString &option)
{
    if (!option.startsWith(QLatin1String("range="), Qt::CaseInsensitive))
        return std::nullopt;
    const QStringList bounds = option.mid(6).split(QLatin1Char('-'));
    bool firstOk = false;
    ValueRange range;
    range.first = bounds.value(0).toLongLong(&firstOk);
    if (bounds.size() != 2 || !firstOk || range.first < 0)
        return std::nullopt;
    if (bounds.at(1) == QLatin1String("*"))
        return range;
    bool lastOk = false;
    range.last = bounds.at(1).toLongLong(&lastOk);
    if (!lastOk || *range.last < range.first)
        return std::nullopt;
    return range;
}

bool CollectRemainingRanges(const QString &name, ValueRange range, QByteArrayList *values,
                            const RangeRequest &request, std::chrono::steady_clock::time_point deadline,
                            QString *problem)
{
    for (int asked = 0; range.last; ++asked) {
        if (asked == kMostRanges) {
            *problem = QStringLiteral("%1 in more than %2 ranges").arg(name).arg(kMostRanges);
            return false;
        }
        if (*range.last == std::numeric_limits<qint64>::max()) {
            *problem = QStringLiteral("%1: the directory sent a range ending at the largest index").arg(name);
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            *problem = QStringLiteral("%1: the query's bound passed before its last range").arg(name);
            return false;
        }
        const qint64 next = *range.last + 1;
        const QString description = QStringLiteral("%1;range=%2-*").arg(name).arg(next);
        AttributeAnswer answer;
        if (!request(description, &answer, problem))
            return false;
        std::optional<ValueRange> sent;
        for (const auto &attribute : answer) {
            QStringList options = attribute.first.split(QLatin1Char(';'));
            const QString rangeOption = options.takeLast();
            if (options.join(QLatin1Char(';')).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            sent = ParseRangeOption(rangeOption);
            if (sent)
                *values << attribute.second;
            break;
        }
        if (!sent || sent->first != next) {
            *problem = QStringLiteral("asked for %1, the directory sent %2")
                           .arg(description, sent ? QStringLiteral("a range from %1").arg(sent->first)
                                                  : QStringLiteral("no range of it"));
            return false;
        }
        range = *sent;
    }
    return true;
}

} // namespace tolvaren::adfs
