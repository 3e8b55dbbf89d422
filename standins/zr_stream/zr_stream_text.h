#pragma once

#include <string>

namespace zr {

// UTF-16 from the client to UTF-8; null gives "".
std::string FromWide(const char16_t *text);
// GBK bytes from the client to UTF-8; bytes GBK cannot decode are dropped.
std::string FromGbk(const char *text);
// Writes "name\r\n" per name as UTF-16 into the buffer of the given byte
// size, whole names only, NUL-ended; returns how many names fitted.
int WriteDeviceNames(const std::string *names, int count, char16_t *buffer, int bytes);

} // namespace zr
