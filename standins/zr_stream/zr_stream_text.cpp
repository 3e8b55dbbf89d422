/*
 * Converts UTF-16 and GBK text to UTF-8, and packs UTF-8 device names into a UTF-16 buffer that
 * the caller owns. Each function stands alone and keeps no state between calls; what GLib
 * allocates is freed before the return.
 */
#include "zr_stream_text.h"

#include <glib.h>
#include <iconv.h>

#include <cstring>
#include <vector>

namespace zr {

std::string FromWide(const char16_t *text)
{
    if (!text)
        return std::string();
    gchar *utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2 *>(text), -1, nullptr, nullptr, nullptr);
    std::string result = utf8 ? utf8 : "";
    g_free(utf8);
    return result;
}

std::string FromGbk(const char *text)
{
    if (!text)
        return std::string();
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return text;
    std::vector<char> in(text, text + std::strlen(text));
    std::string result;
    char *inPtr = in.data();
    size_t inLeft = in.size();
    // A full buffer stops iconv with E2BIG after it has moved inPtr and inLeft past what it
    // converted, so the loop saves this piece and goes on from there.
    char out[256];
    while (inLeft > 0) {
        char *outPtr = out;
        size_t outLeft = sizeof out;
        const size_t done = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
        result.append(out, outPtr - out);
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            // Skip the byte that does not decode.
            ++inPtr;
            --inLeft;
        }
    }
    iconv_close(converter);
    return result;
}

int WriteDeviceNames(const std::string *names, int count, char16_t *buffer, int bytes)
{
    // All room is counted in UTF-16 units. With 20 bytes, so 10 units, "abc" takes 5 with its line
    // end; "de" then needs 5 + 2 + 2 + 1 = 10 and just fits, the NUL landing at index 9.
    const int units = bytes / 2;
    if (!buffer || units < 1)
        return 0;
    int used = 0;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        glong length = 0;
        gunichar2 *wide = g_utf8_to_utf16(names[i].c_str(), -1, nullptr, &length, nullptr);
        // A name that is not valid UTF-8 is left out and not counted.
        if (!wide)
            continue;
        // The name, "\r\n" and room for the closing NUL.
        if (used + length + 2 + 1 > units) {
            g_free(wide);
            break;
        }
        std::memcpy(buffer + used, wide, length * sizeof(char16_t));
        used += length;
        buffer[used++] = u'\r';
        buffer[used++] = u'\n';
        g_free(wide);
        ++written;
    }
    buffer[used] = 0;
    return written;
}

} // namespace zr
