/*
 * Shows a picture that can be zoomed, turned and dragged, inside a dialog that exists from the
 * first request until it is closed. The dialog passes a path or bytes to the view, and the result
 * decides whether it comes up or closes. The view keeps the picture in picture_ at full size and
 * zooms by resizing a label that stretches its pixmap, so repeated zooming loses no detail. Until
 * the first picture loads there is no label, and the zoom, turn and drag code checks for that.
 */
#include "tl_image_view.h"

#include "tl_file_opener.h"
#include "tl_log_line.h"
#include "tl_media_window_parts.h"
#include "tl_message_boxes.h"
#include "tl_scroll_area.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtEndian>

#include <cmath>

namespace {

TLImageDialog *g_dialog = nullptr;

constexpr int kButtonBarHeight = 40;
constexpr double kZoomIn = 1.25;
constexpr double kZoomOut = 0.8;
constexpr double kLargestSide = 8000;
constexpr double kMostScale = 10;
constexpr double kLeastScale = 0.05;

// Rounds to the nearest pixel: 1001 at 0.8 is 800.8 and gives 801.
QSize ScaledSize(const QImage &picture, double scale)
{
    return QSize(int(std::lround(picture.width() * scale)), int(std::lround(picture.height() * scale)));
}

} // namespace

TLImageView::TLImageView(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , lock_timer_(new QTimer(this))
{
    setStyleSheet(QStringLiteral("background-color:black"));
    // Runs all the time. Each timeout clears turn_lock_, so at most one turn goes through per
    // interval of 100 ms.
    lock_timer_->setInterval(100);
    lock_timer_->start();

    scroll_area_ = new TLScrollArea(this);
    scroll_area_->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical {border: none;background-color: transparent; width: 0px;}"));
    scroll_area_->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal{border: none;background-color: transparent; width: 0px;}"));
    // The bars are hidden but still in use: zooming sets their values, and dragging reads their
    // ranges to see whether the picture overflows.
    scroll_area_->verticalScrollBar()->hide();
    scroll_area_->horizontalScrollBar()->hide();
    scroll_area_->setStyleSheet(QStringLiteral("border:none"));
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *bar = new QWidget(this);
    bar->setFixedHeight(kButtonBarHeight);
    bar->setStyleSheet(QStringLiteral("background:black"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    zoom_in_ = MediaButton(bar, "w_msg_zoom_in");
    zoom_out_ = MediaButton(bar, "w_msg_zoom_out");
    turn_left_ = MediaButton(bar, "w_bst_Inverse_checked");
    turn_right_ = MediaButton(bar, "w_bst_Along_checked");
    barLayout->addStretch();
    barLayout->addWidget(zoom_in_);
    barLayout->addWidget(zoom_out_);
    barLayout->addWidget(turn_left_);
    barLayout->addWidget(turn_right_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_area_);
    layout->addWidget(bar);

    connect(zoom_in_, &QPushButton::clicked, this, &TLImageView::onZoomIn);
    connect(zoom_out_, &QPushButton::clicked, this, &TLImageView::onZoomOut);
    connect(turn_right_, &QPushButton::clicked, this, &TLImageView::onZoomRotate);
    connect(turn_left_, &QPushButton::clicked, this, &TLImageView::onZoomInverse);
    connect(lock_timer_, &QTimer::timeout, this, &TLImageView::onTimer);
}

TLImageView::~TLImageView() = default;

// Judges by the first bytes and not by the file name, so a PNG named .jpg still loads as PNG. A
// null result leaves the detection to QImage.
const char *TLImageView::FormatHint(const QString &path)
{
    QFile file(path);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly))
        head = file.read(4);
    // Pads to four bytes, so an empty, short or unreadable file can be compared without reading
    // past the end; all zeros match no format.
    head.append(QByteArray(4 - head.size(), '\0'));
    // Big-endian reading keeps the file's byte order: 89 50 4E 47 becomes 0x89504E47.
    const quint32 magic = qFromBigEndian<quint32>(head.constData());
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    if (magic == 0x89504E47u)
        return "PNG";
    // Only three bytes are compared, since the fourth differs between JPEG files.
    if (bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return "JPG";
    if (magic == 0x47494638u)
        return "GIF";
    if (magic == 0x49492A00u)
        return "TIF";
    if (bytes[0] == 0x42 && bytes[1] == 0x4D)
        return "BMP";
    return nullptr;
}

bool TLImageView::onImageShow(const QString &path)
{
    // A missing file fails without a message.
    if (!QFileInfo::exists(path))
        return false;
    QImage picture;
    const bool loaded = picture.load(path, FormatHint(path));
    TL_LOG_INFO << "load picture:" << loaded;
    // A picture that is null or has no area counts as not loaded.
    if (!loaded || picture.isNull()) {
        // The desktop may have a program for it, if it is safe to open; a
        // desktop with nothing to open it tells the user itself.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (!OpenReceivedFile(absolute) && !MayOpenReceivedFile(absolute))
            ShowMessageBox(tr("Notification"), tr("Sorry, this file cannot be opened by Tolvaren."));
        // False even when another program took the file, because this view has nothing to show.
        return false;
    }
    // Replaced only after a successful load, so a failure leaves the previous picture intact.
    picture_ = picture;
    ShowPicture();
    return true;
}

// Unlike the path variant, it has no file to pass to another program, so a failure is only
// returned.
bool TLImageView::onImageShowByte(const QByteArray &bytes)
{
    QImage picture;
    const bool loaded = picture.loadFromData(bytes);
    TL_LOG_INFO << "load picture bytes:" << loaded;
    if (!loaded || picture.isNull())
        return false;
    picture_ = picture;
    ShowPicture();
    return true;
}

void TLImageView::ShowPicture()
{
    if (!label_) {
        label_ = new BasicDpiAwareWidget<QLabel>;
        label_->setStyleSheet(QStringLiteral("background: White"));
        label_->setBackgroundRole(QPalette::Base);
        label_->setCursor(Qt::OpenHandCursor);
        // With the size hint ignored and the contents scaled, the label takes whatever size
        // zooming gives it and the pixmap follows.
        label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        label_->setScaledContents(true);
        scroll_area_->setWidget(label_);
        scroll_area_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    label_->setPixmap(QPixmap::fromImage(picture_));
    scale_ = 1.0;
    label_->adjustSize();
    FitAgain();
}

void TLImageView::FitAgain()
{
    if (!label_)
        return;
    const int w = picture_.width();
    const int h = picture_.height();
    // Pictures narrower than 4:3 are fitted by height, others by width, each to 80% of the room.
    // In a 640x500 view, 800x800 gets (500 - 40) / 800 * 0.8 = 0.46, and 1600x800 gets 640 / 1600
    // * 0.8 = 0.32.
    if (w < 4 * h / 3) {
        scale_ = double(height() - kButtonBarHeight) / h * 0.8;
        TL_LOG_INFO << "fit to height, scale" << scale_;
    } else {
        scale_ = double(width()) / w * 0.8;
        TL_LOG_INFO << "fit to width, scale" << scale_;
    }
    label_->resize(ScaledSize(picture_, scale_));
    zoom_in_->setEnabled(true);
    zoom_out_->setEnabled(true);
}

void TLImageView::Zoom(double factor)
{
    if (!label_)
        return;
    scale_ *= factor;
    // A zoom may not take either side past 8000 pixels, so a picture 4000 wide stops at scale 2.
    // The label then keeps its size.
    if (picture_.width() * scale_ > kLargestSide || picture_.height() * scale_ > kLargestSide) {
        zoom_in_->setEnabled(false);
        return;
    }
    zoom_in_->setEnabled(true);
    label_->resize(ScaledSize(picture_, scale_));
    adjustScrollBar(scroll_area_->horizontalScrollBar(), factor);
    adjustScrollBar(scroll_area_->verticalScrollBar(), factor);
    TL_LOG_INFO << "scale" << scale_;
    // Each button goes off at its own limit and comes back once a zoom the other way leaves it.
    zoom_in_->setEnabled(scale_ < kMostScale);
    zoom_out_->setEnabled(scale_ > kLeastScale);
}

void TLImageView::adjustScrollBar(QAbstractSlider *bar, double factor)
{
    // Keeps the middle of the visible part in place. With value 100, page 400 and factor 1.25 the
    // result is 125 + 50 = 175, so the middle moves from 300 to 375, which is 300 * 1.25.
    bar->setValue(int(factor * bar->value() + (factor - 1) * bar->pageStep() * 0.5));
}

void TLImageView::onZoomIn()
{
    Zoom(kZoomIn);
}

void TLImageView::onZoomOut()
{
    Zoom(kZoomOut);
}

void TLImageView::onTimer()
{
    turn_lock_ = false;
}

void TLImageView::Turn(int degrees)
{
    if (turn_lock_ || !label_)
        return;
    turn_lock_ = true;
    QTransform turn;
    turn.rotate(degrees);
    // The stored picture itself is turned, so later fits and zooms use the new width and height.
    // Right angles only rearrange pixels, so the fast mode costs no quality.
    picture_ = picture_.transformed(turn, Qt::FastTransformation);
    label_->setPixmap(QPixmap::fromImage(picture_));
    // Swapping the sides keeps the current zoom; nothing is fitted again.
    label_->resize(label_->height(), label_->width());
}

void TLImageView::onZoomRotate()
{
    Turn(90);
}

void TLImageView::onZoomInverse()
{
    Turn(-90);
}

void TLImageView::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() > 0) {
        // Tested before the step, unlike the buttons, which are switched off after it. At scale
        // 8.5 the next step would be 10.625, so the wheel does nothing.
        if (scale_ * kZoomIn <= kMostScale)
            onZoomIn();
    } else if (scale_ * kZoomOut >= kLeastScale) {
        onZoomOut();
    }
}

// Callers must have checked label_. The view's own cursor changes only when the picture overflows
// in some direction, as only then can it be dragged.
void TLImageView::SetDragCursors(Qt::CursorShape labelShape)
{
    label_->setCursor(labelShape);
    const QScrollBar *vertical = scroll_area_->verticalScrollBar();
    const QScrollBar *horizontal = scroll_area_->horizontalScrollBar();
    if (vertical->maximum() != 0 || horizontal->maximum() != 0)
        setCursor(labelShape);
    else
        unsetCursor();
}

void TLImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !label_)
        return;
    SetDragCursors(Qt::ClosedHandCursor);
    // Global positions are used because the label moves under the pointer during a drag, which
    // would shift local ones.
    last_x_ = event->globalPos().x();
    last_y_ = event->globalPos().y();
    dragging_ = true;
}

void TLImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_ || !label_)
        return;
    const QPoint p = event->globalPos();
    const int dx = p.x() - last_x_;
    const int dy = p.y() - last_y_;
    // Updated on every move, so each step is measured from the previous one and not from the
    // press.
    last_x_ = current_x_ = p.x();
    last_y_ = current_y_ = p.y();
    vertical_range_ = scroll_area_->verticalScrollBar()->maximum();
    horizontal_range_ = scroll_area_->horizontalScrollBar()->maximum();
    // Both ranges are zero when the whole picture fits, and then it stays where it is.
    if (vertical_range_ == 0 && horizontal_range_ == 0)
        return;
    label_->move(label_->x() + dx, label_->y() + dy);
}

void TLImageView::mouseReleaseEvent(QMouseEvent *)
{
    if (!label_)
        return;
    SetDragCursors(Qt::OpenHandCursor);
    last_x_ = last_y_ = 0;
    dragging_ = false;
}

void TLImageView::closeEvent(QCloseEvent *)
{
}

// The parent counts only when a dialog is created. After a close the next call makes a new one.
TLImageDialog *TLImageDialog::GetInstance(QWidget *parent)
{
    if (!g_dialog)
        g_dialog = new TLImageDialog(parent);
    return g_dialog;
}

bool TLImageDialog::IsCreated()
{
    return g_dialog != nullptr;
}

TLImageDialog::TLImageDialog(QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetScaledFixedSize(647, 550);
    SetTitle(tr("Show Image"));
    SetMinButtonVisible(false);
    view_ = new TLImageView(GetContentWidget());
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    connect(this, &BasicDialog::CloseWnd, this, &TLImageDialog::onCloseWnd);
}

TLImageDialog::~TLImageDialog()
{
    // Covers a dialog deleted without being closed, for example by its parent, and leaves a newer
    // instance alone.
    if (g_dialog == this)
        g_dialog = nullptr;
}

void TLImageDialog::Present(bool shown)
{
    if (shown) {
        // Set before showNormal, because showEvent runs inside that call and fits the view only
        // when this is set.
        has_picture_ = true;
        showNormal();
        activateWindow();
    } else {
        close();
    }
}

void TLImageDialog::ShowImage(const QString &path)
{
    Present(view_->onImageShow(path));
}

void TLImageDialog::ShowImageBytes(const QByteArray &bytes)
{
    Present(view_->onImageShowByte(bytes));
}

void TLImageDialog::onCloseWnd()
{
    close();
}

void TLImageDialog::closeEvent(QCloseEvent *event)
{
    // The first close gives the dialog up. The pointer is cleared at once, so a request that comes
    // before the deferred deletion gets a new dialog.
    if (g_dialog == this) {
        deleteLater();
        g_dialog = nullptr;
    }
    BasicDialog::closeEvent(event);
}

void TLImageDialog::showEvent(QShowEvent *event)
{
    BasicDialog::showEvent(event);
    // Until it is shown the view may not have its final size: fit once more.
    if (!fitted_on_show_ && has_picture_) {
        // Done once per dialog, so showing it again later does not undo the user's zoom.
        fitted_on_show_ = true;
        view_->FitAgain();
    }
}
