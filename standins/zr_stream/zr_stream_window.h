#pragma once

#include <gst/gst.h>

#include <cstdint>

namespace zr {

// The video end of a pipeline: into the native window, scaled to its size,
// or nowhere when there is no window or it is not a window of this display.
// The chain's first element is named "turn" (a videoflip). Returns a bin
// with a sink pad.
GstElement *MakeVideoOutput(std::uintptr_t window, bool sync);
// Asks the window's sink to draw its last frame again.
void ExposeVideoOutput(GstElement *pipeline);

} // namespace zr
