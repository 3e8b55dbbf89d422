/*
 * Shows the recording strip and drives the capture behind it. StartRecord only resets the display
 * and arms a short timer; onBufferTimer then opens the capture, and from there onTimeOut advances
 * the time and the fill once a second until the limit. Send and Cancel both stop the clock and go
 * through StopCapture, which resets recording_ and MediaBusyState, before they emit their signal.
 * The path and the counter outlive the capture, so a recording that stopped at the limit can still
 * be sent or cancelled.
 */
#include "tl_audio_record.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_overlay_layout.h"
#include "tl_dpi_scale.h"
#include "tl_media_busy_state.h"
#include "tl_message_boxes.h"
#include "tl_rich_text_tool_tip.h"
#include "x264support.h"

#include <QFile>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kBarHeight = 30;
constexpr int kLimitSeconds = 60;
constexpr int kVoiceRecording = 4;

BasicDpiAwareWidget<QPushButton> *SmallButton(QWidget *parent, const char *picture, const QString &tip)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    const QPixmap pixmap = QPixmap(QLatin1String(picture)).scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // No focus policy, so a click on the button does not take the keyboard focus from another
    // widget.
    button->setIcon(QIcon(pixmap));
    button->SetScaledIconSize(QSize(18, 18));
    button->SetScaledFixedSize(20, 20);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    SetRichTextToolTip(button, tip);
    return button;
}

} // namespace

TLAudioRecord::TLAudioRecord(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , tick_(new QTimer(this))
    , start_(new QTimer(this))
{
    setWindowTitle(QStringLiteral(" "));
    QFont base = font();
    base.setPixelSize(12);
    setFont(base);
    const QString grey = QStringLiteral("color:rgb(123,123,123)");
    QFont labelFont = base;
    labelFont.setPixelSize(ScaleTruncated(12, GetDpiScale()));

    background_ = new BasicDpiAwareWidget<QWidget>(this);
    background_->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240)"));
    background_->setFixedHeight(ScaleRounded(kBarHeight, GetDpiScale()));
    progress_ = new BasicDpiAwareWidget<QWidget>(this);
    progress_->setStyleSheet(QStringLiteral("background-color: rgb(144,239,126)"));
    progress_->SetScaledFixedSize(0, kBarHeight);

    auto *row = new BasicDpiAwareWidget<QWidget>(this);
    // Transparent, so the grey strip and the growing fill stay visible behind the text and
    // buttons.
    row->setStyleSheet(QStringLiteral("background-color: transparent"));
    row->setFixedHeight(ScaleRounded(kBarHeight, GetDpiScale()));
    auto *rowLayout = new BasicDpiAwareLayout<QHBoxLayout>(row);
    rowLayout->SetScaledContentsMargins(10, 0, 10, 0);
    rowLayout->setSpacing(0);
    auto *picture = new BasicDpiAwareWidget<QPushButton>(row);
    picture->SetScaledFixedSize(30, 30);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setStyleSheet(QStringLiteral("border-image: url(:/message/redording_audio_btn.png)"));
    title_label_ = new BasicDpiAwareWidget<QLabel>(tr("Recording Audio ..."), row);
    time_label_ = new BasicDpiAwareWidget<QLabel>(row);
    for (QLabel *label : {static_cast<QLabel *>(title_label_), static_cast<QLabel *>(time_label_)}) {
        label->setFont(labelFont);
        label->setStyleSheet(grey);
    }
    cancel_ = SmallButton(row, ":/message/audio_delete_normal.png", tr("Cancel"));
    send_ = SmallButton(row, ":/message/audio_select_normal.png", tr("Send"));
    rowLayout->addWidget(picture);
    rowLayout->addSpacing(ScaleTruncated(3, GetDpiScale()));
    rowLayout->addWidget(title_label_);
    rowLayout->addSpacing(ScaleTruncated(10, GetDpiScale()));
    rowLayout->addWidget(time_label_);
    rowLayout->addStretch();
    rowLayout->addWidget(cancel_);
    rowLayout->addSpacing(ScaleTruncated(14, GetDpiScale()));
    rowLayout->addWidget(send_);
    rowLayout->setAlignment(Qt::AlignVCenter);

    auto *overlay = new BasicOverlayLayout;
    overlay->addWidget(background_);
    overlay->addWidget(progress_);
    overlay->setAlignment(progress_, Qt::AlignLeft | Qt::AlignVCenter);
    overlay->addWidget(row);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(overlay);

    tick_->setInterval(1000);
    // Fires once per StartRecord. While it is active, the library has not been asked to record,
    // and StopCapture and onSendRecord rely on that.
    start_->setSingleShot(true);
    start_->setInterval(10);
    connect(start_, &QTimer::timeout, this, &TLAudioRecord::onBufferTimer);
    connect(tick_, &QTimer::timeout, this, &TLAudioRecord::onTimeOut);
    connect(cancel_, &QPushButton::clicked, this, &TLAudioRecord::onCancelRecord);
    connect(send_, &QPushButton::clicked, this, &TLAudioRecord::onSendRecord);
}

TLAudioRecord::~TLAudioRecord()
{
    // A recording still under way is cancelled, which also removes its file and emits the cancel
    // signal.
    if (recording_)
        onCancelRecord();
}

void TLAudioRecord::StartRecord(const QString &path)
{
    // A second start during a recording is ignored and leaves the first path in place.
    if (recording_)
        return;
    recording_ = true;
    path_ = path;
    // Starts one below zero because onTimeOut increments before it displays, so the first tick
    // shows 00:00.
    counter_ = -1;
    MediaBusyState = kVoiceRecording;
    cancel_->setEnabled(true);
    progress_->SetScaledFixedSize(0, kBarHeight);
    limit_ = kLimitSeconds;
    time_label_->clear();
    setCursor(Qt::WaitCursor);
    // The bar is painted before the library is called.
    start_->start();
}

void TLAudioRecord::onBufferTimer()
{
    X264Support *media = X264Support::GetInstance();
    media->ZR_SetAudioCapDevice();
    const int result = media->StartRecordAudioSMS(path_);
    setCursor(Qt::ArrowCursor);
    // A negative result means failure. The clock starts only after a successful start, so the time
    // never runs without a capture.
    if (result >= 0) {
        tick_->start();
        return;
    }
    QFile::remove(path_);
    MediaBusyState = 0;
    // Reset before the signal and the message, so a listener finds the recorder idle and may start
    // again.
    recording_ = false;
    emit SigRecordFailure(result);
    ShowMessageBox(tr("Notification"), tr("Sorry, failed to access microphone, please check and try again."));
}

void TLAudioRecord::onTimeOut()
{
    ++counter_;
    // Pads by hand: 9 gives 00:09, 10 gives 00:10, and the limit shows as 00:60.
    time_label_->setText(counter_ < 10 ? QStringLiteral("00:0%1").arg(counter_) : QStringLiteral("00:%1").arg(counter_));
    // The fill is counter_ sixtieths of the strip. With a strip 600 wide and scales of 1, counter
    // 15 gives 15 * 600 / 60 = 150. Multiplying first matters, since 15 / 60 alone would be 0 in
    // integers.
    const int width = int(int(counter_ * background_->width() / kLimitSeconds) / GetDpiScaleFactor());
    progress_->setFixedWidth(int(width * progress_->GetDpiScale()));
    if (counter_ >= limit_) {
        // Only the capture ends here. No signal is sent, and path_ and counter_ stay for Send or
        // Cancel.
        tick_->stop();
        StopCapture();
    }
}

void TLAudioRecord::StopCapture()
{
    // A capture already stopped at the limit is not stopped again; one not
    // started yet never starts.
    if (!recording_)
        return;
    // The capture was only scheduled, so stopping the timer is enough and the library's stop calls
    // are skipped.
    if (start_->isActive()) {
        start_->stop();
        setCursor(Qt::ArrowCursor);
        MediaBusyState = 0;
        recording_ = false;
        return;
    }
    X264Support::GetInstance()->StopRecordSMS();
    X264Support::GetInstance()->DestoryRecordSMS();
    MediaBusyState = 0;
    recording_ = false;
}

void TLAudioRecord::onSendRecord()
{
    // Nothing was recorded before the capture starts.
    if (start_->isActive()) {
        // There is no file to hand over yet, so the listener gets the cancel signal instead of a
        // send.
        onCancelRecord();
        return;
    }
    tick_->stop();
    // Stopped before the signal, so the library is no longer asked to record when a listener takes
    // the file. After the limit this call does nothing and the counter sent is 60.
    StopCapture();
    emit SigRecordSend(path_, counter_);
}

void TLAudioRecord::onCancelRecord()
{
    tick_->stop();
    StopCapture();
    // Removed after the capture has stopped. This also covers a recording that ended at the limit,
    // where StopCapture returns at once.
    if (QFile::exists(path_))
        QFile::remove(path_);
    emit SigCanceRecord();
}
