/*
 * Marks matches in a single pass from the left, comparing lower-cased slices with the lower-cased
 * search text.
 */
#include "tl_search_highlight.h"

bool HighlightSearchMatches(const QString &text, const QString &search, const QString &open, const QString &close,
                            QString *out)
{
    const int n = search.size();
    const QString wanted = search.toLower();
    QString marked;
    bool matched = false;
    int at = 0;
    while (n > 0 && text.size() - at >= n) {
        const QString piece = text.mid(at, n);
        if (piece.toLower() == wanted) {
            marked += open + piece.toHtmlEscaped() + close;
            // Searching "ana" in "banana", the match at 1 moves on to 4, so the overlapping one at
            // 3 stays unmarked.
            at += n;
            matched = true;
        } else {
            marked += QString(text.at(at)).toHtmlEscaped();
            ++at;
        }
    }
    marked += text.mid(at).toHtmlEscaped();
    if (out)
        *out = marked;
    return matched;
}
