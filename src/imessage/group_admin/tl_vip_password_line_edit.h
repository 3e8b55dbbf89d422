#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLineEdit>

// The VIP password field; it reports losing the focus.
class TLVIPPasswordLineEdit : public BasicDpiAwareWidget<QLineEdit>
{
    Q_OBJECT

public:
    explicit TLVIPPasswordLineEdit(QWidget *parent = nullptr);
    ~TLVIPPasswordLineEdit() override;

signals:
    void SigfocusOut();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
