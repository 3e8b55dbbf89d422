/*
 * Keeps the state that bubble painters share and supplies the drawing and picture helpers for
 * them. State bits pass through SetState(), which lets failure override sending and sending
 * override unread, and then calls the painter's own OnStateChanged(). LoadStatusPixmap() chooses a
 * picture from the same bits by which DrawStatusIcon() places it. Pictures read from files go
 * through SharedPicture(), with the path and a text that names the scaling.
 */
#include "tl_bubble_base.h"

#include "tl_dpi_scale.h"
#include "tl_shared_pictures.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace tolvaren::basic::bubble {

namespace {
// NewMessage and the unread companion bit that goes with it.
constexpr int kUnreadBits = NewMessage | 4;
} // namespace

// Failed stays until ClearState() takes it away: 2 then 8 leaves 8, adding 32 leaves 32, and
// another 8 still leaves 32, so a renewed sending must clear Failed first.
void AbstractBubble::SetState(int flags)
{
    state |= flags;
    if (state & Failed)
        state &= ~(kUnreadBits | Sending);
    else if (state & Sending)
        state &= ~kUnreadBits;
    OnStateChanged();
}

void AbstractBubble::ClearState(int flags)
{
    state &= ~flags;
    OnStateChanged();
}

bool AbstractBubble::HasState(int flags) const
{
    // Zero asks for no state at all; otherwise every bit asked for must be set, so Sending |
    // Playing (24) is false for a state of 8.
    if (flags == 0)
        return state == 0;
    return (state & flags) == flags;
}

void AbstractBubble::SetProgress(double percent)
{
    // Progress does not run backwards, except that 0 starts it over: after 60, a 40 is ignored, 0
    // resets and 150 is held to 100.
    if (percent >= progress || percent == 0)
        progress = std::clamp(percent, 0.0, 100.0);
}

void AbstractBubble::SetDirection(int value)
{
    direction = value;
    OnDirectionChanged();
}

void AbstractBubble::SetColorScheme(int scheme)
{
    colorScheme = scheme;
}

void AbstractBubble::SetOuterMarginEnabled(bool enabled)
{
    outerMarginEnabled = enabled;
}

void AbstractBubble::SetExtraWidthEnabled(bool enabled)
{
    extraWidthEnabled = enabled;
}

void AbstractBubble::SetInnerMarginEnabled(bool enabled)
{
    innerMarginEnabled = enabled;
}

void AbstractBubble::SuppressNewMarker(bool suppressed)
{
    newMarkerSuppressed = suppressed;
}

void AbstractBubble::DrawStatusIcon(QPainter &painter, const QRectF &body, const QPixmap &pixmap,
                                    double &spinnerAngle, bool withNewMarker)
{
    const double s = GetDpiScaleFactor();
    const qreal x = direction == Received ? body.right() + 8 * s : 0;
    const qreal y = body.y() + body.height() / 2 - Trunc(pixmap.height() / 2);
    const QRectF place(x, y, pixmap.width(), pixmap.height());
    if (state & Failed) {
        statusArea = place;
        painter.drawPixmap(place.topLeft(), pixmap);
    } else if (state & Sending) {
        // The angle belongs to the caller and grows by 6 degrees a call, so 60 repaints make a
        // full turn.
        spinnerAngle += 6;
        painter.save();
        painter.translate(place.center());
        painter.rotate(spinnerAngle);
        painter.translate(-place.center());
        painter.drawPixmap(place.topLeft(), pixmap);
        painter.restore();
    } else if (withNewMarker && (state & NewMessage)) {
        const int side = qRound(8 * s);
        const qreal markerX = direction == Received ? x : qRound(10 * s);
        painter.drawPixmap(QRectF(markerX, 0, side, side), pixmap, QRectF(pixmap.rect()));
    }
}

QPainterPath AbstractBubble::BodyPath(const QRectF &body, qreal radius, qreal tail) const
{
    QPainterPath rounded;
    rounded.addRoundedRect(body, radius, radius);
    // The tail hangs from y = 0 and, when received, from x = 0, not from the body. With a tail of
    // 6 and a body from 6 to 106 it spans 0 to 12 when received and 100 to 112 when sent, half of
    // it outside the body either way.
    QPolygonF triangle;
    if (direction == Received)
        triangle << QPointF(0, 0) << QPointF(2 * tail, 0) << QPointF(tail, tail);
    else
        triangle << QPointF(body.right() + tail, 0) << QPointF(body.right() - tail, 0) << QPointF(body.right(), tail);
    QPainterPath tip;
    tip.addPolygon(triangle);
    tip.closeSubpath();
    return rounded.united(tip);
}

QColor BubbleSchemeColor(int scheme)
{
    switch (scheme) {
    case Red:
        return QColor(215, 34, 34);
    case Green:
        return QColor(148, 218, 116);
    case LightGrey:
        return QColor(243, 243, 243);
    case Grey:
        return QColor(216, 216, 216);
    default:
        return QColor(217, 244, 254);
    }
}

QColor BubbleTextColor(int scheme)
{
    const auto value = static_cast<unsigned>(scheme);
    return value == Red || value == Green ? QColor(Qt::white) : QColor(Qt::black);
}

void DrawProgressRing(QPainter &painter, const QRectF &rect, double percent)
{
    // The negated form also turns away NaN, along with 0 and 100.
    if (!(percent > 0 && percent < 100))
        return;
    // A 50x40 rectangle gives 16, raised to 25; the ring around the pie then has a radius of 12.5
    // + 5 = 17.5.
    qreal side = 0.4 * std::min(rect.width(), rect.height());
    if (side < 25)
        side = 25;
    const QPointF centre = rect.center();
    const QRectF pie(centre.x() - side / 2, centre.y() - side / 2, side, side);
    painter.save();
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = side / 2 + 5;
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Qt counts sixteenths of a degree, counter-clockwise from three o'clock: 1440 is twelve
    // o'clock, and 25 percent gives -1440, a quarter turn clockwise.
    painter.drawPie(pie, 1440, Trunc(percent * -5760 / 100));
    painter.restore();
}

QPixmap LoadStatusPixmap(int state, StatusPictureFit fit, bool withNewMarker)
{
    const double s = GetDpiScaleFactor();
    QString path;
    // Sending is asked first here and Failed first in DrawStatusIcon(); SetState() does not leave
    // both set, so the two agree after it.
    if (state & Sending)
        path = QStringLiteral(":/common/in_progress_circular_black.gif");
    else if (state & Failed)
        path = QStringLiteral(":/common/failed_bar.png");
    else if (withNewMarker && (state & NewMessage))
        return ScaledPictureToWidth(QStringLiteral(":/common/new_coming.png"), Trunc(8 * s));
    else
        return QPixmap();
    // Rounded for Cover and Fit, cut off for Width: at a factor of 1.25 the 22.5 px become 23 and
    // 22.
    const int side = qRound(18 * s);
    switch (fit) {
    case StatusPictureFit::Cover:
        return ScaledPicture(path, QSize(side, side), Qt::KeepAspectRatioByExpanding);
    case StatusPictureFit::Fit:
        return ScaledPicture(path, QSize(side, side), Qt::KeepAspectRatio);
    case StatusPictureFit::Width:
        break;
    }
    return ScaledPictureToWidth(path, Trunc(18 * s));
}

QPixmap ScaledPicture(const QString &path, const QSize &size, Qt::AspectRatioMode mode)
{
    // Names each value that shapes the result, so that two sizes of one file stay apart; a new
    // parameter belongs in it too.
    const QString making = QStringLiteral("scaled %1x%2 %3").arg(size.width()).arg(size.height()).arg(int(mode));
    return SharedPicture(path, making, [&] {
        const QPixmap picture(path);
        return picture.isNull() ? QPixmap() : picture.scaled(size, mode, Qt::SmoothTransformation);
    });
}

QPixmap ScaledPictureToWidth(const QString &path, int width)
{
    return SharedPicture(path, QStringLiteral("width %1").arg(width), [&] {
        const QPixmap picture(path);
        return picture.isNull() ? QPixmap() : picture.scaledToWidth(width, Qt::SmoothTransformation);
    });
}

QPixmap CoverAndCropFile(const QString &path, const QSize &size, const char *format)
{
    const QString making =
        QStringLiteral("cover %1x%2 %3").arg(size.width()).arg(size.height()).arg(QLatin1String(format));
    return SharedPicture(path, making, [&] {
        QPixmap picture;
        picture.load(path, format);
        return CoverAndCrop(picture, size);
    });
}

QPixmap CoverAndCrop(const QPixmap &picture, const QSize &size)
{
    if (picture.isNull())
        return QPixmap();
    // A 200x100 picture for 50x50 is scaled to 100x50 and then cut from x = 25, y = 0.
    const QPixmap scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                       size.height());
}

} // namespace tolvaren::basic::bubble
