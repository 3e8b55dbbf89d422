#include "tl_vip_code_item.h"

#include "tl_group_form_widgets.h"

#include <QHBoxLayout>

TLVIPCodeItem::TLVIPCodeItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_label(new BasicDpiAwareWidget<QLabel>(this))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFont(ScaledPixelFont(m_label, 14, dpi_scale_));
    m_label->setFixedHeight(int(30 * dpi_scale_));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setStyleSheet(tr("padding-left:%1px;color: rgb(84, 84, 84);").arg(QString::number(5 * dpi_scale_, 'g')));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(0);
    layout->addWidget(m_label);
}

TLVIPCodeItem::~TLVIPCodeItem() = default;

void TLVIPCodeItem::SetText(const QString &text)
{
    m_label->setText(text);
}

QString TLVIPCodeItem::GetText() const
{
    return m_label->text();
}

void TLVIPCodeItem::mousePressEvent(QMouseEvent *)
{
    emit SigClicked();
}
