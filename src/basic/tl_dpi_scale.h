#pragma once

#include <QMargins>
#include <QSize>
#include <QtGlobal>

#include <functional>

// The process switches Qt's own high-DPI scaling off, so every logical size
// is multiplied by hand by floor(logical dpi / 96 * 10) / 10.
double GetDpiScaleFactor();

// Where the logical dots per inch come from; an empty source means the
// primary screen. Lets a caller (a test) pretend to run on another screen.
using LogicalDpiSource = std::function<qreal()>;
void SetLogicalDpiSource(LogicalDpiSource source);

// Values Qt takes as plain integers are cut toward zero; sizes and margins
// are rounded to the nearest pixel.
inline int ScaleTruncated(double value, double factor)
{
    return static_cast<int>(value * factor);
}

inline int ScaleRounded(double value, double factor)
{
    return qRound(value * factor);
}

inline QSize ScaleSize(const QSize &size, double factor)
{
    return QSize(ScaleRounded(size.width(), factor), ScaleRounded(size.height(), factor));
}

QMargins ScaleMargins(const QMargins &margins, double factor);
