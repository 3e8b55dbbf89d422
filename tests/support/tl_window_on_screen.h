#pragma once

#include "tl_basic_window_position.h"
#include "tl_test_desktop.h"

#include <QImage>
#include <QRect>
#include <QTest>
#include <QWidget>

// Where a window is on a test's own X desktop, and whether it shows there.

// A window manager's placement can differ from Qt's idea of it.
inline QRect OnScreen(QWidget *window)
{
    return QRect(WindowSystemPosition(window).value_or(window->pos()), window->size());
}

// The window system shows the window where the window put itself.
inline bool Placed(QWidget *window)
{
    return OnScreen(window).topLeft() == window->pos();
}

// The window shows on top where it differs from what lay beneath: at every
// point of a grid over its inside (clear of its rounded corners) whose own
// colour differs from the screen before it opened, the screen now has the
// window's colour. The grabs hold the server's pixels, Qt's scale times its own.
inline bool ShowsOnTop(QWidget *window, const QImage &before)
{
    const QRect area = OnScreen(window);
    const qreal scale = window->devicePixelRatioF();
    const auto pixel = [scale](const QPoint &at) { return QPoint(qRound(at.x() * scale), qRound(at.y() * scale)); };
    const QImage own = window->grab().toImage();
    const QImage now = GrabWholeScreen();
    int telling = 0;
    for (int y = 12; y < area.height() - 12; y += 4) {
        for (int x = 12; x < area.width() - 12; x += 4) {
            const QColor mine = own.pixelColor(pixel(QPoint(x, y)));
            const QPoint onScreen = pixel(area.topLeft() + QPoint(x, y));
            if (Near(mine, before.pixelColor(onScreen)))
                continue;
            ++telling;
            if (!Near(mine, now.pixelColor(onScreen)))
                return false;
        }
    }
    return telling > 0;
}

// Shows the window and makes it the active one; true once the window
// system shows it where the window put itself.
inline bool ShowActive(QWidget *window)
{
    window->showNormal();
    window->activateWindow();
    return QTest::qWaitForWindowExposed(window)
        && QTest::qWaitFor([window] { return window->isActiveWindow() && Placed(window); });
}
