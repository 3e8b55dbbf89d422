#include "tl_account_item.h"

#include "tl_basic_dpi_aware_layout.h"

#include <QHBoxLayout>

TLAccountItem::TLAccountItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , label_(new BasicDpiAwareWidget<QLabel>(this))
{
    QFont itemFont = font();
    itemFont.setPixelSize(14);
    label_->SetScaledFont(itemFont);
    label_->setFixedHeight(ScaleTruncated(30, label_->GetDpiScale()));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setTextFormat(Qt::PlainText);
    label_->setStyleSheet(
        QStringLiteral("padding-left:%1px;color: rgb(84, 84, 84);").arg(label_->GetDpiScale()));
    auto *layout = new BasicDpiAwareLayout<QHBoxLayout>(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
}

TLAccountItem::~TLAccountItem() = default;

void TLAccountItem::SetText(const QString &account)
{
    label_->setText(account);
}

QString TLAccountItem::Text() const
{
    return label_->text();
}

void TLAccountItem::mousePressEvent(QMouseEvent *)
{
    emit SigClicked();
}
