#pragma once

#include <QString>

class QLabel;

// What the group rows of the alert pickers show in their name label: the
// name elided to the row's width, or during a search the name with its
// matches marked. Names come from the service, so the label takes the plain
// name as plain text and only the escaped, marked name as rich text. Widths
// are measured in a 14 px font.

// The name elided to the width (ElideTextToWidth).
QString GroupRowDisplayName(const QString &name, int width);
// Puts the text into the label as plain text when it differs from what it shows.
void ShowGroupRowPlainName(QLabel *label, const QString &text);
// True when the search text occurs in the name (as the marks find it).
bool GroupRowMatches(const QString &name, const QString &search);
// True when the search text occurs in the name; then the label shows the
// name (first elided to searchWidth when wider) with its matches marked.
// Otherwise the label shows the display name again.
bool ShowGroupRowSearch(QLabel *label, const QString &name, const QString &displayName, const QString &search,
                        int searchWidth);
