/*
 * Holds a row of widgets in a scroll area with hidden bars and lets the user jump between its two
 * ends with a left and a right arrow. Changes of the horizontal bar's range or value, and resizes,
 * lead to a fresh decision on which arrow shows. A jump sets the arrows itself and blocks that
 * decision through jump_busy_ until a short timer ends. The end last jumped to is kept in
 * scroll_direction_, so a resize returns the row to it.
 */
#include "tl_message_info_scroll_bar.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTimer>

namespace {

// How long in milliseconds further presses and arrow updates are ignored after a jump.
constexpr int kJumpSettleMs = 20;
// The right arrow appears only for an overflow beyond this slack.
constexpr int kRightSlack = 25;

} // namespace

// content_layout_ is built from content_, so the class must declare content_ first: members are
// initialized in declaration order, not in the order listed here.
MessageInfoScrollBar::MessageInfoScrollBar(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , content_(new QWidget)
    , content_layout_(new QHBoxLayout(content_))
    , scroll_area_(new BasicDpiAwareWidget<QScrollArea>(this))
{
    setFixedHeight(S(30));
    content_layout_->setSpacing(0);
    content_layout_->setContentsMargins(0, 0, 0, 0);
    content_layout_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    scroll_area_->setFrameShape(QFrame::NoFrame);
    scroll_area_->setStyleSheet(QStringLiteral("background-color: rgb(255,255,255); border: none;"));
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // With zero steps, step and page actions on the hidden vertical bar move the row nowhere.
    scroll_area_->verticalScrollBar()->setSingleStep(0);
    scroll_area_->verticalScrollBar()->setPageStep(0);
    // The scroll area takes ownership of content_, which was created without a parent.
    scroll_area_->setWidget(content_);

    // The cast holds because NewScrollButton creates exactly this type behind its QPushButton
    // pointer; a change there must be matched here.
    left_button_ = static_cast<BasicDpiAwareWidget<QPushButton> *>(
        NewScrollButton(QStringLiteral(":/message/chat_label_bar_scroll_left.png"), QStringLiteral("top-left")));
    right_button_ = static_cast<BasicDpiAwareWidget<QPushButton> *>(
        NewScrollButton(QStringLiteral(":/message/chat_label_bar_scroll_right.png"), QStringLiteral("top-right")));

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The holder goes into the layout, not the button, so the space stays reserved while the arrow
    // is hidden.
    layout->addWidget(left_button_->parentWidget(), 0, Qt::AlignLeft);
    layout->addWidget(scroll_area_);
    layout->addWidget(right_button_->parentWidget(), 0, Qt::AlignRight);

    QScrollBar *bar = scroll_area_->horizontalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &MessageInfoScrollBar::onScrollBarRangeChanged);
    connect(bar, &QScrollBar::valueChanged, this, &MessageInfoScrollBar::onScrollBarValueChanged);
    connect(left_button_, &QPushButton::pressed, this, &MessageInfoScrollBar::onLeftScrollButtonPressed);
    connect(right_button_, &QPushButton::pressed, this, &MessageInfoScrollBar::onRightScrollButtonPressed);
}

MessageInfoScrollBar::~MessageInfoScrollBar() = default;

// Each arrow sits alone in a holder of its own size, so that hiding it
// leaves the strip's geometry alone.
QPushButton *MessageInfoScrollBar::NewScrollButton(const QString &icon, const QString &corner)
{
    auto *holder = new QWidget(this);
    holder->setFixedSize(S(14), S(30));
    auto *button = new BasicDpiAwareWidget<QPushButton>(holder);
    button->setCursor(Qt::ArrowCursor);
    button->setFixedSize(S(14), S(30));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(S(14), S(14)));
    // The corner fills %1: "top-left" yields border-top-left-radius, rounding the outer corner
    // alone.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(236, 236, 236); }"
                                         "QPushButton:hover { background-color: rgb(226, 226, 226); }"
                                         "QPushButton { border-%1-radius: 4px; }")
                              .arg(corner));
    button->hide();
    auto *layout = new QHBoxLayout(holder);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    return button;
}

void MessageInfoScrollBar::onScrollBarRangeChanged(int, int)
{
    UpdateScrollButtons();
}

void MessageInfoScrollBar::onScrollBarValueChanged(int)
{
    UpdateScrollButtons();
}

// Each arrow shows only at the opposite end. At 100% scaling, with area and page 300 and range
// 100, the width is 400: at value 0 the right arrow shows (375 > 300), at 100 the left one, at 50
// neither. A range up to 10 counts as no overflow. With range 20 the right arrow stays hidden, as
// 295 is not above 300.
void MessageInfoScrollBar::UpdateScrollButtons()
{
    if (jump_busy_)
        return;
    const QScrollBar *bar = scroll_area_->horizontalScrollBar();
    const int range = bar->maximum() - bar->minimum();
    const int contentWidth = range > 10 ? bar->pageStep() + range : bar->pageStep();
    const int areaWidth = scroll_area_->width();
    left_button_->setVisible(contentWidth > areaWidth && bar->value() >= bar->maximum());
    right_button_->setVisible(contentWidth - S(kRightSlack) > areaWidth && bar->value() == bar->minimum());
}

void MessageInfoScrollBar::Jump(bool to_end)
{
    if (jump_busy_)
        return;
    // Set before the bar is moved, because setValue emits valueChanged at once and would otherwise
    // recompute the arrows in the middle of the jump.
    jump_busy_ = true;
    // After a jump to the end, the left arrow is the way back, and the other way round.
    left_button_->setVisible(to_end);
    right_button_->setVisible(!to_end);
    QScrollBar *bar = scroll_area_->horizontalScrollBar();
    bar->setValue(to_end ? bar->maximum() : 0);
    QTimer::singleShot(kJumpSettleMs, this, &MessageInfoScrollBar::onTimer);
    scroll_direction_ = to_end ? 1 : 0;
}

void MessageInfoScrollBar::onLeftScrollButtonPressed()
{
    Jump(false);
}

void MessageInfoScrollBar::onRightScrollButtonPressed()
{
    Jump(true);
}

// Only lifts the block; the arrows stay as the jump set them until the next scroll, range change
// or resize.
void MessageInfoScrollBar::onTimer()
{
    jump_busy_ = false;
}

void MessageInfoScrollBar::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    QScrollBar *bar = scroll_area_->horizontalScrollBar();
    // Goes back to the end of the last jump, since the old offset may no longer be an end at the
    // new width.
    bar->setValue(scroll_direction_ == 1 ? bar->maximum() : 0);
    // The range changes before the page step does: the arrows are decided
    // again once both are the new ones.
    UpdateScrollButtons();
}
