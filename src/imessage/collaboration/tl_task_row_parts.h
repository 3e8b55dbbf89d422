#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The small pieces every task list row is made of; sizes are scaled.

// A plain-text label of the pixel size, with the style sheet when one is given.
QLabel *TaskRowLabel(int pixelSize, const QString &styleSheet, QWidget *parent);
// The grey chevron that opens a row (10 x 10).
QPushButton *TaskRowChevron(QWidget *parent);
// A 1 px grey line across the row.
QWidget *TaskRowLine(QWidget *parent);
// A grey bar of the size given, between two texts of a line.
QWidget *TaskRowBar(int width, int height, QWidget *parent);
// A width in pixels on screen as the unscaled width the views compute with.
int UnscaledWidth(int pixels, double scale);
