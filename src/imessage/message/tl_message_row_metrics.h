#pragma once

#include "tl_dpi_scale.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QTextDocument>

// Small shared helpers of the conversation's painters.

// Sizes the Qt views would take as integers are cut toward zero.
inline int Trunc(double value)
{
    return static_cast<int>(value);
}

// The application's font at a pixel size multiplied by the scale factor.
// The same font object is handed out while the application's font and the
// scale stay, so that its font engine is looked up once, not once a row.
QFont ScaledPixelFont(int pixels);

// The widths of texts in a font, each measured once while the font stays:
// the rows of a conversation repeat their senders' names and their times.
class TLTextWidths
{
public:
    int HorizontalAdvance(const QFont &font, const QString &text);

private:
    QFont font_;
    QHash<QString, int> widths_;
};

// Draws a laid-out document at its place; text without colours of its own
// takes the given colour.
inline void DrawDocument(QPainter &painter, const QTextDocument &document, const QPoint &topLeft, const QColor &colour)
{
    painter.save();
    painter.translate(topLeft);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, colour);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}
