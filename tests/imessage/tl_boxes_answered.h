#pragma once

// Waits until no message box of the client is on the screen: a ModalAnswerer
// that also answers notices has answered every box that came so far.
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_message_confirm_box.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"

#include <QApplication>
#include <QTest>

inline bool BoxesAnswered(int timeoutMs = kSlowWaitMs)
{
    return QTest::qWaitFor(
        [] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible() &&
                    (qobject_cast<UI_MessageBox *>(window) || qobject_cast<UI_MessageBoxModal *>(window) ||
                     qobject_cast<UI_MessageConfirmBox *>(window)))
                    return false;
            return true;
        },
        timeoutMs);
}
