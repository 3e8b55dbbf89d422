#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

// What a widget looks like on the real screen, for the tests that need an
// X server.
inline QImage GrabScreen(const QWidget *widget)
{
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, corner.x(), corner.y(), widget->width(), widget->height())
        .toImage();
}

// With TL_SCREENSHOT_DIR set, the screen is also saved there to be looked at.
inline void SaveForLooking(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// How many pixels of the area are neither white nor near it.
inline int InkIn(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect bounded = area.intersected(image.rect());
    for (int y = bounded.top(); y <= bounded.bottom(); ++y)
        for (int x = bounded.left(); x <= bounded.right(); ++x)
            count += image.pixelColor(x, y).lightness() < 235;
    return count;
}
