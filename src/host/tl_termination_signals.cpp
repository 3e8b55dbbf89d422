/*
 * Carries termination signals from the handler, which may interrupt any code, to the event loop
 * through one pipe shared by the whole process. The constructor sets up the pipe and a disabled
 * notifier before it installs the handlers, and startDelivery() lets the notifier run.
 */
#include "tl_termination_signals.h"

#include "tl_log_line.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Global because a signal handler is given no object to work on; -1 while there is no pipe.
int g_pipe[2] = {-1, -1};

void onSignal(int signalNumber)
{
    // Only what is safe inside a signal handler.
    const int savedErrno = errno;
    const char number = char(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and the read loop ends
    // once the pipe is empty.
    if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        TL_LOG_WARN << "no pipe for termination signals:" << errno;
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    // Until it is enabled, the numbers of caught signals wait in the pipe.
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onPipeReadable);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The default handling returns before the pipe closes, so that no handler writes to a closed
    // descriptor.
    for (const int signalNumber : kSignals)
        std::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::startDelivery()
{
    if (m_notifier)
        m_notifier->setEnabled(true);
}

void TerminationSignals::onPipeReadable()
{
    char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(g_pipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            if (m_requested) {
                TL_LOG_INFO << "signal" << int(numbers[i]) << "ignored, the exit is under way.";
                continue;
            }
            // Set before the emit, since a slot may run an event loop of its own and come back
            // here.
            m_requested = true;
            TL_LOG_INFO << "signal" << int(numbers[i]) << "asks the client to quit.";
            emit SigTerminationRequested(int(numbers[i]));
        }
    }
}
