/*
 * Turns the logical dots per inch, taken from an installed source or else from the primary screen,
 * into the factor and margins used for scaling by hand.
 */
#include "tl_dpi_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

LogicalDpiSource &dpiSource()
{
    static LogicalDpiSource source;
    return source;
}

qreal logicalDpi()
{
    if (dpiSource())
        return dpiSource()();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

double GetDpiScaleFactor()
{
    // Cuts to one decimal instead of rounding: 120 dpi gives 1.25 and so 1.2.
    return std::floor(logicalDpi() / 96.0 * 10.0) / 10.0;
}

void SetLogicalDpiSource(LogicalDpiSource source)
{
    dpiSource() = std::move(source);
}

QMargins ScaleMargins(const QMargins &margins, double factor)
{
    return QMargins(ScaleRounded(margins.left(), factor), ScaleRounded(margins.top(), factor),
                    ScaleRounded(margins.right(), factor), ScaleRounded(margins.bottom(), factor));
}
