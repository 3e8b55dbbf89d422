#include "tl_move_widget_to_screen_center.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void MoveWidgetToScreenCenter(QWidget *widget)
{
    if (!widget)
        return;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = widget->frameGeometry();
    widget->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}
