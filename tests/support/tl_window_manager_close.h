#pragma once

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
