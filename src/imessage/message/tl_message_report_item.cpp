#include "tl_message_report_item.h"

#include "tl_dpi_scale.h"

#include <QHBoxLayout>

TLMessageReportItem::TLMessageReportItem(const QIcon &selectedIcon, const QIcon &unselectedIcon, const QString &text,
                                         int width, int height, QWidget *parent, int iconWidth, int iconHeight)
    : BasicDpiAwareWidget<QWidget>(parent)
    , selected_icon(selectedIcon)
    , unselected_icon(unselectedIcon)
    , icon_button(new BasicDpiAwareWidget<QPushButton>(this))
    , text_label(new BasicDpiAwareWidget<QLabel>(text, this))
{
    SetScaledFixedSize(width, height);
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    icon_button->setFlat(true);
    icon_button->setFocusPolicy(Qt::NoFocus);
    icon_button->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    icon_button->SetScaledIconSize(QSize(iconWidth, iconHeight));
    icon_button->SetScaledFixedSize(iconWidth, iconHeight);
    QFont textFont = text_label->font();
    textFont.setPixelSize(ScaleTruncated(14, dpi_scale_));
    text_label->setFont(textFont);
    icon_button->setAttribute(Qt::WA_TransparentForMouseEvents);
    text_label->setTextFormat(Qt::PlainText);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(ScaleRounded(5, dpi_scale_));
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(icon_button);
    row->addWidget(text_label);
    row->addStretch();
    SetChecked(false);
}

TLMessageReportItem::~TLMessageReportItem() = default;

void TLMessageReportItem::SetChecked(bool checked)
{
    checked_ = checked;
    icon_button->setIcon(checked ? selected_icon : unselected_icon);
    setStyleSheet(checked ? QStringLiteral("background: white;") : QStringLiteral("background: transparent;"));
    text_label->setStyleSheet(checked ? QStringLiteral("color: #0599e9;") : QStringLiteral("color: #545454;"));
}

void TLMessageReportItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit OnMousePressed();
}
