#pragma once

#include <QString>

// The search rows of the contacts pickers. Only what the alert group pickers
// need of it is here: the highlighter of a search match.
class TLContactSearchItem
{
public:
    // The name as rich text with every case-insensitive match of the search
    // text, from the left and without overlaps, marked in blue; every piece is
    // escaped. True when something matched.
    static bool getHighlightStr(QString in_str, QString in_search_str, QString *out_str);
};
