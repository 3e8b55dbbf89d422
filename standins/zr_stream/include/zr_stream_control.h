#pragma once

// The stand-in streaming library's one extra export, for tests. It takes a
// JSON object naming an operation and returns a JSON text that stays valid
// until the next call of the export.
//
//   {"op":"devices", "camera":bool, "microphone":bool, "hide_real":bool}
//       adds or removes the synthetic camera (a test pattern, "Test Pattern
//       Camera") and microphone (a tone, "Test Tone Microphone"); with
//       hide_real the machine's own capture devices are not listed. Members
//       left out keep their value. "cameras": [names] and "microphones":
//       [names] name several synthetic devices instead.
//   {"op":"calls"}
//       -> {"calls":[{"name":"SetVideoFormat","args":[...]}, ...]} every
//       export called since the last reset, in order, arguments as text.
//   {"op":"next_grab", "bytes":"..."}
//       the next GrabPic writes these bytes (text, may be empty) as the
//       picture, whatever the camera shows.
//   {"op":"reset"}
//       stops capture and playback, forgets the calls and the synthetic
//       devices, lists the real devices again.
// Every reply carries "ok": true, or false with "error".
#define ZR_STREAM_CONTROL_EXPORT "StreamStandInControl"
extern "C" typedef const char *(*ZrStreamControl)(const char *request);

#define ZR_SYNTHETIC_CAMERA "Test Pattern Camera"
#define ZR_SYNTHETIC_MICROPHONE "Test Tone Microphone"
