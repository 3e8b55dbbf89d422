#pragma once

#include "tl_basic_compositing.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_main_window.h"
#include "tl_basic_shadow_parameters.h"
#include "tl_basic_standalone_shadow.h"
#include "tl_basic_title_bar.h"
#include "tl_basic_window_outline.h"
#include "tl_basic_window_owner.h"
#include "tl_basic_window_position.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

// What BasicDialog (T = QDialog) and BasicWidget (T = QWidget) share: a white
// window without system frame holding a frame with the title bar above the
// content widget, a separate shadow window that follows it, a rounded
// outline, centring on the first resize and control of the Escape key.
//
// The shadow window needs a desktop that composes windows: elsewhere its
// translucent parts show black over whatever lies beneath. So it is shown
// only while BasicCompositing says so; otherwise the window outlines itself
// in the shadow's colour and draws its own veil while disabled. The choice
// follows the desktop while the program runs.
template <typename T>
class BasicFramelessWindow : public BasicDpiAwareWidget<T>
{
public:
    BasicFramelessWindow(QWidget *parent, bool border, bool titleBar, bool shadow,
                         const BasicShadowParameters &parameters, bool escapePasses)
        : BasicDpiAwareWidget<T>(parent)
        , escape_passes_(escapePasses)
        , has_title_bar_(titleBar)
    {
        this->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
        this->setAttribute(Qt::WA_AlwaysShowToolTips);
        if (shadow) {
            shadow_ = new BasicStandaloneShadow(this, parameters);
            outline_ = new BasicWindowOutline(this);
            QObject::connect(BasicCompositing::GetInstance(), &BasicCompositing::ActiveChanged, this,
                             [this] { FollowCompositing(); });
        }

        outer_layout_ = new BasicDpiAwareLayout<QVBoxLayout>(this);
        outer_layout_->setSpacing(0);
        outer_layout_->setContentsMargins(0, 0, 0, 0);
        frame_ = new BasicDpiAwareWidget<QWidget>(this);
        if (border)
            frame_->setStyleSheet(QStringLiteral("*{ border: 1px solid grey }"));
        inner_layout_ = new BasicDpiAwareLayout<QVBoxLayout>(frame_);
        inner_layout_->setSpacing(0);
        inner_layout_->setContentsMargins(0, 0, 0, 0);
        outer_layout_->addWidget(frame_);

        title_bar_ = new BasicTitleBar(this);
        inner_layout_->addWidget(title_bar_);
        content_ = new BasicDpiAwareWidget<QWidget>(frame_);
        inner_layout_->addWidget(content_);
        if (!titleBar)
            title_bar_->hide();
    }

    ~BasicFramelessWindow() override { delete shadow_.data(); }

    BasicDpiAwareWidget<QWidget> *GetContentWidget() const { return content_; }

    void SetFrameFixedWidth(int w) { frame_->setFixedWidth(ScaleTruncated(w, frame_->GetDpiScale())); }
    void SetFrameFixedHeight(int h) { frame_->setFixedHeight(ScaleTruncated(h, frame_->GetDpiScale())); }
    void SetFrameContentsMargins(int left, int top, int right, int bottom)
    {
        frame_->SetScaledContentsMargins(left, top, right, bottom);
    }
    // Spacing between title bar and content.
    void SetScaledSpacing(int n) { inner_layout_->setSpacing(ScaleTruncated(n, inner_layout_->GetDpiScale())); }

    // The title bar follows the window title.
    void SetTitle(const QString &text) { this->setWindowTitle(text); }
    void SetMinButtonVisible(bool visible) { title_bar_->SetMinButtonVisible(visible); }
    void HideMaxButton(bool unused = true) { title_bar_->HideMaxButton(unused); }

    // While disabled the shadow window, or the window itself, veils it.
    void SetDisabled(bool disabled)
    {
        veiled_ = disabled;
        if (shadow_)
            shadow_->SetDimmed(disabled);
        FollowCompositing();
        QWidget::setDisabled(disabled);
    }

    // True while the desktop shows this window's shadow window.
    bool ShadowWindowShown() const { return shadow_ && BasicCompositing::GetInstance()->IsActive(); }

    void SetModality(Qt::WindowModality modality)
    {
        this->setWindowModality(modality);
        if (modality == Qt::WindowModal || modality == Qt::ApplicationModal)
            title_bar_->SetMinButtonVisible(false);
    }

    // A box that is not modal but must not sink below the window it
    // belongs to (modal windows always keep above theirs).
    void KeepAboveOwner() { above_owner_ = true; }

    // For a window whose close box means something else than the window
    // manager's close: the latter then reaches closeEvent as it is.
    void KeepWindowManagerCloseApart() { window_manager_close_apart_ = true; }

    // For a box that is not modal: Escape presses its close box.
    void CloseOnEscape() { escape_closes_ = true; }

    void setVisible(bool visible) override
    {
        if (visible && (this->isModal() || above_owner_))
            BecomeOwnedDialog(this);
        T::setVisible(visible);
    }

    void ApplyRoundedMask()
    {
        if (this->size().isEmpty())
            return;
        QPixmap outline(this->size());
        outline.fill(Qt::transparent);
        QPainter painter(&outline);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(this->rect(), 11, 11, Qt::AbsoluteSize);
        painter.fillPath(rounded, Qt::black);
        painter.end();
        this->setMask(outline.mask());
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous() && TakesCloseBoxRoad()) {
            event->ignore();
            // Queued: the window manager's close is still under way here, and
            // a close() inside it would do nothing.
            if (!close_box_road_pending_) {
                close_box_road_pending_ = true;
                QMetaObject::invokeMethod(
                    title_bar_,
                    [this] {
                        close_box_road_pending_ = false;
                        emit title_bar_->CloseWnd();
                    },
                    Qt::QueuedConnection);
            }
            return true;
        }
        return T::event(event);
    }

    // Relays the title bar's signals through the window's signals of the
    // same names; called by the window's constructor when it has a title bar.
    template <typename Window>
    void RelayTitleBar(Window *window)
    {
        QObject::connect(title_bar_, &BasicTitleBar::ShowSkin, window, &Window::ShowSkin);
        QObject::connect(title_bar_, &BasicTitleBar::ShowMenu, window, &Window::ShowMenu);
        QObject::connect(title_bar_, &BasicTitleBar::ShowMin, window, &QWidget::showMinimized);
        QObject::connect(title_bar_, &BasicTitleBar::ShowMax, window, &QWidget::showMaximized);
        QObject::connect(title_bar_, &BasicTitleBar::CloseWnd, window, &Window::CloseWnd);
        QObject::connect(title_bar_, &BasicTitleBar::ShowMin, window, &Window::ShowMin);
    }

    void FollowShadowPosition(const QPoint &position)
    {
        if (shadow_)
            shadow_->FollowPosition(position);
    }

    // Shadow window or own outline and veil, as the desktop allows.
    void FollowCompositing()
    {
        if (!shadow_)
            return;
        const bool shadowShown = ShadowWindowShown();
        outline_->SetOutlined(!shadowShown);
        outline_->SetVeiled(veiled_ && !shadowShown);
        if (shadowShown && this->isVisible()) {
            shadow_->show();
            shadow_->FollowPosition(this->pos());
        } else {
            shadow_->hide();
        }
    }

    // The base class's own show handling is skipped on purpose: it would
    // place a dialog over its parent, and the centring below places windows.
    void showEvent(QShowEvent *) override
    {
        ApplyRoundedMask();
        FollowCompositing();
        AttachToOwner(this);
        if (QWindow *native = this->windowHandle())
            native->installEventFilter(this);
    }

    // Once the window system shows the window, Qt learns where it really is:
    // a window manager may have left Qt's own idea of the position behind,
    // and the shadow window and every move follow that idea.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == this->windowHandle()
            && this->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            const std::optional<QPoint> shown = WindowSystemPosition(this);
            if (shown && *shown != this->pos()) {
                const bool centring = centring_pending_;
                this->move(*shown);
                centring_pending_ = centring;
            }
        }
        return T::eventFilter(watched, event);
    }

    void hideEvent(QHideEvent *event) override
    {
        if (shadow_)
            shadow_->hide();
        T::hideEvent(event);
    }

    // Centred horizontally; above the window is three quarters of the room
    // that centring would leave. Beside the main window where there is room.
    void resizeEvent(QResizeEvent *event) override
    {
        ApplyRoundedMask();
        if (shadow_) {
            shadow_->FollowSize(event->size());
            outline_->setGeometry(this->rect());
        }
        if (!centring_pending_)
            return;
        centring_pending_ = false;
        const QSize available = QGuiApplication::primaryScreen()->availableSize();
        const QPoint centred((available.width() - this->width()) / 2,
                             ((available.height() - this->height()) / 2) * 3 / 4);
        this->move(ClearOfMainWindow(this, centred));
    }

    // Without a close box, or with one that nothing answers, the window
    // manager's close keeps its own way.
    bool TakesCloseBoxRoad() const
    {
        return has_title_bar_ && !window_manager_close_apart_ && title_bar_->IsCloseButtonShown()
               && this->receivers(SIGNAL(CloseWnd())) > 0;
    }

    // Escape is the close box of a modal window and of a box that asks for
    // it; other windows swallow it, so that it never closes a main window.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && !escape_passes_) {
            if ((this->isModal() || escape_closes_) && TakesCloseBoxRoad())
                emit title_bar_->CloseWnd();
            return;
        }
        T::keyPressEvent(event);
    }

    bool centring_pending_ = true;
    bool escape_passes_;
    bool has_title_bar_;
    bool window_manager_close_apart_ = false;
    bool escape_closes_ = false;
    bool close_box_road_pending_ = false;
    bool veiled_ = false;
    bool above_owner_ = false;
    QPointer<BasicStandaloneShadow> shadow_;
    BasicWindowOutline *outline_ = nullptr;
    BasicDpiAwareLayout<QVBoxLayout> *outer_layout_;
    BasicDpiAwareLayout<QVBoxLayout> *inner_layout_;
    BasicDpiAwareWidget<QWidget> *frame_;
    BasicTitleBar *title_bar_;
    BasicDpiAwareWidget<QWidget> *content_;
};
