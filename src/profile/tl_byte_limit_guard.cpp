#include "tl_byte_limit_guard.h"

#include "tl_text_length_limit.h"

#include <QLineEdit>

TLByteLimitGuard::TLByteLimitGuard(QLineEdit *edit) : QObject(edit), edit_(edit)
{
    connect(edit, &QLineEdit::textEdited, this, &TLByteLimitGuard::onTextEdited);
}

void TLByteLimitGuard::SetText(const QString &text)
{
    accepted_ = text;
    edit_->setText(text);
}

void TLByteLimitGuard::onTextEdited(const QString &text)
{
    const int bytes = TextLength(text, LengthUnit::Utf8Bytes);
    if (limit_ > 0 && bytes > limit_ && bytes > TextLength(accepted_, LengthUnit::Utf8Bytes)) {
        const int cursor = qMin(edit_->cursorPosition(), accepted_.size());
        edit_->setText(accepted_);
        edit_->setCursorPosition(cursor);
        return;
    }
    accepted_ = text;
}
