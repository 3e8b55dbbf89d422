/*
 * Takes a video from camera to file, lets the user review it and hands it over or discards it, all
 * through the X264Support singleton. onRecordInitialize stores the path and onBufferTimer prepares
 * the capture; onStartRecord then records until the stop button or the time limit. onStopRecord
 * closes the capture and swaps the controls, after which onPalyStartBst plays the file back. One
 * timer serves both phases, and reviewing_ tells onTimeOut whether to count recorded seconds or
 * poll the playback position. onSendRecord and onCloseshow are the two ways out, each signalling
 * the opener before the instance is given up.
 */
#include "tl_video_record.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_log_line.h"
#include "tl_media_busy_state.h"
#include "tl_media_time.h"
#include "tl_media_window_parts.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_slider.h"
#include "tl_video_play.h"
#include "x264support.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

TLVedioRecord *g_recorder = nullptr;
int g_created = 0;

constexpr int kVideoRecording = 2;
constexpr int kLimitSeconds = 30;

// The library's codes for a capture it could not prepare. Other negative
// codes leave the camera usable, but what is recorded then is never sent.
bool PreparationFailed(int result)
{
    // These codes end the session at once in onBufferTimer, whereas any other negative code is
    // held in prepare_result_ until onSendRecord refuses the file.
    return result == kZrNoCamera || result == kZrNoMicrophone || result == kZrPipelineFailed;
}

BasicDpiAwareWidget<QPushButton> *TextButton(QWidget *parent, const QString &text, const char *colour)
{
    auto *button = MediaButton(parent, nullptr, text);
    button->setFixedHeight(ScaleTruncated(20, button->GetDpiScale()));
    QFont font = button->font();
    font.setPixelSize(14);
    button->SetScaledFont(font);
    button->setStyleSheet(QLatin1String(colour));
    // Hidden until onStopRecord, as there is nothing to send or cancel from the bar before a
    // recording exists.
    button->hide();
    return button;
}

BasicDpiAwareWidget<QLabel> *TimeLabel(QWidget *parent)
{
    auto *label = MediaTimeLabel(parent, QObject::tr("00:00:00"), QStringLiteral("border:none; color:grey;"));
    label->hide();
    return label;
}

} // namespace

TLVedioRecord *TLVedioRecord::GetInstance(QWidget *parent)
{
    // Unlike TLVideoplay::GetInstance, this does not bring an existing window forward.
    if (!g_recorder) {
        g_created = 1;
        g_recorder = new TLVedioRecord(parent);
    }
    return g_recorder;
}

int TLVedioRecord::IsCreated()
{
    return g_created;
}

TLVedioRecord::TLVedioRecord(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , tick_(new QTimer(this))
{
    PrepareMediaWindow(this, tr("Record Video"));
    QWidget *content = GetContentWidget();
    preview_ = NativeVideoArea(content);
    preview_->setCursor(Qt::ArrowCursor);
    bottom_bar_ = MediaControlBar(content);
    bottom_bar_->setCursor(Qt::ArrowCursor);

    start_ = MediaButton(bottom_bar_, "msg_start_record_video");
    start_->SetScaledFixedSize(30, 30);
    stop_ = MediaButton(bottom_bar_, "msg_stop_record_video");
    stop_->SetScaledFixedSize(30, 30);
    stop_->hide();
    recording_time_ = TimeLabel(bottom_bar_);
    recording_time_->setFixedHeight(ScaleTruncated(20, recording_time_->GetDpiScale()));
    pause_ = MediaButton(bottom_bar_, "play_btn_checked");
    pause_->SetScaledFixedSize(18, 18);
    pause_->hide();
    play_ = MediaButton(bottom_bar_, "pause_btn_checked");
    play_->SetScaledFixedSize(18, 18);
    play_->hide();
    review_time_ = TimeLabel(bottom_bar_);
    total_ = TimeLabel(bottom_bar_);
    slider_ = new TLSlider(Qt::Horizontal, bottom_bar_);
    slider_->setObjectName(QStringLiteral("play_slider_btn"));
    slider_->setRange(0, 10000);
    // Display only: the slider follows the time, and no signal of it is connected, so a review
    // cannot be sought.
    slider_->setEnabled(false);
    slider_->hide();
    cancel_ = TextButton(bottom_bar_, tr("Cancel"), "color: rgb(255,255,255)");
    send_ = TextButton(bottom_bar_, tr("Send"), "color: rgb(5,153,233)");

    // The review row and the record row share one bar. Hidden widgets take no room in a Qt layout,
    // so showing and hiding buttons is enough to switch between them.
    auto *review = new BasicDpiAwareLayout<QHBoxLayout>;
    review->SetScaledContentsMargins(20, 0, 20, 0);
    review->setSpacing(0);
    const double f = review->GetDpiScale();
    review->addWidget(pause_);
    review->addWidget(play_);
    review->addSpacing(ScaleTruncated(10, f));
    review->addWidget(review_time_);
    review->addSpacing(ScaleTruncated(5, f));
    review->addWidget(slider_);
    review->addSpacing(ScaleTruncated(5, f));
    review->addWidget(total_);
    review->addSpacing(ScaleTruncated(46, f));
    review->addWidget(cancel_);
    review->addWidget(send_);
    auto *record = new QHBoxLayout;
    record->setContentsMargins(0, 0, 0, 0);
    record->setSpacing(0);
    record->addSpacing(ScaleTruncated(300, f));
    record->addWidget(start_);
    record->addWidget(stop_);
    record->addStretch();
    record->addWidget(recording_time_);
    record->addSpacing(ScaleTruncated(20, f));
    auto *bar = new QVBoxLayout(bottom_bar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addLayout(review);
    bar->addLayout(record);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(preview_);
    layout->addWidget(bottom_bar_);

    tick_->setInterval(1000);
    connect(tick_, &QTimer::timeout, this, &TLVedioRecord::onTimeOut);
    connect(start_, &QPushButton::clicked, this, &TLVedioRecord::onStartRecord);
    connect(stop_, &QPushButton::clicked, this, &TLVedioRecord::onPreview);
    connect(send_, &QPushButton::clicked, this, &TLVedioRecord::onSendRecord);
    connect(play_, &QPushButton::clicked, this, &TLVedioRecord::onPalyBst);
    connect(pause_, &QPushButton::clicked, this, &TLVedioRecord::onplayPause);
    connect(cancel_, &QPushButton::clicked, this, &TLVedioRecord::onCloseshow);
    // The Cancel button and the window's own close share one path, so both discard the recording.
    connect(this, &BasicDialog::CloseWnd, this, &TLVedioRecord::onCloseshow);
}

TLVedioRecord::~TLVedioRecord()
{
    // After getUnInstance the globals may already belong to a newer window, which this late
    // destructor must leave alone.
    if (g_recorder == this) {
        g_recorder = nullptr;
        g_created = 0;
    }
}

void TLVedioRecord::getUnInstance()
{
    // Does its work once. The deletion is deferred because the call can come from a click on one
    // of this window's own buttons, which must outlive its signal.
    if (g_created && g_recorder == this) {
        deleteLater();
        g_recorder = nullptr;
        g_created = 0;
        hide();
    }
}

void TLVedioRecord::ShowTime(QLabel *label)
{
    // The parts are joined back into seconds: 1 minute and 5 seconds give 65.
    label->setText(MediaTimeText(hours_ * 3600 + minutes_ * 60 + seconds_));
}

void TLVedioRecord::ResetTimes()
{
    // Leaves recording_time_ and elapsed_seconds_ as they are.
    slider_->setValue(0);
    hours_ = minutes_ = seconds_ = 0;
    total_->setText(QStringLiteral("00:00:00"));
    review_time_->setText(QStringLiteral("00:00:00"));
}

void TLVedioRecord::onRecordInitialize(const QString &path)
{
    TL_LOG_INFO << QStringLiteral("filePath:%1").arg(path);
    path_ = path;
    MediaBusyState = kVideoRecording;
    slider_->setValue(0);
    setCursor(Qt::WaitCursor);
    // Opening the devices is put off by 10 ms so that the event loop can show the wait cursor
    // first. With this object as context, the call is dropped if the window is deleted before
    // then.
    QTimer::singleShot(10, this, &TLVedioRecord::onBufferTimer);
}

void TLVedioRecord::FailAndCancel(int result)
{
    // Only the missing microphone has its own text; every other code is reported as a camera
    // problem. The opener learns of the failure as an ordinary cancel, through the signal from
    // onCloseshow.
    TL_LOG_INFO << "the capture failed:" << result;
    // The window closes: the user hears why rather than see it vanish.
    ShowMessageBox(tr("Notification"), result == kZrNoMicrophone
                                           ? tr("Sorry, failed to access your microphone. Please check your device's settings.")
                                           : tr("Sorry, failed to access your camera. Please check your device's settings."));
    stop_->setEnabled(true);
    QFile::remove(path_);
    MediaBusyState = 0;
    onCloseshow();
}

void TLVedioRecord::onBufferTimer()
{
    X264Support *media = X264Support::GetInstance();
    // Quality and devices are chosen before StartRecordVideoSMS, which prepares the capture with
    // them and shows it in the preview's native window.
    media->ZR_SetVideoQuality(2);
    media->ZR_SetAudioCapDevice();
    media->ZR_SetVideoCapDevice();
    prepare_result_ = media->StartRecordVideoSMS(path_, preview_->winId());
    preview_->setUpdatesEnabled(false);
    TL_LOG_INFO << "prepare result:" << prepare_result_;
    // Re-arms onStartRecord, which runs once for each preparation.
    recording_started_ = false;
    setCursor(Qt::ArrowCursor);
    if (PreparationFailed(prepare_result_))
        FailAndCancel(prepare_result_);
}

void TLVedioRecord::onStartRecord()
{
    // The flag stays set after the recording stops, so a second start cannot write over the file
    // under review.
    if (recording_started_)
        return;
    total_->hide();
    review_time_->hide();
    slider_->hide();
    pause_->hide();
    send_->hide();
    cancel_->hide();
    recording_started_ = true;
    start_->hide();
    stop_->show();
    recording_time_->show();
    TL_LOG_INFO << "start recording";
    const int started = X264Support::GetInstance()->StartRecordVideo();
    // Stricter than the preparation: here any nonzero code closes the window, and the limit timer
    // never starts.
    if (started != 0) {
        FailAndCancel(started);
        return;
    }
    stop_->setEnabled(true);
    MediaBusyState = kVideoRecording;
    // Must be set before the first tick, since onTimeOut compares against it and would end the
    // recording at once with a limit of 0.
    limit_ = kLimitSeconds;
    tick_->start();
    elapsed_seconds_ = 0;
}

void TLVedioRecord::onTimeOut()
{
    if (!reviewing_) {
        // While recording, time is counted in ticks rather than asked of the library. After 59
        // seconds the next tick gives 0 seconds and 1 minute.
        if (++seconds_ >= 60) {
            seconds_ = 0;
            if (++minutes_ >= 60) {
                minutes_ = 0;
                ++hours_;
            }
        }
        elapsed_seconds_ = hours_ * 3600 + minutes_ * 60 + seconds_;
        slider_->setValue(TLVideoplay::SliderValue(elapsed_seconds_, limit_));
        ShowTime(recording_time_);
        // On the 30th tick elapsed_seconds_ is 30 and the recording ends. The timer is stopped
        // before the box appears, so later ticks cannot open another; the answer arrives through
        // the two signals.
        if (elapsed_seconds_ >= limit_) {
            tick_->stop();
            X264Support::GetInstance()->StopRecordSMS();
            confirmation_ = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to send the video?"),
                                                  QMessageBox::Ok | QMessageBox::Cancel, this, 0);
            connect(confirmation_, &UI_MessageBoxModal::SigChooseOk, this, &TLVedioRecord::onChooseOk);
            connect(confirmation_, &UI_MessageBoxModal::SigChooseCancel, this, &TLVedioRecord::onChooseCancel);
        }
        return;
    }
    // In review the library's position is the clock, cut from milliseconds to seconds: 65300 reads
    // as 65, or 1 minute and 5 seconds.
    const int position = int(X264Support::GetInstance()->GetMp4CurrentPosition() / 1000u);
    hours_ = position / 3600;
    minutes_ = position / 60 % 60;
    seconds_ = position % 60;
    slider_->setValue(TLVideoplay::SliderValue(position, total_seconds_));
    ShowTime(review_time_);
    // Reaching the total is enough here, unlike in TLVideoplay::onTimeOut. The test comes after
    // ShowTime so that the zero time set by onPlayStop stays visible.
    if (position >= total_seconds_)
        onPlayStop();
}

void TLVedioRecord::onStopRecord()
{
    // The timer stops first, so no tick can count on after the recording. When the limit was
    // reached, onTimeOut has already stopped both.
    tick_->stop();
    X264Support::GetInstance()->StopRecordSMS();
    stop_->hide();
    recording_time_->hide();
    start_->hide();
    total_->show();
    review_time_->show();
    slider_->show();
    pause_->show();
    send_->show();
    cancel_->show();
    slider_->setValue(0);
    // Recording and review share these counters, so the recorded time must not leak into the
    // review.
    hours_ = minutes_ = seconds_ = 0;
    // The capture is released before any caller goes on to play or send the file.
    X264Support::GetInstance()->DestoryRecordSMS();
}

void TLVedioRecord::onPreview()
{
    onStopRecord();
    onPalyStartBst();
}

void TLVedioRecord::onChooseCancel()
{
    // Cancel here declines only the immediate send: the recording is kept and reviewed, and can
    // still be sent from the bar.
    confirmation_ = nullptr;
    onStopRecord();
    onPalyStartBst();
}

void TLVedioRecord::onChooseOk()
{
    confirmation_ = nullptr;
    // The recording is closed first, because onSendRecord reads the duration from the file.
    onStopRecord();
    onSendRecord();
}

void TLVedioRecord::onPalyStartBst()
{
    TL_LOG_INFO << "play" << path_;
    X264Support *media = X264Support::GetInstance();
    const int duration = media->ZR_GetMp4FileDuration(path_);
    TL_LOG_INFO << "file duration:" << duration;
    // Nothing can be played, so reviewing_ stays false and the play button is left showing;
    // pressing it does nothing while the duration is 0.
    if (duration == 0) {
        tick_->stop();
        pause_->hide();
        play_->show();
        return;
    }
    const bool ok = media->StartPlaySMS(path_, preview_->winId());
    preview_->setUpdatesEnabled(false);
    // Taken from the opened playback, hence after StartPlaySMS; onTimeOut needs it to find the
    // end.
    total_seconds_ = int(media->GetMp4Duration() / 1000u);
    TL_LOG_INFO << QStringLiteral("duration: %1").arg(total_seconds_);
    reviewing_ = true;
    total_->setText(QStringLiteral("%1 ").arg(MediaTimeText(total_seconds_)));
    tick_->start();
    elapsed_seconds_ = 0;
    // reviewing_ has to be set by now, or onPlayStop would return without restoring the controls.
    if (!ok)
        onPlayStop();
}

void TLVedioRecord::onPalyBst()
{
    if (X264Support::GetInstance()->ZR_GetMp4FileDuration(path_) == 0)
        return;
    // Still reviewing means paused, so playback goes on from where it was; after the end the file
    // is opened again from the beginning.
    if (reviewing_) {
        X264Support::GetInstance()->ResumePlaySMS();
    } else {
        elapsed_seconds_ = 0;
        onPalyStartBst();
    }
    tick_->start();
    pause_->show();
    play_->hide();
}

void TLVedioRecord::onplayPause()
{
    if (!reviewing_)
        return;
    play_->show();
    pause_->hide();
    // reviewing_ stays set, which is how onPalyBst recognises a pause.
    tick_->stop();
    X264Support::GetInstance()->PausePlaySMS();
}

void TLVedioRecord::onPlayStop()
{
    if (!reviewing_)
        return;
    hours_ = minutes_ = seconds_ = 0;
    // Clearing the flag makes the next press of play a fresh start and turns later calls of this
    // method into no-ops.
    reviewing_ = false;
    review_time_->setText(QStringLiteral("00:00:00"));
    slider_->setValue(0);
    tick_->stop();
    pause_->hide();
    play_->show();
    X264Support::GetInstance()->StopPlaySMS();
    preview_->setUpdatesEnabled(true);
}

void TLVedioRecord::onSendRecord()
{
    X264Support *media = X264Support::GetInstance();
    // Read before anything is torn down: with 0 the method returns and leaves the review as it
    // was. The value goes into SigRecordSend unconverted.
    const int duration = media->ZR_GetMp4FileDuration(path_);
    if (duration == 0) {
        ShowMessageBox(tr("Notification"), tr("Sorry, not allowed to send invalid video."));
        return;
    }
    // The playback ends here, and its tick with it: left running, it would
    // count as a recording in a window that stays open.
    tick_->stop();
    media->StopPlaySMS();
    reviewing_ = false;
    media->DestoryRecordSMS();
    ResetTimes();
    MediaBusyState = 0;
    // The window stays open after this refusal, so the user can still cancel, which removes the
    // file.
    if (prepare_result_ < 0) {
        // What a capture the library did not prepare recorded is never sent.
        ShowMessageBox(tr("Notification"), tr("Sorry, not allowed to send invalid video."));
        return;
    }
    send_->hide();
    start_->show();
    start_->setEnabled(true);
    emit SigRecordSend(path_, duration);
    // Giving up the instance also protects the sent file: a later close finds g_recorder changed
    // and returns before it reaches the removal.
    getUnInstance();
}

void TLVedioRecord::onCloseshow()
{
    // Closing more than once cancels once.
    if (g_recorder != this)
        return;
    tick_->stop();
    X264Support *media = X264Support::GetInstance();
    // During review the capture is already released, so just the playback ends. Otherwise the
    // window may be previewing, recording or past the end of a review, and the capture is stopped
    // and released.
    if (reviewing_) {
        media->StopPlaySMS();
        reviewing_ = false;
    } else {
        media->StopRecordSMS();
        media->DestoryRecordSMS();
    }
    // Cancelling discards the recording, whether or not it was reviewed. The playback or capture
    // is ended first, so that the library is done with the file.
    QFile::remove(path_);
    start_->show();
    start_->setEnabled(true);
    stop_->hide();
    recording_time_->hide();
    send_->hide();
    pause_->hide();
    play_->hide();
    ResetTimes();
    preview_->setUpdatesEnabled(true);
    preview_->setStyleSheet(QStringLiteral("background: black"));
    MediaBusyState = 0;
    // Sent while the object is still whole; getUnInstance only schedules its deletion.
    emit SigCancelRecord();
    getUnInstance();
}

void TLVedioRecord::closeEvent(QCloseEvent *event)
{
    // After a send or an earlier cancel this returns at once, and only the base class acts.
    onCloseshow();
    BasicDialog::closeEvent(event);
}

void TLVedioRecord::paintEvent(QPaintEvent *event)
{
    // Asked for during review alone; the camera preview gets no such request.
    if (reviewing_)
        X264Support::GetInstance()->RepaintPlayWnd(preview_->winId());
    BasicDialog::paintEvent(event);
}

void TLVedioRecord::changeEvent(QEvent *event)
{
    // Handled as in TLVideoplay: the widget is marked as mapped whenever the window state changes.
    if (event->type() == QEvent::WindowStateChange)
        setAttribute(Qt::WA_Mapped);
    BasicDialog::changeEvent(event);
}
