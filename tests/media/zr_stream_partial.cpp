// A streaming library that lacks most exports: only initialisation and the
// device list are there.
#include "zr_stream_exports.h"

#include <cstring>

extern "C" __attribute__((visibility("default"))) int Stream_Init(const char *)
{
    return 0;
}

extern "C" __attribute__((visibility("default"))) int Stream_UnInit()
{
    return 0;
}

extern "C" __attribute__((visibility("default"))) int EnumCapDevice(int, char16_t *names)
{
    const char16_t text[] = u"Old Camera\r\n";
    std::memcpy(names, text, sizeof text);
    return 1;
}
