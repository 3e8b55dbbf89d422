#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The saved level (0.0 to 1.0) and mute state of one audio endpoint.
struct EndpointVolume {
    float level = 0.f;
    int muted = 0;
};

// An output (render) endpoint of the sound server.
struct AudioEndpoint {
    quint32 index = 0;
    int channels = 1;
    QString name;
};

// One program's playback stream on an endpoint; processId 0 when it names
// none.
struct AudioSession {
    quint32 index = 0;
    int channels = 1;
    qint64 processId = 0;
    float level = 0.f;
};

// The machine's endpoint and session volumes. Every call is bounded in time;
// false means the step failed and nothing was changed by it.
class TLAudioVolumeHost
{
public:
    virtual ~TLAudioVolumeHost();
    // False when there is no sound server to talk to.
    virtual bool Connect() = 0;
    // Render endpoints in a stable order (their positions key the snapshots).
    virtual bool RenderEndpoints(QVector<AudioEndpoint> *endpoints) = 0;
    virtual bool GetEndpointVolume(const AudioEndpoint &endpoint, EndpointVolume *volume) = 0;
    virtual bool SetEndpointVolume(const AudioEndpoint &endpoint, const EndpointVolume &volume) = 0;
    virtual bool Sessions(const AudioEndpoint &endpoint, QVector<AudioSession> *sessions) = 0;
    virtual bool SetSessionLevel(const AudioSession &session, float level) = 0;
};

// The sound server's volumes (PulseAudio), unless a test put its own in.
TLAudioVolumeHost *ProcessAudioVolumeHost();
// Replaces the process-wide host (not owned); null brings the real one back.
void SetProcessAudioVolumeHost(TLAudioVolumeHost *host);

// What the alert and message sounds share: the flag set while the alert
// sound holds the endpoints at full level, and what the message sound raised.
struct SharedEndpointVolumes {
    bool alertVolumeFlag = false;
    bool noticeRaised = false;
    QHash<uint, EndpointVolume> noticeSnapshot;
};
SharedEndpointVolumes &SharedVolumes();

// Unmutes every render endpoint and raises it to full level; the old state of
// a position goes into the snapshot only when it has none there yet. The log
// receives the lines to write; false when it failed before the endpoint loop.
bool RaiseRenderEndpoints(TLAudioVolumeHost &host, QHash<uint, EndpointVolume> *snapshot, QStringList *log);
// Sets every endpoint of the snapshot back and removes the entries set back;
// false (snapshot kept) when it failed before the endpoint loop.
bool RestoreRenderEndpoints(TLAudioVolumeHost &host, QHash<uint, EndpointVolume> *snapshot, QStringList *log);
