#pragma once

#include "tl_audio_volumes.h"

struct pa_threaded_mainloop;
struct pa_context;

// The volumes of the PulseAudio server (or PipeWire's pulse server): sinks
// are the endpoints, other programs' playback streams (sink-inputs) the
// sessions; recording streams are never touched. One connection with its own main-loop thread
// stays open and comes back after the server went away; each call waits at
// most two seconds.
class TLPulseAudioVolumes : public TLAudioVolumeHost
{
public:
    TLPulseAudioVolumes();
    ~TLPulseAudioVolumes() override;

    bool Connect() override;
    bool RenderEndpoints(QVector<AudioEndpoint> *endpoints) override;
    bool GetEndpointVolume(const AudioEndpoint &endpoint, EndpointVolume *volume) override;
    bool SetEndpointVolume(const AudioEndpoint &endpoint, const EndpointVolume &volume) override;
    bool Sessions(const AudioEndpoint &endpoint, QVector<AudioSession> *sessions) override;
    bool SetSessionLevel(const AudioSession &session, float level) override;

private:
    void Disconnect();

    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
};
