#include "tl_audio_out_put.h"

#include "tl_audio_volumes.h"
#include "tl_io_device.h"
#include "tl_log_line.h"
#include "tl_regular_file.h"
#include "tl_wav_header.h"

#include <QAudioOutput>
#include <QDateTime>
#include <QMutexLocker>

namespace {
TLAudioOutPut *g_output = nullptr;
} // namespace

TLAudioOutPut *TLAudioOutPut::GetInstance()
{
    if (!g_output)
        g_output = new TLAudioOutPut;
    return g_output;
}

void TLAudioOutPut::GetUnInstance()
{
    if (g_output)
        g_output->deleteLater();
    g_output = nullptr;
}

TLAudioOutPut::TLAudioOutPut()
{
    // The first alert finds the devices listed already.
    OutputDevices();
}

TLAudioOutPut::~TLAudioOutPut()
{
    // The outputs are children; their devices are not. A stop reports its
    // state at once, so the table is emptied first.
    QHash<int, OutputEntry> entries;
    {
        QMutexLocker locker(&lock_);
        entries.swap(registry_);
    }
    for (const OutputEntry &entry : qAsConst(entries)) {
        entry.output->stop();
        delete entry.device;
    }
    if (g_output == this)
        g_output = nullptr;
}

namespace {

QList<QAudioDeviceInfo> EnumerateOutputDevices()
{
    const QList<QAudioDeviceInfo> all = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    QList<QAudioDeviceInfo> server;
    QList<QAudioDeviceInfo> alsa;
    for (const QAudioDeviceInfo &device : all) {
        if (device.realm() == QLatin1String("default"))
            server << device;
        else if (device.deviceName() != QLatin1String("default") && device.deviceName() != QLatin1String("pulse"))
            alsa << device;
    }
    return server.isEmpty() ? alsa : server;
}

QStringList SortedNames(const QList<QAudioDeviceInfo> &devices)
{
    QStringList names;
    for (const QAudioDeviceInfo &device : devices)
        names << device.deviceName();
    names.sort();
    return names;
}

// The sound server's outputs by name, sorted; empty when it does not answer.
QStringList ServerOutputNames()
{
    TLAudioVolumeHost *host = ProcessAudioVolumeHost();
    QVector<AudioEndpoint> endpoints;
    QStringList names;
    if (host->Connect() && host->RenderEndpoints(&endpoints)) {
        for (const AudioEndpoint &endpoint : qAsConst(endpoints))
            names << endpoint.name;
    }
    names.sort();
    return names;
}

} // namespace

QList<QAudioDeviceInfo> TLAudioOutPut::OutputDevices()
{
    // Listing every plugin's devices takes up to a tenth of a second on the
    // alert path (the ALSA plugin probes its aliases); the sound server says
    // in a moment whether its outputs are still the ones listed last time.
    static QList<QAudioDeviceInfo> listed;
    static QStringList listedNames;
    const QStringList present = ServerOutputNames();
    if (!present.isEmpty() && present == listedNames)
        return listed;
    listed = EnumerateOutputDevices();
    listedNames = SortedNames(listed);
    return listed;
}

void TLAudioOutPut::onMultipleOutputDevice(const QString &path, QList<int> *ids)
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
    const QByteArray samples = content.mid(kWavSampleOffset);
    const QAudioFormat format = WavHeaderToFormat(header);
    const int before = ids->size();
    for (const QAudioDeviceInfo &info : OutputDevices()) {
        TL_LOG_INFO << "onMultipleOutputDevice Device name: " << info.deviceName();
        if (!info.isFormatSupported(format)) {
            TL_LOG_INFO << "Raw audio format not supported by backend, cannot play audio.";
            continue;
        }
        auto *device = new TLIODevice(samples);
        connect(device, &TLIODevice::SigAudioEndPlay, this, &TLAudioOutPut::onAudioEndPlay);
        auto *output = new QAudioOutput(info, format, this);
        connect(output, &QAudioOutput::stateChanged, this, &TLAudioOutPut::onHandleStateChanged);
        int id = 0;
        {
            QMutexLocker locker(&lock_);
            id = next_id_++;
            registry_.insert(id, OutputEntry{output, device});
        }
        ids->append(id);
        output->start(device);
    }
    if (ids->size() == before)
        emit SigNoOutputDevice();
    TL_LOG_INFO << "onMultipleOutputDevice: exit.";
}

TLAudioOutPut::OutputEntry TLAudioOutPut::TakeOutput(int id)
{
    QMutexLocker locker(&lock_);
    return registry_.take(id);
}

int TLAudioOutPut::IdOf(const QObject *part) const
{
    QMutexLocker locker(&lock_);
    for (auto it = registry_.constBegin(); it != registry_.constEnd(); ++it) {
        if (it.value().output == part || it.value().device == part)
            return it.key();
    }
    return 0;
}

void TLAudioOutPut::StopOutput(int id)
{
    const OutputEntry entry = TakeOutput(id);
    if (!entry.output)
        return;
    // The stopped state it reports finds no entry any more.
    entry.output->stop();
    Discard(entry);
}

QAudioOutput *TLAudioOutPut::OutputOf(int id)
{
    QMutexLocker locker(&lock_);
    return registry_.value(id).output;
}

void TLAudioOutPut::ReleaseOutput(int id)
{
    const OutputEntry entry = TakeOutput(id);
    if (entry.output)
        Discard(entry);
}

void TLAudioOutPut::Discard(const OutputEntry &entry)
{
    // Out of the service's children: the audio backend may run the event
    // loop while an output goes, and the service's own deletion must not
    // delete it a second time.
    entry.output->setParent(nullptr);
    entry.output->deleteLater();
    entry.device->deleteLater();
}

void TLAudioOutPut::onHandleStateChanged(QAudio::State state)
{
    TL_LOG_INFO << "onHandleStateChanged: " << state << QDateTime::currentMSecsSinceEpoch();
    if (state != QAudio::StoppedState)
        return;
    if (const int id = IdOf(sender()))
        ReleaseOutput(id);
}

void TLAudioOutPut::onAudioEndPlay()
{
    if (const int id = IdOf(sender()))
        emit SigAudioEndPlay(id);
}
