#pragma once

#include "zr_stream_exports.h"

#include <QRecursiveMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>

class QLibrary;

// The client's one door to the streaming library (capture, preview,
// recording, playback, durations and thumbnails). It loads the library by
// name from the program folder on the first call that needs it. Every export is reached through a
// guard: without the library or the export the caller gets the failure value
// (false, 0 or -1) and nothing is called.
class X264Support : public QObject
{
    Q_OBJECT

public:
    static X264Support *GetInstance();

    // Loads (or reloads) and initialises the library with the data folder;
    // quality 0, 1 or 2 also applies that video quality.
    bool ZR_InitEx(int quality, const QString &dataDir);
    // The same, done by the first call that needs the library (a device list,
    // a capture, a playback or a file's duration or picture), so that start-up
    // does not load the streaming libraries.
    void InitOnFirstUse(int quality, const QString &dataDir);
    bool IsLoaded() const { return library_ != nullptr; }
    void ZR_SetVideoQuality(int level);
    int ZR_GetCapDeviceCount(int kind);
    // The device names as the library wrote them, "name\r\n" per device.
    static int ZR_EnumCapDevice(int kind, QString *names);
    // The names of that text, one per "\r\n"-ended piece, at most count.
    static QStringList DeviceNames(const QString &names, int count);
    void ZR_SetAudioCapDevice();
    void ZR_SetVideoCapDevice();
    int ZR_GetMp4FileDuration(const QString &path);
    bool ZR_ExtractMp4FirstPic(const QString &video, const QString &picture);
    bool ZR_ExtractMp4LastPic(const QString &video, const QString &picture);

    // The exports the media windows call directly.
    int SetVideoFormat(int width, int height, int fps, int kbitRate, int keyInterval, int unused);
    int StartVideoPreview(WId window);
    int GrabPic(const QString &path);
    int StopVideoPreview();
    bool StartPlaySMS(const QString &path, WId window);
    int StopPlaySMS();
    int PausePlaySMS();
    int ResumePlaySMS();
    int RepaintPlayWnd(WId window);
    unsigned int GetMp4Duration();
    unsigned int GetMp4CurrentPosition();
    int RotateSMS(int quarterTurns);
    bool SeekMp4(int tenThousandths);
    int StartRecordVideoSMS(const QString &path, WId window);
    int StartRecordAudioSMS(const QString &path);
    int StartRecordVideo();
    int StopRecordSMS();
    int DestoryRecordSMS();

private:
    X264Support();
    ~X264Support() override;
    void ResolveExports();
    void Unload();
    // Runs the load InitOnFirstUse put off, once; the first caller may be a
    // worker thread (thumbnails).
    void LoadIfPending();
    // Calls the export with the paths as GBK text, the locale codec switched
    // for the call and set back to UTF-8 afterwards.
    template <typename Call>
    auto WithGbkPaths(const QStringList &paths, Call call);

    QLibrary *library_ = nullptr;

    QRecursiveMutex load_mutex_;
    std::optional<std::pair<int, QString>> pending_init_;

    ZrStreamInit stream_init_ = nullptr;
    ZrStreamUnInit stream_uninit_ = nullptr;
    ZrSetVideoFormat set_video_format_ = nullptr;
    ZrEnumCapDevice enum_cap_device_ = nullptr;
    ZrSetCapDeviceName set_cap_device_name_ = nullptr;
    ZrSetAudioCapDevice set_audio_cap_device_ = nullptr;
    ZrSetAudioCapDevName set_audio_cap_dev_name_ = nullptr;
    ZrEnumVideoConfig enum_video_config_ = nullptr;
    ZrStartVideoPreview start_video_preview_ = nullptr;
    ZrGrabPic grab_pic_ = nullptr;
    ZrStopVideoPreview stop_video_preview_ = nullptr;
    ZrResizeVideoPreviewWnd resize_video_preview_wnd_ = nullptr;
    ZrStartPlaySMS start_play_sms_ = nullptr;
    ZrStopPlaySMS stop_play_sms_ = nullptr;
    ZrPausePlaySMS pause_play_sms_ = nullptr;
    ZrResumePlaySMS resume_play_sms_ = nullptr;
    ZrRepaintPlayWnd repaint_play_wnd_ = nullptr;
    ZrGetMp4Duration get_mp4_duration_ = nullptr;
    ZrGetMp4CurrentPosition get_mp4_current_position_ = nullptr;
    ZrRotateSMS rotate_sms_ = nullptr;
    ZrSeekMp4 seek_mp4_ = nullptr;
    ZrStartRecordVideoSMS start_record_video_sms_ = nullptr;
    ZrStartRecordAudioSMS start_record_audio_sms_ = nullptr;
    ZrStartRecordVideo start_record_video_ = nullptr;
    ZrStopRecordSMS stop_record_sms_ = nullptr;
    ZrDestoryRecordSMS destory_record_sms_ = nullptr;
    ZrSmsWndSizeChange sms_wnd_size_change_ = nullptr;
    ZrGetMp4FileDuration get_mp4_file_duration_ = nullptr;
    ZrExtractMp4FirstPic extract_mp4_first_pic_ = nullptr;
    ZrExtractMp4LastPic extract_mp4_last_pic_ = nullptr;
    ZrExtractMp4KeyFrameData extract_mp4_key_frame_data_ = nullptr;
    ZrFreeKeyFrameData free_key_frame_data_ = nullptr;
    ZrGetMp4NumberOfTracks get_mp4_number_of_tracks_ = nullptr;
};
