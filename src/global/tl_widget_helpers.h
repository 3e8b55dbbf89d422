#pragma once

#include <QPixmap>

class QWidget;

// Centres the widget on the primary screen's available area.
void MoveWidgetToCenter(QWidget *widget);
// The picture scaled to 2 x radius square and cut round (a disc up to 198 px).
QPixmap MakeRoundPixmap(const QPixmap &picture, int radius);
