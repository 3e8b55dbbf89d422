/*
 * Shows a text set by its owner beside a button, in a bar painted by the same helper as the lower
 * tips bar but with the other flag. Clicks on the button, the label or the bar itself all end in
 * SigClickButton, so the owner needs one connection only.
 */
#include "tl_message_up_tips_window.h"

#include "tl_label.h"
#include "tl_message_tip_parts.h"

#include <QHBoxLayout>
#include <QPushButton>

TLMessageUpTipsWindow::TLMessageUpTipsWindow(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , button_(NewTipIconButton(this, ":./common/unread_icon_up.png"))
    , label_(NewTipLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(ScaleTruncated(8, dpi_scale_));
    layout->setContentsMargins(0, ScaleTruncated(2, dpi_scale_), 0, ScaleTruncated(2, dpi_scale_));
    layout->addWidget(button_);
    layout->addWidget(label_);
    connect(button_, &QPushButton::clicked, this, &TLMessageUpTipsWindow::SigClickButton);
    connect(label_, &TLLabel::clicked, this, &TLMessageUpTipsWindow::SigClickButton);
}

TLMessageUpTipsWindow::~TLMessageUpTipsWindow() = default;

void TLMessageUpTipsWindow::SetText(const QString &text)
{
    label_->setText(text);
}

QString TLMessageUpTipsWindow::Text() const
{
    return label_->text();
}

// Lets the owner measure a text in the label's font, since the label itself is private.
QFont TLMessageUpTipsWindow::LabelFont() const
{
    return label_->font();
}

void TLMessageUpTipsWindow::mousePressEvent(QMouseEvent *)
{
    emit SigClickButton();
}

void TLMessageUpTipsWindow::paintEvent(QPaintEvent *)
{
    PaintTipBar(this, true);
}
