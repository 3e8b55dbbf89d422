#pragma once

class QPainter;
class QSize;

// The grey speech-bubble outline of the file, e-mail, SMS and check-in
// bubbles: its tail at the top left (side 1, received) or top right (side 2,
// own); other sides draw nothing.
void DrawMessageFrameOutline(QPainter &painter, const QSize &size, int side);
