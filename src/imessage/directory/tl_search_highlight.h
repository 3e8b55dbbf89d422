#pragma once

#include <QString>

// The text as rich text with every case-insensitive match of the search text,
// from the left and without overlaps, between the opening and the closing
// mark; every piece of the text is escaped. True when something matched; an
// empty search text marks nothing. The out text may be null.
bool HighlightSearchMatches(const QString &text, const QString &search, const QString &open, const QString &close,
                            QString *out);
