#pragma once

#include <QString>

// The direction a character gives its paragraph: left to right or right to
// left for a strong character, Auto for any other.
Qt::LayoutDirection StrongDirection(uint character);

// Joins the lines of a bubble's markup ("\n" between them) as a text editor
// shows them: each line reads in the direction of its first strong
// character. Lines that read alike, and lines without a strong character,
// stay in one paragraph with "<br />" between them; where the direction
// changes a new paragraph starts, so that a right-to-left line never turns
// a left-to-right line below it round, nor the other way.
QString JoinMarkupLinesByDirection(const QString &markup);
