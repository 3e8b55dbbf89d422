/*
 * Cuts the text back to a UTF-8 byte limit whenever it changes.
 */
#include "tl_text_edit.h"

#include "tl_text_length_limit.h"

#include <QSignalBlocker>
#include <QTextCursor>

TLTextEdit::TLTextEdit(QWidget *parent) : BasicDpiAwareWidget<QTextEdit>(parent)
{
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &TLTextEdit::onTextChanged);
}

TLTextEdit::~TLTextEdit() = default;

void TLTextEdit::SetMaxLength(int bytes)
{
    max_bytes_ = bytes;
    // Applies the new limit at once to text already there.
    onTextChanged();
}

void TLTextEdit::onTextChanged()
{
    if (max_bytes_ <= 0)
        return;
    const QString text = toPlainText();
    if (TextLength(text, LengthUnit::Utf8Bytes) <= max_bytes_)
        return;
    {
        // Keeps setPlainText from entering this slot again. The emit below does enter it, but
        // returns early because the text now fits.
        const QSignalBlocker blocker(this);
        setPlainText(LongestPrefixWithin(text, max_bytes_, LengthUnit::Utf8Bytes));
        moveCursor(QTextCursor::End);
    }
    // Listeners see the one change that stands.
    emit textChanged();
}
