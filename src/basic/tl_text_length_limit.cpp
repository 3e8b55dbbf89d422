/*
 * Measures texts and cuts them to a limit in UTF-16 units or UTF-8 bytes; FitChangedText spends
 * what the unchanged text leaves on the insertion, using LongestPrefixWithin.
 */
#include "tl_text_length_limit.h"

#include <algorithm>

int TextLength(const QString &text, LengthUnit unit)
{
    return unit == LengthUnit::Characters ? text.length() : text.toUtf8().size();
}

QString LongestPrefixWithin(const QString &text, int limit, LengthUnit unit)
{
    if (limit <= 0)
        return QString();
    // The budget is counted in the chosen unit, the end in UTF-16 units. With 4 bytes, "aéb€"
    // keeps "aéb" (1 + 2 + 1), as the last character needs 3 more.
    int used = 0;
    int end = 0;
    while (end < text.length()) {
        // A surrogate pair is one character.
        const int step = text.at(end).isHighSurrogate() && end + 1 < text.length() ? 2 : 1;
        const int size = TextLength(text.mid(end, step), unit);
        if (used + size > limit)
            break;
        used += size;
        end += step;
    }
    return text.left(end);
}

FittedText FitChangedText(const QString &text, int oldPos, int newPos, int limit, LengthUnit unit)
{
    if (oldPos < 0 || newPos <= oldPos || newPos > text.length()) {
        const QString prefix = LongestPrefixWithin(text, limit, unit);
        return {prefix, static_cast<int>(prefix.length())};
    }
    const QString before = text.left(oldPos);
    const QString inserted = text.mid(oldPos, newPos - oldPos);
    const QString after = text.mid(newPos);
    // For "abXYZcd" with XYZ inserted and a limit of 5, room is 1, giving "abXcd" and cursor 3.
    const int room = limit - TextLength(before, unit) - TextLength(after, unit);
    // The surrounding text alone is over the limit.
    if (room < 0) {
        const QString prefix = LongestPrefixWithin(text, limit, unit);
        return {prefix, static_cast<int>(prefix.length())};
    }
    const QString kept = LongestPrefixWithin(inserted, room, unit);
    return {before + kept + after, static_cast<int>(before.length() + kept.length())};
}
