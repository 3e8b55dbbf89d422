#pragma once

#include <QtGlobal>

#include <time.h>

// This thread's own processor time: a busy machine stretches the clock on
// the wall, not the work a thread does, so a test of how a reading grows
// with its input compares these.
inline qint64 ThreadProcessorNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
