#pragma once

// Waits for "what was queued so far has been handled", measured by a marker
// posted behind it rather than by a clock: a check that nothing happened
// follows one of these, so that a slow machine cannot make it pass.
#include "tl_corvane_stand_in.h"
#include "tl_posted_events.h"

#include <QDeadlineTimer>

// How long the waits below give what crosses the stand-in's thread on a
// loaded machine; only a fault makes them take it.
constexpr int kQueueWaitMs = 60000;

// Returns once the GUI thread has handled every event posted to it so far,
// and what those posted in turn, `hops` deep.
inline bool PostedEventsHandled(int hops = 3, int timeoutMs = kQueueWaitMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (int hop = 0; hop < hops; ++hop) {
        if (!RunPostedEvents(int(qMax<qint64>(deadline.remainingTime(), 1))))
            return false;
    }
    return true;
}

// Rounds of "the stand-in delivers, the client handles" a wait goes through
// at most: more than any chain of answers and the requests they set off. A
// client still asking after them asks steadily (a timer's getter, say), not
// in answer to what was delivered.
constexpr int kQuietRounds = 5;

// Returns once the stand-in has delivered every event it posted, the GUI
// thread has handled them, and handling them asked the stand-in nothing more.
inline bool StandInQuiet(CorvaneStandIn &standIn, int timeoutMs = kQueueWaitMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    int asked = standIn.requests().size();
    for (int round = 0; round < kQuietRounds; ++round) {
        standIn.drain();
        if (!PostedEventsHandled(3, int(deadline.remainingTime())))
            return false;
        const int now = standIn.requests().size();
        if (now == asked)
            return true;
        asked = now;
    }
    return true;
}
