/*
 * Plays samples from a QIODevice on one sink, with a timer in the owner's thread topping up the
 * server's buffer. Start opens the stream and waits until it is ready, then feeds once and leaves
 * the rest to the timer. If the server ends the stream, OnStreamState hears of it on the loop's
 * thread and queues OnEnded for the owner's thread, which releases the stream and emits SigEnded.
 * A non-null stream_ means playing.
 */
#include "tl_pulse_playback.h"

#include "tl_pulse_audio_volumes.h"
#include "tl_pulse_connection.h"

#include <QIODevice>

#include <pulse/pulseaudio.h>

namespace {

// What the server holds ahead of the sound: a busy event loop does not break
// it up, and a stop is still heard at once.
constexpr pa_usec_t kBufferUsec = 250000;
// About 12 feeds fit into the 250 ms buffer, so a few late ones leave no gap.
constexpr int kFeedIntervalMs = 20;

TLPulseConnection &Connection()
{
    static TLPulseConnection connection("Tolvaren sounds");
    return connection;
}

// Values out of range become 0 or PA_SAMPLE_INVALID so that the validity check refuses them: 257
// channels cast straight to uint8_t would pass as 1.
pa_sample_spec SpecOf(const TLPulsePlayback::Format &format)
{
    pa_sample_spec spec;
    spec.rate = uint32_t(format.sampleRate > 0 ? format.sampleRate : 0);
    spec.channels = uint8_t(format.channels > 0 && format.channels <= PA_CHANNELS_MAX ? format.channels : 0);
    switch (format.sampleBits) {
    case 8:
        spec.format = PA_SAMPLE_U8;
        break;
    case 16:
        spec.format = PA_SAMPLE_S16LE;
        break;
    case 24:
        spec.format = PA_SAMPLE_S24LE;
        break;
    case 32:
        spec.format = PA_SAMPLE_S32LE;
        break;
    default:
        spec.format = PA_SAMPLE_INVALID;
        break;
    }
    return spec;
}

} // namespace

bool TLPulsePlayback::Sinks(QStringList *names)
{
    QVector<AudioEndpoint> sinks;
    if (!Connection().Connect() || !ListPulseSinks(Connection(), &sinks))
        return false;
    names->clear();
    for (const AudioEndpoint &sink : qAsConst(sinks))
        names->append(sink.name);
    return true;
}

bool TLPulsePlayback::IsFormatSupported(const Format &format)
{
    const pa_sample_spec spec = SpecOf(format);
    return pa_sample_spec_valid(&spec) != 0;
}

TLPulsePlayback::TLPulsePlayback(const QString &sink, const Format &format, QObject *parent)
    : QObject(parent)
    , sink_(sink)
    , format_(format)
{
    feed_timer_.setInterval(kFeedIntervalMs);
    connect(&feed_timer_, &QTimer::timeout, this, &TLPulsePlayback::Feed);
}

TLPulsePlayback::~TLPulsePlayback()
{
    Release();
}

bool TLPulsePlayback::Start(QIODevice *source)
{
    if (stream_ || !IsFormatSupported(format_) || !Connection().Connect())
        return false;
    pa_threaded_mainloop *loop = Connection().Loop();
    const pa_sample_spec spec = SpecOf(format_);
    {
        PulseLoopLock lock(loop);
        stream_ = pa_stream_new(Connection().Context(), "Tolvaren sound", &spec, nullptr);
        if (!stream_)
            return false;
        PulseCall ready;
        // While this is set, OnStreamState reports to ready; it is cleared before ready goes out
        // of scope, and a failed state after that counts as the end of the stream.
        starting_ = &ready;
        pa_stream_set_state_callback(stream_, OnStreamState, this);
        pa_buffer_attr buffer;
        buffer.maxlength = uint32_t(-1);
        // For 48000 Hz, 2 channels and 16 bits this is 12000 frames of 4 bytes, 48000 bytes. The
        // fields at -1 are left to the server.
        buffer.tlength = uint32_t(pa_usec_to_bytes(kBufferUsec, &spec));
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        const QByteArray sink = sink_.toUtf8();
        // A stream whose output goes ends with it rather than being moved onto
        // another output, which has a stream of the sound already.
        const bool started =
            pa_stream_connect_playback(stream_, sink.constData(), &buffer, PA_STREAM_DONT_MOVE, nullptr, nullptr) == 0 &&
            ready.Wait(loop);
        starting_ = nullptr;
        if (!started) {
            DropStream();
            return false;
        }
    }
    source_ = source;
    feed_timer_.start();
    // The first samples reach the server before the start returns.
    Feed();
    return true;
}

void TLPulsePlayback::Stop()
{
    Release();
}

void TLPulsePlayback::OnStreamState(pa_stream *stream, void *data)
{
    auto *self = static_cast<TLPulsePlayback *>(data);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (self->starting_) {
        if (state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state))
            self->starting_->Finish(state == PA_STREAM_READY);
        return;
    }
    // Told in the owner's thread; dropped when the playback is gone by then.
    if (!PA_STREAM_IS_GOOD(state))
        QMetaObject::invokeMethod(self, [self] { self->OnEnded(); }, Qt::QueuedConnection);
}

// Asks for the room under the lock, reads without it, then locks again to write; stream_ is
// checked both times because a listener may stop the playback during the read.
void TLPulsePlayback::Feed()
{
    pa_threaded_mainloop *loop = Connection().Loop();
    const pa_sample_spec spec = SpecOf(format_);
    const qint64 frame = qint64(pa_frame_size(&spec));
    qint64 wanted = 0;
    {
        PulseLoopLock lock(loop);
        if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY)
            return;
        const size_t writable = pa_stream_writable_size(stream_);
        if (writable == size_t(-1))
            return;
        // Whole frames only: 1001 writable bytes with 4-byte frames give 1000.
        wanted = qint64(writable) - qint64(writable) % frame;
    }
    // Read without the loop's lock: the source reports its wrap-around to
    // whoever listens, who may stop the playback.
    QByteArray samples(int(wanted), Qt::Uninitialized);
    qint64 filled = 0;
    // Stop sets source_ to null, which ends the loop if it is called from within read.
    while (filled < wanted && source_) {
        const qint64 n = source_->read(samples.data() + filled, wanted - filled);
        if (n <= 0)
            break;
        filled += n;
    }
    filled -= filled % frame;
    if (filled <= 0)
        return;
    PulseLoopLock lock(loop);
    // Without a free callback the library copies the samples, so the array may go on return.
    if (!stream_ || pa_stream_write(stream_, samples.constData(), size_t(filled), nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return;
    written_ += filled;
}

void TLPulsePlayback::OnEnded()
{
    // A stop may have come before this queued call; then nothing is signalled.
    if (!stream_)
        return;
    // Released before the signal, so a listener sees IsPlaying false and may start again.
    Release();
    emit SigEnded();
}

void TLPulsePlayback::Release()
{
    feed_timer_.stop();
    source_ = nullptr;
    if (!stream_)
        return;
    PulseLoopLock lock(Connection().Loop());
    DropStream();
}

void TLPulsePlayback::DropStream()
{
    // Without this, the disconnect below would be reported as the server ending the stream.
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}
