#include "map_image_view.h"

#include "tl_basic_overlay_layout.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_scroll_area.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr double kZoomInStep = 1.25;
constexpr double kZoomOutStep = 0.8;
constexpr double kMaxZoom = 10;
constexpr double kMinZoom = 0.05;
// A side larger than this is never shown.
constexpr double kMaxSide = 8000;

} // namespace

MapImageView::MapImageView(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , scroll_area_(new TLScrollArea())
    , zoom_in_(MakeButton("org_pic_zoom_in", tr("Zoom In")))
    , zoom_out_(MakeButton("org_pic_zoom_out", tr("Zoom Out")))
    , turn_left_(MakeButton("org_pic_left", tr("Turn Anticlockwise")))
    , turn_right_(MakeButton("org_pic_right", tr("Turn Clockwise")))
    , turn_timer_(new QTimer(this))
{
    setStyleSheet(QStringLiteral("background-color:white"));
    turn_timer_->setInterval(100);
    connect(turn_timer_, &QTimer::timeout, this, &MapImageView::onTimer);
    turn_timer_->start();

    scroll_area_->verticalScrollBar()->hide();
    scroll_area_->horizontalScrollBar()->hide();
    scroll_area_->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical {border: none;background-color: transparent; width: 0px;}"));
    scroll_area_->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal{border: none;background-color: transparent; width: 0px;}"));
    scroll_area_->setStyleSheet(QStringLiteral("border:none"));
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->setAlignment(Qt::AlignCenter);

    connect(zoom_in_, &QPushButton::clicked, this, &MapImageView::onZoomIn);
    connect(zoom_out_, &QPushButton::clicked, this, &MapImageView::onZoomOut);
    connect(turn_left_, &QPushButton::clicked, this, &MapImageView::onZoomRotate);
    connect(turn_right_, &QPushButton::clicked, this, &MapImageView::onZoomInverse);

    auto *bar = new QWidget();
    bar->setStyleSheet(QStringLiteral("background:transparent"));
    auto *bar_layout = new QHBoxLayout(bar);
    bar_layout->setSpacing(0);
    bar_layout->setContentsMargins(0, 0, 0, 0);
    bar_layout->addStretch(1);
    for (QPushButton *button : {static_cast<QPushButton *>(zoom_in_), static_cast<QPushButton *>(zoom_out_),
                                static_cast<QPushButton *>(turn_left_), static_cast<QPushButton *>(turn_right_)}) {
        bar_layout->addWidget(button);
        bar_layout->addStretch(1);
    }
    auto *overlay = new BasicOverlayLayout();
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->addWidget(bar);
    overlay->setAlignment(bar, Qt::AlignBottom);
    auto *over_picture = new QVBoxLayout(scroll_area_);
    over_picture->setContentsMargins(0, 0, 0, 0);
    over_picture->addLayout(overlay);
    over_picture->setAlignment(overlay, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_area_);
}

MapImageView::~MapImageView() = default;

BasicDpiAwareWidget<QPushButton> *MapImageView::MakeButton(const char *objectName, const QString &toolTip)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>();
    button->setObjectName(QLatin1String(objectName));
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    SetRichTextToolTip(button, toolTip);
    return button;
}

void MapImageView::EnsurePictureLabel()
{
    if (picture_label_)
        return;
    picture_label_ = new BasicDpiAwareWidget<QLabel>(this);
    picture_label_->setStyleSheet(QStringLiteral("background: White"));
    picture_label_->setBackgroundRole(QPalette::Base);
    picture_label_->setCursor(Qt::PointingHandCursor);
    picture_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picture_label_->setScaledContents(true);
    scroll_area_->setWidget(picture_label_);
}

bool MapImageView::onImageShow(QString path)
{
    EnsurePictureLabel();
    fit_pending_ = false;
    if (!QFileInfo::exists(path)) {
        ClearImage();
        ShowModalMessageBox(tr("Notification"), tr("Sorry, the file does not exist."), QMessageBox::Ok, this);
        return true;
    }
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QBuffer buffer;
    buffer.setData(content);
    const QByteArray format = QImageReader(&buffer).format();
    image_ = QImage::fromData(content);
    picture_label_->setPixmap(QPixmap::fromImage(image_));
    TL_LOG_INFO << format << QFileInfo(path).fileName();
    if (image_.isNull())
        return false;
    FitToViewer();
    picture_label_->show();
    zoom_in_->setEnabled(true);
    zoom_out_->setEnabled(true);
    fit_pending_ = true;
    return true;
}

void MapImageView::FitToViewer()
{
    zoom_factor_ = 1;
    picture_label_->adjustSize();
    const int w = image_.width();
    const int h = image_.height();
    if (w <= 0 || h <= 0)
        return;
    const double viewer_width = width();
    const double viewer_height = height();
    if (w >= 4 * h / 3)
        zoom_factor_ = viewer_width / w * 0.8;
    else
        zoom_factor_ = (viewer_height - 40) / h * 0.8;
    ResizeLabelToZoom();
}

void MapImageView::ResizeLabelToZoom()
{
    picture_label_->resize(qRound(image_.width() * zoom_factor_), qRound(image_.height() * zoom_factor_));
}

void MapImageView::showEvent(QShowEvent *event)
{
    BasicDpiAwareWidget<QWidget>::showEvent(event);
    if (fit_pending_ && picture_label_ && !image_.isNull()) {
        fit_pending_ = false;
        FitToViewer();
    }
}

void MapImageView::ClearImage()
{
    EnsurePictureLabel();
    image_ = QImage();
    picture_label_->setPixmap(QPixmap());
    picture_label_->show();
}

void MapImageView::ScaleImage(double factor)
{
    if (!picture_label_)
        return;
    zoom_factor_ *= factor;
    if (image_.width() * zoom_factor_ > kMaxSide || image_.height() * zoom_factor_ > kMaxSide) {
        zoom_in_->setEnabled(false);
        return;
    }
    zoom_in_->setEnabled(true);
    ResizeLabelToZoom();
    adjustScrollBar(scroll_area_->horizontalScrollBar(), factor);
    adjustScrollBar(scroll_area_->verticalScrollBar(), factor);
    zoom_in_->setEnabled(zoom_factor_ < kMaxZoom);
    zoom_out_->setEnabled(zoom_factor_ > kMinZoom);
}

void MapImageView::adjustScrollBar(QScrollBar *scrollBar, double factor)
{
    scrollBar->setValue(static_cast<int>(factor * scrollBar->value() + (factor - 1) * scrollBar->pageStep() / 2));
}

void MapImageView::onZoomIn()
{
    ScaleImage(kZoomInStep);
}

void MapImageView::onZoomOut()
{
    ScaleImage(kZoomOutStep);
}

void MapImageView::onZoomRotate()
{
    Turn(-90);
}

void MapImageView::onZoomInverse()
{
    Turn(90);
}

void MapImageView::Turn(qreal degrees)
{
    if (turn_locked_ || !picture_label_)
        return;
    turn_locked_ = true;
    const QSize before = picture_label_->size();
    image_ = image_.transformed(QTransform().rotate(degrees, Qt::ZAxis), Qt::FastTransformation);
    picture_label_->setPixmap(QPixmap::fromImage(image_));
    picture_label_->resize(before.height(), before.width());
}

void MapImageView::onTimer()
{
    turn_locked_ = false;
}

void MapImageView::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() > 0) {
        if (zoom_factor_ * kZoomInStep <= kMaxZoom)
            ScaleImage(kZoomInStep);
    } else if (zoom_factor_ * kZoomOutStep >= kMinZoom) {
        ScaleImage(kZoomOutStep);
    }
    event->accept();
}

void MapImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    last_position_ = event->globalPos();
    dragging_ = true;
}

void MapImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !picture_label_)
        return;
    const QPoint position = event->globalPos();
    const QPoint moved = position - last_position_;
    last_position_ = position;
    if (scroll_area_->horizontalScrollBar()->maximum() == 0 && scroll_area_->verticalScrollBar()->maximum() == 0)
        return;
    picture_label_->move(picture_label_->pos() + moved);
}

void MapImageView::mouseReleaseEvent(QMouseEvent *)
{
    last_position_ = QPoint(0, 0);
    dragging_ = false;
}
