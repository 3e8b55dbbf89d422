// The exports of the stand-in streaming library. The client calls them from
// its GUI thread; one lock keeps the state whole should another thread call.

#include "zr_stream_capture.h"
#include "zr_stream_control.h"
#include "zr_stream_devices.h"
#include "zr_stream_exports.h"
#include "zr_stream_files.h"
#include "zr_stream_playback.h"
#include "zr_stream_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gst/gst.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// C linkage keeps the plain symbol name, and default visibility exports it even when the library
// is built with hidden symbols.
#define ZR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// One recorded call, its arguments already turned to text so that the "calls" request can return
// them as JSON strings.
struct Call {
    std::string name;
    std::vector<std::string> args;
};

struct Stream {
    // Recursive, so a thread that already holds it can enter another export without blocking
    // itself.
    std::recursive_mutex lock;
    std::string data_dir;
    zr::Devices devices;
    zr::Capture capture;
    zr::Playback playback;
    std::vector<Call> calls;
    // Owns the text behind the pointer StreamStandInControl returns; the next control call
    // overwrites it.
    std::string control_reply;
    // A result the next video preparation reports in place of its own.
    std::optional<int> next_prepare;
};

// The stream's settings alone; GStreamer is not started for them.
Stream &Settings()
{
    static Stream *stream = new Stream; // lives to the end of the process
    return *stream;
}

// GStreamer starts with the first export that captures, plays or lists
// devices: started at the client's start (the first call is Stream_Init), a
// new user's first start waited for it to scan every plugin.
Stream &State()
{
    static std::once_flag started;
    // State runs before the lock is taken, so call_once is what keeps two first callers apart; the
    // second waits until the start is done. Unlike gst_init, gst_init_check does not end the
    // process when it fails.
    std::call_once(started, [] { gst_init_check(nullptr, nullptr, nullptr); });
    return Settings();
}

std::string Text(int value)
{
    return std::to_string(value);
}
std::string Text(unsigned long value)
{
    return std::to_string(value);
}

// Appends to the call log; the caller must hold the lock. The exports record before they act, so a
// call that then fails is logged too. The log grows until a "reset" request empties it.
void Record(Stream &stream, const char *name, std::vector<std::string> args = {})
{
    stream.calls.push_back({name, std::move(args)});
}

// Declares both stream and guard in the enclosing scope, so it belongs at the top of a function
// body. The guard is released only after the return value has been computed.
#define ZR_LOCKED Stream &stream = State(); std::lock_guard<std::recursive_mutex> guard(stream.lock)
// The same lock on the same object, without starting GStreamer.
#define ZR_LOCKED_SETTINGS Stream &stream = Settings(); std::lock_guard<std::recursive_mutex> guard(stream.lock)

// Gives {"ok":true}, or with an error text {"ok":false,"error":"unknown op"}.
QJsonObject Reply(bool ok, const char *error = nullptr)
{
    QJsonObject reply{{"ok", ok}};
    if (error)
        reply.insert("error", QString::fromUtf8(error));
    return reply;
}

// "camera": true adds the one synthetic device, "cameras": [names] several.
void SetSyntheticDevices(Stream &stream, int kind, const QJsonObject &request, const char *one, const char *many,
                         const char *name)
{
    // The list form wins when both keys are present. With neither key the devices set earlier
    // stay, so a request may change cameras and leave microphones alone.
    if (request.contains(QLatin1String(many))) {
        std::vector<std::string> names;
        // A value that is not an array reads as an empty one and so removes the synthetic devices
        // of this kind.
        for (const QJsonValue &value : request.value(QLatin1String(many)).toArray())
            names.push_back(value.toString().toStdString());
        stream.devices.SetSynthetic(kind, names);
    } else if (request.contains(QLatin1String(one))) {
        stream.devices.SetSynthetic(kind, request.value(QLatin1String(one)).toBool() ? std::vector<std::string>{name}
                                                                                     : std::vector<std::string>{});
    }
}

// Carries out one test request, chosen by its "op" text. The caller holds the lock, and requests
// themselves are not added to the call log.
QJsonObject Control(Stream &stream, const QJsonObject &request)
{
    const QString op = request.value("op").toString();
    if (op == QLatin1String("devices")) {
        SetSyntheticDevices(stream, kZrCameras, request, "camera", "cameras", ZR_SYNTHETIC_CAMERA);
        SetSyntheticDevices(stream, kZrMicrophones, request, "microphone", "microphones", ZR_SYNTHETIC_MICROPHONE);
        // Without the key the earlier setting holds; reading it regardless would turn a missing
        // key into false.
        if (request.contains("hide_real"))
            stream.devices.SetHideReal(request.value("hide_real").toBool());
        return Reply(true);
    }
    if (op == QLatin1String("calls")) {
        QJsonArray calls;
        for (const Call &call : stream.calls) {
            QJsonArray args;
            for (const std::string &arg : call.args)
                args.append(QString::fromStdString(arg));
            calls.append(QJsonObject{{"name", QString::fromStdString(call.name)}, {"args", args}});
        }
        QJsonObject reply = Reply(true);
        reply.insert("calls", calls);
        return reply;
    }
    if (op == QLatin1String("next_grab")) {
        // The bytes come as JSON text and are passed on as UTF-8, so a character outside ASCII
        // becomes more than one byte.
        stream.capture.SetNextGrab(request.value("bytes").toString().toStdString());
        return Reply(true);
    }
    if (op == QLatin1String("next_prepare")) {
        // A missing or non-numeric result reads as 0, and 0 still counts as a scripted answer
        // because the optional is then set.
        stream.next_prepare = request.value("result").toInt();
        return Reply(true);
    }
    // Ends capture and playback and forgets scripted results, device choices and logged calls, so
    // the next test starts without them. The data directory from Stream_Init stays.
    if (op == QLatin1String("reset")) {
        stream.next_prepare.reset();
        stream.capture.Destroy();
        stream.playback.Stop();
        stream.devices.Reset();
        stream.calls.clear();
        return Reply(true);
    }
    return Reply(false, "unknown op");
}

} // namespace

// Takes a JSON object as text and answers with compact JSON. The returned pointer belongs to the
// library and holds until the next control call, so the caller copies what it wants to keep and
// does not free it.
ZR_EXPORT const char *StreamStandInControl(const char *request)
{
    ZR_LOCKED;
    // A null request is parsed as empty text. That, broken JSON and a top-level array all end in
    // the "not an object" reply.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(request ? request : ""));
    const QJsonObject reply = document.isObject() ? Control(stream, document.object()) : Reply(false, "not an object");
    stream.control_reply = QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString();
    return stream.control_reply.c_str();
}

// Keeps the converted directory and logs that converted text, not the bytes received.
ZR_EXPORT int Stream_Init(const char *dataDir)
{
    ZR_LOCKED_SETTINGS;
    stream.data_dir = zr::FromGbk(dataDir);
    Record(stream, "Stream_Init", {stream.data_dir});
    return 0;
}

// Ends any capture and playback, but the shared object stays alive with its device choices and
// call log, which can still be read afterwards.
ZR_EXPORT int Stream_UnInit()
{
    ZR_LOCKED;
    Record(stream, "Stream_UnInit");
    stream.capture.Destroy();
    stream.playback.Stop();
    return 0;
}

// The last argument is logged but has no effect on the format. Only the settings are touched, so
// the call may come before GStreamer has started.
ZR_EXPORT int SetVideoFormat(int width, int height, int fps, int kbitRate, int keyInterval, int unused)
{
    ZR_LOCKED_SETTINGS;
    Record(stream, "SetVideoFormat",
           {Text(width), Text(height), Text(fps), Text(kbitRate), Text(keyInterval), Text(unused)});
    stream.capture.SetFormat(width, height, fps, kbitRate, keyInterval);
    return 0;
}

// Lists the devices anew on each call, so one plugged in since the last call can appear. The
// caller's buffer comes without a size; kZrDeviceNamesBytes is the limit handed to the writer.
ZR_EXPORT int EnumCapDevice(int kind, char16_t *names)
{
    ZR_LOCKED;
    Record(stream, "EnumCapDevice", {Text(kind)});
    const std::vector<std::string> list = stream.devices.List(kind);
    return zr::WriteDeviceNames(list.data(), int(list.size()), names, kZrDeviceNamesBytes);
}

// Returns 0 for an unknown name too: Choose only stores the text, and it is compared with the
// devices when a source is made.
ZR_EXPORT int SetCapDeviceName(int kind, const char16_t *name)
{
    ZR_LOCKED;
    const std::string text = zr::FromWide(name);
    Record(stream, "SetCapDeviceName", {Text(kind), text});
    stream.devices.Choose(kind, text);
    return 0;
}

// The index is only logged; the microphone is selected by name through SetAudioCapDevName or
// SetCapDeviceName.
ZR_EXPORT int SetAudioCapDevice(int index)
{
    ZR_LOCKED;
    Record(stream, "SetAudioCapDevice", {Text(index)});
    return 0;
}

ZR_EXPORT int SetAudioCapDevName(const char *name)
{
    ZR_LOCKED;
    // A null name becomes empty text, since a std::string must not be built from null. The bytes
    // are otherwise used as they come, without the conversion that file paths get.
    const std::string text = name ? name : "";
    Record(stream, "SetAudioCapDevName", {text});
    stream.devices.Choose(kZrMicrophones, text);
    return 0;
}

ZR_EXPORT int EnumVideoConfig(int kind, char16_t *configs)
{
    ZR_LOCKED;
    Record(stream, "EnumVideoConfig", {Text(kind)});
    // An immediate terminator tells the caller that the list of configurations is empty.
    if (configs)
        configs[0] = 0;
    return 0;
}

// Here and in GrabPic the bool of the capture becomes 0 for success and -1 for failure.
ZR_EXPORT int StartVideoPreview(std::uintptr_t window)
{
    ZR_LOCKED;
    Record(stream, "StartVideoPreview", {Text(static_cast<unsigned long>(window))});
    return stream.capture.StartPreview(stream.devices, window) ? 0 : -1;
}

ZR_EXPORT int GrabPic(const char16_t *path)
{
    ZR_LOCKED;
    const std::string text = zr::FromWide(path);
    Record(stream, "GrabPic", {text});
    return stream.capture.Grab(text) ? 0 : -1;
}

ZR_EXPORT int StopVideoPreview()
{
    ZR_LOCKED;
    Record(stream, "StopVideoPreview");
    stream.capture.StopPreview();
    return 0;
}

// Logged only; the preview is not told of the new size.
ZR_EXPORT int ResizeVideoPreviewWnd(std::uintptr_t, int, int)
{
    ZR_LOCKED;
    Record(stream, "ResizeVideoPreviewWnd");
    return 0;
}

// Returns true on success, unlike the int exports, where 0 means success.
ZR_EXPORT bool StartPlaySMS(const char16_t *path, std::uintptr_t window)
{
    ZR_LOCKED;
    const std::string text = zr::FromWide(path);
    Record(stream, "StartPlaySMS", {text, Text(static_cast<unsigned long>(window))});
    return stream.playback.Start(text, window);
}

ZR_EXPORT int StopPlaySMS()
{
    ZR_LOCKED;
    Record(stream, "StopPlaySMS");
    stream.playback.Stop();
    return 0;
}

ZR_EXPORT int PausePlaySMS()
{
    ZR_LOCKED;
    Record(stream, "PausePlaySMS");
    stream.playback.Pause();
    return 0;
}

ZR_EXPORT int ResumePlaySMS()
{
    ZR_LOCKED;
    Record(stream, "ResumePlaySMS");
    stream.playback.Resume();
    return 0;
}

// The window is logged but not used: the repaint goes to the output of the current playback.
ZR_EXPORT int RepaintPlayWnd(std::uintptr_t window, void *)
{
    ZR_LOCKED;
    Record(stream, "RepaintPlayWnd", {Text(static_cast<unsigned long>(window))});
    stream.playback.Repaint();
    return 0;
}

// In milliseconds, as measured once when playback started; 0 when nothing plays or the length was
// not found.
ZR_EXPORT unsigned int GetMp4Duration()
{
    ZR_LOCKED;
    Record(stream, "GetMp4Duration");
    return stream.playback.Duration();
}

// In milliseconds. After the end it is larger than GetMp4Duration, which lets a caller that polls
// see that the clip is over.
ZR_EXPORT unsigned int GetMp4CurrentPosition()
{
    ZR_LOCKED;
    Record(stream, "GetMp4CurrentPosition");
    return stream.playback.Position();
}

// The turn adds to the earlier ones: 1 and then 1 again leaves the picture at 180 degrees.
ZR_EXPORT int RotateSMS(int quarterTurns)
{
    ZR_LOCKED;
    Record(stream, "RotateSMS", {Text(quarterTurns)});
    stream.playback.Rotate(quarterTurns);
    return 0;
}

// The target is a share of the whole length, from 0 to 10000, so 5000 is the middle. Values
// outside are refused with false.
ZR_EXPORT bool SeekMp4(int tenThousandths)
{
    ZR_LOCKED;
    Record(stream, "SeekMp4", {Text(tenThousandths)});
    return stream.playback.Seek(tenThousandths);
}

ZR_EXPORT int StartRecordVideoSMS(const char16_t *path, std::uintptr_t window)
{
    ZR_LOCKED;
    const std::string text = zr::FromWide(path);
    Record(stream, "StartRecordVideoSMS", {text, Text(static_cast<unsigned long>(window))});
    // The preparation runs even when a result is scripted, so a later StartRecordVideo finds what
    // it would find otherwise; only the returned number differs.
    const int result = stream.capture.PrepareVideo(stream.devices, text, window);
    if (!stream.next_prepare)
        return result;
    const int scripted = *stream.next_prepare;
    // A scripted result serves once. After a "next_prepare" of 7 this call returns 7 and the
    // following one returns its own result.
    stream.next_prepare.reset();
    return scripted;
}

// Sound needs this one call, while video is prepared by StartRecordVideoSMS and then started by
// StartRecordVideo.
ZR_EXPORT int StartRecordAudioSMS(const char16_t *path)
{
    ZR_LOCKED;
    const std::string text = zr::FromWide(path);
    Record(stream, "StartRecordAudioSMS", {text});
    return stream.capture.StartAudio(stream.devices, text);
}

ZR_EXPORT int StartRecordVideo()
{
    ZR_LOCKED;
    Record(stream, "StartRecordVideo");
    return stream.capture.StartVideo(stream.devices);
}

ZR_EXPORT int StopRecordSMS()
{
    ZR_LOCKED;
    Record(stream, "StopRecordSMS");
    stream.capture.StopRecording();
    return 0;
}

ZR_EXPORT int DestoryRecordSMS()
{
    ZR_LOCKED;
    Record(stream, "DestoryRecordSMS");
    stream.capture.Destroy();
    return 0;
}

ZR_EXPORT int SmsWndSizeChange(std::uintptr_t, int, int)
{
    ZR_LOCKED;
    Record(stream, "SmsWndSizeChange");
    return 0;
}

// Whole seconds, unlike the milliseconds of GetMp4Duration; 0 when the file cannot be read as
// media. It opens the file itself and does not depend on playback.
ZR_EXPORT int GetMp4FileDuration(const char *path)
{
    ZR_LOCKED;
    const std::string text = zr::FromGbk(path);
    Record(stream, "GetMp4FileDuration", {text});
    return zr::FileDurationSeconds(text);
}

ZR_EXPORT bool ExtractMp4FirstPic(const char *video, const char *picture)
{
    ZR_LOCKED;
    const std::string from = zr::FromGbk(video);
    const std::string to = zr::FromGbk(picture);
    Record(stream, "ExtractMp4FirstPic", {from, to});
    return zr::ExtractPicture(from, to, false);
}

ZR_EXPORT bool ExtractMp4LastPic(const char *video, const char *picture)
{
    ZR_LOCKED;
    const std::string from = zr::FromGbk(video);
    const std::string to = zr::FromGbk(picture);
    Record(stream, "ExtractMp4LastPic", {from, to});
    return zr::ExtractPicture(from, to, true);
}

ZR_EXPORT int ExtractMp4KeyFrameData(const char *, unsigned char **data, int *size)
{
    ZR_LOCKED;
    Record(stream, "ExtractMp4KeyFrameData");
    // Either pointer may be null. Those given are set to "no data", so the caller does not go on
    // with uninitialised values.
    if (data)
        *data = nullptr;
    if (size)
        *size = 0;
    return 0;
}

// Nothing to release, as ExtractMp4KeyFrameData hands out no memory.
ZR_EXPORT void FreeKeyFrameData(unsigned char *)
{
    ZR_LOCKED;
    Record(stream, "FreeKeyFrameData");
}

ZR_EXPORT int GetMp4NumberOfTracks(const char *)
{
    ZR_LOCKED;
    Record(stream, "GetMp4NumberOfTracks");
    return 0;
}
