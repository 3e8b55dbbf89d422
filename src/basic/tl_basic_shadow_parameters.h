#pragma once

#include <QColor>
#include <QMap>

// The four numbers that shape the drop shadow of a frameless window, as a map
// that always holds its four keys.
class BasicShadowParameters : public QMap<int, int>
{
public:
    enum Key { Margin = 0, BlurRadius = 1, OffsetX = 2, OffsetY = 3 };

    BasicShadowParameters(int margin, int blurRadius, int offsetX, int offsetY);
};

// What most frameless dialogs and widgets pass: margin 30, blur 20, no offset.
BasicShadowParameters DefaultDialogMetrics();

// The colour of every drop shadow, and of the outline a frameless window
// draws where the desktop cannot show its shadow.
QColor BasicShadowColour();
