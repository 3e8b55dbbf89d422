/*
 * Binds the exports of a streaming library at run time and forwards the client's media calls to
 * them through one shared object. ZR_InitEx loads at once, while InitOnFirstUse records the
 * arguments and LoadIfPending does the load inside the first call that starts with it.
 * ResolveExports then fills the entry pointers, and the forwarding methods test their pointer
 * first, so a missing export gives a fallback value. Calls that continue running work, such as
 * stop, pause or seek, do not trigger the load. Paths leave as GBK bytes for the data folder, file
 * durations and thumbnails, and as UTF-16 elsewhere.
 */
#include "x264support.h"

#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_settings_file.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QSettings>
#include <QTextCodec>
#include <QVector>

namespace {

// A NUL-terminated UTF-16 copy: "abc" gives four units, the last keeping its initial 0. Callers
// pass constData() of the temporary, so the pointer is valid only until the export returns.
QVector<char16_t> Wide(const QString &text)
{
    QVector<char16_t> wide(text.size() + 1, 0);
    std::copy(text.utf16(), text.utf16() + text.size(), wide.begin());
    return wide;
}

// The cast is unchecked, so the pointer type has to match the export's real signature. A symbol
// that is not found gives null, which the callers test for.
template <typename Pointer>
void Resolve(QLibrary *library, const char *name, Pointer *entry)
{
    *entry = reinterpret_cast<Pointer>(library->resolve(name));
}

} // namespace

template <typename Call>
auto X264Support::WithGbkPaths(const QStringList &paths, Call call)
{
    // Paths reach the library in its 8-bit code page; characters it cannot
    // hold are replaced.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));
    // Owns the converted text while the export runs, since the callable hands out raw pointers
    // into it. The order is that of the paths passed in.
    QList<QByteArray> bytes;
    for (const QString &path : paths)
        bytes << path.toLocal8Bit();
    // Held in a local so that the codec can be set back before returning; the callable therefore
    // has to return a value.
    const auto result = call(bytes);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf-8"));
    return result;
}

X264Support *X264Support::GetInstance()
{
    // Built by the first call, which C++ makes safe between threads, and destroyed at exit, where
    // the destructor runs Unload.
    static X264Support instance;
    return &instance;
}

X264Support::X264Support() = default;

X264Support::~X264Support()
{
    Unload();
}

void X264Support::Unload()
{
    if (!library_)
        return;
    // This pointer leads into the library, so the call has to come before the handle is released.
    if (stream_uninit_)
        stream_uninit_();
    library_->unload();
    delete library_;
    library_ = nullptr;
}

// Only records the arguments. A second call before the load replaces the first pair.
void X264Support::InitOnFirstUse(int quality, const QString &dataDir)
{
    QMutexLocker lock(&load_mutex_);
    pending_init_ = std::make_pair(quality, dataDir);
}

// The mutex is held for the whole load: a second thread waits here, then finds nothing pending and
// goes on with the pointers filled. It has to be recursive, because ZR_InitEx locks it again and
// comes back here through SetVideoFormat.
void X264Support::LoadIfPending()
{
    QMutexLocker lock(&load_mutex_);
    if (!pending_init_)
        return;
    // A copy, not a reference: ZR_InitEx resets pending_init_ while it still uses dataDir.
    const auto [quality, dataDir] = *pending_init_;
    ZR_InitEx(quality, dataDir);
}

bool X264Support::ZR_InitEx(int quality, const QString &dataDir)
{
    QMutexLocker lock(&load_mutex_);
    // Cleared before the load, because the quality call at the end passes through LoadIfPending
    // and would otherwise start the load again. It also means that a failed load is not retried by
    // later calls.
    pending_init_.reset();
    Unload();
    // The library's own threads may outlive an unload at exit, so it stays
    // mapped once loaded.
    auto *library = new QLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/ZR_Stream_Dll"));
    library->setLoadHints(QLibrary::PreventUnloadHint);
    TL_LOG_INFO << "load ZR_Stream_Dll.dll";
    if (!library->load()) {
        TL_LOG_INFO << "X264Support::ZR_InitEx" << __LINE__ << "load ZR_Stream_Dll.dll failed.";
        delete library;
        return false;
    }
    library_ = library;
    ResolveExports();
    TL_LOG_INFO << "pStream_Init" << dataDir;
    // The result of Stream_Init is not passed on: true from ZR_InitEx says that the library was
    // loaded.
    WithGbkPaths({dataDir}, [this](const QList<QByteArray> &paths) {
        return stream_init_ ? stream_init_(paths[0].constData()) : -1;
    });
    ZR_SetVideoQuality(quality);
    return true;
}

// The names have to match the exports letter for letter, "DestoryRecordSMS" included; a mismatch
// leaves the pointer null.
void X264Support::ResolveExports()
{
    Resolve(library_, "Stream_Init", &stream_init_);
    Resolve(library_, "Stream_UnInit", &stream_uninit_);
    Resolve(library_, "SetVideoFormat", &set_video_format_);
    Resolve(library_, "EnumCapDevice", &enum_cap_device_);
    Resolve(library_, "SetCapDeviceName", &set_cap_device_name_);
    Resolve(library_, "SetAudioCapDevice", &set_audio_cap_device_);
    Resolve(library_, "SetAudioCapDevName", &set_audio_cap_dev_name_);
    Resolve(library_, "EnumVideoConfig", &enum_video_config_);
    Resolve(library_, "StartVideoPreview", &start_video_preview_);
    Resolve(library_, "GrabPic", &grab_pic_);
    Resolve(library_, "StopVideoPreview", &stop_video_preview_);
    Resolve(library_, "ResizeVideoPreviewWnd", &resize_video_preview_wnd_);
    Resolve(library_, "StartPlaySMS", &start_play_sms_);
    Resolve(library_, "StopPlaySMS", &stop_play_sms_);
    Resolve(library_, "PausePlaySMS", &pause_play_sms_);
    Resolve(library_, "ResumePlaySMS", &resume_play_sms_);
    Resolve(library_, "RepaintPlayWnd", &repaint_play_wnd_);
    Resolve(library_, "GetMp4Duration", &get_mp4_duration_);
    Resolve(library_, "GetMp4CurrentPosition", &get_mp4_current_position_);
    Resolve(library_, "RotateSMS", &rotate_sms_);
    Resolve(library_, "SeekMp4", &seek_mp4_);
    Resolve(library_, "StartRecordVideoSMS", &start_record_video_sms_);
    Resolve(library_, "StartRecordAudioSMS", &start_record_audio_sms_);
    Resolve(library_, "StartRecordVideo", &start_record_video_);
    Resolve(library_, "StopRecordSMS", &stop_record_sms_);
    Resolve(library_, "DestoryRecordSMS", &destory_record_sms_);
    Resolve(library_, "SmsWndSizeChange", &sms_wnd_size_change_);
    Resolve(library_, "GetMp4FileDuration", &get_mp4_file_duration_);
    Resolve(library_, "ExtractMp4FirstPic", &extract_mp4_first_pic_);
    Resolve(library_, "ExtractMp4LastPic", &extract_mp4_last_pic_);
    Resolve(library_, "ExtractMp4KeyFrameData", &extract_mp4_key_frame_data_);
    Resolve(library_, "FreeKeyFrameData", &free_key_frame_data_);
    Resolve(library_, "GetMp4NumberOfTracks", &get_mp4_number_of_tracks_);
}

// Level 1, for example, asks for 320 by 240 at 15 frames and 240 kbit. A level outside 0 to 2
// leaves the format unchanged.
void X264Support::ZR_SetVideoQuality(int level)
{
    static const int kRates[] = {80, 240, 400};
    if (level < 0 || level > 2)
        return;
    SetVideoFormat(320, 240, 15, kRates[level], 10, 0);
}

int X264Support::ZR_EnumCapDevice(int kind, QString *names)
{
    TL_LOG_DEBUG << "ZR_EnumCapDevice";
    X264Support *self = GetInstance();
    self->LoadIfPending();
    if (!self->enum_cap_device_) {
        if (names)
            names->clear();
        return 0;
    }
    // The division turns a size in bytes into two-byte units. The zero fill ends a shorter text
    // even if the export writes no NUL.
    QVector<char16_t> buffer(kZrDeviceNamesBytes / 2, 0);
    const int count = self->enum_cap_device_(kind, buffer.data());
    // A buffer without a NUL ends at its last unit.
    buffer.last() = 0;
    if (names)
        *names = QString::fromUtf16(buffer.constData());
    return count;
}

int X264Support::ZR_GetCapDeviceCount(int kind)
{
    return ZR_EnumCapDevice(kind, nullptr);
}

// "A\r\nB\r\n" with count 2 splits into "A", "B" and an empty piece, and gives A and B. An empty
// text gives an empty list, and a negative count is treated as 0.
QStringList X264Support::DeviceNames(const QString &names, int count)
{
    QStringList list = names.split(QStringLiteral("\r\n"));
    // The text ends with a separator, so the last piece is empty.
    list.removeLast();
    return list.mid(0, qMax(0, count));
}

void X264Support::ZR_SetAudioCapDevice()
{
    QString names;
    const int count = ZR_EnumCapDevice(kZrMicrophones, &names);
    SettingsFile settings(GetGlobalUserIniPath());
    const int index = SettingInForce(GetGlobalUserIniPath(), QStringLiteral("setting/audiodeviceindex"), 0).toInt();
    const QString name = SettingInForce(GetGlobalUserIniPath(), QStringLiteral("setting/audiodevicename")).toString();
    TL_LOG_DEBUG << "count:" << count << "index:" << index << "name:" << name;
    if (count <= 0) {
        settings.setValue(QStringLiteral("setting/audiodeviceindex"), -1);
        return;
    }
    // The index counts from 0: with two devices, 1 passes and 2 is replaced by 0 in the settings.
    // A stored -1 passes too, since -1 + 1 is 0, and the stored name is used.
    if (index + 1 > count) {
        settings.setValue(QStringLiteral("setting/audiodeviceindex"), 0);
        return;
    }
    if (set_audio_cap_dev_name_)
        set_audio_cap_dev_name_(name.toUtf8().constData());
}

// A stored camera that is still listed is selected. Otherwise the first camera is both stored and
// selected, so the settings and the library agree.
void X264Support::ZR_SetVideoCapDevice()
{
    TL_LOG_DEBUG << "ZR_SetVideoCapDevice";
    QString names;
    const int count = ZR_EnumCapDevice(kZrCameras, &names);
    const QStringList cameras = DeviceNames(names, count);
    SettingsFile settings(GetGlobalUserIniPath());
    const QString stored = SettingInForce(GetGlobalUserIniPath(), QStringLiteral("setting/videodevice")).toString();
    if (!stored.isEmpty()) {
        if (cameras.contains(stored)) {
            if (set_cap_device_name_)
                set_cap_device_name_(kZrCameras, Wide(stored).constData());
            return;
        }
        // Cleared before the fallback, so that the name of a vanished camera does not stay stored
        // when no camera is left.
        settings.setValue(QStringLiteral("setting/videodevice"), QString());
    }
    if (!cameras.isEmpty()) {
        settings.setValue(QStringLiteral("setting/videodevice"), cameras.first());
        if (set_cap_device_name_)
            set_cap_device_name_(kZrCameras, Wide(cameras.first()).constData());
    }
}

int X264Support::ZR_GetMp4FileDuration(const QString &path)
{
    // Has to precede the pointer test: until the load has run the pointer is null and the answer
    // would be 0.
    LoadIfPending();
    if (!get_mp4_file_duration_)
        return 0;
    return WithGbkPaths({path}, [this](const QList<QByteArray> &paths) {
        return get_mp4_file_duration_(paths[0].constData());
    });
}

bool X264Support::ZR_ExtractMp4FirstPic(const QString &video, const QString &picture)
{
    LoadIfPending();
    if (!extract_mp4_first_pic_)
        return false;
    // Index 0 is the video and 1 the picture, following the list passed in.
    return WithGbkPaths({video, picture}, [this](const QList<QByteArray> &paths) {
        return extract_mp4_first_pic_(paths[0].constData(), paths[1].constData());
    });
}

bool X264Support::ZR_ExtractMp4LastPic(const QString &video, const QString &picture)
{
    LoadIfPending();
    if (!extract_mp4_last_pic_)
        return false;
    return WithGbkPaths({video, picture}, [this](const QList<QByteArray> &paths) {
        return extract_mp4_last_pic_(paths[0].constData(), paths[1].constData());
    });
}

int X264Support::SetVideoFormat(int width, int height, int fps, int kbitRate, int keyInterval, int unused)
{
    LoadIfPending();
    return set_video_format_ ? set_video_format_(width, height, fps, kbitRate, keyInterval, unused) : -1;
}

int X264Support::StartVideoPreview(WId window)
{
    LoadIfPending();
    return start_video_preview_ ? start_video_preview_(std::uintptr_t(window)) : -1;
}

// Does not start a pending load: until one has run, the pointer is null and the result is -1.
int X264Support::GrabPic(const QString &path)
{
    return grab_pic_ ? grab_pic_(Wide(path).constData()) : -1;
}

int X264Support::StopVideoPreview()
{
    return stop_video_preview_ ? stop_video_preview_() : -1;
}

bool X264Support::StartPlaySMS(const QString &path, WId window)
{
    LoadIfPending();
    return start_play_sms_ ? start_play_sms_(Wide(path).constData(), std::uintptr_t(window)) : false;
}

int X264Support::StopPlaySMS()
{
    return stop_play_sms_ ? stop_play_sms_() : -1;
}

int X264Support::PausePlaySMS()
{
    return pause_play_sms_ ? pause_play_sms_() : -1;
}

int X264Support::ResumePlaySMS()
{
    return resume_play_sms_ ? resume_play_sms_() : -1;
}

int X264Support::RepaintPlayWnd(WId window)
{
    // No device context on this platform: the library asks the window's
    // video overlay to draw again.
    return repaint_play_wnd_ ? repaint_play_wnd_(std::uintptr_t(window), nullptr) : -1;
}

unsigned int X264Support::GetMp4Duration()
{
    return get_mp4_duration_ ? get_mp4_duration_() : 0;
}

unsigned int X264Support::GetMp4CurrentPosition()
{
    return get_mp4_current_position_ ? get_mp4_current_position_() : 0;
}

int X264Support::RotateSMS(int quarterTurns)
{
    return rotate_sms_ ? rotate_sms_(quarterTurns) : -1;
}

bool X264Support::SeekMp4(int tenThousandths)
{
    return seek_mp4_ ? seek_mp4_(tenThousandths) : false;
}

// Without the export the caller gets kZrPipelineFailed, not the -1 that the other recording calls
// return.
int X264Support::StartRecordVideoSMS(const QString &path, WId window)
{
    LoadIfPending();
    return start_record_video_sms_ ? start_record_video_sms_(Wide(path).constData(), std::uintptr_t(window))
                                   : kZrPipelineFailed;
}

int X264Support::StartRecordAudioSMS(const QString &path)
{
    LoadIfPending();
    return start_record_audio_sms_ ? start_record_audio_sms_(Wide(path).constData()) : -1;
}

int X264Support::StartRecordVideo()
{
    return start_record_video_ ? start_record_video_() : -1;
}

int X264Support::StopRecordSMS()
{
    return stop_record_sms_ ? stop_record_sms_() : -1;
}

int X264Support::DestoryRecordSMS()
{
    return destory_record_sms_ ? destory_record_sms_() : -1;
}
