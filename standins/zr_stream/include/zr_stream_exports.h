#pragma once

// The streaming library's exports as both sides see them: the client
// resolves these names and calls through these forms. Wide text is UTF-16
// (char16_t, NUL-ended); 8-bit paths are GBK text; a window is the native
// window id, 0 for none.

#include <cstdint>

extern "C" {
typedef int (*ZrStreamInit)(const char *dataDir);
typedef int (*ZrStreamUnInit)();
typedef int (*ZrSetVideoFormat)(int width, int height, int fps, int kbitRate, int keyInterval, int unused);
// Writes "name\r\n" per device as UTF-16 into 2000 bytes; returns the count.
typedef int (*ZrEnumCapDevice)(int kind, char16_t *names);
typedef int (*ZrSetCapDeviceName)(int kind, const char16_t *name);
typedef int (*ZrSetAudioCapDevice)(int index);
typedef int (*ZrSetAudioCapDevName)(const char *name);
typedef int (*ZrEnumVideoConfig)(int kind, char16_t *configs);
typedef int (*ZrStartVideoPreview)(std::uintptr_t window);
typedef int (*ZrGrabPic)(const char16_t *path);
typedef int (*ZrStopVideoPreview)();
typedef int (*ZrResizeVideoPreviewWnd)(std::uintptr_t window, int width, int height);
typedef bool (*ZrStartPlaySMS)(const char16_t *path, std::uintptr_t window);
typedef int (*ZrStopPlaySMS)();
typedef int (*ZrPausePlaySMS)();
typedef int (*ZrResumePlaySMS)();
typedef int (*ZrRepaintPlayWnd)(std::uintptr_t window, void *context);
typedef unsigned int (*ZrGetMp4Duration)();
typedef unsigned int (*ZrGetMp4CurrentPosition)();
typedef int (*ZrRotateSMS)(int quarterTurns);
typedef bool (*ZrSeekMp4)(int tenThousandths);
typedef int (*ZrStartRecordVideoSMS)(const char16_t *path, std::uintptr_t window);
typedef int (*ZrStartRecordAudioSMS)(const char16_t *path);
typedef int (*ZrStartRecordVideo)();
typedef int (*ZrStopRecordSMS)();
typedef int (*ZrDestoryRecordSMS)();
typedef int (*ZrSmsWndSizeChange)(std::uintptr_t window, int width, int height);
typedef int (*ZrGetMp4FileDuration)(const char *path);
typedef bool (*ZrExtractMp4FirstPic)(const char *video, const char *picture);
typedef bool (*ZrExtractMp4LastPic)(const char *video, const char *picture);
typedef int (*ZrExtractMp4KeyFrameData)(const char *video, unsigned char **data, int *size);
typedef void (*ZrFreeKeyFrameData)(unsigned char *data);
typedef int (*ZrGetMp4NumberOfTracks)(const char *video);
}

// The size of the device-name buffer EnumCapDevice fills.
constexpr int kZrDeviceNamesBytes = 2000;
constexpr int kZrMicrophones = 1;
constexpr int kZrCameras = 2;

// Results of StartRecordVideoSMS.
constexpr int kZrNoCamera = -1;
constexpr int kZrNoMicrophone = -3;
constexpr int kZrPipelineFailed = -5;
