#pragma once

// Which media device is in use, program-wide: 0 idle, 1 video playing, 2
// video recording, 3 voice message playing, 4 voice recording, 5 camera in
// use for a photo. GUI thread only.
extern int MediaBusyState;
