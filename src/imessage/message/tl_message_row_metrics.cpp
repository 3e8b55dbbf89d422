/*
 * Caches scaled fonts per thread and text widths per font object for the conversation's painters;
 * both compare fonts with isCopyOf, which is stricter than equality.
 */
#include "tl_message_row_metrics.h"

#include <QFontMetrics>

#include <map>

namespace {

struct ScaledFont
{
    QFont application;
    double scale = 0;
    QFont font;
};

// Far more texts than a conversation shows; past it the widths start anew.
constexpr int kMaximumWidths = 4096;

} // namespace

QFont ScaledPixelFont(int pixels)
{
    thread_local std::map<int, ScaledFont> fonts;
    const QFont application;
    const double scale = GetDpiScaleFactor();
    ScaledFont &kept = fonts[pixels];
    if (kept.scale != scale || !kept.application.isCopyOf(application)) {
        kept.application = application;
        kept.scale = scale;
        kept.font = application;
        kept.font.setPixelSize(ScaleTruncated(pixels, scale));
    }
    return kept.font;
}

int TLTextWidths::HorizontalAdvance(const QFont &font, const QString &text)
{
    // An equal font built separately also clears the widths, so pass the object ScaledPixelFont
    // keeps. At 4096 entries the next call clears them too, even for a known text.
    if (!font_.isCopyOf(font) || widths_.size() >= kMaximumWidths) {
        font_ = font;
        widths_.clear();
    }
    const auto found = widths_.constFind(text);
    if (found != widths_.constEnd())
        return *found;
    const int width = QFontMetrics(font_).horizontalAdvance(text);
    widths_.insert(text, width);
    return width;
}
