/*
 * Computes where a picture bubble's body lies and paints the picture into its outline. The
 * picture's width includes the tail, so the body is narrower by that much, while the outer
 * rectangle adds the room beside a bubble with extra width.
 */
#include "tl_media_bubble_layout.h"

#include "tl_bubble_base.h"
#include "tl_dpi_scale.h"

#include <QPainter>

namespace tolvaren::basic::bubble {

MediaBubbleLayout LayoutMediaBubble(const QSize &picture, int direction, bool outerMargin, bool innerMargin,
                                    bool extraWidth)
{
    const double s = GetDpiScaleFactor();
    MediaBubbleLayout layout;
    layout.tail = outerMargin ? Trunc(10 * s) : 0;
    layout.radius = innerMargin ? Trunc(6 * s) : 0;
    const int extra = extraWidth ? Trunc(26 * s) : 0;
    const qreal x = direction == Received ? layout.tail : extra;
    // At scale 1, a received picture 200 wide with both margins and extra width gets a body from
    // 10 to 200 and an outer width of 226.
    layout.body = QRectF(x, 0, picture.width() - layout.tail, picture.height());
    layout.outer = QRectF(0, 0, layout.tail + layout.body.width() + extra, picture.height());
    return layout;
}

void DrawMediaPicture(QPainter &painter, const QPainterPath &path, const QColor &fill, const QPixmap &picture,
                      const QRectF &body, bool centred, int direction)
{
    painter.save();
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.fillPath(path, fill);
    if (centred) {
        const QPointF centre = body.center();
        painter.drawPixmap(QPointF(Trunc(centre.x() - picture.width() / 2), Trunc(centre.y() - picture.height() / 2)),
                           picture);
    } else {
        // Starting at 0 lets a received picture cover the tail left of the body; a sent one runs
        // past the body's right edge instead.
        painter.drawPixmap(QPointF(direction == Received ? 0 : body.x(), 0), picture);
    }
    painter.restore();
}

} // namespace tolvaren::basic::bubble
