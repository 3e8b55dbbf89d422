#pragma once

class QWidget;

// Moves a top-level widget to the centre of the primary screen's available
// area (its own origin added), frame included.
void MoveWidgetToScreenCenter(QWidget *widget);
