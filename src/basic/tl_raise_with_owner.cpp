#include "tl_raise_with_owner.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the owner's window; a child of the dialog, so it goes with it.
class OwnerRaiseWatch : public QObject
{
public:
    OwnerRaiseWatch(QWidget *dialog, QWindow *owner) : QObject(dialog), dialog_(dialog), owner_(owner)
    {
        owner->installEventFilter(this);
    }

    ~OwnerRaiseWatch() override
    {
        if (owner_)
            owner_->removeEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == owner_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)) {
            // After the window manager has raised the owner.
            QTimer::singleShot(0, dialog_, [dialog = dialog_] {
                if (dialog && dialog->isVisible())
                    dialog->raise();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> dialog_;
    QPointer<QWindow> owner_;
};

} // namespace

void RaiseWithOwner(QWidget *dialog, QWidget *owner)
{
    if (!dialog || !owner || !owner->window()->windowHandle())
        return;
    new OwnerRaiseWatch(dialog, owner->window()->windowHandle());
}
