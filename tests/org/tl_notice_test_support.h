/*
 * Collects the texts of the visible message boxes and dismisses them. Each box is hidden at once,
 * so a second call does not report it again.
 */
#pragma once

#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QStringList>

// "title: text" of every message box shown now; the boxes are closed.
inline QStringList TakeShownBoxes()
{
    QStringList seen;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const bool box = qobject_cast<UI_MessageBox *>(window) || qobject_cast<UI_MessageBoxModal *>(window);
        if (!box || !window->isVisible())
            continue;
        QString text;
        for (const TLTextHighlyAdaptive *view : window->findChildren<TLTextHighlyAdaptive *>())
            text += view->toPlainText();
        seen << window->windowTitle() + QStringLiteral(": ") + text;
        window->hide();
        // Deletion waits for the event loop, so the remaining pointers in the list stay valid.
        window->deleteLater();
    }
    return seen;
}
