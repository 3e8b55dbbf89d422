#pragma once

#include <string>

namespace zr {

// The duration of a media file in whole seconds; 0 when it is missing or
// holds nothing playable.
int FileDurationSeconds(const std::string &path);
// Writes the first or the last picture of a video as JPEG; true when written.
bool ExtractPicture(const std::string &video, const std::string &picture, bool last);

} // namespace zr
