#pragma once

#include <QString>

// Which media activity owns the camera, microphone or player: 0 idle,
// 1 video playing, 2 video recording, 3 voice message playing, 4 voice
// recording, 5 camera in use for a photo. The windows write it; the views
// that open them refuse while it is not 0.
extern int MediaBusyState;

// What a view tells the user it refuses for while the state is not 0
// (empty when idle).
QString MediaBusyText();
