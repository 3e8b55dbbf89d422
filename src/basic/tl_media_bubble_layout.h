#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace tolvaren::basic::bubble {

// Geometry shared by the picture and video bubbles.
struct MediaBubbleLayout
{
    int tail = 0;
    int radius = 0;
    QRectF body;
    QRectF outer;
};

MediaBubbleLayout LayoutMediaBubble(const QSize &picture, int direction, bool outerMargin, bool innerMargin,
                                    bool extraWidth);

// Fills the body path with the scheme colour and draws the picture clipped
// to it: centred in the body, or from the bubble's corner.
void DrawMediaPicture(QPainter &painter, const QPainterPath &path, const QColor &fill, const QPixmap &picture,
                      const QRectF &body, bool centred, int direction);

} // namespace tolvaren::basic::bubble
