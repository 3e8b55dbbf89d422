/*
 * Sets up a white frameless window and corrects its position when it is moved. A move event goes
 * to KeepOnScreen() first; if that moves the window, the resulting event arrives with the
 * corrected position, and only then does the shadow follow. The frame, the title bar and the
 * centring flag are inherited members.
 */
#include "tl_basic_widget.h"

#include <QMoveEvent>

BasicWidget::BasicWidget(QWidget *parent, bool border, bool titleBar, bool shadow,
                         const BasicShadowParameters &parameters, bool escapePasses)
    : BasicFramelessWindow<QWidget>(parent, border, titleBar, shadow, parameters, escapePasses)
{
    // The type selector keeps the white to this class and its subclasses; without it child widgets
    // would take it too.
    setStyleSheet(QStringLiteral("BasicWidget { background-color: white; }"));
    if (titleBar)
        RelayTitleBar(this);
}

BasicWidget::~BasicWidget() = default;

void BasicWidget::SetFrameFixedSize(int w, int h)
{
    frame_->SetScaledFixedSize(w, h);
}

void BasicWidget::SetTitleBarFixedHeight(int h)
{
    title_bar_->setFixedHeight(ScaleTruncated(h, title_bar_->GetDpiScale()));
}

void BasicWidget::SetCloseButtonVisible(bool visible)
{
    title_bar_->SetCloseButtonVisible(visible);
}

void BasicWidget::MoveTo(const QPoint &point)
{
    centring_pending_ = false;
    move(point);
}

bool BasicWidget::KeepOnScreen(int x, int y)
{
    const double factor = GetDpiScaleFactor();
    const int desktopWidth = QGuiApplication::primaryScreen()->virtualGeometry().width();
    const QScreen *current = screen();
    const int screenHeight = current ? current->geometry().height() : 0;
    const int left = x;
    const int top = y;
    // Keeps 100 scaled pixels within reach: at factor 1 and a desktop 1920 wide, x = 1900 becomes
    // 1820, and a window 800 wide at x = -750 goes to -700.
    if (x > desktopWidth - 100 * factor)
        x = static_cast<int>(desktopWidth - 100 * factor);
    else if (100 * factor - width() > x)
        x = static_cast<int>(100 * factor - width());
    if (y > screenHeight - 80 * factor)
        y = static_cast<int>(screenHeight - 80 * factor);
    if (x == left && y == top)
        return false;
    centring_pending_ = false;
    move(x, y);
    return true;
}

void BasicWidget::OnShowMinimized()
{
    title_bar_->hide();
}

void BasicWidget::moveEvent(QMoveEvent *event)
{
    if (!KeepOnScreen(event->pos().x(), event->pos().y()))
        FollowShadowPosition(event->pos());
}
