#include "tl_photograph.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_log_line.h"
#include "tl_media_busy_state.h"
#include "tl_media_window_parts.h"
#include "tl_message_boxes.h"
#include "x264support.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {

TLPhotograph *g_photograph = nullptr;
int g_created = 0;

constexpr int kCameraForPhoto = 5;
constexpr int kFirstStartMs = 500;
constexpr int kRetakeStartMs = 200;

} // namespace

TLPhotograph *TLPhotograph::GetInstance(QWidget *parent)
{
    if (!g_photograph) {
        g_created = 1;
        g_photograph = new TLPhotograph(parent);
    }
    return g_photograph;
}

int TLPhotograph::IsCreated()
{
    return g_created;
}

TLPhotograph::TLPhotograph(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
{
    PrepareMediaWindow(this, tr("Take Photo"));

    QWidget *content = GetContentWidget();
    auto *strip = new BasicDpiAwareWidget<QWidget>(content);
    strip->setFixedHeight(ScaleTruncated(2, strip->GetDpiScale()));
    strip->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    preview_ = NativeVideoArea(content);
    photo_area_ = new BasicDpiAwareWidget<QWidget>(content);
    photo_area_->SetScaledFixedSize(640, 480);
    photo_area_->setStyleSheet(QStringLiteral("background: black"));
    auto *photoLayout = new QVBoxLayout(photo_area_);
    photoLayout->setContentsMargins(0, 0, 0, 0);
    photo_label_ = new BasicDpiAwareWidget<QLabel>(photo_area_);
    photo_label_->setBackgroundRole(QPalette::Base);
    photo_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    photo_label_->setScaledContents(true);
    photoLayout->addWidget(photo_label_, 0, Qt::AlignCenter);
    photo_area_->hide();

    bottom_bar_ = MediaControlBar(content);
    shutter_ = MediaButton(bottom_bar_, "msg_take_photo");
    shutter_->SetScaledFixedSize(30, 30);
    retake_ = MediaButton(bottom_bar_, "sup_submit_btn", tr("Retake"));
    retake_->setFixedHeight(ScaleTruncated(20, retake_->GetDpiScale()));
    retake_->setStyleSheet(QStringLiteral("color: rgb(255,255,255)"));
    use_photo_ = MediaButton(bottom_bar_, "sup_submit_btn", tr("Use Photo"));
    use_photo_->setFixedHeight(ScaleTruncated(20, use_photo_->GetDpiScale()));
    use_photo_->setStyleSheet(QStringLiteral("color: rgb(5,153,233)"));
    auto *barLayout = new BasicDpiAwareLayout<QHBoxLayout>(bottom_bar_);
    barLayout->setContentsMargins(0, 0, 0, 0);
    const double f = barLayout->GetDpiScale();
    barLayout->addSpacing(ScaleTruncated(300, f));
    barLayout->addWidget(shutter_);
    barLayout->addStretch();
    barLayout->addWidget(retake_);
    barLayout->addSpacing(ScaleTruncated(30, f));
    barLayout->addWidget(use_photo_);
    barLayout->addSpacing(ScaleTruncated(20, f));

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(preview_);
    layout->addWidget(photo_area_);
    layout->addWidget(bottom_bar_);

    connect(shutter_, &QPushButton::clicked, this, &TLPhotograph::onPhotograph);
    connect(use_photo_, &QPushButton::clicked, this, &TLPhotograph::onSendNotice);
    connect(retake_, &QPushButton::clicked, this, &TLPhotograph::onReshootPhotograph);
    connect(this, &BasicDialog::CloseWnd, this, &TLPhotograph::onCloseShow);
}

TLPhotograph::~TLPhotograph()
{
    if (g_photograph == this) {
        g_photograph = nullptr;
        g_created = 0;
    }
}

QSize TLPhotograph::FittedSize(int w, int h, int aw, int ah)
{
    if (w <= 0 || h <= 0)
        return QSize();
    if (ah < aw)
        return QSize(ah * w / h, ah);
    return QSize(aw, h * aw / w);
}

void TLPhotograph::ShowPreviewControls()
{
    MediaBusyState = kCameraForPhoto;
    shutter_->show();
    preview_->show();
    retake_->hide();
    use_photo_->hide();
    photo_area_->hide();
}

void TLPhotograph::StartPreviewAfter(int ms)
{
    DropStartTimer(&start_timer_);
    start_timer_ = new QTimer(this);
    start_timer_->setInterval(ms);
    connect(start_timer_, &QTimer::timeout, this, &TLPhotograph::onTimeStartPhotoshop);
    start_timer_->start();
    preview_running_ = true;
    TL_LOG_INFO << "preview starts in" << ms << "ms";
}

void TLPhotograph::onStartPhotograph(const QString &path)
{
    photo_path_ = path;
    ShowPreviewControls();
    if (preview_running_)
        return;
    StartPreviewAfter(kFirstStartMs);
}

void TLPhotograph::onTimeStartPhotoshop()
{
    DropStartTimer(&start_timer_);
    X264Support *media = X264Support::GetInstance();
    TL_LOG_INFO << "SetVideoFormat";
    media->SetVideoFormat(640, 480, 15, 400, 10, 0);
    TL_LOG_INFO << "StartVideoPreview";
    media->StartVideoPreview(preview_->winId());
}

void TLPhotograph::onPhotograph()
{
    if (!preview_running_)
        return;
    DropStartTimer(&start_timer_);
    preview_->hide();
    photo_area_->show();
    X264Support *media = X264Support::GetInstance();
    // A photo left from before must not pass for this one.
    QFile::remove(photo_path_);
    media->GrabPic(photo_path_);
    media->StopVideoPreview();
    preview_running_ = false;
    shutter_->hide();
    retake_->show();
    use_photo_->show();

    const QImage photo(photo_path_);
    if (QFile::exists(photo_path_) && !photo.isNull() && photo.width() > 0 && photo.height() > 0) {
        photo_label_->setFixedSize(FittedSize(photo.width(), photo.height(), photo_area_->width(), photo_area_->height()));
        photo_label_->setPixmap(QPixmap::fromImage(photo));
        return;
    }
    // Nothing usable was written: said, and back to the camera.
    TL_LOG_INFO << "no photo at" << photo_path_;
    ShowMessageBox(tr("Notification"), tr("Sorry, the photo could not be taken. Please try again."));
    ShowPreviewControls();
    StartPreviewAfter(kFirstStartMs);
}

void TLPhotograph::onReshootPhotograph()
{
    if (preview_running_)
        return;
    shutter_->show();
    preview_->show();
    retake_->hide();
    use_photo_->hide();
    photo_area_->hide();
    StartPreviewAfter(kRetakeStartMs);
}

void TLPhotograph::Release()
{
    if (g_created && g_photograph == this) {
        deleteLater();
        g_photograph = nullptr;
        g_created = 0;
    }
}

void TLPhotograph::onSendNotice()
{
    emit SigPhotographSend(photo_path_);
    photo_path_.clear();
    Release();
    MediaBusyState = 0;
}

void TLPhotograph::onCloseShow()
{
    // Closing more than once cancels once.
    if (g_photograph != this)
        return;
    if (!photo_path_.isEmpty())
        QFile::remove(photo_path_);
    photo_path_.clear();
    // A pending start would open the camera for a window that is gone.
    DropStartTimer(&start_timer_);
    if (preview_running_) {
        preview_running_ = false;
        X264Support::GetInstance()->StopVideoPreview();
    }
    MediaBusyState = 0;
    emit SigCancelPhotograph();
    Release();
    hide();
}

void TLPhotograph::closeEvent(QCloseEvent *event)
{
    onCloseShow();
    BasicDialog::closeEvent(event);
}

void TLPhotograph::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    BasicDialog::showEvent(event);
}
