#pragma once

#include <QByteArray>

#include <condition_variable>
#include <mutex>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_operation;

// A connection to the sound server (PulseAudio, or PipeWire's pulse server)
// with a main-loop thread of its own. Connect comes back to the server after
// it went away, as often as it is asked to; it never starts a server of its
// own, and none of its waits lasts more than two seconds.
class TLPulseConnection
{
public:
    explicit TLPulseConnection(const QByteArray &name);
    ~TLPulseConnection();
    TLPulseConnection(const TLPulseConnection &) = delete;
    TLPulseConnection &operator=(const TLPulseConnection &) = delete;

    // False when no server answers.
    bool Connect();
    pa_threaded_mainloop *Loop() const { return loop_; }
    // Null until connected.
    pa_context *Context() const { return context_; }

private:
    void Disconnect();

    QByteArray name_;
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
};

// One request in flight: the callbacks run on the main-loop thread and
// report here.
struct PulseCall {
    std::mutex mutex;
    std::condition_variable done_signal;
    bool done = false;
    bool ok = true;

    void Finish(bool success);
    // Waits (bounded) for Finish; the caller holds the loop's lock, which is
    // given up while waiting. False when it failed or did not finish.
    bool Wait(pa_threaded_mainloop *loop);
};

// Waits for the operation the caller started with the loop locked; one
// that does not finish in time is cancelled.
bool AwaitPulseOperation(pa_threaded_mainloop *loop, pa_operation *operation, PulseCall &call);

class PulseLoopLock
{
public:
    explicit PulseLoopLock(pa_threaded_mainloop *loop);
    ~PulseLoopLock();
    PulseLoopLock(const PulseLoopLock &) = delete;
    PulseLoopLock &operator=(const PulseLoopLock &) = delete;

private:
    pa_threaded_mainloop *loop_;
};
