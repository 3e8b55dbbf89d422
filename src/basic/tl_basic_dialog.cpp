#include "tl_basic_dialog.h"

#include <QMouseEvent>

#include <cstdlib>

namespace {

// Where the cursor may move an edge that sits at a size limit: at the minimum
// only outward, at the maximum only inward.
int FollowEdge(int edge, int cursor, int size, int minimum, int maximum, bool outwardIsLess)
{
    const bool outward = outwardIsLess ? cursor < edge : cursor > edge;
    if (size == minimum)
        return outward ? cursor : edge;
    if (size == maximum)
        return outward ? edge : cursor;
    return cursor;
}

} // namespace

BasicDialog::BasicDialog(QWidget *parent, bool border, bool titleBar, bool shadow,
                         const BasicShadowParameters &parameters, bool escapePasses, bool dragAndResize)
    : BasicFramelessWindow<QDialog>(parent, border, titleBar, shadow, parameters, escapePasses)
    , drag_and_resize_(dragAndResize)
    , edge_width_(ScaleTruncated(4, dpi_scale_))
{
    setStyleSheet(QStringLiteral("BasicDialog { background-color: white; }"));
    if (drag_and_resize_) {
        // A band around the frame receives the mouse.
        setAttribute(Qt::WA_MouseTracking);
        const int band = ScaleTruncated(5, dpi_scale_);
        outer_layout_->setContentsMargins(band, band, band, band);
    }
    if (titleBar) {
        RelayTitleBar(this);
        connect(title_bar_, &BasicTitleBar::ShowSettings, this, &BasicDialog::ShowSettings);
        connect(title_bar_, &BasicTitleBar::ShowFullScreen, this, &BasicDialog::ShowFullScreen);
    }
}

BasicDialog::~BasicDialog() = default;

BasicTitleBar *BasicDialog::GetTitleBar() const
{
    return title_bar_;
}

void BasicDialog::SetScaledFixedSize(int w, int h)
{
    BasicDpiAwareWidget<QDialog>::SetScaledFixedSize(w, h);
    frame_->SetScaledFixedSize(w, h);
}

void BasicDialog::SetTitleVisible(bool visible)
{
    title_bar_->SetTitleVisible(visible);
}

void BasicDialog::SetTitleIcon(const QString &path)
{
    title_bar_->SetLogo(path);
}

void BasicDialog::SetTitleIconSize(int w, int h)
{
    title_bar_->SetLogoSize(w, h);
}

void BasicDialog::SetTitleIconVisible(bool visible)
{
    title_bar_->SetLogoVisible(visible);
}

void BasicDialog::SetZoomButtonVisible(bool visible)
{
    title_bar_->SetZoomButtonVisible(visible);
}

void BasicDialog::SetSettingsButtonVisible(bool visible)
{
    title_bar_->SetSettingsButtonVisible(visible);
}

void BasicDialog::SetTitleColor(const QColor &colour)
{
    title_bar_->SetTitleColor(colour);
}

void BasicDialog::SetTitleContentsMargins(int left, int top, int right, int bottom)
{
    title_bar_->SetTitleContentsMargins(left, top, right, bottom);
}

void BasicDialog::SetTitleFontSize(int pixelSize)
{
    title_bar_->SetTitleFontSize(pixelSize);
}

void BasicDialog::SetModal(bool modal)
{
    QDialog::setModal(modal);
    if (modal)
        title_bar_->SetMinButtonVisible(false);
}

void BasicDialog::MoveTo(int x, int y)
{
    centring_pending_ = false;
    move(x, y);
}

void BasicDialog::OnShowMinimized()
{
    title_bar_->hide();
}

void BasicDialog::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
    if (!drag_and_resize_) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        drag_offset_ = event->globalPos() - frameGeometry().topLeft();
}

void BasicDialog::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
    if (!drag_and_resize_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        UpdateResizeRegion();
    } else if (edge_bits_ == 0) {
        centring_pending_ = false;
        move(event->globalPos() - drag_offset_);
    } else {
        ResizeByEdges(event->globalPos());
    }
}

void BasicDialog::mouseReleaseEvent(QMouseEvent *event)
{
    event->ignore();
    if (!drag_and_resize_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (edge_bits_ != 0)
        UpdateResizeRegion();
}

void BasicDialog::ResizeByEdges(const QPoint &cursor)
{
    const QRect frame = frameGeometry();
    int left = frame.left();
    int top = frame.top();
    int right = frame.right();
    int bottom = frame.bottom();
    if (edge_bits_ & TopEdge)
        top = FollowEdge(top, cursor.y(), height(), minimumHeight(), maximumHeight(), true);
    else if (edge_bits_ & BottomEdge)
        bottom = FollowEdge(bottom, cursor.y(), height(), minimumHeight(), maximumHeight(), false);
    if (edge_bits_ & LeftEdge)
        left = FollowEdge(left, cursor.x(), width(), minimumWidth(), maximumWidth(), true);
    else if (edge_bits_ & RightEdge)
        right = FollowEdge(right, cursor.x(), width(), minimumWidth(), maximumWidth(), false);
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void BasicDialog::UpdateResizeRegion()
{
    const QPoint cursor = QCursor::pos();
    const QRect frame = frameGeometry();
    const bool top = std::abs(cursor.y() - frame.top()) < edge_width_;
    const bool bottom = std::abs(cursor.y() - frame.bottom()) < edge_width_;
    const bool left = std::abs(cursor.x() - frame.left()) < edge_width_;
    const bool right = std::abs(cursor.x() - frame.right()) < edge_width_;

    Qt::CursorShape shape = Qt::ArrowCursor;
    if (top && left) {
        edge_bits_ = TopEdge | LeftEdge;
        shape = Qt::SizeFDiagCursor;
    } else if (top && right) {
        edge_bits_ = TopEdge | RightEdge;
        shape = Qt::SizeBDiagCursor;
    } else if (top) {
        edge_bits_ = TopEdge;
        shape = Qt::SizeVerCursor;
    } else if (bottom && left) {
        edge_bits_ = BottomEdge | LeftEdge;
        shape = Qt::SizeBDiagCursor;
    } else if (bottom && right) {
        edge_bits_ = BottomEdge | RightEdge;
        shape = Qt::SizeFDiagCursor;
    } else if (bottom) {
        edge_bits_ = BottomEdge;
        shape = Qt::SizeVerCursor;
    } else if (left) {
        edge_bits_ = LeftEdge;
        shape = Qt::SizeHorCursor;
    } else if (right) {
        edge_bits_ = RightEdge;
        shape = Qt::SizeHorCursor;
    } else {
        edge_bits_ = 0;
    }
    setCursor(shape);
}

void BasicDialog::moveEvent(QMoveEvent *event)
{
    if (!QGuiApplication::screenAt(frameGeometry().center())) {
        centring_pending_ = false;
        return;
    }
    FollowShadowPosition(event->pos());
}

void BasicDialog::showEvent(QShowEvent *event)
{
    BasicFramelessWindow<QDialog>::showEvent(event);
    showNormal();
    activateWindow();
}
