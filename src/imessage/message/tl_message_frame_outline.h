#pragma once

#include <QPainterPath>

class QPainter;
class QSize;
class QSizeF;

// The grey speech-bubble outline of the file, e-mail, SMS and check-in
// bubbles: its tail at the top left (side 1, received) or top right (side 2,
// own); other sides draw nothing.
void DrawMessageFrameOutline(QPainter &painter, const QSize &size, int side);

// The filled speech bubble of the text and external message bubbles: its
// pointed tail at the top left (side 1) or top right (side 2), or a rounded
// rectangle (side 3). Corners keep a radius of 5 (10 centred) at every
// scale; only the tail grows with it.
QPainterPath SpeechBubblePath(const QSizeF &size, int side);
