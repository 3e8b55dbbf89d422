#pragma once

#include <QPoint>

#include <optional>

class QWidget;

// Where the window system shows a top-level window, asked of the X server;
// no value on other platforms. Qt's own idea of the position can stay behind
// a window manager's placement of a window that was moved before it was
// first shown. In Qt's coordinates: the server's pixels divided by Qt's own
// scale (QT_SCALE_FACTOR).
std::optional<QPoint> WindowSystemPosition(QWidget *window);
