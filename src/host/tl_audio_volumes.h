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

// An output (render) endpoint of the sound server. Its name is its identity:
// positions shift when an output is plugged in or out.
struct AudioEndpoint {
    quint32 index = 0;
    int channels = 1;
    QString name;
};

// Saved endpoint volumes by the endpoint's name.
using EndpointSnapshot = QHash<QString, EndpointVolume>;

// One program's playback stream on an endpoint; index is its identity on the
// server, kept when it moves to another endpoint; processId 0 when it names
// none. program is what the server stores the level under for the program's
// later streams (its role, or its name), empty when it stores none.
struct AudioSession {
    quint32 index = 0;
    int channels = 1;
    qint64 processId = 0;
    float level = 0.f;
    QString program;
};

// What the server stores for a program's later streams: whether it stores
// anything, and the level.
struct StoredProgramLevel {
    bool stored = false;
    float level = 0.f;
    int channels = 1;
};

// The machine's endpoint and session volumes. Every call is bounded in time;
// false means the step failed and nothing was changed by it.
class TLAudioVolumeHost
{
public:
    virtual ~TLAudioVolumeHost();
    // False when there is no sound server to talk to.
    virtual bool Connect() = 0;
    // Render endpoints in the server's order.
    virtual bool RenderEndpoints(QVector<AudioEndpoint> *endpoints) = 0;
    virtual bool GetEndpointVolume(const AudioEndpoint &endpoint, EndpointVolume *volume) = 0;
    virtual bool SetEndpointVolume(const AudioEndpoint &endpoint, const EndpointVolume &volume) = 0;
    virtual bool Sessions(const AudioEndpoint &endpoint, QVector<AudioSession> *sessions) = 0;
    virtual bool SetSessionLevel(const AudioSession &session, float level) = 0;
    virtual bool GetStoredProgramLevel(const QString &program, StoredProgramLevel *stored) = 0;
    // The level the server gives the program's next streams; its streams
    // playing now, the output and the mute it stored stay.
    virtual bool SetStoredProgramLevel(const QString &program, int channels, float level) = 0;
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
    EndpointSnapshot noticeSnapshot;
};
SharedEndpointVolumes &SharedVolumes();

// Unmutes every render endpoint and raises it to full level; the old state of
// an endpoint goes into the snapshot unless it has an entry there and still
// stands raised. The log receives the lines to write; false when it failed
// before the endpoint loop.
bool RaiseRenderEndpoints(TLAudioVolumeHost &host, EndpointSnapshot *snapshot, QStringList *log);
// Sets every endpoint of the snapshot that still stands raised back to its
// own saved state; one set otherwise since keeps what it was set to. What
// could not be set back stays for the next restore, and so does the entry of
// an endpoint that is gone (by its name, never set on another): it is set
// back on its return. False (snapshot kept) when it failed before the
// endpoint loop.
bool RestoreRenderEndpoints(TLAudioVolumeHost &host, EndpointSnapshot *snapshot, QStringList *log);
