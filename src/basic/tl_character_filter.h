#pragma once

#include <QChar>

// Emoji, symbols, invisible spaces, private-use characters, every surrogate
// (so every character outside the Basic Multilingual Plane) and the
// control characters NUL, tab and carriage return. Line feed is not in it:
// fields that must stay on one line test it on their own.
bool IsFilteredSymbol(QChar c);
