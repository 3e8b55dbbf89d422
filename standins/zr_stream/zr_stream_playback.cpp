/*
 * Plays one file at a time through a playbin and answers for its length, position, rotation and
 * seeking. Start replaces whatever was playing and measures the length once; Position and Seek
 * work from that value. The end is noticed only when Position is asked, which drains the bus. Stop
 * clears all of this and also serves as the clean-up after a failed start.
 */
#include "zr_stream_playback.h"

#include "zr_stream_pipeline.h"
#include "zr_stream_window.h"

#include <glib/gstdio.h>

namespace zr {
namespace {

constexpr int kStartMs = 5000;

// The sound goes to the sound server when one answers, else nowhere at the
// pace of the clock. The sink is sunk, the caller's own either way.
GstElement *MakeAudioOutput()
{
    GstElement *sink = gst_element_factory_make("pulsesink", nullptr);
    if (sink) {
        gst_object_ref_sink(sink);
        // READY makes the sink connect to the sound server without playing, which shows whether
        // one answers.
        const bool reachable = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
        gst_element_set_state(sink, GST_STATE_NULL);
        if (reachable)
            return sink;
        gst_object_unref(sink);
    }
    sink = gst_element_factory_make("fakesink", nullptr);
    if (sink) {
        gst_object_ref_sink(sink);
        // Without sync the sink would swallow sound as fast as it is decoded, not at playing
        // speed.
        g_object_set(sink, "sync", TRUE, nullptr);
    }
    return sink;
}

} // namespace

Playback::~Playback()
{
    Stop();
}

bool Playback::Start(const std::string &path, std::uintptr_t window)
{
    Stop();
    if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR))
        return false;
    gchar *uri = gst_filename_to_uri(path.c_str(), nullptr);
    if (!uri)
        return false;
    pipeline_ = gst_element_factory_make("playbin", nullptr);
    if (!pipeline_) {
        g_free(uri);
        return false;
    }
    gst_object_ref_sink(pipeline_);
    GstElement *video = MakeVideoOutput(window, true);
    GstElement *audio = MakeAudioOutput();
    g_object_set(pipeline_, "uri", uri, "video-sink", video, "audio-sink", audio, nullptr);
    // playbin holds its own reference, so the one from MakeAudioOutput is given back.
    if (audio)
        gst_object_unref(audio);
    g_free(uri);
    if (!ReachState(pipeline_, GST_STATE_PLAYING, kStartMs)) {
        Stop();
        return false;
    }
    gint64 duration = 0;
    // The length may not be known right after the start; it is asked for up to 50 times, 10 ms
    // apart, so for about half a second.
    for (int tries = 0; tries < 50 && !gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &duration); ++tries)
        g_usleep(10000);
    duration_ms_ = duration > 0 ? static_cast<unsigned int>(duration / GST_MSECOND) : 0;
    return true;
}

void Playback::Stop()
{
    DropPipeline(&pipeline_);
    duration_ms_ = 0;
    ended_ = false;
    turns_ = 0;
}

void Playback::Pause()
{
    if (pipeline_)
        gst_element_set_state(pipeline_, GST_STATE_PAUSED);
}

void Playback::Resume()
{
    if (pipeline_)
        gst_element_set_state(pipeline_, GST_STATE_PLAYING);
}

void Playback::Repaint()
{
    ExposeVideoOutput(pipeline_);
}

unsigned int Playback::Duration()
{
    return duration_ms_;
}

void Playback::WatchForEnd()
{
    GstBus *bus = gst_element_get_bus(pipeline_);
    while (GstMessage *message = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))) {
        // An error counts as the end too, so a caller polling the position is not left waiting.
        ended_ = true;
        gst_message_unref(message);
    }
    gst_object_unref(bus);
}

unsigned int Playback::Position()
{
    if (!pipeline_)
        return 0;
    WatchForEnd();
    if (ended_)
        return (duration_ms_ / 1000 + 1) * 1000;
    gint64 position = 0;
    if (!gst_element_query_position(pipeline_, GST_FORMAT_TIME, &position) || position < 0)
        return 0;
    return static_cast<unsigned int>(position / GST_MSECOND);
}

void Playback::Rotate(int quarterTurns)
{
    if (!pipeline_)
        return;
    // Keeps the sum within 0 to 3. The added 4 is for negative turns, whose remainder is negative
    // in C++: from 0, -1 becomes 3.
    turns_ = ((turns_ + quarterTurns) % 4 + 4) % 4;
    GstElement *turn = gst_bin_get_by_name(GST_BIN(pipeline_), "turn");
    if (!turn) {
        // playbin keeps its sink inside; look there.
        GstElement *sink = nullptr;
        // Reading the property returns a new reference, released below.
        g_object_get(pipeline_, "video-sink", &sink, nullptr);
        if (sink && GST_IS_BIN(sink))
            turn = gst_bin_get_by_name(GST_BIN(sink), "turn");
        if (sink)
            gst_object_unref(sink);
    }
    if (!turn)
        return;
    // none, clockwise, rotate-180, counterclockwise
    g_object_set(turn, "method", turns_, nullptr);
    gst_object_unref(turn);
}

bool Playback::Seek(int tenThousandths)
{
    if (!pipeline_ || tenThousandths < 0 || tenThousandths > 10000)
        return false;
    // With a length of 8000 ms, 2500 gives 2 seconds in nanoseconds. Dividing first loses nothing,
    // as a whole millisecond is a multiple of 10000 ns.
    const gint64 target = gint64(duration_ms_) * GST_MSECOND / 10000 * tenThousandths;
    const bool done = gst_element_seek_simple(pipeline_, GST_FORMAT_TIME,
                                              GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), target);
    if (done)
        ended_ = false;
    return done;
}

} // namespace zr
