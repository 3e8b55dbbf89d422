/*
 * Plays a WAV file by giving each sound server sink, or each ALSA device when no server answers,
 * its own sample device and its own output. Each started output is stored in registry_ under an
 * id, and stopping, querying and signals go by that id. An entry leaves the table exactly once:
 * through StopOutput when a caller ends it, or through ReleaseOutput when the backend reports the
 * end. lock_ guards the table and is let go before an output is stopped or a signal is emitted.
 */
#include "tl_audio_out_put.h"

#include "tl_io_device.h"
#include "tl_log_line.h"
#include "tl_pulse_playback.h"
#include "tl_regular_file.h"
#include "tl_wav_header.h"

#include <QAudioOutput>
#include <QDateTime>
#include <QMutexLocker>

namespace {

TLAudioOutPut *g_output = nullptr;

// The sound server's sinks, when a server answers and has any.
bool ServerSinks(QStringList *sinks)
{
    // A server that answers without sinks counts as no server, so callers fall back to ALSA.
    return TLPulsePlayback::Sinks(sinks) && !sinks->isEmpty();
}

// Without a sound server: the ALSA plugin's devices but its "default" and
// "pulse", which lead to the server. The devices of the media framework's
// own server plugin are left out too: it gives up on a server that went
// away for a few seconds, and its list goes stale with it.
QList<QAudioDeviceInfo> AlsaOutputDevices()
{
    QList<QAudioDeviceInfo> alsa;
    for (const QAudioDeviceInfo &device : QAudioDeviceInfo::availableDevices(QAudio::AudioOutput)) {
        if (device.realm() == QLatin1String("alsa") && device.deviceName() != QLatin1String("default") &&
            device.deviceName() != QLatin1String("pulse"))
            alsa << device;
    }
    return alsa;
}

} // namespace

TLAudioOutPut *TLAudioOutPut::GetInstance()
{
    if (!g_output)
        g_output = new TLAudioOutPut;
    return g_output;
}

void TLAudioOutPut::GetUnInstance()
{
    // Deletion waits for the event loop, but the pointer is cleared now, so the next GetInstance
    // makes a new object.
    if (g_output)
        g_output->deleteLater();
    g_output = nullptr;
}

TLAudioOutPut::TLAudioOutPut()
{
    // The first alert finds the sound server connected (or the devices
    // listed) already.
    OutputDevices();
}

TLAudioOutPut::~TLAudioOutPut()
{
    // The outputs and playbacks are children; their devices are not. A stop
    // reports its state at once, so the table is emptied first.
    QHash<int, OutputEntry> entries;
    {
        QMutexLocker locker(&lock_);
        // The swap keeps the lock short. Stopping under it would deadlock, because the state slot
        // calls IdOf, which takes the same non-recursive mutex.
        entries.swap(registry_);
    }
    for (const OutputEntry &entry : qAsConst(entries)) {
        if (entry.output)
            entry.output->stop();
        if (entry.playback)
            entry.playback->Stop();
        // Freed only after the output reading from it was told to stop.
        delete entry.device;
    }
    // After GetUnInstance the pointer may already name a newer instance, which must stay.
    if (g_output == this)
        g_output = nullptr;
}

QStringList TLAudioOutPut::OutputDevices()
{
    QStringList names;
    if (ServerSinks(&names))
        return names;
    for (const QAudioDeviceInfo &device : AlsaOutputDevices())
        names << device.deviceName();
    return names;
}

// A file that is no RIFF file or cannot be read returns early, with ids untouched and no signal.
void TLAudioOutPut::onMultipleOutputDevice(const QString &path, QList<int> *ids, const QString &onlyDevice)
{
    TL_LOG_INFO << "onMultipleOutputDevice: enter.";
    const WavHeader header = ReadWavHeader(path);
    if (!IsRiffHeader(header)) {
        TL_LOG_INFO << "Not Wav File: " << path;
        return;
    }
    QByteArray content;
    if (!ReadRegularFile(path, kMaxWavFileBytes, &content))
        return;
    // The samples are what follows the first kWavSampleOffset bytes; a shorter file gives an empty
    // array.
    const QByteArray samples = content.mid(kWavSampleOffset);
    const QAudioFormat format = WavHeaderToFormat(header);
    const TLPulsePlayback::Format playbackFormat = WavHeaderToPlaybackFormat(header);
    // ids may already hold outputs from earlier calls, so success is judged by growth, not by the
    // list being empty.
    const int before = ids->size();
    // Each output needs a device of its own, since outputs read at their own pace. It gets no
    // parent here, so Discard or the destructor has to free it.
    const auto newDevice = [this, &samples] {
        auto *device = new TLIODevice(samples);
        connect(device, &TLIODevice::SigAudioEndPlay, this, &TLAudioOutPut::onAudioEndPlay);
        return device;
    };
    QStringList sinks;
    if (ServerSinks(&sinks)) {
        for (const QString &sink : qAsConst(sinks)) {
            if (!onlyDevice.isEmpty() && sink != onlyDevice)
                continue;
            TL_LOG_INFO << "onMultipleOutputDevice Device name: " << sink;
            if (!TLPulsePlayback::IsFormatSupported(playbackFormat)) {
                TL_LOG_INFO << "Raw audio format not supported by backend, cannot play audio.";
                continue;
            }
            TLIODevice *device = newDevice();
            auto *playback = new TLPulsePlayback(sink, playbackFormat, this);
            if (!playback->Start(device)) {
                TL_LOG_INFO << "the sound server took no stream on " << sink;
                // Never registered, so no id is handed out and no signal follows; only the two
                // objects are given up.
                Discard(OutputEntry{nullptr, playback, device});
                continue;
            }
            connect(playback, &TLPulsePlayback::SigEnded, this, &TLAudioOutPut::onPlaybackEnded);
            ids->append(Register(OutputEntry{nullptr, playback, device, sink}));
        }
    } else {
        for (const QAudioDeviceInfo &info : AlsaOutputDevices()) {
            if (!onlyDevice.isEmpty() && info.deviceName() != onlyDevice)
                continue;
            TL_LOG_INFO << "onMultipleOutputDevice Device name: " << info.deviceName();
            if (!info.isFormatSupported(format)) {
                TL_LOG_INFO << "Raw audio format not supported by backend, cannot play audio.";
                continue;
            }
            TLIODevice *device = newDevice();
            auto *output = new QAudioOutput(info, format, this);
            output->start(device);
            // One that cannot open its device has stopped already.
            if (output->state() == QAudio::StoppedState) {
                TL_LOG_INFO << "the device took no stream: " << info.deviceName();
                Discard(OutputEntry{output, nullptr, device});
                continue;
            }
            // Connected after the start, so a state change during start() does not reach the slot;
            // the check above covers that case.
            connect(output, &QAudioOutput::stateChanged, this, &TLAudioOutPut::onHandleStateChanged);
            ids->append(Register(OutputEntry{output, nullptr, device, info.deviceName()}));
        }
    }
    // Sent only when all devices were asked for and none started, for example when ids held 2
    // entries before and still holds 2. A named device that fails stays silent.
    if (ids->size() == before && onlyDevice.isEmpty())
        emit SigNoOutputDevice();
    TL_LOG_INFO << "onMultipleOutputDevice: exit.";
}

int TLAudioOutPut::Register(const OutputEntry &entry)
{
    QMutexLocker locker(&lock_);
    // Ids count up from 1, which leaves 0 free as the "none" answer of IdOf.
    const int id = next_id_++;
    registry_.insert(id, entry);
    return id;
}

TLAudioOutPut::OutputEntry TLAudioOutPut::TakeOutput(int id)
{
    QMutexLocker locker(&lock_);
    // An unknown id yields an entry of null pointers. Callers test its device, so of two attempts
    // to end an output only the first gets anything to release.
    return registry_.take(id);
}

int TLAudioOutPut::IdOf(const QObject *part) const
{
    QMutexLocker locker(&lock_);
    for (auto it = registry_.constBegin(); it != registry_.constEnd(); ++it) {
        const OutputEntry &entry = it.value();
        if (entry.output == part || entry.playback == part || entry.device == part)
            return it.key();
    }
    return 0;
}

// Ends an output at the caller's wish, so unlike ReleaseOutput it emits no SigOutputEnded.
void TLAudioOutPut::StopOutput(int id)
{
    const OutputEntry entry = TakeOutput(id);
    if (!entry.device)
        return;
    // The stopped state it reports finds no entry any more.
    if (entry.output)
        entry.output->stop();
    if (entry.playback)
        entry.playback->Stop();
    Discard(entry);
}

bool TLAudioOutPut::IsOutputPlaying(int id) const
{
    QMutexLocker locker(&lock_);
    // For an unknown id both pointers are null and the answer is false.
    const OutputEntry entry = registry_.value(id);
    if (entry.output)
        return entry.output->state() == QAudio::ActiveState;
    return entry.playback && entry.playback->IsPlaying();
}

QString TLAudioOutPut::DeviceOf(int id) const
{
    QMutexLocker locker(&lock_);
    return registry_.value(id).deviceName;
}

bool TLAudioOutPut::HasOutputPulled(int id) const
{
    QMutexLocker locker(&lock_);
    const OutputEntry entry = registry_.value(id);
    if (entry.output)
        return entry.output->processedUSecs() > 0;
    return entry.playback && entry.playback->WrittenBytes() > 0;
}

// Handles an output that ended by itself. The entry is gone before the signal, so a listener that
// asks about the id finds nothing, and a second report for the same output emits nothing.
void TLAudioOutPut::ReleaseOutput(int id)
{
    const OutputEntry entry = TakeOutput(id);
    if (!entry.device)
        return;
    Discard(entry);
    emit SigOutputEnded(id);
}

void TLAudioOutPut::Discard(const OutputEntry &entry)
{
    // Out of the service's children: the audio backend may run the event
    // loop while an output goes, and the service's own deletion must not
    // delete it a second time.
    if (entry.output) {
        entry.output->setParent(nullptr);
        entry.output->deleteLater();
    }
    if (entry.playback)
        entry.playback->deleteLater();
    // Deferred like the others, because this can run inside a signal of the very output being
    // given up.
    entry.device->deleteLater();
}

void TLAudioOutPut::onHandleStateChanged(QAudio::State state)
{
    TL_LOG_INFO << "onHandleStateChanged: " << state << QDateTime::currentMSecsSinceEpoch();
    // Idle, active and suspended outputs stay registered.
    if (state != QAudio::StoppedState)
        return;
    if (const int id = IdOf(sender()))
        ReleaseOutput(id);
}

void TLAudioOutPut::onPlaybackEnded()
{
    TL_LOG_INFO << "the sound server ended an output" << QDateTime::currentMSecsSinceEpoch();
    if (const int id = IdOf(sender()))
        ReleaseOutput(id);
}

void TLAudioOutPut::onAudioEndPlay()
{
    // The sender is the sample device, found by the same lookup. The output is not stopped here.
    if (const int id = IdOf(sender()))
        emit SigAudioEndPlay(id);
}
