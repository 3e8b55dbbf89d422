#pragma once

#include <QAudio>
#include <QAudioDeviceInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>

class QAudioOutput;
class TLIODevice;

// Plays one WAV file on every audio output device at once, each through its
// own output looping over the file until it is stopped. Every started output
// gets an id that is never reused.
class TLAudioOutPut : public QObject
{
    Q_OBJECT

public:
    static TLAudioOutPut *GetInstance();
    static void GetUnInstance();

    // Appends the id of each started output to ids, in device order.
    void onMultipleOutputDevice(const QString &path, QList<int> *ids);
    void StopOutput(int id);

    // The devices a sound plays on: the sound server's own devices when its
    // plugin lists any (the ALSA plugin lists the same speakers again under
    // aliases), else the ALSA devices without the aliases.
    static QList<QAudioDeviceInfo> OutputDevices();
    // The output playing under the id, null when none (for tests and the
    // benchmark, which watch the pulls).
    QAudioOutput *OutputOf(int id);

signals:
    void SigAudioEndPlay(int audio_out_id);
    // A sound that could be read found no output device to play it (no
    // sound server, say).
    void SigNoOutputDevice();

private slots:
    void onHandleStateChanged(QAudio::State state);
    void onAudioEndPlay();

private:
    struct OutputEntry {
        QAudioOutput *output = nullptr;
        TLIODevice *device = nullptr;
    };

    TLAudioOutPut();
    ~TLAudioOutPut() override;
    OutputEntry TakeOutput(int id);
    // The id whose output or device is the object; 0 when none.
    int IdOf(const QObject *part) const;
    void ReleaseOutput(int id);
    void Discard(const OutputEntry &entry);

    QHash<int, OutputEntry> registry_;
    int next_id_ = 1;
    mutable QMutex lock_;
};
