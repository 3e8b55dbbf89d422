/*
 * Draws an icon through a circular clip onto a transparent square.
 */
#include "tl_circular_image.h"

#include "tl_dpi_scale.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

QPixmap MakeCircularPixmap(const QIcon &icon, int w, int h)
{
    const double factor = GetDpiScaleFactor();
    const QPixmap source = icon.pixmap(QSize(ScaleTruncated(w, factor), ScaleTruncated(h, factor)),
                                       QIcon::Normal, QIcon::Off);
    if (source.isNull())
        return QPixmap();

    // The longer side sets the square, so nothing is stretched. A 40 by 30 source gives side 40
    // and is drawn at (0, 5), leaving 5 clear rows above and below; the circle then trims the
    // corners. An icon without a picture has already returned a null pixmap.
    const int side = qMax(source.width(), source.height());
    QPixmap square(side, side);
    square.fill(Qt::transparent);

    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    QPainter painter(&square);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(circle, Qt::ReplaceClip);
    const QRect target(std::abs(source.width() - side) / 2, std::abs(source.height() - side) / 2,
                       source.width(), source.height());
    painter.drawPixmap(target, source, source.rect());
    return square;
}

QIcon MakeCircularIcon(const QIcon &icon, int w, int h)
{
    return QIcon(MakeCircularPixmap(icon, w, h));
}
