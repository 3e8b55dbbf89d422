/*
 * Plays a file through the X264Support singleton and keeps the buttons, slider and times in step
 * with it. PlayVideo sets the path and leads to onVideoPlayStart, on a stopped window by way of a
 * short timer. From then on a one-second timer polls the library's position until onTimeOut finds
 * the end and calls onVideoPlayStop. The flag started_ steers the handlers: pausing leaves it set,
 * stopping clears it, and the play button resumes or restarts accordingly. Closing stops playback
 * and gives up the single instance.
 */
#include "tl_video_play.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_log_line.h"
#include "tl_media_busy_state.h"
#include "tl_media_time.h"
#include "tl_media_window_parts.h"
#include "tl_message_boxes.h"
#include "tl_slider.h"
#include "x264support.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

TLVideoplay *g_player = nullptr;
int g_created = 0;

constexpr int kVideoPlaying = 1;
constexpr int kFirstStartMs = 500;

BasicDpiAwareWidget<QLabel> *TimeLabel(QWidget *parent)
{
    return MediaTimeLabel(parent, QStringLiteral("00.00.00"), QStringLiteral("border:none;color: grey"));
}

} // namespace

// The parent counts only when the window is created; later calls ignore it and bring the existing
// window forward.
TLVideoplay *TLVideoplay::GetInstance(QWidget *parent)
{
    if (!g_player) {
        g_created = 1;
        g_player = new TLVideoplay(parent);
    }
    g_player->showNormal();
    g_player->activateWindow();
    return g_player;
}

int TLVideoplay::IsCreated()
{
    return g_created;
}

TLVideoplay::TLVideoplay(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , progress_(new QTimer(this))
{
    PrepareMediaWindow(this, tr("Play Video"));
    QWidget *content = GetContentWidget();
    video_ = NativeVideoArea(content);
    bottom_bar_ = MediaControlBar(content);
    // pause_ is visible while a file plays and play_ otherwise; the names passed to MediaButton
    // run the other way round.
    pause_ = MediaButton(bottom_bar_, "play_btn_checked");
    play_ = MediaButton(bottom_bar_, "pause_btn_checked");
    play_->hide();
    elapsed_ = TimeLabel(bottom_bar_);
    total_ = TimeLabel(bottom_bar_);
    slider_ = new TLSlider(Qt::Horizontal, bottom_bar_);
    slider_->setObjectName(QStringLiteral("play_slider_btn"));
    slider_->setRange(0, 10000);
    turn_right_ = MediaButton(bottom_bar_, "w_bst_Along_checked");
    turn_left_ = MediaButton(bottom_bar_, "w_bst_Inverse_checked");
    auto *bar = new BasicDpiAwareLayout<QHBoxLayout>(bottom_bar_);
    bar->SetScaledContentsMargins(20, 0, 20, 0);
    const double f = bar->GetDpiScale();
    bar->addWidget(pause_);
    bar->addWidget(play_);
    bar->addSpacing(ScaleTruncated(10, f));
    bar->addWidget(elapsed_);
    bar->addWidget(slider_);
    bar->addWidget(total_);
    bar->addSpacing(ScaleTruncated(46, f));
    bar->addWidget(turn_left_);
    bar->addSpacing(ScaleTruncated(10, f));
    bar->addWidget(turn_right_);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(video_);
    layout->addWidget(bottom_bar_);

    progress_->setInterval(1000);
    connect(play_, &QPushButton::clicked, this, &TLVideoplay::onNoticePalyBst);
    connect(pause_, &QPushButton::clicked, this, &TLVideoplay::onNoticeplayPause);
    connect(turn_right_, &QPushButton::clicked, this, &TLVideoplay::onAlongRepaly);
    connect(turn_left_, &QPushButton::clicked, this, &TLVideoplay::onInverseRepaly);
    // The release is used rather than valueChanged because onTimeOut moves the slider too, and
    // those moves must not seek.
    connect(slider_, &QSlider::sliderReleased, this, &TLVideoplay::onSeekValueChanged);
    connect(slider_, &TLSlider::mousePressCheck, this, &TLVideoplay::onMousePressCheck);
    connect(progress_, &QTimer::timeout, this, &TLVideoplay::onTimeOut);
    connect(this, &BasicDialog::CloseWnd, this, &TLVideoplay::onCloseUI);
}

TLVideoplay::~TLVideoplay()
{
    // onCloseUI gives up the instance before the deferred deletion runs, so a new player may
    // already exist here; the test keeps this destructor from clearing that one.
    if (g_player == this) {
        g_player = nullptr;
        g_created = 0;
    }
}

bool TLVideoplay::IsProgressRunning() const
{
    return progress_->isActive();
}

int TLVideoplay::SliderValue(qint64 position, qint64 total)
{
    // A position has no share of a zero duration.
    if (total <= 0)
        return 0;
    // Floating point keeps the fraction until the final cut: 10 s of 40 s gives 250.0 * 10 = 2500,
    // where the integer quotient 10 / 40 would be 0.
    return int(10000.0 / double(total) * double(position));
}

void TLVideoplay::ShowElapsed(qint64 seconds)
{
    // 3725 s splits into 1 hour, 62 % 60 = 2 minutes and 5 seconds.
    hours_ = int(seconds / 3600);
    minutes_ = int(seconds / 60 % 60);
    seconds_ = int(seconds % 60);
    elapsed_->setText(MediaTimeText(seconds));
}

void TLVideoplay::ShowPlaying(bool playing)
{
    pause_->setVisible(playing);
    play_->setVisible(!playing);
}

void TLVideoplay::PlayVideo(const QString &path)
{
    // The same file, playing, paused or ended, is only brought forward.
    if (!path_.isEmpty() && path == path_) {
        showNormal();
        activateWindow();
        return;
    }
    // A stopped window, new or with an ended file, counts as started at once, though the library
    // gets the file only when the timer fires 500 ms later.
    if (!started_) {
        started_ = true;
        MediaBusyState = kVideoPlaying;
        path_ = path;
        ShowPlaying(true);
        DropStartTimer(&start_timer_);
        start_timer_ = new QTimer(this);
        start_timer_->setInterval(kFirstStartMs);
        connect(start_timer_, &QTimer::timeout, this, &TLVideoplay::onBstNotice);
        start_timer_->start();
        showNormal();
        return;
    }
    DropStartTimer(&start_timer_);
    // Stops the old file while started_ is still set; onVideoPlayStop does nothing once it is
    // cleared.
    onVideoPlayStop();
    path_ = path;
    onVideoPlayStart();
    showNormal();
}

void TLVideoplay::onBstNotice()
{
    // The timer is not single-shot, so it must go first: left running, it would start the file
    // again every 500 ms.
    DropStartTimer(&start_timer_);
    onVideoPlayStart();
}

void TLVideoplay::onVideoPlayStart()
{
    X264Support *media = X264Support::GetInstance();
    const bool ok = media->StartPlaySMS(path_, video_->winId());
    // Read after StartPlaySMS, since the duration belongs to the file just opened. Milliseconds
    // are cut to whole seconds: 4900 becomes 4.
    total_seconds_ = media->GetMp4Duration() / 1000u;
    total_text_ = MediaTimeText(total_seconds_);
    total_->setText(total_text_);
    // The library draws into this native window, so Qt's own painting of it is held off until
    // playback stops.
    video_->setUpdatesEnabled(false);
    started_ = true;
    MediaBusyState = kVideoPlaying;
    ShowPlaying(true);
    progress_->start();
    // A failed start is undone only now, because onVideoPlayStop returns early unless started_ is
    // set.
    if (!ok) {
        onVideoPlayStop();
        ShowMessageBox(tr("Notification"), tr("Sorry, this file cannot be opened by Tolvaren."));
    }
}

void TLVideoplay::onTimeOut()
{
    const qint64 position = X264Support::GetInstance()->GetMp4CurrentPosition() / 1000u;
    slider_->setValue(SliderValue(position, total_seconds_));
    // An equal position plays on: with a total cut from 4900 ms to 4 s, 4200 ms also reads as 4
    // and is not yet the end. The return keeps the zero time set by onVideoPlayStop.
    if (position > qint64(total_seconds_)) {
        onVideoPlayStop();
        return;
    }
    ShowElapsed(position);
}

void TLVideoplay::onNoticePalyBst()
{
    turn_right_->setEnabled(true);
    turn_left_->setEnabled(true);
    // Still started means paused, so the position is checked and shown before the library resumes.
    if (started_) {
        progress_->start();
        const qint64 position = X264Support::GetInstance()->GetMp4CurrentPosition() / 1000u;
        if (position > qint64(total_seconds_)) {
            onVideoPlayStop();
            return;
        }
        slider_->setValue(SliderValue(position, total_seconds_));
        ShowElapsed(position);
        ShowPlaying(true);
        X264Support::GetInstance()->ResumePlaySMS();
    } else if (!path_.isEmpty()) {
        // A stopped or ended file starts again.
        onVideoPlayStart();
    }
}

void TLVideoplay::onNoticeplayPause()
{
    if (!started_) {
        onVideoPlayStart();
        return;
    }
    ShowPlaying(false);
    progress_->stop();
    // Turning is blocked while paused; onNoticePalyBst allows it again.
    turn_right_->setEnabled(false);
    turn_left_->setEnabled(false);
    X264Support::GetInstance()->PausePlaySMS();
}

void TLVideoplay::onAlongRepaly()
{
    if (started_)
        X264Support::GetInstance()->RotateSMS(1);
}

void TLVideoplay::onInverseRepaly()
{
    if (started_)
        X264Support::GetInstance()->RotateSMS(-1);
}

void TLVideoplay::onMousePressCheck(int value)
{
    // onSeekValueChanged reads its target from the slider, so the value must be set first.
    slider_->setValue(value);
    onSeekValueChanged();
}

void TLVideoplay::onSeekValueChanged()
{
    if (!started_) {
        slider_->setValue(0);
        return;
    }
    // Remembered so that a seek in a paused file leaves the timer stopped.
    const bool wasRunning = progress_->isActive();
    progress_->stop();
    const int value = slider_->value();
    // The library takes the slider's ten-thousandths, while the label needs seconds: value 2500 of
    // a 200 s file shows 50 s.
    const double target = total_seconds_ / 10000.0 * value;
    const bool sought = X264Support::GetInstance()->SeekMp4(value);
    TL_LOG_INFO << "seek:" << sought;
    if (target > total_seconds_) {
        onVideoPlayStop();
        return;
    }
    ShowElapsed(qint64(target));
    if (wasRunning)
        progress_->start();
}

void TLVideoplay::onVideoPlayStop()
{
    // Makes repeated stops harmless, such as closing after the end. path_ is kept, so the play
    // button can start the same file again.
    if (!started_)
        return;
    hours_ = minutes_ = seconds_ = 0;
    started_ = false;
    elapsed_->setText(QStringLiteral("00:00:00"));
    slider_->setValue(0);
    progress_->stop();
    ShowPlaying(false);
    X264Support::GetInstance()->StopPlaySMS();
    video_->setUpdatesEnabled(true);
}

void TLVideoplay::onCloseUI()
{
    DropStartTimer(&start_timer_);
    onVideoPlayStop();
    turn_right_->setEnabled(true);
    turn_left_->setEnabled(true);
    video_->setUpdatesEnabled(true);
    video_->setStyleSheet(QStringLiteral("background: black"));
    MediaBusyState = 0;
    // A close can arrive through both CloseWnd and closeEvent; the second finds the instance given
    // up. deleteLater lets the handler now running finish before the object goes.
    if (g_created && g_player == this) {
        deleteLater();
        g_player = nullptr;
        g_created = 0;
        hide();
    }
}

void TLVideoplay::closeEvent(QCloseEvent *event)
{
    onCloseUI();
    BasicDialog::closeEvent(event);
}

void TLVideoplay::paintEvent(QPaintEvent *event)
{
    // The base class knows nothing of the video picture, so the library is asked to redraw it.
    if (started_)
        X264Support::GetInstance()->RepaintPlayWnd(video_->winId());
    BasicDialog::paintEvent(event);
}

void TLVideoplay::changeEvent(QEvent *event)
{
    // On a change of window state, such as minimise or restore, the widget is marked as mapped on
    // screen again.
    if (event->type() == QEvent::WindowStateChange)
        setAttribute(Qt::WA_Mapped);
    BasicDialog::changeEvent(event);
}
