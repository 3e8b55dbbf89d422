#include "tl_text_edit.h"

#include "tl_byte_limited_editing.h"

TLTextEdit::TLTextEdit(QWidget *parent) : BasicDpiAwareWidget<QTextEdit>(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QTextEdit::textChanged, this, &TLTextEdit::onTextChanged);
}

TLTextEdit::~TLTextEdit() = default;

void TLTextEdit::SetMaxLength(int bytes)
{
    maximum_ = bytes;
}

void TLTextEdit::SetFilterEnabled(bool on)
{
    filter_on_ = on;
}

void TLTextEdit::onTextChanged()
{
    // The single-line filter is the mode that removes line breaks too. The
    // kept text goes back as plain text, never read as markup.
    FitEditorText(this, maximum_, filter_on_, 2, [this](const QString &text) { setPlainText(text); });
}
