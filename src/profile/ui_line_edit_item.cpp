/*
 * Builds a caption and a text field side by side and keeps the field within a character limit and
 * a byte limit. Edits are passed on through two signals: textChanged for any change, textEdited
 * for the user's typing alone. Owners set limits and the enabled state before SetText, because
 * SetText reads both.
 */
#include "ui_line_edit_item.h"

#include "tl_byte_limit_guard.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"
#include "ui_line_edit.h"

#include <QHBoxLayout>

UILineEditItem::UILineEditItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , caption_(new BasicDpiAwareWidget<QLabel>(this))
    , line_edit_(new UILineEdit(this))
    , byte_limit_(new TLByteLimitGuard(line_edit_))
{
    const double s = dpi_scale_;
    caption_->setFixedHeight(ScaleTruncated(30, s));
    QFont captionFont(font());
    captionFont.setPixelSize(ScaleTruncated(14, s));
    caption_->setFont(captionFont);
    line_edit_->setFixedHeight(ScaleTruncated(30, s));
    QFont valueFont(font());
    valueFont.setPixelSize(ScaleTruncated(12, s));
    line_edit_->setFont(valueFont);
    line_edit_->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84);background-color: rgb(245, 245, 245);border: 1px; "
                                             "border-color: rgb(219, 219, 219); border-radius: 6px; border-style: "
                                             "inset;padding-left:10px; padding-right:10px;"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(ScaleTruncated(20, s), 0, ScaleTruncated(20, s), 0);
    layout->addWidget(caption_);
    layout->addSpacing(ScaleTruncated(20, s));
    layout->addWidget(line_edit_);
    connect(line_edit_, &QLineEdit::textChanged, this, &UILineEditItem::textChanged);
    // Qt emits textEdited for user input but not for setText, so an owner may correct the text
    // from this signal without setting it off again.
    connect(line_edit_, &QLineEdit::textEdited, this, &UILineEditItem::textEdited);
}

UILineEditItem::~UILineEditItem() = default;

void UILineEditItem::SetCaption(const QString &text, int width)
{
    caption_->setText(text);
    caption_->setFixedWidth(ScaleTruncated(width, dpi_scale_));
}

void UILineEditItem::SetLimits(int maxCharacters, int bytes)
{
    line_edit_->setMaxLength(maxCharacters);
    byte_limit_->SetLimit(bytes);
}

void UILineEditItem::SetText(const QString &text, bool elide)
{
    QFont measured(font());
    measured.setPixelSize(12);
    const QString shown = elide ? ElideTextToWidth(text, 260, measured) : text;
    // The field would otherwise cut a stored value longer than its limit, and saving would then
    // write back the shortened text. With a maximum of 20, a value of 25 characters raises it to
    // 25.
    if (shown.size() > line_edit_->maxLength())
        line_edit_->setMaxLength(shown.size());
    byte_limit_->SetText(shown);
    line_edit_->setCursorPosition(0);
    // Only a disabled field gets the tooltip with the full text, so disable the field before the
    // first SetText. An editable field would soon differ from such a tooltip.
    if (!line_edit_->isEnabled())
        SetRichTextToolTip(line_edit_, text);
}

QString UILineEditItem::GetText() const
{
    return line_edit_->text();
}
