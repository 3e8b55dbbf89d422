/*
 * A text row that reports a mouse press through OnItemClicked and can show a badge just after its
 * text. The badge lies in a layout on the label itself, and SetText moves it by changing that
 * layout's left margin.
 */
#include "tl_basic_pop_text_menu_item.h"

#include "tl_basic_badge_number.h"
#include "tl_hover_highlight.h"

#include <QEvent>

BasicPopTextMenuItem::BasicPopTextMenuItem(QWidget *parent, const QObject *receiver, const char *slot)
    : BasicDpiAwareWidget<QLabel>(parent)
    , badge_(new BasicBadgeNumber(0, this))
    , badge_layout_(new BasicDpiAwareLayout<QHBoxLayout>(this))
{
    // The string-based connect is resolved at run time, so the slot needs the SLOT() form; without
    // a receiver or slot the owner connects the signal itself.
    if (receiver && slot)
        connect(this, SIGNAL(OnItemClicked()), receiver, slot);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    badge_->HideBadge();
    badge_->SetNumber(-1);
    badge_layout_->setSpacing(0);
    badge_layout_->setContentsMargins(0, 0, 0, 0);
    badge_layout_->addWidget(badge_, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

BasicPopTextMenuItem::~BasicPopTextMenuItem() = default;

void BasicPopTextMenuItem::SetText(const QString &text)
{
    setText(text);
    // The dot sits 5 px after the end of the text.
    const int textWidth = fontMetrics().horizontalAdvance(text);
    // At scale 1, a text 60 wide with a left margin of 10 puts the dot at 75. Later font or margin
    // changes move it only when SetText runs again.
    badge_layout_->setContentsMargins(
        ScaleTruncated(textWidth + contentsMargins().left() + 5, badge_layout_->GetDpiScale()), 0, 0, 0);
}

void BasicPopTextMenuItem::SetBadgeVisible(bool visible)
{
    badge_->setVisible(visible);
}

bool BasicPopTextMenuItem::event(QEvent *event)
{
    // Calls QWidget's version directly, bypassing QLabel's own event().
    return HandleHoverHighlight(this, event) || QWidget::event(event);
}

void BasicPopTextMenuItem::mousePressEvent(QMouseEvent *)
{
    emit OnItemClicked();
}
