#include "tl_message_boxes.h"

#include "tl_dpi_scale.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_message_box_parts.h"
#include "tl_message_confirm_box.h"
#include "tl_move_widget_to_screen_center.h"
#include "tl_raise_with_owner.h"
#include "tl_text_highly_adaptive.h"
#include "tl_uncovered_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {

// Alert pop-ups stay above every other window, a box only above the window
// it belongs to: a box that comes while a pop-up is up is placed clear of
// the pop-ups, where it can be seen.

// Placed before it is shown: a window manager maps the box where it was when
// shown, and a later move may only arrive after the box has taken that place.
UI_MessageBoxModal *ShowCentred(UI_MessageBoxModal *box, int raise)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize workArea = screen ? screen->availableGeometry().size() : QSize();
    const auto place = [&] {
        box->MoveTo(ClearOfUncoveredWindows(box, ConfirmationBoxPosition(workArea, box->size(), raise)));
    };
    box->adjustSize();
    place();
    box->showNormal();
    place();
    return box;
}

// Centred, then clear of the pop-ups; the place it took.
QPoint PlaceClearOfPopUps(UI_MessageBox *box)
{
    box->adjustSize();
    MoveWidgetToScreenCenter(box);
    const QPoint at = ClearOfUncoveredWindows(box, box->pos());
    box->MoveTo(at.x(), at.y());
    return at;
}

// The box deletes itself once answered, which can be before exec() returns
// (a key press that runs the posted events): its answer is taken as it is
// given.
int AnswerOf(QDialog *box)
{
    int answer = QDialog::Rejected;
    QObject::connect(box, &QDialog::finished, box, [&answer](int result) { answer = result; });
    box->exec();
    return answer;
}

constexpr int kTypedOnMs = 800;

bool TakesTyping(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return false;
}

// A notice that comes up while the user types into a field of another window
// takes the keyboard: while the typing goes on the keys go on to the field, so
// that Return, Space or Escape do not dismiss the notice unread and nothing
// typed is lost. The notice takes its keys once the user has paused; the pause
// counts from its activation, which a window manager may give it late.
class TypedOnKeys : public QObject
{
public:
    TypedOnKeys(QWidget *notice, QWidget *field)
        : QObject(notice)
        , notice_(notice)
        , field_(field)
    {
        pause_.setSingleShot(true);
        pause_.setInterval(kTypedOnMs);
        connect(&pause_, &QTimer::timeout, this, [this] { qApp->removeEventFilter(this); });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == notice_ && event->type() == QEvent::WindowActivate && !activated_) {
            activated_ = true;
            pause_.start();
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (!field_ || !widget)
            return false;
        const bool forNotice = widget->window() == notice_;
        if (!forNotice && widget->window() != field_->window())
            return false;
        if (activated_ && event->type() == QEvent::KeyPress)
            pause_.start();
        if (!forNotice)
            return false;
        QCoreApplication::sendEvent(field_, event);
        return true;
    }

private:
    QWidget *notice_;
    QPointer<QWidget> field_;
    QTimer pause_;
    bool activated_ = false;
};

// Without a pop-up up the box centres itself as it is shown.
void ShowNotice(UI_MessageBox *box)
{
    QWidget *typing = QApplication::focusWidget();
    if (TakesTyping(typing))
        new TypedOnKeys(box, typing);
    if (!UncoveredWindowShown()) {
        box->show();
        return;
    }
    const QPoint at = PlaceClearOfPopUps(box);
    box->show();
    box->MoveTo(at.x(), at.y());
}

UI_MessageBoxModal *ShowCentredConfirmation(const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons, QWidget *parent, int buttonSet,
                                            int raise)
{
    return ShowCentred(new UI_MessageBoxModal(title, text, buttons, parent, buttonSet), raise);
}

} // namespace

QPoint ConfirmationBoxPosition(const QSize &workArea, const QSize &box, int raise)
{
    return QPoint((workArea.width() - box.width()) / 2, (workArea.height() - box.height()) / 2 - raise);
}

int ShowMessageBox(const QString &title, const QString &text, QWidget *owner)
{
    auto *box = new UI_MessageBox(title, text, QMessageBox::Ok, 0, nullptr);
    // A dialog of its owner's: the window manager keeps it above the owner.
    if (owner) {
        box->setParent(owner, box->windowFlags() | Qt::Dialog);
        RaiseWithOwner(box, owner);
    }
    ShowNotice(box);
    return 0;
}

int ExecMessageBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons, int autoCloseMs)
{
    auto *box = new UI_MessageBox(title, text, buttons, autoCloseMs, nullptr);
    if (buttons & QMessageBox::Cancel) {
        ShowNotice(box);
        return 0;
    }
    if (UncoveredWindowShown())
        PlaceClearOfPopUps(box);
    return AnswerOf(box);
}

UI_MessageBoxModal *ShowModalMessageBox(const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, QWidget *parent)
{
    return ShowCentredConfirmation(title, text, buttons, parent, 0, 0);
}

UI_MessageBoxModal *ShowModalMessageBoxEx(const QString &title, const QString &text,
                                          QMessageBox::StandardButtons buttons, QWidget *parent, int buttonSet)
{
    return ShowCentredConfirmation(title, text, buttons, parent, buttonSet, 0);
}

UI_MessageBoxModal *ShowModalRichMessageBox(const QString &title, const QString &html,
                                            QMessageBox::StandardButtons buttons, QWidget *parent, int buttonSet)
{
    auto *box = new UI_MessageBoxModal(title, QString(), buttons, parent, buttonSet);
    // The box shows plain text; this text is the caller's markup.
    if (auto *view = box->findChild<TLTextHighlyAdaptive *>()) {
        SetBoundedBoxHtml(view, html);
        view->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return ShowCentred(box, 0);
}

UI_MessageBoxModal *ShowModalMessageBoxRaised(const QString &title, const QString &text,
                                              QMessageBox::StandardButtons buttons, QWidget *parent, int buttonSet)
{
    return ShowCentredConfirmation(title, text, buttons, parent, buttonSet, ScaleTruncated(63, GetDpiScaleFactor()));
}

int ExecConfirmBox(const QString &title, const QString &text, const QString &leftCaption, const QString &rightCaption)
{
    return AnswerOf(new UI_MessageConfirmBox(title, text, leftCaption, rightCaption));
}
