/*
 * Keeps a plain-text editor within its byte limit and reports after each change whether there was
 * text. The limit is 0 bytes until SetMaxLength is called.
 */
#include "tl_plain_text_edit.h"

#include "tl_byte_limited_editing.h"
#include "tl_context_menu.h"

#include <QContextMenuEvent>
#include <QMenu>

TLPlainTextEdit::TLPlainTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &TLPlainTextEdit::onTextChanged);
}

TLPlainTextEdit::~TLPlainTextEdit() = default;

void TLPlainTextEdit::SetMaxLength(int bytes)
{
    maximum_ = bytes;
}

void TLPlainTextEdit::onTextChanged()
{
    const int bytes = FitEditorText(this, maximum_, false, 0, [this](const QString &text) { setPlainText(text); });
    // bytes is the length before any cut. The signal goes out once for each change, because
    // putting the text back raises no further textChanged.
    emit SigIsExist(bytes != 0);
}

void TLPlainTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setStyleSheet(QStringLiteral("QMenu::item{color: black;}QMenu::item:selected {background-color: #cce8ff; "
                                       "color: black;}QMenu::item:disabled {color: gray;}"));
    RunContextMenu(menu, event->globalPos());
}
