#pragma once

#include <gst/gst.h>

namespace zr {

// Brings the pipeline to the state, watching its bus for errors; false when
// an error came or the time ran out.
bool ReachState(GstElement *pipeline, GstState state, int timeoutMs);
// Ends the streams so that files are finished, waits for the end (bounded),
// then stops; the pipeline is freed and the pointer cleared.
void FinishPipeline(GstElement **pipeline, int timeoutMs);
// Stops and frees at once.
void DropPipeline(GstElement **pipeline);

} // namespace zr
