#pragma once

#include <QSignalSpy>
#include <QTimer>

// Returns once every timer of this thread that falls due within `ms` from now
// has fired: timers fire in the order they fall due, so a marker of that
// interval started now fires after them, however late a busy machine gets to
// them. A coarse timer may fire 5% late: give the marker a margin above the
// product's interval.
inline bool TimersDueWithinFired(int ms, int timeoutMs = 60000)
{
    QTimer marker;
    marker.setSingleShot(true);
    QSignalSpy fired(&marker, &QTimer::timeout);
    marker.start(ms);
    return fired.wait(timeoutMs);
}
