/*
 * Derives the hand-scaling factor from the primary screen, cut to one decimal: 120 dpi gives 1.2.
 */
#include "tl_dpi_scale_factor.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

double GetDpiScaleFactor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    return std::floor(screen->logicalDotsPerInch() / 96.0 * 10.0) / 10.0;
}
