#pragma once

#include "tl_text_highly_adaptive.h"

#include <QTextCharFormat>
#include <QTextLayout>
#include <QVector>

class QPainter;
class QTextDocument;

// Part of a document's text drawn selected.
struct TextSelection
{
    int start = 0;
    int end = 0;
    QTextCharFormat format;
};

// Draws every line of the layout, at its place, within its own rows and the
// painter's clip: marks stacked on a letter reach far above and below it,
// and would run over the lines around it.
void DrawLinesClipped(QPainter &painter, const QTextLayout &layout,
                      const QVector<QTextLayout::FormatRange> &selections = {});
// The same for every line of the laid-out document.
void DrawLinesClipped(QPainter &painter, const QTextDocument &document, const TextSelection &selection = {});

// A text view whose every line paints within its own rows.
class TLLineClippedText : public TLTextHighlyAdaptive
{
    Q_OBJECT

public:
    explicit TLLineClippedText(QWidget *parent = nullptr);
    ~TLLineClippedText() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
