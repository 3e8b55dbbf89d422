#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The client's main window stays on top of every other window. Windows the
// toolkit places go beside it where the screen has room for both, and a
// modal box that has no owner of its own belongs to it.
void SetMainWindow(QWidget *window);
QWidget *MainWindow();

// Where a window planned at `planned` goes so that `covering` does not hide
// any of it: beside `covering`, centred in the room on the side of the
// work area with more room, at the same height. The plan stays when the two
// do not meet or the window fits on neither side.
QPoint BesideCoveringWindow(const QRect &planned, const QRect &covering, const QRect &workArea);

// The top-left corner for `window` planned at `planned`, moved beside the
// main window while that is shown.
QPoint ClearOfMainWindow(const QWidget *window, const QPoint &planned);
