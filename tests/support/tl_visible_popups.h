/*
 * Picks the visible alert pop-ups out of the application's top-level widgets, leaving hidden ones
 * out; the returned pointers do not own the widgets.
 */
#pragma once

#include "tl_alert_popup_message_box.h"

#include <QApplication>
#include <QList>

// The incoming-event pop-ups on screen now.
inline QList<AlertPopupMessageBox *> VisiblePopups()
{
    QList<AlertPopupMessageBox *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<AlertPopupMessageBox *>(widget))
            if (popup->isVisible())
                found.append(popup);
    return found;
}
