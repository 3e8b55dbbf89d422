#pragma once

#include "tl_basic_dialog.h"

#include <QMessageBox>

class BasicButton;
class QHBoxLayout;
class QTimer;
class QVBoxLayout;
class TLTextHighlyAdaptive;

// A plain notice box: a title, a centred text and OK and or Cancel
// (QMessageBox::Ok, QMessageBox::Cancel); with an auto-close time it has no
// buttons and closes itself that long after it was built. It deletes itself
// once it is closed.
class UI_MessageBox : public BasicDialog
{
    Q_OBJECT

public:
    UI_MessageBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons, int autoCloseMs,
                  QWidget *parent);
    ~UI_MessageBox() override;

    BasicButton *OkButton() const { return ok_button_; }
    BasicButton *CancelButton() const { return cancel_button_; }

private:
    TLTextHighlyAdaptive *text_view_;
    BasicButton *ok_button_ = nullptr;
    BasicButton *cancel_button_ = nullptr;
    BasicDpiAwareWidget<QWidget> *button_row_;
    BasicDpiAwareLayout<QHBoxLayout> *row_layout_;
    BasicDpiAwareLayout<QVBoxLayout> *content_layout_;
    QTimer *close_timer_ = nullptr;
};
