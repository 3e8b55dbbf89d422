#pragma once

#include "tl_slow_wait.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QTest>

// Every request a web API transport started has ended, answered, failed or
// timed out: each has a manager of its own, which goes with its reply.
inline bool TransfersEnded(const QObject *transport, int timeoutMs = kSlowWaitMs)
{
    return QTest::qWaitFor([transport] { return transport->findChildren<QNetworkAccessManager *>().isEmpty(); },
                           timeoutMs);
}
