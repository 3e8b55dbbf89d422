/*
 * Shows one text in a row that changes colour as the mouse enters and leaves and reports a press
 * to its owner.
 */
#include "tl_combox_popup_item.h"

#include "tl_basic_dpi_aware_layout.h"

#include <QVBoxLayout>

TLBasicComboxPopupItem::TLBasicComboxPopupItem(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    setStyleSheet(QStringLiteral("background-color: none;"));
    setFixedHeight(ScaleTruncated(30, dpi_scale_));
    text_label_ = new BasicDpiAwareWidget<QLabel>(this);
    // Plain text keeps an entry containing markup characters from being read as rich text.
    text_label_->setTextFormat(Qt::PlainText);
    text_label_->setFixedHeight(ScaleTruncated(30, dpi_scale_));
    QFont labelFont = text_label_->font();
    labelFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    text_label_->setFont(labelFont);
    text_label_->setStyleSheet(tr("padding-left:%1px;color: rgb(84, 84, 84)").arg(5 * dpi_scale_));
    text_label_->setAlignment(Qt::AlignVCenter);
    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_label_);
    setCursor(Qt::PointingHandCursor);
}

TLBasicComboxPopupItem::~TLBasicComboxPopupItem() = default;

void TLBasicComboxPopupItem::SetText(const QString &text)
{
    text_label_->setText(text);
}

QString TLBasicComboxPopupItem::GetText() const
{
    return text_label_->text();
}

void TLBasicComboxPopupItem::SetValue(int value)
{
    value_ = value;
}

// Acts on the press, without waiting for the release. The signal carries no data, so the owner has
// to know which row sent it before reading GetText() or GetValue().
void TLBasicComboxPopupItem::mousePressEvent(QMouseEvent *)
{
    emit SigPopupItem();
}

// The sheet has no selector, so it also reaches the label, whose own sheet sets no background; the
// whole row is coloured. leaveEvent() puts back the sheet set in the constructor.
void TLBasicComboxPopupItem::enterEvent(QEvent *)
{
    setStyleSheet(QStringLiteral("background-color: #cce8ff;"));
}

void TLBasicComboxPopupItem::leaveEvent(QEvent *)
{
    setStyleSheet(QStringLiteral("background-color: none;"));
}
