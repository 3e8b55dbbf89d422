#pragma once

// What the screen shows of a widget once its window has painted: what was
// posted (layouts, updates) is handled, the window is repainted at once and
// the window system has caught up, so that a grab cannot read what the X
// server showed before.
#include "tl_screen_looks.h"

#include <QGuiApplication>
#include <QWidget>

inline QImage PaintedScreen(QWidget *widget)
{
    QGuiApplication::sync();
    widget->window()->repaint();
    QGuiApplication::sync();
    return GrabScreen(widget);
}
