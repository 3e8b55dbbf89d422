#pragma once

#include <QString>

// The wrapper of the streaming library, in the minimal form the conversation
// calls until the media issue brings the library: no library is loaded, so
// every call reports failure.
class X264Support
{
public:
    static X264Support *GetInstance();

    // Saves the video's last frame as a picture at the second path.
    bool ZR_ExtractMp4LastPic(const QString &video, const QString &picture);

private:
    X264Support() = default;
};
