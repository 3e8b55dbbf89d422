#include "tl_message_info_scroll_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kJumpSettleMs = 20;
// The right arrow appears only for an overflow beyond this slack: no more
// than the empty room the workspace leaves after its last tab, so that what
// the slack hides is never a tab.
constexpr int kRightSlack = 20;

} // namespace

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
    scroll_area_->verticalScrollBar()->setSingleStep(0);
    scroll_area_->verticalScrollBar()->setPageStep(0);
    scroll_area_->setWidget(content_);

    left_button_ = static_cast<BasicDpiAwareWidget<QPushButton> *>(
        NewScrollButton(QStringLiteral(":/message/chat_label_bar_scroll_left.png"), QStringLiteral("top-left")));
    right_button_ = static_cast<BasicDpiAwareWidget<QPushButton> *>(
        NewScrollButton(QStringLiteral(":/message/chat_label_bar_scroll_right.png"), QStringLiteral("top-right")));

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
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

void MessageInfoScrollBar::UpdateScrollButtons()
{
    if (jump_busy_)
        return;
    const QScrollBar *bar = scroll_area_->horizontalScrollBar();
    const int range = bar->maximum() - bar->minimum();
    const int contentWidth = range > 10 ? bar->pageStep() + range : bar->pageStep();
    const int areaWidth = scroll_area_->width();
    left_button_->setVisible(contentWidth > areaWidth && bar->value() >= bar->maximum());
    right_button_->setVisible(contentWidth - kRightSlack > areaWidth && bar->value() == bar->minimum());
}

void MessageInfoScrollBar::Jump(bool to_end)
{
    if (jump_busy_)
        return;
    jump_busy_ = true;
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

void MessageInfoScrollBar::onTimer()
{
    jump_busy_ = false;
}

void MessageInfoScrollBar::SetYieldingSpacing(QBoxLayout *strip, int preferred, int least)
{
    yielding_ = strip;
    preferred_spacing_ = preferred;
    least_spacing_ = least;
    content_->installEventFilter(this);
    scroll_area_->viewport()->installEventFilter(this);
    FitYieldingSpacing();
}

// Runs when the room changes and when the content asks for a new layout
// (an item shown, hidden or resized); a gap that changes asks once more and
// then finds nothing to change.
bool MessageInfoScrollBar::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == content_ && event->type() == QEvent::LayoutRequest) ||
        (watched == scroll_area_->viewport() && event->type() == QEvent::Resize))
        FitYieldingSpacing();
    return BasicDpiAwareWidget<QWidget>::eventFilter(watched, event);
}

void MessageInfoScrollBar::FitYieldingSpacing()
{
    int gaps = -1;
    for (int index = 0; index < yielding_->count(); ++index)
        if (const QWidget *item = yielding_->itemAt(index)->widget(); item && !item->isHidden())
            ++gaps;
    if (gaps <= 0)
        return;
    const int natural = content_->sizeHint().width() + gaps * (preferred_spacing_ - yielding_->spacing());
    const int excess = natural - scroll_area_->viewport()->width();
    const int spacing = excess <= 0 ? preferred_spacing_ : qMax(least_spacing_, preferred_spacing_ - (excess + gaps - 1) / gaps);
    if (spacing == yielding_->spacing())
        return;
    yielding_->setSpacing(spacing);
    content_layout_->activate();
}

void MessageInfoScrollBar::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    QScrollBar *bar = scroll_area_->horizontalScrollBar();
    bar->setValue(scroll_direction_ == 1 ? bar->maximum() : 0);
}
