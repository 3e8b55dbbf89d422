/*
 * Keeps a plain-text editor within its byte limit and filter by refitting the whole text after
 * each change. The setters for limit and filter only store their value, so text already present is
 * refitted at the next change.
 */
#include "tl_pain_text_edit.h"

#include "tl_byte_limited_editing.h"
#include "tl_dpi_scale.h"

TLPainTextEdit::TLPainTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QPlainTextEdit::textChanged, this, &TLPainTextEdit::onTextChanged);
}

TLPainTextEdit::~TLPainTextEdit() = default;

void TLPainTextEdit::SetMaxLength(int bytes)
{
    maximum_ = bytes;
}

void TLPainTextEdit::SetFilterEnabled(bool on)
{
    filter_on_ = on;
}

void TLPainTextEdit::SetFilterMode(int mode)
{
    filter_mode_ = mode;
}

void TLPainTextEdit::SetFontPixelSizeScaled(int pixelSize)
{
    QFont scaled = font();
    scaled.setPixelSize(ScaleTruncated(pixelSize, GetDpiScaleFactor()));
    setFont(scaled);
}

void TLPainTextEdit::SetFixedHeightScaled(int height)
{
    setFixedHeight(ScaleTruncated(height, GetDpiScaleFactor()));
}

void TLPainTextEdit::onTextChanged()
{
    // FitEditorText blocks the editor's signals while setPlainText runs, so this slot does not
    // call itself.
    FitEditorText(this, maximum_, filter_on_, filter_mode_, [this](const QString &text) { setPlainText(text); });
}
