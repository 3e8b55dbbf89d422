#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

// The running timers of that interval an object keeps as its own children:
// where a product clock bounds what a test checks, its state is read rather
// than raced.
inline QList<QTimer *> RunningTimers(const QObject *owner, int intervalMs)
{
    QList<QTimer *> running;
    for (QTimer *timer : owner->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        if (timer->isActive() && timer->interval() == intervalMs)
            running << timer;
    return running;
}
