/*
 * Traces chat bubble shapes in local coordinates, with the origin at the bubble's top left corner.
 * One function strokes its path straight onto the caller's painter, the other only returns the
 * path and leaves painting to the caller. They share no state, and both take the tail size from
 * the global DPI factor at the time of the call.
 */
#include "tl_message_frame_outline.h"

#include "tl_dpi_scale.h"

#include <QPainter>
#include <QPainterPath>
#include <QSize>

void DrawMessageFrameOutline(QPainter &painter, const QSize &size, int side)
{
    if (side != 1 && side != 2)
        return;
    const double s = GetDpiScaleFactor();
    // The far edges lie on the last pixel, so that they show.
    const qreal W = size.width() - 1;
    const qreal H = size.height() - 1;
    const qreal T = 5;
    const qreal tail = 10 * s;
    QPainterPath path;
    if (side == 1) {
        path.moveTo(tail, tail);
        path.lineTo(0, 0);
        path.lineTo(W - T, 0);
        // Qt measures arc angles counter-clockwise from three o'clock, so this clockwise path
        // needs negative sweeps. The arc starts at (W - 5, 0), where the line before it ended, and
        // stops at (W, 5); a mismatch would add a stray connecting line.
        path.arcTo(QRectF(W - 10, 0, 10, 10), 90, -90);
        path.lineTo(W, H - T);
        path.arcTo(QRectF(W - 10, H - 10, 10, 10), 0, -90);
        path.lineTo(tail + T, H);
        path.arcTo(QRectF(tail, H - 10, 10, 10), 270, -90);
        path.closeSubpath();
    } else {
        path.moveTo(W - tail, tail);
        path.lineTo(W, 0);
        path.lineTo(T, 0);
        path.arcTo(QRectF(0, 0, 10, 10), 90, 90);
        path.lineTo(0, H - T);
        path.arcTo(QRectF(0, H - 10, 10, 10), 180, 90);
        path.lineTo(W - tail - T, H);
        path.arcTo(QRectF(W - tail - 10, H - 10, 10, 10), 270, 90);
        path.closeSubpath();
    }
    // Saving and restoring keeps the pen, brush and antialiasing set here from leaking into the
    // caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(219, 219, 219), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

QPainterPath SpeechBubblePath(const QSizeF &size, int side)
{
    const qreal W = size.width();
    const qreal H = size.height();
    const qreal t = 10 * GetDpiScaleFactor();
    QPainterPath path;
    if (side == 1) {
        path.moveTo(0, 0);
        path.lineTo(t, t);
        path.lineTo(t, H - 5);
        // This path runs counter-clockwise, hence the positive sweeps, unlike side 1 of the
        // outline.
        path.arcTo(QRectF(t, H - 10, 10, 10), 180, 90);
        path.lineTo(W - 5, H);
        path.arcTo(QRectF(W - 10, H - 10, 10, 10), 270, 90);
        path.lineTo(W, 5);
        path.arcTo(QRectF(W - 10, 0, 10, 10), 0, 90);
        path.closeSubpath();
    } else if (side == 2) {
        path.moveTo(W, 0);
        path.lineTo(5, 0);
        path.arcTo(QRectF(0, 0, 10, 10), 90, 90);
        path.lineTo(0, H - 5);
        path.arcTo(QRectF(0, H - 10, 10, 10), 180, 90);
        path.lineTo(W - t - 5, H);
        path.arcTo(QRectF(W - t - 10, H - 10, 10, 10), 270, 90);
        path.lineTo(W - t, t);
        path.closeSubpath();
    } else if (side == 3) {
        path.addRoundedRect(QRectF(0, 0, W, H), 10, 10);
    }
    // Stays empty for a side other than 1, 2 or 3.
    return path;
}
