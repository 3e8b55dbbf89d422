#pragma once

#include <QPoint>

class QWidget;

// Windows whose text must stay readable while they are up, such as an
// alert's pop-up: a notice that comes up meanwhile is placed clear of them,
// and a modal box of any other window of the client leaves them usable.
void KeepUncovered(QWidget *window);

// Whether any window kept uncovered is shown.
bool UncoveredWindowShown();

// Where `window`, planned at `planned`, goes so that it covers none of the
// shown windows kept uncovered nor the main window: the plan when it covers
// none, else beside the kept windows, then below or above them, wherever the
// work area has room; the plan when it has none.
QPoint ClearOfUncoveredWindows(const QWidget *window, const QPoint &planned);

// The shown windows kept uncovered that `window` overlaps come above it: a
// notice that found no place clear of them covers none of their buttons.
void RaiseUncoveredWindowsOver(QWidget *window);
