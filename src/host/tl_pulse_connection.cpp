/*
 * Keeps one context on a loop thread and lets callers block on its callbacks for a bounded time.
 * Connect reuses a ready context or replaces a failed one, while the loop's thread stays. The
 * loop's lock guards the PulseAudio objects; the mutex in PulseCall passes the outcome from the
 * loop's thread to the waiter.
 */
#include "tl_pulse_connection.h"

#include <pulse/pulseaudio.h>

#include <chrono>

namespace {

// Bounds a single Wait; a method that awaits two operations can take twice as long.
constexpr std::chrono::seconds kCallBound(2);

void OnContextState(pa_context *context, void *data)
{
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
        static_cast<PulseCall *>(data)->Finish(state == PA_CONTEXT_READY);
}

} // namespace

void PulseCall::Finish(bool success)
{
    std::lock_guard<std::mutex> guard(mutex);
    ok = ok && success;
    done = true;
    done_signal.notify_all();
}

bool PulseCall::Wait(pa_threaded_mainloop *loop)
{
    // Callbacks need the loop's lock, so holding it here would keep Finish from running.
    pa_threaded_mainloop_unlock(loop);
    bool finished = false;
    {
        std::unique_lock<std::mutex> guard(mutex);
        finished = done_signal.wait_for(guard, kCallBound, [this] { return done; });
    }
    // Taken only after the mutex is released: Finish takes the mutex while its thread holds the
    // loop's lock, and the opposite order could deadlock.
    pa_threaded_mainloop_lock(loop);
    return finished && ok;
}

bool AwaitPulseOperation(pa_threaded_mainloop *loop, pa_operation *operation, PulseCall &call)
{
    if (!operation)
        return false;
    const bool ok = call.Wait(loop);
    // Under the loop's lock no callback runs; a cancelled one never will.
    if (!call.done)
        pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return ok;
}

PulseLoopLock::PulseLoopLock(pa_threaded_mainloop *loop)
    : loop_(loop)
{
    pa_threaded_mainloop_lock(loop_);
}

PulseLoopLock::~PulseLoopLock()
{
    pa_threaded_mainloop_unlock(loop_);
}

TLPulseConnection::TLPulseConnection(const QByteArray &name)
    : name_(name)
{
}

TLPulseConnection::~TLPulseConnection()
{
    if (!loop_)
        return;
    {
        PulseLoopLock lock(loop_);
        Disconnect();
    }
    // Outside the lock: stop waits for the loop's thread, which may need that lock to end.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void TLPulseConnection::Disconnect()
{
    if (!context_)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

bool TLPulseConnection::Connect()
{
    if (!loop_) {
        loop_ = pa_threaded_mainloop_new();
        if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) {
            if (loop_)
                pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
            return false;
        }
    }
    PulseLoopLock lock(loop_);
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
        return true;
    Disconnect();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), name_.constData());
    if (!context_)
        return false;
    PulseCall call;
    pa_context_set_state_callback(context_, OnContextState, &call);
    // Never start a server of our own on the alert path.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Disconnect();
        return false;
    }
    const bool ready = call.Wait(loop_);
    // The callback points at call on this stack, so it must not outlive this method.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    if (!ready) {
        Disconnect();
        return false;
    }
    return true;
}
