/*
 * Wraps a transparent push button in a widget that paints the grey hover background behind it.
 * Hover events reach event(), which swaps the outer widget's style sheet, while the inner button's
 * clicks are passed on as this widget's own clicked signal.
 */
#include "tl_qpush_button.h"

#include <QEvent>
#include <QHBoxLayout>

TLQPushButton::TLQPushButton(const QString &iconPath, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent), button_(new BasicDpiAwareWidget<QPushButton>(this))
{
    // WA_Hover makes Qt send the hover events that event() handles; without WA_StyledBackground a
    // QWidget subclass does not paint a background set by style sheet.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_StyledBackground);
    button_->setContentsMargins(0, 0, 0, 0);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::PointingHandCursor);
    button_->SetScaledFixedSize(34, 30);
    button_->setIcon(QIcon(iconPath));
    button_->SetScaledIconSize(QSize(24, 24));
    button_->setStyleSheet(QStringLiteral("QPushButton { border: none; background-color: rgba(0, 0, 0, 0); }"
                                          "QPushButton:hover { background-color: rgb(240, 240, 240); }"
                                          "QPushButton:pressed { background-color: rgb(230, 230, 230); }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, &TLQPushButton::clicked);
}

TLQPushButton::~TLQPushButton() = default;

void TLQPushButton::SetButtonSize(int width, int height)
{
    button_->SetScaledFixedSize(width, height);
    button_->SetScaledIconSize(QSize(24, 24));
}

bool TLQPushButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        // The * selector also matches child widgets, tooltips included, so QToolTip gets its own
        // rule to keep its colours.
        setStyleSheet(QStringLiteral(
            "* { background-color: rgb(240, 240, 240); } QToolTip { border: 1px solid darkkhaki; background-color: "
            "#FFFFCC; }"));
        return true;
    case QEvent::HoverLeave:
        setStyleSheet(QStringLiteral("background-color: none;"));
        return true;
    case QEvent::HoverMove:
        return true;
    default:
        return BasicDpiAwareWidget<QWidget>::event(event);
    }
}
