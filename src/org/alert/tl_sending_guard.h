#pragma once

#include <QObject>

class QTimer;
class TLMessageTipRoportFramShadow;

// The wait for a request's result: the busy film with its spinner over the
// window, and a timer that ends the wait at its first time-out.
class TLSendingGuard : public QObject
{
    Q_OBJECT

public:
    TLSendingGuard(TLMessageTipRoportFramShadow *overlay, QObject *parent);
    ~TLSendingGuard() override;

    // Starts the wait again with a new timer.
    void Start(int intervalMs);
    // Stops and deletes the timer and hides the film.
    void Stop();
    // The running timer, or null.
    QTimer *Timer() const { return timer; }

signals:
    // The wait ended without a result; the film is already hidden.
    void timedOut();

private:
    TLMessageTipRoportFramShadow *overlay;
    QTimer *timer = nullptr;
};
