#pragma once

class QEvent;
class QWidget;

// Greys the widget's background while the pointer is over it. True when the
// event was a hover event, which the caller then treats as handled.
bool HandleHoverHighlight(QWidget *widget, QEvent *event);
