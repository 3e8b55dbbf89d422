#pragma once

#include "tl_basic_widget.h"

#include <QMessageBox>

class BasicButton;
class QHBoxLayout;
class QVBoxLayout;
class TLTextHighlyAdaptive;

// The window-modal confirmation box. The button set chooses the captions
// and colours of its two buttons; the choice is reported by SigChooseOk() or
// SigChooseCancel(), after which the box deletes itself.
class UI_MessageBoxModal : public BasicWidget
{
    Q_OBJECT

public:
    UI_MessageBoxModal(const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
                       QWidget *parent, int buttonSet);
    ~UI_MessageBoxModal() override;

    void SetButtonTexts(const QString &okText, const QString &cancelText);
    BasicButton *OkButton() const { return ok_button_; }
    BasicButton *CancelButton() const { return cancel_button_; }

signals:
    void SigChooseOk();
    void SigChooseCancel();

public slots:
    void onSigOK();
    void onSigCancel();

private:
    // The default button: the blue one, else the Cancel side (a set whose
    // accepting button is red).
    BasicButton *AddButtons(QMessageBox::StandardButtons buttons, int buttonSet);

    TLTextHighlyAdaptive *text_view_;
    BasicButton *ok_button_ = nullptr;
    BasicButton *cancel_button_ = nullptr;
    BasicDpiAwareWidget<QWidget> *button_row_;
    BasicDpiAwareLayout<QHBoxLayout> *row_layout_;
    BasicDpiAwareLayout<QVBoxLayout> *content_layout_;
};
