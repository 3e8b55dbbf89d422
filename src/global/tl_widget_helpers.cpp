#include "tl_widget_helpers.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

void MoveWidgetToCenter(QWidget *widget)
{
    if (!widget)
        return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    widget->move((area.width() - widget->width()) / 2, (area.height() - widget->height()) / 2);
}

QPixmap MakeRoundPixmap(const QPixmap &picture, int radius)
{
    if (picture.isNull())
        return QPixmap();
    const QSize size(2 * radius, 2 * radius);
    QPixmap result = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QBitmap mask(size);
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRect(QPoint(0, 0), size), 99, 99, Qt::AbsoluteSize);
    painter.end();
    result.setMask(mask);
    return result;
}
