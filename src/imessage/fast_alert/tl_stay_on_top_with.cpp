/*
 * Gives a window the stay-on-top flag when the owner's top-level window has it, and never takes
 * the flag away.
 */
#include "tl_stay_on_top_with.h"

#include <QWidget>

void StayOnTopWith(QWidget *window, const QWidget *owner)
{
    if (!window || !owner || !owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    const bool shown = window->isVisible();
    // Changing the flags hides a shown window.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown)
        window->show();
}
