#pragma once

#include "tl_event_counter.h"

#include <QCoreApplication>
#include <QWidget>

// Whether the widget stops being resized: within `turns` turns of the event
// loop come two in a row that resize it no more. A layout that feeds its own
// size back shows and hides a scroll bar at every turn.
inline bool LayoutSettles(QWidget *widget, int turns = 20)
{
    int resizes = 0;
    EventCounter counter(widget, QEvent::Resize, &resizes);
    int quiet = 0;
    for (int turn = 0; turn < turns && quiet < 2; ++turn) {
        const int before = resizes;
        QCoreApplication::processEvents();
        quiet = resizes == before ? quiet + 1 : 0;
    }
    return quiet == 2;
}
