#pragma once

#include <gst/gst.h>

#include <string>
#include <vector>

namespace zr {

// The capture devices: the machine's own (GStreamer's device monitor) and
// the synthetic ones a test adds, with the current choice per kind.
class Devices
{
public:
    // kind 1 microphones, 2 cameras; synthetic ones first.
    std::vector<std::string> List(int kind);
    // The synthetic devices of a kind, by name (one source each: a test
    // pattern or a tone).
    void SetSynthetic(int kind, const std::vector<std::string> &names);
    void SetHideReal(bool hide) { hide_real_ = hide; }
    void Reset();
    // An unknown name selects the default device.
    void Choose(int kind, const std::string &name);
    // A source element for the chosen device (or the first), null when there
    // is no device of the kind.
    GstElement *MakeSource(int kind);

private:
    struct Entry {
        std::string name;
        GstDevice *device = nullptr; // null for a synthetic device
    };
    std::vector<Entry> Entries(int kind);
    static void Free(std::vector<Entry> &entries);

    std::vector<std::string> synthetic_[3];
    bool hide_real_ = false;
    std::string chosen_[3];
};

} // namespace zr
