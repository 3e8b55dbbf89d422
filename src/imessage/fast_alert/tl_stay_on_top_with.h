#pragma once

class QWidget;

// A window opened from the fast alert window stays above other windows as
// that window does; otherwise the window manager keeps it beneath it, out of
// sight. Shows the window again when it was shown already.
void StayOnTopWith(QWidget *window, const QWidget *owner);
