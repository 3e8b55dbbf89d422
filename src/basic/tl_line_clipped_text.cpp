#include "tl_line_clipped_text.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QtMath>

namespace {

// Ordinary writing puts at most four marks on a letter (pointed Hebrew:
// dagesh, shin dot, vowel and accent; Arabic: shadda, vowel and one more;
// Vietnamese and Devanagari two), and their ink stays close to its line.
constexpr int kMostMarksOnALetter = 4;

bool IsCombiningMark(uint codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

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

// Whether a paint of the rectangle draws the block, as the document's own
// drawing picks the blocks it draws: those whose lines reach into it. A null
// rectangle reaches every block.
bool Reaches(const QTextBlock &block, const QRectF &reach)
{
    if (!block.isVisible())
        return false;
    if (reach.isNull())
        return true;
    const QTextLayout *layout = block.layout();
    const QRectF lines = layout->boundingRect().translated(layout->position());
    return lines.bottom() >= reach.top() && lines.top() <= reach.bottom();
}

} // namespace

bool HoldsStackedMarks(const QString &text)
{
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    for (int end = clusters.toNextBoundary(); end != -1; start = end, end = clusters.toNextBoundary()) {
        int marks = 0;
        for (int at = start; at < end; ++at) {
            uint codePoint = text.at(at).unicode();
            if (text.at(at).isHighSurrogate() && at + 1 < end && text.at(at + 1).isLowSurrogate()) {
                codePoint = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
                ++at;
            }
            if (IsCombiningMark(codePoint) && ++marks > kMostMarksOnALetter)
                return true;
        }
    }
    return false;
}

namespace {

// Draws the layout whose text is given (a document's block keeps it to
// itself). A line with stacked marks is drawn alone: the layout's own
// drawing draws the line above a rectangle with it, which let a neighbour's
// marks in. A selection needs the layout's drawing, so there every line
// keeps to its rows.
void DrawLines(QPainter &painter, const QTextLayout &layout, const QString &text,
               const QVector<QTextLayout::FormatRange> &selections)
{
    QVector<bool> stacked;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        stacked << HoldsStackedMarks(text.mid(line.textStart(), line.textLength()));
    }
    if (!stacked.contains(true)) {
        layout.draw(&painter, QPointF(), selections);
        return;
    }
    const QRect reach = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : QRect();
    const QVector<QRect> rows = LineRows(layout);
    for (int index = 0; index < rows.size(); ++index) {
        if (painter.hasClipping() && !rows.at(index).intersects(reach))
            continue;
        painter.save();
        if (stacked.at(index) || !selections.isEmpty())
            painter.setClipRect(rows.at(index), Qt::IntersectClip);
        if (selections.isEmpty())
            layout.lineAt(index).draw(&painter, layout.position());
        else
            layout.draw(&painter, QPointF(), selections, rows.at(index));
        painter.restore();
    }
}

} // namespace

void DrawLinesClipped(QPainter &painter, const QTextLayout &layout, const QVector<QTextLayout::FormatRange> &selections)
{
    DrawLines(painter, layout, layout.text(), selections);
}

void DrawLinesClipped(QPainter &painter, const QTextDocument &document, const TextSelection &selection)
{
    const QRectF reach = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!Reaches(block, reach))
            continue;
        QVector<QTextLayout::FormatRange> selections;
        const int start = qMax(selection.start, block.position());
        const int end = qMin(selection.end, block.position() + block.length());
        if (end > start)
            selections << QTextLayout::FormatRange{start - block.position(), end - start, selection.format};
        DrawLines(painter, *block.layout(), block.text(), selections);
    }
}

TLLineClippedText::TLLineClippedText(QWidget *parent) : TLTextHighlyAdaptive(parent) {}

TLLineClippedText::~TLLineClippedText() = default;

// Only the blocks the paint reaches are looked at, so that a long text costs
// what it shows.
void TLLineClippedText::paintEvent(QPaintEvent *event)
{
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect exposed = event->rect().translated(scrolled);
    bool stacked = false;
    for (QTextBlock block = document()->begin(); block.isValid() && !stacked; block = block.next())
        stacked = Reaches(block, exposed) && HoldsStackedMarks(block.text());
    if (!stacked) {
        TLTextHighlyAdaptive::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.translate(-scrolled);
    painter.setClipRect(exposed);
    painter.setPen(palette().color(QPalette::Text));
    const QTextCursor cursor = textCursor();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    TextSelection selection{cursor.selectionStart(), cursor.selectionEnd(), QTextCharFormat()};
    selection.format.setBackground(palette().brush(group, QPalette::Highlight));
    selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
    DrawLinesClipped(painter, *document(), selection);
}
