#pragma once

#include "tl_dpi_scale.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QTextDocument>

// Small shared helpers of the conversation's painters.

// Sizes the Qt views would take as integers are cut toward zero.
inline int Trunc(double value)
{
    return static_cast<int>(value);
}

// The application's font at a pixel size multiplied by the scale factor.
inline QFont ScaledPixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(ScaleTruncated(pixels, GetDpiScaleFactor()));
    return font;
}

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
