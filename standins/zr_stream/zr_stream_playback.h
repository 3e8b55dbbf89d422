#pragma once

#include <gst/gst.h>

#include <cstdint>
#include <string>

namespace zr {

// One playback at a time, into a window or sound only.
class Playback
{
public:
    ~Playback();
    // Returns once the media plays (bounded), false for a file it cannot play.
    bool Start(const std::string &path, std::uintptr_t window);
    void Stop();
    void Pause();
    void Resume();
    void Repaint();
    unsigned int Duration();
    // After the end of the media the position reads one second past its last
    // whole second, so that callers comparing whole seconds see the end.
    unsigned int Position();
    void Rotate(int quarterTurns);
    bool Seek(int tenThousandths);

private:
    void WatchForEnd();

    GstElement *pipeline_ = nullptr;
    unsigned int duration_ms_ = 0;
    bool ended_ = false;
    int turns_ = 0;
};

} // namespace zr
