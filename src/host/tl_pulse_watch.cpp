/*
 * Follows the server from a loop thread and passes news to the owner's thread as queued signals.
 * ConnectNow sets up a context; OnState subscribes to sink events once it is ready, or asks
 * RetryLater for another try when it fails. OnRetry then drops the failed context and calls
 * ConnectNow again, so this goes on until the destructor.
 */
#include "tl_pulse_watch.h"

#include "tl_pulse_connection.h"

#include <pulse/pulseaudio.h>

#include <functional>

namespace {

constexpr pa_usec_t kRetryUsec = 500000;

void Tell(TLPulseWatch *watch, std::function<void()> what)
{
    // Dropped when the watch is gone by the time its thread gets to it.
    QMetaObject::invokeMethod(watch, std::move(what), Qt::QueuedConnection);
}

} // namespace

TLPulseWatch::TLPulseWatch(QObject *parent)
    : QObject(parent)
    , loop_(pa_threaded_mainloop_new())
{
    if (!loop_)
        return;
    // A null loop_ marks a watch that never started: it stays silent and the destructor has
    // nothing to undo.
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    // The constructor runs outside the loop's thread, so it has to take the lock that callbacks
    // already hold.
    PulseLoopLock lock(loop_);
    ConnectNow();
}

TLPulseWatch::~TLPulseWatch()
{
    if (!loop_)
        return;
    {
        PulseLoopLock lock(loop_);
        if (retry_)
            pa_threaded_mainloop_get_api(loop_)->time_free(retry_);
        retry_ = nullptr;
        DropContext();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void TLPulseWatch::ConnectNow()
{
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Tolvaren watch");
    if (!context_) {
        RetryLater();
        return;
    }
    pa_context_set_state_callback(context_, OnState, this);
    pa_context_set_subscribe_callback(
        context_,
        [](pa_context *context, pa_subscription_event_type_t type, uint32_t index, void *data) {
            // The type holds the kind of object and the kind of change in separate bits; only a
            // new sink passes.
            if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK ||
                (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) != PA_SUBSCRIPTION_EVENT_NEW)
                return;
            // The event carries just an index, so the name takes a second request.
            pa_operation *operation = pa_context_get_sink_info_by_index(
                context, index,
                [](pa_context *, const pa_sink_info *info, int last, void *data) {
                    if (last || !info)
                        return;
                    auto *watch = static_cast<TLPulseWatch *>(data);
                    const QString name = QString::fromUtf8(info->name);
                    Tell(watch, [watch, name] { emit watch->SigOutputAdded(name); });
                },
                data);
            if (operation)
                pa_operation_unref(operation);
        },
        this);
    // Never start a server of our own.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        RetryLater();
}

void TLPulseWatch::OnState(pa_context *context, void *data)
{
    auto *watch = static_cast<TLPulseWatch *>(data);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        // A subscription belongs to its context, so each new connection needs one.
        pa_operation *operation = pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr);
        if (operation)
            pa_operation_unref(operation);
        // Lets SigServerGone follow only a server that had answered, not each failed retry.
        watch->answered_ = true;
        Tell(watch, [watch] { emit watch->SigServerAnswers(); });
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        if (watch->answered_)
            Tell(watch, [watch] { emit watch->SigServerGone(); });
        watch->answered_ = false;
        watch->RetryLater();
    }
}

// One time event is made and then set again, so two calls for the same failure lead to a single
// retry, half a second after the later call.
void TLPulseWatch::RetryLater()
{
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop_);
    struct timeval when;
    pa_timeval_add(pa_gettimeofday(&when), kRetryUsec);
    if (retry_)
        api->time_restart(retry_, &when);
    else
        retry_ = api->time_new(api, &when, OnRetry, this);
}

void TLPulseWatch::OnRetry(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *data)
{
    auto *watch = static_cast<TLPulseWatch *>(data);
    // The context that failed goes here, outside its own callbacks.
    watch->DropContext();
    watch->ConnectNow();
}

void TLPulseWatch::DropContext()
{
    if (!context_)
        return;
    // Cleared first, or the disconnect would run OnState, which would plan another retry.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}
