#pragma once

#include <QString>

// How a field's length limit is counted.
enum class LengthUnit { Characters, Utf8Bytes };

int TextLength(const QString &text, LengthUnit unit);
// The longest prefix of text within limit, never splitting a character.
QString LongestPrefixWithin(const QString &text, int limit, LengthUnit unit);

// A text that a change made longer than its limit, cut once: what the change
// inserted between the two cursor positions keeps its longest prefix that
// fits; when the change inserted nothing before newPos (a text set by the
// program, a deletion), the whole text keeps its longest prefix.
struct FittedText
{
    QString text;
    int cursor;
};
FittedText FitChangedText(const QString &text, int oldPos, int newPos, int limit, LengthUnit unit);
