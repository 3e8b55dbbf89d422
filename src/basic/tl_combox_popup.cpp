/*
 * Hosts the owner's rows in a scroll area and uses the mouse position to decide whether a lost
 * focus should be reported. Closing the list is left to the owner, which listens for
 * SigFocusOutEvent().
 */
#include "tl_combox_popup.h"

#include "tl_dropdown_box.h"

#include <QHBoxLayout>
#include <QScrollArea>

TLBasicComboxPopup::TLBasicComboxPopup(QWidget *parent) : BasicDpiAwareWidget<QWidget>(parent)
{
    setFocus(Qt::OtherFocusReason);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("background-color: white;"));

    auto *content = new BasicDpiAwareWidget<QWidget>();
    content->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *scroll = new BasicDpiAwareWidget<QScrollArea>(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    row_layout_ = new BasicDpiAwareLayout<QVBoxLayout>();
    row_layout_->setSpacing(0);
    row_layout_->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row_layout_);
    // The stretch sits outside row_layout_, so rows the owner appends there always stay above it
    // and a short list keeps to the top.
    column->addStretch();
    scroll->setWidget(content);

    auto *popup = new BasicDpiAwareLayout<QHBoxLayout>(this);
    popup->setSpacing(0);
    // The scroll area covers what the popup paints beneath it; the margins leave the edge free for
    // the outline drawn in paintEvent().
    popup->SetScaledContentsMargins(1, 5, 1, 5);
    popup->addWidget(scroll);
}

TLBasicComboxPopup::~TLBasicComboxPopup() = default;

// With the mouse inside, the focus went to a part of the popup itself, so it is taken back and
// nothing is reported.
void TLBasicComboxPopup::focusOutEvent(QFocusEvent *)
{
    if (mouse_inside_) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    emit SigFocusOutEvent();
}

void TLBasicComboxPopup::enterEvent(QEvent *)
{
    mouse_inside_ = true;
}

void TLBasicComboxPopup::leaveEvent(QEvent *)
{
    mouse_inside_ = false;
}

void TLBasicComboxPopup::paintEvent(QPaintEvent *)
{
    PaintChoiceOutline(this);
}
