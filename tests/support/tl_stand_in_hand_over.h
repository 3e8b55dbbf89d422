#pragma once

#include "tl_corvane_stand_in.h"
#include "tl_posted_events.h"

#include <QDeadlineTimer>

// Returns once every result and event the stand-in posted so far has been
// delivered and the GUI thread has run the signals the bridge queued for them.
inline bool HandOver(CorvaneStandIn &standIn, int timeoutMs = 60000)
{
    standIn.drain();
    return RunPostedEvents(timeoutMs);
}

// Returns once the client and the stand-in have gone quiet: what the stand-in
// posted was handled on the GUI thread and led to no further request. The
// client's own timers are not waited for.
inline bool SettleStandIn(CorvaneStandIn &standIn, int timeoutMs = 60000)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (int sent = standIn.requests().size();;) {
        if (!HandOver(standIn, int(qMax<qint64>(deadline.remainingTime(), 1))))
            return false;
        const int now = standIn.requests().size();
        if (now == sent)
            return true;
        if (deadline.hasExpired())
            return false;
        sent = now;
    }
}
