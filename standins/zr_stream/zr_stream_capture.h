#pragma once

#include "zr_stream_devices.h"

#include <cstdint>
#include <string>

namespace zr {

// One capture at a time: the camera preview of a photo, or a prepared and
// then running recording of video with sound, or of sound alone.
class Capture
{
public:
    ~Capture();
    void SetFormat(int width, int height, int fps, int kbitRate, int keyInterval);
    bool StartPreview(Devices &devices, std::uintptr_t window);
    // Writes the latest frame as JPEG; false when no frame has come yet.
    bool Grab(const std::string &path);
    // The next grab writes these bytes, whatever the camera shows.
    void SetNextGrab(const std::string &bytes) { next_grab_ = bytes; has_next_grab_ = true; }
    void StopPreview();
    int PrepareVideo(Devices &devices, const std::string &path, std::uintptr_t window);
    int StartVideo(Devices &devices);
    int StartAudio(Devices &devices, const std::string &path);
    void StopRecording();
    void Destroy();

private:
    GstElement *Build(Devices &devices, bool withVideo, bool withAudio, bool record, int *failure);

    int width_ = 320;
    int height_ = 240;
    int fps_ = 15;
    int kbit_rate_ = 400;
    int key_interval_ = 10;
    GstElement *pipeline_ = nullptr;
    bool recording_ = false;
    std::string path_;
    std::uintptr_t window_ = 0;
    bool prepared_ = false;
    std::string next_grab_;
    bool has_next_grab_ = false;
};

} // namespace zr
