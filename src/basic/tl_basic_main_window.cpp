/*
 * Remembers one window as the main one and moves the planned positions of other windows clear of
 * it. ClearOfMainWindow gathers the rectangles, and BesideCoveringWindow does the pure arithmetic
 * on them. Until a main window is set, plans come back unchanged.
 */
#include "tl_basic_main_window.h"

#include "tl_basic_window_position.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

QPointer<QWidget> &MainWindowSlot()
{
    // A QPointer turns null when its widget is destroyed, so later callers get null and not a
    // dangling pointer.
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void SetMainWindow(QWidget *window)
{
    MainWindowSlot() = window;
}

QWidget *MainWindow()
{
    return MainWindowSlot().data();
}

QPoint BesideCoveringWindow(const QRect &planned, const QRect &covering, const QRect &workArea)
{
    if (!planned.intersects(covering))
        return planned.topLeft();
    const int leftRoom = covering.left() - workArea.left();
    const int rightRoom = workArea.right() - covering.right();
    if (planned.width() > qMax(leftRoom, rightRoom))
        return planned.topLeft();
    if (leftRoom >= rightRoom)
        return QPoint(workArea.left() + (leftRoom - planned.width()) / 2, planned.top());
    // QRect::right() is the last pixel inside, hence the + 1: covering 100 to 399 in a work area
    // of 0 to 1919 leaves 1520, so a width of 520 lands at 400 + 500 = 900.
    return QPoint(covering.right() + 1 + (rightRoom - planned.width()) / 2, planned.top());
}

QPoint ClearOfMainWindow(const QWidget *window, const QPoint &planned)
{
    QWidget *main = MainWindow();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!main || main == window || !main->isVisible() || !screen)
        return planned;
    // A window manager's placement can differ from Qt's idea of it.
    const QPoint shown = WindowSystemPosition(main).value_or(main->pos());
    return BesideCoveringWindow(QRect(planned, window->size()), QRect(shown, main->size()),
                                screen->availableGeometry());
}
