#pragma once

#include "tl_posted_events.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

// Closes a shown window as the window manager does (its close key, its
// window menu, a taskbar): a close request that comes from the window
// system, not from the program's own close().
inline void WindowManagerClose(QWidget *window)
{
    if (QWindow *native = window->windowHandle())
        native->close();
}

// The two roads by which a user closes a window: the title bar's close box
// and the window manager's close. One row each, in the column "windowManager".
inline void AddCloseRoads()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("title bar") << false;
    QTest::newRow("window manager") << true;
}

// Closes the window by the road of the row; true once the close has been
// taken up.
template <typename Window>
bool CloseByRoad(Window *window, bool windowManager)
{
    if (!windowManager) {
        emit window->CloseWnd();
        return true;
    }
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    WindowManagerClose(window);
    return RunPostedEvents();
}
