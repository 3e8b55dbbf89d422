/*
 * Runs one GStreamer pipeline at a time for the camera window, still pictures and MP4 recordings.
 * Build() makes a pipeline from a text description and links the device sources to its named
 * elements; the starting methods bring it to PLAYING and keep it in pipeline_. A video recording
 * needs PrepareVideo first, which shows the camera and stores path and window, then StartVideo,
 * which swaps in a pipeline with the encoder, and at last StopRecording. StartPreview,
 * PrepareVideo and StartAudio first call Destroy(), which ends whatever ran before.
 */
#include "zr_stream_capture.h"

#include "zr_stream_exports.h"
#include "zr_stream_pipeline.h"
#include "zr_stream_window.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <cstdio>

namespace zr {
namespace {

constexpr int kStartMs = 5000;
constexpr int kFinishMs = 5000;

// Gives false when the name is missing as well as when the link fails. gst_bin_get_by_name hands
// out a reference of its own, which is released in both cases.
bool LinkByName(GstElement *pipeline, GstElement *from, const char *toName)
{
    GstElement *to = gst_bin_get_by_name(GST_BIN(pipeline), toName);
    const bool linked = to && gst_element_link(from, to);
    if (to)
        gst_object_unref(to);
    return linked;
}

bool LinkFromName(GstElement *pipeline, const char *fromName, GstElement *to)
{
    GstElement *from = gst_bin_get_by_name(GST_BIN(pipeline), fromName);
    const bool linked = from && gst_element_link(from, to);
    if (from)
        gst_object_unref(from);
    return linked;
}

bool WriteFile(const std::string &path, const guint8 *data, gsize size)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The file is closed even after a short write, and the result of fclose counts because
    // buffered bytes may fail only then. With size 0 the comparison is 0 == 0, so an empty picture
    // is a success.
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

} // namespace

Capture::~Capture()
{
    Destroy();
}

// Zero or negative values keep the earlier setting, and width and height change only as a pair. A
// running pipeline stays as it is; the next Build() uses the new values.
void Capture::SetFormat(int width, int height, int fps, int kbitRate, int keyInterval)
{
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
    if (fps > 0)
        fps_ = fps;
    if (kbitRate > 0)
        kbit_rate_ = kbitRate;
    if (keyInterval > 0)
        key_interval_ = keyInterval;
}

// The camera feeds the window and the frame grabber; when recording, also
// the encoder, with the microphone beside it into one MP4.
GstElement *Capture::Build(Devices &devices, bool withVideo, bool withAudio, bool record, int *failure)
{
    std::string description;
    if (withVideo) {
        // The identity element "vin" is the entry to which the camera is linked later. Sizes 640
        // and 480 at 25 frames give "width=640,height=480,framerate=25/1". Each branch of the tee
        // has its own queue, so they run in separate threads; the grabber's queue is leaky and
        // drops old frames rather than hold up the window or the encoder.
        description += "identity name=vin ! videoconvert ! videoscale ! videorate ! video/x-raw,width=" +
                       std::to_string(width_) + ",height=" + std::to_string(height_) + ",framerate=" +
                       std::to_string(fps_) + "/1 ! tee name=t "
                       "t. ! queue name=vout "
                       "t. ! queue leaky=downstream max-size-buffers=2 ! videoconvert ! video/x-raw,format=RGB ! "
                       "appsink name=grab sync=false drop=true max-buffers=1 ";
        if (record) {
            // key-int-max counts frames: 50 at 25 frames a second means a key frame at least every
            // two seconds. "mux." may stand before the muxer's own entry, as the parser resolves
            // names at the end.
            description += "t. ! queue ! videoconvert ! video/x-raw,format=I420 ! x264enc tune=zerolatency "
                           "speed-preset=ultrafast bitrate=" + std::to_string(kbit_rate_) +
                           " key-int-max=" + std::to_string(key_interval_) + " ! queue ! mux. ";
        }
    }
    if (withAudio) {
        description += "identity name=ain ! audioconvert ! audioresample ! audio/x-raw,rate=44100,channels=1 ! "
                       "queue ! avenc_aac ! aacparse ! queue ! mux. ";
    }
    if (record)
        description += "mp4mux name=mux ! filesink name=file";

    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description.c_str(), &error);
    // gst_parse_launch can return a partial pipeline together with an error, so both are checked
    // and the partial one is released.
    if (!pipeline || error) {
        g_clear_error(&error);
        if (pipeline)
            gst_object_unref(pipeline);
        *failure = kZrPipelineFailed;
        return nullptr;
    }
    bool ok = true;
    if (withVideo) {
        GstElement *camera = devices.MakeSource(kZrCameras);
        GstElement *output = MakeVideoOutput(window_, false);
        // Neither element belongs to the pipeline yet, so whichever exists is released by hand;
        // ref_sink first takes over a floating reference.
        if (!camera || !output) {
            if (camera)
                gst_object_unref(gst_object_ref_sink(camera));
            if (output)
                gst_object_unref(gst_object_ref_sink(output));
            gst_object_unref(pipeline);
            *failure = camera ? kZrPipelineFailed : kZrNoCamera;
            return nullptr;
        }
        // The bin now owns both elements, and later failures need to release only the pipeline.
        // Elements must share a bin before they are linked.
        gst_bin_add_many(GST_BIN(pipeline), camera, output, nullptr);
        ok = LinkByName(pipeline, camera, "vin") && LinkFromName(pipeline, "vout", output);
    }
    if (ok && withAudio) {
        GstElement *microphone = devices.MakeSource(kZrMicrophones);
        if (!microphone) {
            gst_object_unref(pipeline);
            *failure = kZrNoMicrophone;
            return nullptr;
        }
        gst_bin_add(GST_BIN(pipeline), microphone);
        ok = LinkByName(pipeline, microphone, "ain");
    }
    if (ok && record) {
        GstElement *file = gst_bin_get_by_name(GST_BIN(pipeline), "file");
        // Set as a property, so spaces or quotes in the path are not read as pipeline syntax.
        g_object_set(file, "location", path_.c_str(), nullptr);
        gst_object_unref(file);
    }
    if (!ok) {
        gst_object_unref(pipeline);
        *failure = kZrPipelineFailed;
        return nullptr;
    }
    *failure = 0;
    return pipeline;
}

bool Capture::StartPreview(Devices &devices, std::uintptr_t window)
{
    Destroy();
    window_ = window;
    int failure = 0;
    pipeline_ = Build(devices, true, false, false, &failure);
    if (!pipeline_)
        return false;
    if (!ReachState(pipeline_, GST_STATE_PLAYING, kStartMs)) {
        DropPipeline(&pipeline_);
        return false;
    }
    return true;
}

bool Capture::Grab(const std::string &path)
{
    // A picture set in advance is used once and needs no running pipeline.
    if (has_next_grab_) {
        has_next_grab_ = false;
        return WriteFile(path, reinterpret_cast<const guint8 *>(next_grab_.data()), next_grab_.size());
    }
    if (!pipeline_)
        return false;
    GstElement *grab = gst_bin_get_by_name(GST_BIN(pipeline_), "grab");
    if (!grab)
        return false;
    GstSample *sample = nullptr;
    // Reads the sink's latest frame without taking it away, so repeated grabs work; it is null
    // until the first frame has arrived.
    g_object_get(grab, "last-sample", &sample, nullptr);
    gst_object_unref(grab);
    if (!sample)
        return false;
    GstCaps *jpeg = gst_caps_new_empty_simple("image/jpeg");
    GError *error = nullptr;
    GstSample *picture = gst_video_convert_sample(sample, jpeg, 2 * GST_SECOND, &error);
    gst_caps_unref(jpeg);
    gst_sample_unref(sample);
    g_clear_error(&error);
    if (!picture)
        return false;
    bool written = false;
    GstMapInfo map;
    GstBuffer *buffer = gst_sample_get_buffer(picture);
    if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        written = WriteFile(path, map.data, map.size);
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(picture);
    return written;
}

void Capture::StopPreview()
{
    // While recording, the same pipeline feeds the window and the file, so it stays until
    // StopRecording().
    if (!recording_)
        DropPipeline(&pipeline_);
}

int Capture::PrepareVideo(Devices &devices, const std::string &path, std::uintptr_t window)
{
    Destroy();
    // Both devices must be there before the camera is shown.
    GstElement *microphone = devices.MakeSource(kZrMicrophones);
    GstElement *camera = devices.MakeSource(kZrCameras);
    const bool haveMicrophone = microphone != nullptr;
    const bool haveCamera = camera != nullptr;
    // These sources only prove that the devices exist; Build() makes its own. If both are missing,
    // the camera is the one reported.
    if (microphone)
        gst_object_unref(gst_object_ref_sink(microphone));
    if (camera)
        gst_object_unref(gst_object_ref_sink(camera));
    if (!haveCamera)
        return kZrNoCamera;
    if (!haveMicrophone)
        return kZrNoMicrophone;
    path_ = path;
    window_ = window;
    int failure = 0;
    pipeline_ = Build(devices, true, false, false, &failure);
    if (!pipeline_)
        return failure;
    if (!ReachState(pipeline_, GST_STATE_PLAYING, kStartMs)) {
        DropPipeline(&pipeline_);
        return kZrPipelineFailed;
    }
    prepared_ = true;
    return 0;
}

int Capture::StartVideo(Devices &devices)
{
    // prepared_ vouches for path_ and window_, which Build() reads from the members.
    if (!prepared_ || recording_)
        return kZrPipelineFailed;
    // The camera opens again with the encoder behind it.
    DropPipeline(&pipeline_);
    int failure = 0;
    pipeline_ = Build(devices, true, true, true, &failure);
    if (!pipeline_)
        return failure;
    if (!ReachState(pipeline_, GST_STATE_PLAYING, kStartMs)) {
        DropPipeline(&pipeline_);
        return kZrPipelineFailed;
    }
    recording_ = true;
    return 0;
}

int Capture::StartAudio(Devices &devices, const std::string &path)
{
    Destroy();
    path_ = path;
    int failure = 0;
    pipeline_ = Build(devices, false, true, true, &failure);
    if (!pipeline_)
        return failure == kZrNoMicrophone ? kZrNoMicrophone : kZrPipelineFailed;
    if (!ReachState(pipeline_, GST_STATE_PLAYING, kStartMs)) {
        DropPipeline(&pipeline_);
        // The file sink may already have created the file before the start failed.
        std::remove(path_.c_str());
        return kZrPipelineFailed;
    }
    recording_ = true;
    return 0;
}

void Capture::StopRecording()
{
    // The MP4 muxer completes the file's index at the end of the stream, so a recording is
    // finished, within kFinishMs, while a mere preview can be dropped at once.
    if (recording_)
        FinishPipeline(&pipeline_, kFinishMs);
    else
        DropPipeline(&pipeline_);
    recording_ = false;
}

void Capture::Destroy()
{
    // Runs before the flags are cleared, as it needs recording_ to choose between finishing and
    // dropping. A picture set for the next grab is forgotten too, so it has to be set after
    // StartPreview().
    StopRecording();
    prepared_ = false;
    has_next_grab_ = false;
}

} // namespace zr
