#include "tl_pulse_audio_volumes.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

constexpr std::chrono::seconds kCallBound(2);

// One request in flight: the callbacks run on the main-loop thread and
// report here; the caller waits without holding the loop's lock.
struct Call {
    std::mutex mutex;
    std::condition_variable done_signal;
    bool done = false;
    bool ok = true;
    QVector<AudioEndpoint> endpoints;
    QVector<AudioSession> sessions;
    EndpointVolume volume;
    quint32 wanted = 0;
    bool found = false;

    void Finish(bool success)
    {
        std::lock_guard<std::mutex> guard(mutex);
        ok = ok && success;
        done = true;
        done_signal.notify_all();
    }
};

float LevelOf(const pa_cvolume &volume)
{
    const float level = float(pa_cvolume_max(&volume)) / float(PA_VOLUME_NORM);
    return level > 1.f ? 1.f : level;
}

pa_cvolume VolumeOf(float level, int channels)
{
    pa_cvolume volume;
    if (level < 0.f)
        level = 0.f;
    if (level > 1.f)
        level = 1.f;
    pa_cvolume_set(&volume, unsigned(channels > 0 ? channels : 1), pa_volume_t(level * float(PA_VOLUME_NORM) + 0.5f));
    return volume;
}

qint64 ProcessIdOf(pa_proplist *properties)
{
    const char *text = properties ? pa_proplist_gets(properties, PA_PROP_APPLICATION_PROCESS_ID) : nullptr;
    if (!text)
        return 0;
    bool ok = false;
    const qint64 id = QByteArray(text).toLongLong(&ok);
    return ok ? id : 0;
}

void OnSink(pa_context *, const pa_sink_info *info, int last, void *data)
{
    Call *call = static_cast<Call *>(data);
    if (last) {
        call->Finish(last > 0);
        return;
    }
    call->endpoints.append(AudioEndpoint{info->index, int(info->volume.channels), QString::fromUtf8(info->name)});
    if (info->index == call->wanted) {
        call->found = true;
        call->volume = EndpointVolume{LevelOf(info->volume), info->mute ? 1 : 0};
    }
}

void OnSinkInput(pa_context *, const pa_sink_input_info *info, int last, void *data)
{
    Call *call = static_cast<Call *>(data);
    if (last) {
        call->Finish(last > 0);
        return;
    }
    if (info->sink == call->wanted && info->has_volume)
        call->sessions.append(AudioSession{info->index, int(info->volume.channels), ProcessIdOf(info->proplist),
                                           LevelOf(info->volume)});
}

void OnSuccess(pa_context *, int success, void *data)
{
    static_cast<Call *>(data)->Finish(success != 0);
}

void OnContextState(pa_context *context, void *data)
{
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
        static_cast<Call *>(data)->Finish(state == PA_CONTEXT_READY);
}

// Waits for the operation the caller started with the loop locked.
bool Await(pa_threaded_mainloop *loop, pa_operation *operation, Call &call)
{
    if (!operation)
        return false;
    pa_threaded_mainloop_unlock(loop);
    bool finished = false;
    {
        std::unique_lock<std::mutex> guard(call.mutex);
        finished = call.done_signal.wait_for(guard, kCallBound, [&call] { return call.done; });
    }
    pa_threaded_mainloop_lock(loop);
    // Under the loop's lock no callback runs; a cancelled one never will.
    if (!finished)
        pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return finished && call.ok;
}

class LoopLock
{
public:
    explicit LoopLock(pa_threaded_mainloop *loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;
private:
    pa_threaded_mainloop *loop_;
};

} // namespace

TLPulseAudioVolumes::TLPulseAudioVolumes() = default;

TLPulseAudioVolumes::~TLPulseAudioVolumes()
{
    if (!loop_)
        return;
    {
        LoopLock lock(loop_);
        Disconnect();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void TLPulseAudioVolumes::Disconnect()
{
    if (!context_)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

bool TLPulseAudioVolumes::Connect()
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
    LoopLock lock(loop_);
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
        return true;
    Disconnect();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Tolvaren volumes");
    if (!context_)
        return false;
    Call call;
    pa_context_set_state_callback(context_, OnContextState, &call);
    // Never start a server of our own on the alert path.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Disconnect();
        return false;
    }
    pa_threaded_mainloop_unlock(loop_);
    bool finished = false;
    {
        std::unique_lock<std::mutex> guard(call.mutex);
        finished = call.done_signal.wait_for(guard, kCallBound, [&call] { return call.done; });
    }
    pa_threaded_mainloop_lock(loop_);
    pa_context_set_state_callback(context_, nullptr, nullptr);
    if (!finished || !call.ok) {
        Disconnect();
        return false;
    }
    return true;
}

bool TLPulseAudioVolumes::RenderEndpoints(QVector<AudioEndpoint> *endpoints)
{
    if (!context_)
        return false;
    LoopLock lock(loop_);
    Call call;
    call.wanted = PA_INVALID_INDEX;
    if (!Await(loop_, pa_context_get_sink_info_list(context_, OnSink, &call), call))
        return false;
    *endpoints = call.endpoints;
    return true;
}

bool TLPulseAudioVolumes::GetEndpointVolume(const AudioEndpoint &endpoint, EndpointVolume *volume)
{
    if (!context_)
        return false;
    LoopLock lock(loop_);
    Call call;
    call.wanted = endpoint.index;
    if (!Await(loop_, pa_context_get_sink_info_by_index(context_, endpoint.index, OnSink, &call), call) || !call.found)
        return false;
    *volume = call.volume;
    return true;
}

bool TLPulseAudioVolumes::SetEndpointVolume(const AudioEndpoint &endpoint, const EndpointVolume &volume)
{
    if (!context_)
        return false;
    LoopLock lock(loop_);
    Call mute;
    if (!Await(loop_, pa_context_set_sink_mute_by_index(context_, endpoint.index, volume.muted ? 1 : 0, OnSuccess, &mute),
               mute))
        return false;
    const pa_cvolume level = VolumeOf(volume.level, endpoint.channels);
    Call set;
    return Await(loop_, pa_context_set_sink_volume_by_index(context_, endpoint.index, &level, OnSuccess, &set), set);
}

bool TLPulseAudioVolumes::Sessions(const AudioEndpoint &endpoint, QVector<AudioSession> *sessions)
{
    if (!context_)
        return false;
    LoopLock lock(loop_);
    Call call;
    call.wanted = endpoint.index;
    if (!Await(loop_, pa_context_get_sink_input_info_list(context_, OnSinkInput, &call), call))
        return false;
    *sessions = call.sessions;
    return true;
}

bool TLPulseAudioVolumes::SetSessionLevel(const AudioSession &session, float level)
{
    if (!context_)
        return false;
    LoopLock lock(loop_);
    const pa_cvolume volume = VolumeOf(level, session.channels);
    Call call;
    return Await(loop_, pa_context_set_sink_input_volume(context_, session.index, &volume, OnSuccess, &call), call);
}
