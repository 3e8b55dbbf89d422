#pragma once

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>

class QAudioOutput;
class TLIODevice;
class TLPulsePlayback;

// Plays one WAV file on every audio output device at once, each through its
// own output looping over the file until it is stopped. Every started output
// gets an id that is never reused.
class TLAudioOutPut : public QObject
{
    Q_OBJECT

public:
    static TLAudioOutPut *GetInstance();
    static void GetUnInstance();

    // Appends the id of each started output to ids, in device order; an
    // output that cannot start gets none. With a device named, only on that
    // one (an output plugged in while the sound plays).
    void onMultipleOutputDevice(const QString &path, QList<int> *ids, const QString &onlyDevice = QString());
    void StopOutput(int id);

    // The devices a sound plays on, by name: the sound server's sinks when
    // a server answers, else the ALSA devices (without the ALSA plugin's
    // aliases of the server).
    static QStringList OutputDevices();
    // Whether the output under the id plays, and whether it has handed
    // samples to its device yet (for tests and the benchmark).
    bool IsOutputPlaying(int id) const;
    // The device the output under the id plays on; empty when none.
    QString DeviceOf(int id) const;
    bool HasOutputPulled(int id) const;

signals:
    void SigAudioEndPlay(int audio_out_id);
    // A sound that could be read found no output device to play it (no
    // sound server, say).
    void SigNoOutputDevice();
    // The output stopped by itself (its device or the sound server went).
    void SigOutputEnded(int audio_out_id);

private slots:
    void onHandleStateChanged(QAudio::State state);
    void onAudioEndPlay();
    void onPlaybackEnded();

private:
    // Each output plays on the sound server's sink (playback) or, without a
    // server, on an ALSA device (output).
    struct OutputEntry {
        QAudioOutput *output = nullptr;
        TLPulsePlayback *playback = nullptr;
        TLIODevice *device = nullptr;
        QString deviceName;
    };

    TLAudioOutPut();
    ~TLAudioOutPut() override;
    int Register(const OutputEntry &entry);
    OutputEntry TakeOutput(int id);
    // The id whose output, playback or device is the object; 0 when none.
    int IdOf(const QObject *part) const;
    void ReleaseOutput(int id);
    void Discard(const OutputEntry &entry);

    QHash<int, OutputEntry> registry_;
    int next_id_ = 1;
    mutable QMutex lock_;
};
