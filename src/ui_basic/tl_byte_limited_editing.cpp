/*
 * Copies a text one UTF-16 unit at a time, leaving out line breaks, what IsFilteredSymbol reports,
 * or both.
 */
#include "tl_byte_limited_editing.h"

QString WithoutFilteredCharacters(const QString &text, int mode)
{
    if (mode < 0 || mode > 2)
        return text;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const bool lineBreak = c == QLatin1Char('\n');
        const bool removed = mode == 1 ? lineBreak : (IsFilteredSymbol(c) || (mode == 2 && lineBreak));
        if (!removed)
            kept.append(c);
    }
    return kept;
}
