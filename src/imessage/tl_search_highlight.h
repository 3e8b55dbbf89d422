#pragma once

#include <QString>

// Rich text of a name with every occurrence of the searched text (letter case
// aside, left to right, not overlapping) in the highlight colour. Every piece
// of the name is escaped, so the name shows literally.
QString HighlightMatches(const QString &text, const QString &searched);
