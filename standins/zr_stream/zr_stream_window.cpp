/*
 * Builds the video end of a pipeline as a GStreamer bin from a text description, after asking the
 * X server whether the window exists and how large it is. That answer picks ximagesink or
 * fakesink, and either one is named "window", which is how ExposeVideoOutput finds it again later.
 */
#include "zr_stream_window.h"

#include <gst/video/videooverlay.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace zr {
namespace {

// The window's size, or false when it is not a window of the display (an
// off-screen widget's id, or no display at all).
bool WindowSize(std::uintptr_t window, int *width, int *height)
{
    if (!window || !std::getenv("DISPLAY"))
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_generic_error_t *error = nullptr;
    xcb_get_geometry_reply_t *reply =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, static_cast<xcb_drawable_t>(window)), &error);
    // For an id that is no drawable the reply is null and error is set; both come from malloc and
    // are the caller's to free.
    const bool ok = reply && !error;
    if (ok) {
        *width = reply->width;
        *height = reply->height;
    }
    free(reply);
    free(error);
    xcb_disconnect(connection);
    return ok && *width > 0 && *height > 0;
}

} // namespace

GstElement *MakeVideoOutput(std::uintptr_t window, bool sync)
{
    int width = 0;
    int height = 0;
    std::string description = "videoflip name=turn method=none ! videoconvert";
    const bool shown = WindowSize(window, &width, &height);
    if (shown) {
        // The size is read once, here. The borders keep the picture's shape: a 1920x1080 video in
        // an 800x800 window is drawn at 800x450 with 175 rows of border above and below.
        description += " ! videoscale add-borders=true ! video/x-raw,width=" + std::to_string(width) +
                       ",height=" + std::to_string(height) + ",pixel-aspect-ratio=1/1 ! ximagesink name=window";
    } else {
        description += " ! fakesink name=window";
    }
    GError *error = nullptr;
    // TRUE gives the bin a ghost pad for the unlinked sink pad of the videoflip.
    GstElement *bin = gst_parse_bin_from_description(description.c_str(), TRUE, &error);
    if (!bin) {
        g_clear_error(&error);
        return nullptr;
    }
    GstElement *sink = gst_bin_get_by_name(GST_BIN(bin), "window");
    g_object_set(sink, "sync", sync ? TRUE : FALSE, nullptr);
    if (shown) {
        g_object_set(sink, "handle-events", FALSE, nullptr);
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(sink), static_cast<guintptr>(window));
    }
    gst_object_unref(sink);
    return bin;
}

void ExposeVideoOutput(GstElement *pipeline)
{
    if (!pipeline)
        return;
    // The search goes down into nested bins and returns a reference, which has to be given back.
    GstElement *sink = gst_bin_get_by_name(GST_BIN(pipeline), "window");
    if (!sink)
        return;
    // A fakesink is no video overlay, so without a window nothing is drawn.
    if (GST_IS_VIDEO_OVERLAY(sink))
        gst_video_overlay_expose(GST_VIDEO_OVERLAY(sink));
    gst_object_unref(sink);
}

} // namespace zr
