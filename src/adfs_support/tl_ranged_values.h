#pragma once

#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace tolvaren::adfs {

// The range option of an attribute description, as a directory sends part
// of a very long attribute ("memberOf;range=0-1499"): the index of its first
// value and of its last, none for the range that ends the attribute
// ("memberOf;range=1500-*").
struct ValueRange
{
    qint64 first = 0;
    std::optional<qint64> last;
};
// The range of an option "range=<first>-<last|*>", letter case aside.
std::optional<ValueRange> ParseRangeOption(const QString &option);

// One entry's attributes as the directory answered a request for one of
// them, in the order it sent them; false with a problem when the request
// failed.
using AttributeAnswer = QList<QPair<QString, QByteArrayList>>;
using RangeRequest = std::function<bool(const QString &attributeDescription, AttributeAnswer *answer, QString *problem)>;

// The values of the ranges after `range` of the attribute `name` (its
// description without the range option), appended to values: each asked
// for from where the one before ended, to the range that ends the
// attribute. A range that does not follow on, an answer without the
// attribute, a range that ends at the largest index (none can follow it),
// more ranges than any directory sends, or the deadline passing before the
// end is a failure: nothing is asked for once the query that needs the
// values has been given up.
bool CollectRemainingRanges(const QString &name, ValueRange range, QByteArrayList *values,
                            const RangeRequest &request, std::chrono::steady_clock::time_point deadline,
                            QString *problem);

} // namespace tolvaren::adfs
