#pragma once

class QWidget;

// Places a newly shown top-level window at half the difference between the
// default screen's available size and the window's size. Only the sizes
// count: the available area's own origin is not added. Beside the main
// window where the screen has room for both: the main window stays above
// every other window and would hide the part of the window under it.
void MoveWidgetToScreenCenter(QWidget *widget);
