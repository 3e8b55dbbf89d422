#include "tl_basic_window_owner.h"

#include "tl_basic_main_window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

void BecomeOwnedDialog(QWidget *window)
{
    if (!window->isWindow() || window->isVisible())
        return;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Widget && type != Qt::Window)
        return;
    // A change of window type forgets the position.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QPoint at = window->pos();
    // The change re-parents the window, which takes away the focus it was to
    // open with.
    const QPointer<QWidget> focus = window->focusWidget();
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (placed)
        window->move(at);
    if (focus)
        focus->setFocus();
}

void AttachToOwner(QWidget *window)
{
    QWindow *native = window->windowHandle();
    if (!native || window->windowType() != Qt::Dialog || native->transientParent())
        return;
    QWidget *owner = QApplication::activeWindow();
    if (!owner || owner == window)
        owner = MainWindow();
    if (owner && owner != window && owner->isVisible() && owner->windowHandle())
        native->setTransientParent(owner->windowHandle());
}
