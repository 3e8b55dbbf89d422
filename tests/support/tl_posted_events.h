#pragma once

#include "tl_slow_wait.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTest>
#include <QTimer>

// Returns once this thread has run every event posted to it so far: a marker
// posted behind them has come round. False when the thread stayed too busy
// to get to it within the bound.
inline bool RunPostedEvents(int timeoutMs = kSlowWaitMs)
{
    QObject marker;
    bool arrived = false;
    QMetaObject::invokeMethod(&marker, [&arrived] { arrived = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&arrived] { return arrived; }, timeoutMs);
}

// The same, and what those events posted in turn, `hops` deep.
inline bool PostedEventsHandled(int hops = 3, int timeoutMs = kSlowWaitMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (int hop = 0; hop < hops; ++hop) {
        if (!RunPostedEvents(int(qMax<qint64>(deadline.remainingTime(), 1))))
            return false;
    }
    return true;
}

// Returns once a timer a little longer than the interval, started now, has
// fired. Due timers fire in the order of their deadlines, so a timer of that
// interval started before this call (a delay of the client's own) has fired
// by then, however late the thread got to either.
inline bool WaitPastTimer(int intervalMs, int timeoutMs = kSlowWaitMs)
{
    QObject marker;
    bool fired = false;
    // A coarse timer fires within 5 % of its interval.
    QTimer::singleShot(intervalMs + intervalMs / 10 + 1, Qt::PreciseTimer, &marker, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, timeoutMs);
}
