#include "tl_audio_volumes.h"

#include "tl_pulse_audio_volumes.h"

TLAudioVolumeHost::~TLAudioVolumeHost() = default;

namespace {
TLAudioVolumeHost *g_host = nullptr;
} // namespace

TLAudioVolumeHost *ProcessAudioVolumeHost()
{
    if (g_host)
        return g_host;
    static TLPulseAudioVolumes pulse;
    return &pulse;
}

void SetProcessAudioVolumeHost(TLAudioVolumeHost *host)
{
    g_host = host;
}

SharedEndpointVolumes &SharedVolumes()
{
    static SharedEndpointVolumes shared;
    return shared;
}

namespace {

// Full level as the server reports it back.
constexpr float kFullLevel = 0.999f;

bool ListRenderEndpoints(TLAudioVolumeHost &host, QVector<AudioEndpoint> *endpoints, QStringList *log)
{
    if (!host.Connect()) {
        log->append(QStringLiteral("CoCreateInstance: error."));
        return false;
    }
    if (!host.RenderEndpoints(endpoints)) {
        log->append(QStringLiteral("EnumAudioEndpoints: error."));
        return false;
    }
    log->append(QStringLiteral("count: %1").arg(endpoints->size()));
    return true;
}

bool IsRaised(const EndpointVolume &volume)
{
    return volume.level >= kFullLevel && !volume.muted;
}

} // namespace

bool RaiseRenderEndpoints(TLAudioVolumeHost &host, EndpointSnapshot *snapshot, QStringList *log)
{
    QVector<AudioEndpoint> endpoints;
    if (!ListRenderEndpoints(host, &endpoints, log))
        return false;
    for (int i = 0; i < endpoints.size(); ++i) {
        log->append(QStringLiteral("i: %1").arg(i));
        EndpointVolume old;
        if (!host.GetEndpointVolume(endpoints[i], &old)) {
            log->append(QStringLiteral("Activate: %1 error").arg(i));
            continue;
        }
        host.SetEndpointVolume(endpoints[i], EndpointVolume{1.f, 0});
        log->append(QStringLiteral("old level: %1 muted: %2").arg(old.level).arg(old.muted));
        // An older entry holds the state from before anything was raised, as
        // long as the endpoint still stands raised; one set otherwise since
        // (by the user, or by a sound server that came back) is kept as it is
        // now.
        if (!snapshot->contains(endpoints[i].name) || !IsRaised(old))
            snapshot->insert(endpoints[i].name, old);
    }
    return true;
}

bool RestoreRenderEndpoints(TLAudioVolumeHost &host, EndpointSnapshot *snapshot, QStringList *log)
{
    QVector<AudioEndpoint> endpoints;
    if (!ListRenderEndpoints(host, &endpoints, log))
        return false;
    EndpointSnapshot notSetBack = *snapshot;
    for (int i = 0; i < endpoints.size(); ++i) {
        const auto saved = snapshot->constFind(endpoints[i].name);
        if (saved == snapshot->constEnd())
            continue;
        notSetBack.remove(saved.key());
        // One set otherwise since it was raised keeps what it was set to.
        EndpointVolume now;
        const bool read = host.GetEndpointVolume(endpoints[i], &now);
        if (read && !IsRaised(now))
            continue;
        if (!read || !host.SetEndpointVolume(endpoints[i], saved.value())) {
            log->append(QStringLiteral("Activate: %1 error").arg(i));
            notSetBack.insert(saved.key(), saved.value());
        }
    }
    *snapshot = notSetBack;
    return true;
}
