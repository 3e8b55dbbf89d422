#include "tl_vip_password_line_edit.h"

#include "tl_log_line.h"

TLVIPPasswordLineEdit::TLVIPPasswordLineEdit(QWidget *parent)
    : BasicDpiAwareWidget<QLineEdit>(parent)
{
}

TLVIPPasswordLineEdit::~TLVIPPasswordLineEdit() = default;

void TLVIPPasswordLineEdit::focusOutEvent(QFocusEvent *event)
{
    TL_LOG_INFO << "VIPPasswordLineEdit: focusOutEvent";
    emit SigfocusOut();
    BasicDpiAwareWidget<QLineEdit>::focusOutEvent(event);
}
