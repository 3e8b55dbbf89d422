/*
 * Lays out a bubble's text in a QTextDocument and records the size it takes. The setters store
 * their value and lay out again at once, while PaintAt() only draws the document as it stands. The
 * constructor does no layout, so a width, and for Elide a maximum height as well, must be set
 * before there is text to paint.
 */
#include "tl_bubble_text_layout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace tolvaren::basic::bubble {

BubbleTextLayout::BubbleTextLayout(const QString &initialText, int initialMode)
    : mode(initialMode), text(initialText)
{
    font.setPixelSize(14);
    // Qt's default margin of 4 would add to the measured size and shift the text.
    document.setDocumentMargin(0);
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    // Breaks a long word without spaces too, which would otherwise run past the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setDefaultFont(font);
}

void BubbleTextLayout::SetMode(int value)
{
    mode = value;
    Relayout();
}

void BubbleTextLayout::SetWidth(double value)
{
    width = value;
    Relayout();
}

void BubbleTextLayout::SetMaximumHeight(double value)
{
    maxHeight = value;
    Relayout();
}

void BubbleTextLayout::SetFont(const QFont &value)
{
    font = value;
    Relayout();
}

void BubbleTextLayout::SetText(const QString &value)
{
    text = value;
    Relayout();
}

void BubbleTextLayout::PaintAt(QPainter &painter, const QPointF &topLeft)
{
    painter.save();
    painter.translate(topLeft);
    document.drawContents(&painter);
    painter.restore();
}

void BubbleTextLayout::Relayout()
{
    if (text.isEmpty())
        return;
    document.clear();
    if (mode == Elide) {
        if (width <= 0 || maxHeight <= 0)
            return;
        const QFontMetrics metrics(font);
        // Lines may be a fraction: 500 px of text at width 200 is 2.5 lines; with a spacing of 20
        // and a maximum height of 45, 50 is too high, so 1.5 lines remain and the text is cut to
        // 300 px.
        double lines = metrics.horizontalAdvance(text) / width;
        while (lines * metrics.lineSpacing() > maxHeight)
            lines -= 1;
        if (lines <= 0)
            return;
        // The epsilon keeps a text that fits from losing a pixel to rounding.
        shownText = metrics.elidedText(text, Qt::ElideRight, static_cast<int>(lines * width + 1e-6));
        document.setDefaultFont(font);
        document.setPlainText(shownText);
        document.setTextWidth(width);
        document.adjustSize();
        // Narrows the document to a short text, so that resultWidth follows the text, while
        // FixedWidth reports the given width.
        if (width > document.idealWidth())
            document.setTextWidth(document.idealWidth());
        resultWidth = document.size().width();
        resultHeight = document.size().height();
    } else if (mode == FixedWidth) {
        if (width <= 0)
            return;
        document.setDefaultFont(font);
        document.setPlainText(text);
        document.setTextWidth(width);
        resultWidth = width;
        resultHeight = document.size().height();
        shownText = text;
    }
}

} // namespace tolvaren::basic::bubble
