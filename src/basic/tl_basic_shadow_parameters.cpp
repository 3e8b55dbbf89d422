#include "tl_basic_shadow_parameters.h"

BasicShadowParameters::BasicShadowParameters(int margin, int blurRadius, int offsetX, int offsetY)
{
    insert(Margin, margin);
    insert(BlurRadius, blurRadius);
    insert(OffsetX, offsetX);
    insert(OffsetY, offsetY);
}

BasicShadowParameters DefaultDialogMetrics()
{
    return BasicShadowParameters(30, 20, 0, 0);
}

QColor BasicShadowColour()
{
    return QColor(45, 54, 61, 102);
}
