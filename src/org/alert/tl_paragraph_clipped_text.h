#pragma once

#include "tl_text_highly_adaptive.h"

// A text view whose every paragraph paints within its own lines: marks
// stacked on a letter reach far above and below it, and would run over the
// paragraphs around it.
class TLParagraphClippedText : public TLTextHighlyAdaptive
{
    Q_OBJECT

public:
    explicit TLParagraphClippedText(QWidget *parent = nullptr);
    ~TLParagraphClippedText() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
