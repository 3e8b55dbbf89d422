/*
 * Moves GStreamer pipelines between states with bounded waits. ReachState brings one up and leaves
 * it to the caller on failure too; FinishPipeline and DropPipeline take it down, free it and clear
 * the pointer.
 */
#include "zr_stream_pipeline.h"

namespace zr {
namespace {

// Takes the next error off the bus. Messages of other kinds queued before it are discarded.
bool BusHasError(GstElement *pipeline)
{
    GstBus *bus = gst_element_get_bus(pipeline);
    GstMessage *message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
    const bool error = message != nullptr;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    return error;
}

} // namespace

bool ReachState(GstElement *pipeline, GstState state, int timeoutMs)
{
    if (gst_element_set_state(pipeline, state) == GST_STATE_CHANGE_FAILURE)
        return false;
    const gint64 deadline = g_get_monotonic_time() + gint64(timeoutMs) * 1000;
    for (;;) {
        if (BusHasError(pipeline))
            return false;
        GstState current = GST_STATE_NULL;
        // Waits in slices of 50 ms, so an error on the bus is noticed long before the deadline.
        const GstStateChangeReturn result = gst_element_get_state(pipeline, &current, nullptr, 50 * GST_MSECOND);
        if (result == GST_STATE_CHANGE_FAILURE)
            return false;
        // Live sources give no data while paused and report NO_PREROLL, which counts as arrived.
        if ((result == GST_STATE_CHANGE_SUCCESS || result == GST_STATE_CHANGE_NO_PREROLL) && current == state)
            return !BusHasError(pipeline);
        if (g_get_monotonic_time() > deadline)
            return false;
    }
}

void FinishPipeline(GstElement **pipeline, int timeoutMs)
{
    if (!*pipeline)
        return;
    // Muxers complete their file when the end of stream reaches them, so this must come before the
    // stop.
    gst_element_send_event(*pipeline, gst_event_new_eos());
    GstBus *bus = gst_element_get_bus(*pipeline);
    GstMessage *message = gst_bus_timed_pop_filtered(bus, GstClockTime(timeoutMs) * GST_MSECOND,
                                                     GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    DropPipeline(pipeline);
}

void DropPipeline(GstElement **pipeline)
{
    if (!*pipeline)
        return;
    // An element must be in the NULL state before its last reference goes.
    gst_element_set_state(*pipeline, GST_STATE_NULL);
    gst_object_unref(*pipeline);
    *pipeline = nullptr;
}

} // namespace zr
