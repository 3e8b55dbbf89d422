#pragma once

#include "tl_corvane_stand_in.h"
#include "tl_posted_events.h"
#include "tl_slow_wait.h"

#include <QDeadlineTimer>

// Returns once every result and event the stand-in posted so far has been
// delivered and the GUI thread has run the signals the bridge queued for them.
inline bool HandOver(CorvaneStandIn &standIn, int timeoutMs = kSlowWaitMs)
{
    standIn.drain();
    return RunPostedEvents(timeoutMs);
}

// Rounds of "the stand-in delivers, the client handles" a quiet wait goes
// through at most: more than any chain of answers and the requests they set
// off. A client still asking after them asks steadily (a timer's getter,
// say), not in answer to what was delivered.
constexpr int kQuietRounds = 5;

// Returns once the client and the stand-in have gone quiet: what the stand-in
// posted was handled on the GUI thread (and what that posted, a few hops
// deep) and led to no further request. The client's own timers are not
// waited for.
inline bool SettleStandIn(CorvaneStandIn &standIn, int timeoutMs = kSlowWaitMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    int asked = standIn.requests().size();
    for (int round = 0; round < kQuietRounds; ++round) {
        standIn.drain();
        if (!PostedEventsHandled(3, int(qMax<qint64>(deadline.remainingTime(), 1))))
            return false;
        const int now = standIn.requests().size();
        if (now == asked)
            return true;
        asked = now;
    }
    return true;
}
