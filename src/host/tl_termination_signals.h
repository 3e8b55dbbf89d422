#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (logout, shutdown), SIGINT and SIGHUP become one Qt signal in the
// thread that made this object, once: the handler itself only writes the
// signal's number to a pipe that the event loop reads, and later signals are
// swallowed so that nothing cuts the exit short. Signals are caught from the
// moment the object exists and reported once startDelivery() was called, so
// a process can catch them early and act on them only when it is ready. One
// such object at a time; the default handling comes back when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    void startDelivery();

signals:
    void SigTerminationRequested(int signalNumber);

private:
    void onPipeReadable();

    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};
