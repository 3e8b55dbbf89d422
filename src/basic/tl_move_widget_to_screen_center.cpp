/*
 * Works out a centred position from sizes alone, lets ClearOfMainWindow() adjust it, then moves
 * the widget. The size is read just once, so it has to be settled before the call.
 */
#include "tl_move_widget_to_screen_center.h"

#include "tl_basic_dialog.h"
#include "tl_basic_main_window.h"
#include "tl_basic_widget.h"

#include <QGuiApplication>
#include <QScreen>

void MoveWidgetToScreenCenter(QWidget *widget)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!widget || !screen)
        return;
    const QRect available = screen->availableGeometry();
    // right() - left() is the width less one; the ones cancel out: 1920 against 320 gives (1919 -
    // 319) / 2 = 800.
    const QRect frame = widget->geometry();
    const QPoint at = ClearOfMainWindow(
        widget, QPoint(((available.right() - available.left()) - (frame.right() - frame.left())) / 2,
                       ((available.bottom() - available.top()) - (frame.bottom() - frame.top())) / 2));
    // The toolkit's windows would otherwise centre themselves again on
    // their first resize.
    if (auto *window = qobject_cast<BasicWidget *>(widget))
        window->MoveTo(at);
    else if (auto *dialog = qobject_cast<BasicDialog *>(widget))
        dialog->MoveTo(at.x(), at.y());
    else
        widget->move(at);
}
