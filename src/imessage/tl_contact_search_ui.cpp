/*
 * Marks search matches by moving a window of the search text's length along the name and comparing
 * lower-cased pieces.
 */
#include "tl_contact_search_ui.h"

bool TLContactSearchItem::getHighlightStr(QString in_str, QString in_search_str, QString *out_str)
{
    const int n = in_search_str.size();
    const QString wanted = in_search_str.toLower();
    QString out;
    bool matched = false;
    int at = 0;
    // An empty search text marks nothing.
    while (n > 0 && in_str.size() - at >= n) {
        // Searching "ana" in "banana" emits "b", marks "ana" and jumps to position 4; the two
        // letters left are too short to match and follow unmarked.
        const QString piece = in_str.mid(at, n);
        if (piece.toLower() == wanted) {
            out += QStringLiteral("<font color=#0599E9>") + piece.toHtmlEscaped() + QStringLiteral("</font>");
            at += n;
            matched = true;
        } else {
            out += QString(in_str.at(at)).toHtmlEscaped();
            ++at;
        }
    }
    out += in_str.mid(at).toHtmlEscaped();
    if (out_str)
        *out_str = out;
    return matched;
}
