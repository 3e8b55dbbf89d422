/*
 * Turns PulseAudio's asynchronous requests into blocking calls that read and set volumes. A
 * request method checks the context, locks the loop, puts a Call on its stack and starts an
 * operation with that Call as callback data. AwaitPulseOperation gives up the lock while callbacks
 * on the loop's thread fill the Call and end with Finish. Results are copied to the caller after
 * success, so a false return leaves the output untouched. Connect has to succeed first, since
 * without a context the requests return false.
 */
#include "tl_pulse_audio_volumes.h"

#include <pulse/ext-stream-restore.h>
#include <pulse/pulseaudio.h>


namespace {

// One request in flight and what its callbacks found.
struct Call : PulseCall {
    QVector<AudioEndpoint> endpoints;
    QVector<AudioSession> sessions;
    EndpointVolume volume;
    // Index of the sink asked about; OnSink and OnSinkInput compare it with what the server sends.
    quint32 wanted = 0;
    // Separate from ok: a request can succeed without any match.
    bool found = false;
    // The stored entry asked for, by name.
    QByteArray entryName;
    // This and the entry fields below it mean something only once found is true; entryMap and
    // entryVolume start uninitialised.
    pa_channel_map entryMap;
    pa_cvolume entryVolume;
    QByteArray entryDevice;
    int entryMuted = 0;
};

// The program's key its later streams are known by: the sound servers set it
// on each stream from its role or its name.
QString ProgramOf(pa_proplist *properties)
{
    const char *text = properties ? pa_proplist_gets(properties, "module-stream-restore.id") : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

// Called once for each stored entry, then a last time without one: last is positive at the end of
// the list and negative on an error, so info may be used only while last is 0.
void OnStoredEntry(pa_context *, const pa_ext_stream_restore_info *info, int last, void *data)
{
    Call *call = static_cast<Call *>(data);
    if (last) {
        call->Finish(last > 0);
        return;
    }
    if (!info->name || call->entryName != info->name)
        return;
    call->found = true;
    call->entryMap = info->channel_map;
    call->entryVolume = info->volume;
    // The strings in info last only as long as the callback, so the device name is copied.
    call->entryDevice = info->device ? QByteArray(info->device) : QByteArray();
    call->entryMuted = info->mute;
}

// The loudest channel stands for the whole volume, so a balance between channels is not kept. With
// PA_VOLUME_NORM at 65536, 32768 gives 0.5, and an amplified 98304 gives 1.5, cut to 1.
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
    // Adding 0.5 rounds to the nearest step instead of cutting off: level 0.3 is 19660.8 and
    // becomes 19661.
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
    // A listing sets wanted to PA_INVALID_INDEX, so no sink matches and only endpoints is filled.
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
    // The request returns the streams of all sinks, so those of other sinks are left out here, as
    // are streams without a volume.
    if (info->sink == call->wanted && info->has_volume)
        call->sessions.append(AudioSession{info->index, int(info->volume.channels), ProcessIdOf(info->proplist),
                                           LevelOf(info->volume), ProgramOf(info->proplist)});
}

void OnSuccess(pa_context *, int success, void *data)
{
    static_cast<Call *>(data)->Finish(success != 0);
}

// The entry the server stores for a program's later streams, into `read`;
// false when the server could not be asked. With the loop locked.
bool ReadStoredEntry(pa_threaded_mainloop *loop, pa_context *context, const QString &program, Call &read)
{
    // Set before the request, as OnStoredEntry compares against it; SetStoredProgramLevel uses it
    // too, even when the read fails.
    read.entryName = program.toUtf8();
    return AwaitPulseOperation(loop, pa_ext_stream_restore_read(context, OnStoredEntry, &read), read);
}

} // namespace

TLPulseAudioVolumes::TLPulseAudioVolumes()
    : connection_("Tolvaren volumes")
{
}

TLPulseAudioVolumes::~TLPulseAudioVolumes() = default;

bool TLPulseAudioVolumes::Connect()
{
    return connection_.Connect();
}

bool ListPulseSinks(TLPulseConnection &connection, QVector<AudioEndpoint> *endpoints)
{
    if (!connection.Context())
        return false;
    PulseLoopLock lock(connection.Loop());
    Call call;
    call.wanted = PA_INVALID_INDEX;
    if (!AwaitPulseOperation(connection.Loop(), pa_context_get_sink_info_list(connection.Context(), OnSink, &call), call))
        return false;
    *endpoints = call.endpoints;
    return true;
}

bool TLPulseAudioVolumes::RenderEndpoints(QVector<AudioEndpoint> *endpoints)
{
    return ListPulseSinks(connection_, endpoints);
}

bool TLPulseAudioVolumes::GetEndpointVolume(const AudioEndpoint &endpoint, EndpointVolume *volume)
{
    pa_context *context = connection_.Context();
    if (!context)
        return false;
    pa_threaded_mainloop *loop = connection_.Loop();
    PulseLoopLock lock(loop);
    Call call;
    call.wanted = endpoint.index;
    if (!AwaitPulseOperation(loop, pa_context_get_sink_info_by_index(context, endpoint.index, OnSink, &call), call) || !call.found)
        return false;
    *volume = call.volume;
    return true;
}

bool TLPulseAudioVolumes::SetEndpointVolume(const AudioEndpoint &endpoint, const EndpointVolume &volume)
{
    pa_context *context = connection_.Context();
    if (!context)
        return false;
    pa_threaded_mainloop *loop = connection_.Loop();
    PulseLoopLock lock(loop);
    Call mute;
    // Mute goes first: if it fails the level is left alone, but if the level fails the new mute
    // state stays.
    if (!AwaitPulseOperation(loop, pa_context_set_sink_mute_by_index(context, endpoint.index, volume.muted ? 1 : 0, OnSuccess, &mute),
               mute))
        return false;
    const pa_cvolume level = VolumeOf(volume.level, endpoint.channels);
    // A Call serves one request: done stays true after the first, so waiting on it again would
    // return at once with the old result.
    Call set;
    return AwaitPulseOperation(loop, pa_context_set_sink_volume_by_index(context, endpoint.index, &level, OnSuccess, &set), set);
}

bool TLPulseAudioVolumes::Sessions(const AudioEndpoint &endpoint, QVector<AudioSession> *sessions)
{
    pa_context *context = connection_.Context();
    if (!context)
        return false;
    pa_threaded_mainloop *loop = connection_.Loop();
    PulseLoopLock lock(loop);
    Call call;
    call.wanted = endpoint.index;
    if (!AwaitPulseOperation(loop, pa_context_get_sink_input_info_list(context, OnSinkInput, &call), call))
        return false;
    *sessions = call.sessions;
    return true;
}

bool TLPulseAudioVolumes::SetSessionLevel(const AudioSession &session, float level)
{
    pa_context *context = connection_.Context();
    if (!context)
        return false;
    pa_threaded_mainloop *loop = connection_.Loop();
    PulseLoopLock lock(loop);
    const pa_cvolume volume = VolumeOf(level, session.channels);
    Call call;
    return AwaitPulseOperation(loop, pa_context_set_sink_input_volume(context, session.index, &volume, OnSuccess, &call), call);
}

// A program without a stored level is no failure: the result is true with a default
// StoredProgramLevel.
bool TLPulseAudioVolumes::GetStoredProgramLevel(const QString &program, StoredProgramLevel *stored)
{
    pa_context *context = connection_.Context();
    if (!context || program.isEmpty())
        return false;
    pa_threaded_mainloop *loop = connection_.Loop();
    PulseLoopLock lock(loop);
    Call read;
    if (!ReadStoredEntry(loop, context, program, read))
        return false;
    // An entry may store only an output or a mute.
    const bool hasLevel = read.found && read.entryVolume.channels > 0 && pa_cvolume_valid(&read.entryVolume);
    *stored = hasLevel ? StoredProgramLevel{true, LevelOf(read.entryVolume), int(read.entryVolume.channels)}
                       : StoredProgramLevel{};
    return true;
}

bool TLPulseAudioVolumes::SetStoredProgramLevel(const QString &program, int channels, float level)
{
    pa_context *context = connection_.Context();
    if (!context || program.isEmpty())
        return false;
    pa_threaded_mainloop *loop = connection_.Loop();
    PulseLoopLock lock(loop);
    // What is stored besides the level stays (pipewire-pulse lists only what
    // was written through it).
    Call read;
    // A failed read counts as nothing stored, even if a match came before the error, and the write
    // still goes out.
    if (!ReadStoredEntry(loop, context, program, read))
        read.found = false;
    // Borrows its name and device strings from read, which has to outlive the start of the write.
    pa_ext_stream_restore_info entry{};
    entry.name = read.entryName.constData();
    // The stored map wins over the channels argument, because map and volume have to agree in
    // count: with a stereo map stored and channels at 6, the volume gets 2 channels.
    if (read.found && read.entryMap.channels > 0) {
        entry.channel_map = read.entryMap;
    } else {
        pa_channel_map_init_extend(&entry.channel_map, unsigned(channels > 0 ? channels : 1), PA_CHANNEL_MAP_DEFAULT);
    }
    entry.volume = VolumeOf(level, entry.channel_map.channels);
    entry.device = read.found && !read.entryDevice.isEmpty() ? read.entryDevice.constData() : nullptr;
    entry.mute = read.found ? read.entryMuted : 0;
    Call write;
    // Applied at once the level would reach every stream stored under the
    // key, each of which got its own back already.
    return AwaitPulseOperation(loop, pa_ext_stream_restore_write(context, PA_UPDATE_REPLACE, &entry, 1, 0, OnSuccess, &write),
                               write);
}
