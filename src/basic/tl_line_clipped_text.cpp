#include "tl_line_clipped_text.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>

namespace {

// Wider than any text: a line is bounded above and below only, so that no
// letter's overhang at its ends is cut.
constexpr int kUnbounded = 1 << 24;

// The rows of each line, in whole pixels from its top down to where the
// next line starts (a font with a negative leading lays that line out within
// the height of this one), so that no row belongs to two lines.
QVector<QRect> LineRows(const QTextLayout &layout)
{
    QVector<QRect> rows;
    const qreal origin = layout.position().y();
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const qreal bottom = index == layout.lineCount() - 1 ? line.y() + line.height() : layout.lineAt(index + 1).y();
        rows << QRect(QPoint(-kUnbounded, qRound(origin + line.y())), QPoint(kUnbounded, qRound(origin + bottom) - 1));
    }
    return rows;
}

} // namespace

// Each line is drawn alone: the layout's own drawing draws the line above a
// rectangle with it, which let a neighbour's marks in. A selection needs the
// layout's drawing, clipped to the line all the same.
void DrawLinesClipped(QPainter &painter, const QTextLayout &layout, const QVector<QTextLayout::FormatRange> &selections)
{
    const QRect reach = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : QRect();
    const QVector<QRect> rows = LineRows(layout);
    for (int index = 0; index < rows.size(); ++index) {
        if (painter.hasClipping() && !rows.at(index).intersects(reach))
            continue;
        painter.save();
        painter.setClipRect(rows.at(index), Qt::IntersectClip);
        if (selections.isEmpty())
            layout.lineAt(index).draw(&painter, layout.position());
        else
            layout.draw(&painter, QPointF(), selections, rows.at(index));
        painter.restore();
    }
}

void DrawLinesClipped(QPainter &painter, const QTextDocument &document, const TextSelection &selection)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        QVector<QTextLayout::FormatRange> selections;
        const int start = qMax(selection.start, block.position());
        const int end = qMin(selection.end, block.position() + block.length());
        if (end > start)
            selections << QTextLayout::FormatRange{start - block.position(), end - start, selection.format};
        DrawLinesClipped(painter, *block.layout(), selections);
    }
}

TLLineClippedText::TLLineClippedText(QWidget *parent) : TLTextHighlyAdaptive(parent) {}

TLLineClippedText::~TLLineClippedText() = default;

void TLLineClippedText::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    painter.setClipRect(event->rect().translated(scrolled));
    painter.setPen(palette().color(QPalette::Text));
    const QTextCursor cursor = textCursor();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    TextSelection selection{cursor.selectionStart(), cursor.selectionEnd(), QTextCharFormat()};
    selection.format.setBackground(palette().brush(group, QPalette::Highlight));
    selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
    DrawLinesClipped(painter, *document(), selection);
}
