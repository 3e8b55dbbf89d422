/*
 * Builds the list of microphones or cameras afresh on each request and turns the chosen one into a
 * GStreamer source. Entries gathers synthetic names first, then real devices; List reduces them to
 * names and MakeSource picks one by the stored choice. Real entries own a device reference, so
 * whoever calls Entries must hand the result to Free.
 */
#include "zr_stream_devices.h"

namespace zr {

std::vector<Devices::Entry> Devices::Entries(int kind)
{
    std::vector<Entry> entries;
    // The kind indexes arrays of three, so anything but 1 or 2 stops here with an empty list.
    // MakeSource relies on that before it reads chosen_[kind].
    if (kind != 1 && kind != 2)
        return entries;
    for (const std::string &name : synthetic_[kind])
        entries.push_back({name, nullptr});
    if (hide_real_)
        return entries;
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, kind == 1 ? "Audio/Source" : "Video/Source", nullptr);
    if (gst_device_monitor_start(monitor)) {
        GList *devices = gst_device_monitor_get_devices(monitor);
        for (GList *item = devices; item; item = item->next) {
            GstDevice *device = GST_DEVICE(item->data);
            gchar *name = gst_device_get_display_name(device);
            entries.push_back({name ? name : "", device});
            g_free(name);
        }
        // Only the list cells are freed; the device references now belong to the entries.
        g_list_free(devices);
        gst_device_monitor_stop(monitor);
    }
    gst_object_unref(monitor);
    return entries;
}

void Devices::Free(std::vector<Entry> &entries)
{
    for (Entry &entry : entries) {
        if (entry.device)
            gst_object_unref(entry.device);
    }
    entries.clear();
}

std::vector<std::string> Devices::List(int kind)
{
    std::vector<Entry> entries = Entries(kind);
    std::vector<std::string> names;
    for (const Entry &entry : entries)
        names.push_back(entry.name);
    Free(entries);
    return names;
}

void Devices::SetSynthetic(int kind, const std::vector<std::string> &names)
{
    if (kind == 1 || kind == 2)
        synthetic_[kind] = names;
}

void Devices::Reset()
{
    hide_real_ = false;
    for (int kind = 0; kind < 3; ++kind) {
        synthetic_[kind].clear();
        chosen_[kind].clear();
    }
}

void Devices::Choose(int kind, const std::string &name)
{
    if (kind == 1 || kind == 2)
        chosen_[kind] = name;
}

GstElement *Devices::MakeSource(int kind)
{
    std::vector<Entry> entries = Entries(kind);
    if (entries.empty())
        return nullptr;
    // The first entry is the default, kept when no name matches the choice.
    const Entry *entry = &entries.front();
    for (const Entry &candidate : entries) {
        if (candidate.name == chosen_[kind]) {
            entry = &candidate;
            break;
        }
    }
    GstElement *source = nullptr;
    if (entry->device) {
        source = gst_device_create_element(entry->device, nullptr);
    } else if (kind == 1) {
        source = gst_element_factory_make("audiotestsrc", nullptr);
        // A live source delivers at the pace of the clock, as a real device does.
        if (source)
            g_object_set(source, "is-live", TRUE, "freq", 440.0, "volume", 0.5, nullptr);
    } else {
        source = gst_element_factory_make("videotestsrc", nullptr);
        if (source)
            g_object_set(source, "is-live", TRUE, nullptr);
    }
    // entry points into entries, so this has to follow its last use.
    Free(entries);
    return source;
}

} // namespace zr
