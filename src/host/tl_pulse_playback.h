#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QIODevice;
struct PulseCall;
struct pa_stream;

// One stream of samples to a sink of the sound server, pulled from a device
// in the thread that owns the playback until it is stopped or the server
// ends it. Every playback shares one connection, which comes back after the
// server went away (a restart of the server does not silence later sounds).
class TLPulsePlayback : public QObject
{
    Q_OBJECT

public:
    // Little-endian PCM: 8-bit samples unsigned, wider ones signed.
    struct Format {
        int sampleRate = 0;
        int channels = 0;
        int sampleBits = 0;
    };

    // The server's sinks by name, in its order; false when no server answers.
    static bool Sinks(QStringList *names);
    static bool IsFormatSupported(const Format &format);

    TLPulsePlayback(const QString &sink, const Format &format, QObject *parent = nullptr);
    ~TLPulsePlayback() override;

    // Starts pulling from the source (not owned), which must stay until the
    // stop; false when no server or sink takes the stream. Waits at most two
    // seconds.
    bool Start(QIODevice *source);
    void Stop();
    bool IsPlaying() const { return stream_ != nullptr; }
    // Bytes handed to the server so far.
    qint64 WrittenBytes() const { return written_; }

signals:
    // The server ended the stream: it went away, or the sink did.
    void SigEnded();

private:
    static void OnStreamState(pa_stream *stream, void *data);
    void Feed();
    void OnEnded();
    void Release();
    // With the loop's lock held.
    void DropStream();

    QString sink_;
    Format format_;
    QIODevice *source_ = nullptr;
    // Touched on the main-loop thread too, under the loop's lock.
    pa_stream *stream_ = nullptr;
    PulseCall *starting_ = nullptr;
    QTimer feed_timer_;
    qint64 written_ = 0;
};
