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

// Whether a letter of the text carries more combining marks than writing
// puts on one: such a stack reaches far above and below its line.
bool HoldsStackedMarks(const QString &text);

// Draws the layout at its place within the painter's clip, each line that
// holds stacked marks within its own rows, so that they do not run over the
// lines around it; every other line as the layout draws it.
void DrawLinesClipped(QPainter &painter, const QTextLayout &layout,
                      const QVector<QTextLayout::FormatRange> &selections = {});
// The same for every line of the laid-out document.
void DrawLinesClipped(QPainter &painter, const QTextDocument &document, const TextSelection &selection = {});

// A text view whose lines holding stacked marks paint within their own rows.
class TLLineClippedText : public TLTextHighlyAdaptive
{
    Q_OBJECT

public:
    explicit TLLineClippedText(QWidget *parent = nullptr);
    ~TLLineClippedText() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
