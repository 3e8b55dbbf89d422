#pragma once

#include "tl_audio_volumes.h"
#include "tl_pulse_connection.h"

// The volumes of the PulseAudio server (or PipeWire's pulse server): sinks
// are the endpoints, other programs' playback streams (sink-inputs) the
// sessions; recording streams are never touched. One connection stays open
// and comes back after the server went away; each call waits at most two
// seconds.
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
    // Through the server's stream-restore store (pipewire-pulse keeps it in
    // the session manager's).
    bool GetStoredProgramLevel(const QString &program, StoredProgramLevel *stored) override;
    bool SetStoredProgramLevel(const QString &program, int channels, float level) override;

private:
    TLPulseConnection connection_;
};

// The sinks of the server the connection reaches, in the server's order.
bool ListPulseSinks(TLPulseConnection &connection, QVector<AudioEndpoint> *endpoints);
