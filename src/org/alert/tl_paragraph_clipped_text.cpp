/*
 * Paints a text view one paragraph at a time, each clipped to its own pixel rows. Since this
 * replaces the usual drawing, the scroll offset, the selection colours and the text colour are all
 * applied here.
 */
#include "tl_paragraph_clipped_text.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QtMath>

namespace {

// Whole pixels from the paragraph's top to the next one's: no row belongs to
// two paragraphs.
QRect OwnRows(const QRectF &lines)
{
    // The second corner is inclusive, hence the minus 1. A paragraph from 10.4 to 24.6 owns rows
    // 10 to 24, and the next, starting at 24.6, begins at row 25.
    return QRect(QPoint(qFloor(lines.left()), qRound(lines.top())),
                 QPoint(qCeil(lines.right()), qRound(lines.bottom()) - 1));
}

} // namespace

TLParagraphClippedText::TLParagraphClippedText(QWidget *parent) : TLTextHighlyAdaptive(parent) {}

TLParagraphClippedText::~TLParagraphClippedText() = default;

// Each paragraph is drawn alone, clipped to its rows: the document's own
// drawing would draw a neighbour's marks into them.
void TLParagraphClippedText::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    // The event's rectangle is in viewport coordinates; adding the scroll offset makes it
    // comparable with the document's block rectangles.
    const QRect exposed = event->rect().translated(scrolled);
    const QTextCursor cursor = textCursor();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF lines = layout->blockBoundingRect(block);
        const QRect own = OwnRows(lines).intersected(exposed);
        if (own.isEmpty() || !block.isVisible())
            continue;
        QVector<QTextLayout::FormatRange> selections;
        // Cuts the selection to this block and makes it relative to the block's start. For a block
        // at 10 with length 6 and a selection from 12 to 30, the range starts at 2 and is 4 long.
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
        painter.save();
        painter.setClipRect(own);
        painter.setPen(palette().color(QPalette::Text));
        // The layout adds its own position when it draws, so it is subtracted here to avoid
        // counting it twice.
        block.layout()->draw(&painter, lines.topLeft() - block.layout()->position(), selections, own);
        painter.restore();
    }
}
