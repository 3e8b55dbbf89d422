/*
 * Builds a small window-modal text prompt with Send and Cancel and hands the typed text to its
 * owner through SigSendInfo. The text box reports whether it holds text, and that report switches
 * Send on and off. Send, Cancel and CloseWnd all close the window and schedule its deletion, so it
 * must be created with new and not used afterwards.
 */
#include "tl_message_tip_comment.h"

#include "tl_basic_button.h"
#include "tl_plain_text_edit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TLMessageTipComment::TLMessageTipComment(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , text_edit(new TLPlainTextEdit())
    // Wide enough for the longest label an owner gives the send button ("Comment").
    , send_button(new BasicButton(tr("Send"), 0, 2))
    , cancel_button(new BasicButton(tr("Cancel"), 2, 2))
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    HideMaxButton();
    SetMinButtonVisible(false);
    SetFrameFixedSize(280, 230);
    const double scale = GetDpiScaleFactor();
    text_edit->SetMaxLength(200);
    QFont font;
    font.setPixelSize(ScaleTruncated(14, scale));
    text_edit->setFont(font);
    text_edit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px;"
        "padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    text_edit->setPlaceholderText(tr("Please enter comments"));
    send_button->SetEnabled(false);
    auto *buttons = new QHBoxLayout();
    // Spare width splits 2:1:2, so 50 spare pixels become 20, 10 and 20.
    buttons->addStretch(2);
    buttons->addWidget(cancel_button);
    buttons->addStretch(1);
    buttons->addWidget(send_button);
    buttons->addStretch(2);
    auto *content = new QVBoxLayout(GetContentWidget());
    content->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                                ScaleTruncated(10, scale));
    content->addWidget(text_edit);
    content->addSpacing(ScaleTruncated(10, scale));
    content->addLayout(buttons);
    connect(text_edit, &TLPlainTextEdit::SigIsExist, this, &TLMessageTipComment::onTextEdit);
    connect(cancel_button, &QPushButton::clicked, this, &TLMessageTipComment::onCancel);
    connect(send_button, &QPushButton::clicked, this, &TLMessageTipComment::onSend);
    connect(this, &BasicWidget::CloseWnd, this, &TLMessageTipComment::onCancel);
}

TLMessageTipComment::~TLMessageTipComment() = default;

// With text_optional set, the button keeps the state it already has. It starts disabled, so an
// owner who allows empty text must also enable it.
void TLMessageTipComment::onTextEdit(bool exists)
{
    if (!text_optional)
        send_button->SetEnabled(exists);
}

void TLMessageTipComment::onSend()
{
    // deleteLater leaves the object alive until control is back in the event loop, so the text can
    // still be read after close().
    close();
    emit SigSendInfo(text_edit->toPlainText());
    deleteLater();
}

void TLMessageTipComment::onCancel()
{
    close();
    deleteLater();
}
