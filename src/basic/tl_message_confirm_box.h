#pragma once

#include "tl_basic_dialog.h"

class BasicButton;
class QHBoxLayout;
class QVBoxLayout;
class TLTextHighlyAdaptive;

// A two-button question whose captions the caller gives, run with exec():
// the right-hand button accepts, the left-hand one closes. It deletes itself
// once it is closed.
class UI_MessageConfirmBox : public BasicDialog
{
    Q_OBJECT

public:
    UI_MessageConfirmBox(const QString &title, const QString &text, const QString &leftCaption,
                         const QString &rightCaption);
    ~UI_MessageConfirmBox() override;

    BasicButton *LeftButton() const { return left_button_; }
    BasicButton *RightButton() const { return right_button_; }

private:
    TLTextHighlyAdaptive *text_view_;
    // The room the text is centred in: as tall as the question's own height
    // asks, yet never more than four lines above the text's, the text
    // scrolling only beyond the screen.
    BasicDpiAwareWidget<QWidget> *text_room_;
    BasicButton *right_button_;
    BasicButton *left_button_;
    BasicDpiAwareWidget<QWidget> *button_row_;
    BasicDpiAwareLayout<QHBoxLayout> *row_layout_;
    BasicDpiAwareLayout<QVBoxLayout> *content_layout_;
};

// Height of the question's text room: one and a half lines for every 240 px
// of text, plus two.
int ConfirmLabelHeight(const QFontMetrics &metrics, const QString &text, double scale);
