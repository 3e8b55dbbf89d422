#pragma once

#include "tl_text_highly_adaptive.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QList>
#include <QPair>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>

using LineRows = QList<QPair<QString, QRect>>;
using PaintedLineList = QList<QPair<QString, QImage>>;

// The word with 25 marks stacked above and 25 below each of its letters:
// their ink reaches far over the lines around it.
inline QString WithStackedMarks(const QString &word)
{
    QString marked;
    for (const QChar letter : word)
        marked += letter + QString(25, QChar(0x0301)) + QString(25, QChar(0x0316));
    return marked;
}

// Each line of a text view with its text and its rows in the viewport: whole
// pixels from the line's top to the next one's, the width of the view.
inline LineRows LineRowsOf(TLTextHighlyAdaptive *view)
{
    const int width = view->viewport()->width();
    const int scrolled = view->verticalScrollBar()->value();
    LineRows lines;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QRectF rows = view->document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            const qreal top = index == 0 ? rows.top() : rows.top() + line.y();
            const qreal bottom = index == layout->lineCount() - 1 ? rows.bottom() : rows.top() + layout->lineAt(index + 1).y();
            const QRect own(QPoint(0, qRound(top) - scrolled), QPoint(width - 1, qRound(bottom) - 1 - scrolled));
            lines << qMakePair(block.text().mid(line.textStart(), line.textLength()), own);
        }
    }
    return lines;
}

// The lines as painted into an image where their rows lie at the offset.
inline PaintedLineList CutLines(const QImage &painted, const LineRows &lines, const QPoint &offset = QPoint())
{
    PaintedLineList cut;
    for (const auto &line : lines)
        cut << qMakePair(line.first, painted.copy(line.second.translated(offset)));
    return cut;
}

// Each line of a text view as painted by the view itself.
inline PaintedLineList PaintedLines(TLTextHighlyAdaptive *view)
{
    return CutLines(view->viewport()->grab().toImage(), LineRowsOf(view));
}

// How the lines of two views compare: the number whose texts are alike,
// and the texts of those among them painted otherwise.
struct LineComparison
{
    int alike = 0;
    QStringList paintedOtherwise;
};

inline LineComparison CompareLines(const PaintedLineList &beside, const PaintedLineList &plain)
{
    LineComparison comparison;
    for (int index = 0; index < qMin(beside.size(), plain.size()); ++index) {
        if (beside.at(index).first != plain.at(index).first)
            continue;
        ++comparison.alike;
        if (beside.at(index).second != plain.at(index).second)
            comparison.paintedOtherwise << plain.at(index).first;
    }
    return comparison;
}
