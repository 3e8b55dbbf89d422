#pragma once

#include "tl_text_highly_adaptive.h"

// A text view whose every line paints within its own rows: marks stacked on
// a letter reach far above and below it, and would run over the lines
// around it.
class TLLineClippedText : public TLTextHighlyAdaptive
{
    Q_OBJECT

public:
    explicit TLLineClippedText(QWidget *parent = nullptr);
    ~TLLineClippedText() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
