#include "tl_line_clipped_text.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QtMath>

namespace {

// Whole pixels from the line's top to the next one's: no row belongs to two
// lines.
QRect OwnRows(const QRectF &line)
{
    return QRect(QPoint(qFloor(line.left()), qRound(line.top())),
                 QPoint(qCeil(line.right()), qRound(line.bottom()) - 1));
}

// The rows of each line of the block, down to where the next line starts: a
// font with a negative leading lays that line out within the height of this
// one. The first and the last line take the block's margins.
QVector<QRectF> LinesOf(const QTextBlock &block, const QRectF &rows)
{
    QVector<QRectF> lines;
    const QTextLayout *layout = block.layout();
    qreal top = rows.top();
    for (int index = 0; index < layout->lineCount(); ++index) {
        const qreal bottom = index == layout->lineCount() - 1 ? rows.bottom() : rows.top() + layout->lineAt(index + 1).y();
        lines << QRectF(QPointF(rows.left(), top), QPointF(rows.right(), bottom));
        top = bottom;
    }
    return lines;
}

} // namespace

TLLineClippedText::TLLineClippedText(QWidget *parent) : TLTextHighlyAdaptive(parent) {}

TLLineClippedText::~TLLineClippedText() = default;

// Each line is drawn alone, clipped to its rows: the document's own drawing
// would draw a neighbour's marks into them.
void TLLineClippedText::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    const QRect exposed = event->rect().translated(scrolled);
    const QTextCursor cursor = textCursor();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF rows = layout->blockBoundingRect(block);
        if (!block.isVisible() || OwnRows(rows).intersected(exposed).isEmpty())
            continue;
        QVector<QTextLayout::FormatRange> selections;
        const int start = qMax(cursor.selectionStart(), block.position());
        const int end = qMin(cursor.selectionEnd(), block.position() + block.length());
        if (end > start) {
            QTextLayout::FormatRange selected;
            selected.start = start - block.position();
            selected.length = end - start;
            selected.format.setBackground(palette().brush(group, QPalette::Highlight));
            selected.format.setForeground(palette().brush(group, QPalette::HighlightedText));
            selections << selected;
        }
        // The block's own drawing draws the line above a rectangle with it,
        // so each line is drawn alone; a selection needs the block's drawing.
        const QVector<QRectF> lines = LinesOf(block, rows);
        for (int index = 0; index < lines.size(); ++index) {
            const QRect own = OwnRows(lines.at(index)).intersected(exposed);
            if (own.isEmpty())
                continue;
            painter.save();
            painter.setClipRect(own);
            painter.setPen(palette().color(QPalette::Text));
            if (selections.isEmpty())
                block.layout()->lineAt(index).draw(&painter, rows.topLeft());
            else
                block.layout()->draw(&painter, rows.topLeft() - block.layout()->position(), selections, own);
            painter.restore();
        }
    }
}
