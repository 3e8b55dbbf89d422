#include "tl_message_private_chat_bar.h"

#include "tl_basic_button.h"
#include "tl_message_group_name_item.h"

#include <QHBoxLayout>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Keys of fixed tabs lie in the top 101 values of the range.
constexpr quint64 kFixedKeyFloor = ~quint64(0) - 100;
// What one press of an arrow adds to the distance still to scroll.
constexpr int kScrollStep = 110;

const char kButtonStyle[] = "QPushButton { border: none; background-color: rgba(0, 0, 0, 0); }"
                            "QPushButton:hover { background-color: rgb(230, 230, 230); }"
                            "QPushButton:pressed { background-color: rgb(216, 216, 216); }";

QString LeftButtonStyle()
{
    return QString::fromLatin1(kButtonStyle) + QStringLiteral("QPushButton { border-top-left-radius: 6px; }");
}

BasicButton *ScrollButton(const char *icon, const QString &style, QWidget *parent)
{
    auto *button = new BasicButton(4, 10, parent);
    button->setCursor(Qt::ArrowCursor);
    button->SetScaledFixedSize(20, 26);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->SetScaledIconSize(QSize(14, 14));
    button->setStyleSheet(style);
    button->hide();
    return button;
}

} // namespace

MessagePrivateChatBar::MessagePrivateChatBar(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , labels_widget_(new QWidget)
    , labels_layout_(new QHBoxLayout(labels_widget_))
    , scroll_area_(new QScrollArea(this))
    , left_button_(ScrollButton(":/message/chat_label_bar_scroll_left.png", LeftButtonStyle(), this))
    , right_button_(ScrollButton(":/message/chat_label_bar_scroll_right.png",
                                 QString::fromLatin1(kButtonStyle) +
                                     QStringLiteral("QPushButton { border-top-right-radius: 6px; }"),
                                 this))
    , scroll_timer_(new QTimer(this))
    , notify_timer_(new QTimer(this))
{
    labels_layout_->setContentsMargins(0, 0, 0, 0);
    labels_layout_->setSpacing(0);
    labels_layout_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    scroll_area_->setStyleSheet(QStringLiteral("background-color: none; border: none;"));
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll_area_->verticalScrollBar()->setSingleStep(0);
    scroll_area_->verticalScrollBar()->setPageStep(0);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setWidget(labels_widget_);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(left_button_, 0, Qt::AlignBottom);
    layout->addWidget(scroll_area_);
    layout->addWidget(right_button_, 0, Qt::AlignBottom);

    connect(scroll_timer_, &QTimer::timeout, this, &MessagePrivateChatBar::onScrollSingleStepTimeout);
    connect(notify_timer_, &QTimer::timeout, this, &MessagePrivateChatBar::onNotifyUnreadMessagesTimeout);
    QScrollBar *bar = scroll_area_->horizontalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &MessagePrivateChatBar::onScrollBarRangeChanged);
    connect(bar, &QScrollBar::valueChanged, this, &MessagePrivateChatBar::onScrollBarValueChanged);
    connect(left_button_, &QPushButton::pressed, this, &MessagePrivateChatBar::onLeftScrollButtonPressed);
    connect(right_button_, &QPushButton::pressed, this, &MessagePrivateChatBar::onRightScrollButtonPressed);
    connect(left_button_, &QPushButton::released, this, &MessagePrivateChatBar::onLeftScrollButtonReleased);
    connect(right_button_, &QPushButton::released, this, &MessagePrivateChatBar::onRightScrollButtonReleased);
    connect(left_button_, &BasicButton::SigMouseDoubleClick, this,
            &MessagePrivateChatBar::onLeftScrollButtonDoubleClicked);
    connect(right_button_, &BasicButton::SigMouseDoubleClick, this,
            &MessagePrivateChatBar::onRightScrollButtonDoubleClicked);
}

MessagePrivateChatBar::~MessagePrivateChatBar() = default;

void MessagePrivateChatBar::AddEntry(TLMessageGroupNameItem *label, quint64 key)
{
    entries_.prepend(ChatLabelEntry{false, key, label});
    labels_layout_->addWidget(label, 0, Qt::AlignBottom);
    connect(label, &TLMessageGroupNameItem::SigItemSelected, this, &MessagePrivateChatBar::onChatingLabelSelected);
    connect(label, &TLMessageGroupNameItem::SigItemHoverEnter, this,
            &MessagePrivateChatBar::onPrivateChatLableHoverEnter);
    RefreshChatLabels();
}

void MessagePrivateChatBar::AddFixedChatLabel(TLMessageGroupNameItem *label)
{
    AddEntry(label, next_fixed_key_--);
}

void MessagePrivateChatBar::AddChatLabel(TLMessageGroupNameItem *label)
{
    AddEntry(label, 0);
}

void MessagePrivateChatBar::RemoveChatLabel(TLMessageGroupNameItem *label)
{
    labels_layout_->removeWidget(label);
    disconnect(label, nullptr, this, nullptr);
    const qint64 key = label->GetItemId();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [key](const ChatLabelEntry &entry) { return entry.label->GetItemId() == key; }),
                   entries_.end());
    RefreshChatLabels();
}

void MessagePrivateChatBar::UpdateChatLabelTime(qint64 chat_key, quint64 time_ms)
{
    for (ChatLabelEntry &entry : entries_) {
        if (entry.label->GetItemId() == chat_key) {
            entry.order_key = std::max(entry.order_key, time_ms);
            break;
        }
    }
    RefreshChatLabels();
}

QList<TLMessageGroupNameItem *> MessagePrivateChatBar::Labels() const
{
    QList<TLMessageGroupNameItem *> labels;
    for (int index = 0; index < labels_layout_->count(); ++index)
        if (auto *label = qobject_cast<TLMessageGroupNameItem *>(labels_layout_->itemAt(index)->widget()))
            labels << label;
    return labels;
}

void MessagePrivateChatBar::SortChatLabels()
{
    int held = -1;
    ChatLabelEntry heldEntry;
    for (int index = 0; index < entries_.size(); ++index) {
        if (entries_.at(index).selected && entries_.at(index).order_key < kFixedKeyFloor) {
            held = index;
            heldEntry = entries_.takeAt(index);
            break;
        }
    }
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const ChatLabelEntry &a, const ChatLabelEntry &b) { return a.order_key > b.order_key; });
    if (held >= 0)
        entries_.insert(std::min(held, static_cast<int>(entries_.size())), heldEntry);
}

void MessagePrivateChatBar::RefreshChatLabels()
{
    if (entries_.size() < 2)
        return;
    SortChatLabels();
    setUpdatesEnabled(false);
    for (const ChatLabelEntry &entry : entries_)
        labels_layout_->removeWidget(entry.label);
    for (const ChatLabelEntry &entry : entries_)
        labels_layout_->addWidget(entry.label, 0, Qt::AlignBottom);
    setUpdatesEnabled(true);
    SetUnreadNotify(HasHiddenUnreadLabel());
}

void MessagePrivateChatBar::onChatingLabelSelected(qlonglong chat_key)
{
    for (ChatLabelEntry &entry : entries_) {
        entry.selected = entry.label->GetItemId() == chat_key;
        if (entry.selected)
            scroll_area_->ensureWidgetVisible(entry.label, ScaleTruncated(10, dpi_scale_), 0);
    }
    RefreshChatLabels();
}

void MessagePrivateChatBar::onPrivateChatLableHoverEnter(qlonglong chat_key)
{
    for (const ChatLabelEntry &entry : entries_) {
        if (entry.selected && entry.label->GetItemId() == chat_key) {
            scroll_area_->ensureWidgetVisible(entry.label, ScaleTruncated(10, dpi_scale_), 0);
            return;
        }
    }
}

bool MessagePrivateChatBar::HasHiddenUnreadLabel() const
{
    for (const ChatLabelEntry &entry : entries_) {
        if (entry.label->GetUnreadNumber() != 0 && entry.label->visibleRegion().isEmpty())
            return true;
    }
    return false;
}

void MessagePrivateChatBar::SetUnreadNotify(bool on)
{
    if (on) {
        notify_timer_->start(500);
        return;
    }
    notify_timer_->stop();
    notify_lit_ = false;
    left_button_->setStyleSheet(LeftButtonStyle());
}

void MessagePrivateChatBar::onNotifyUnreadMessagesTimeout()
{
    notify_lit_ = !notify_lit_;
    left_button_->setStyleSheet(notify_lit_ ? QStringLiteral("QPushButton { border: none; background-color: rgba(215, 34, "
                                                             "34, 0.5); }QPushButton { border-top-left-radius: 6px; }")
                                            : LeftButtonStyle());
}

void MessagePrivateChatBar::onScrollBarRangeChanged(int min, int max)
{
    const bool overflow = scroll_area_->horizontalScrollBar()->pageStep() + (max - min) > scroll_area_->width();
    left_button_->setVisible(overflow);
    right_button_->setVisible(overflow);
}

void MessagePrivateChatBar::onScrollBarValueChanged(int value)
{
    const QScrollBar *bar = scroll_area_->horizontalScrollBar();
    left_button_->SetDisabled(value == bar->minimum());
    right_button_->SetDisabled(value == bar->maximum());
    SetUnreadNotify(HasHiddenUnreadLabel());
}

void MessagePrivateChatBar::StartScroll(int direction, int distance)
{
    scroll_distance_ += distance;
    scroll_direction_ = direction;
    scroll_timer_->start(10);
}

void MessagePrivateChatBar::onLeftScrollButtonPressed()
{
    scroll_held_ = true;
    StartScroll(0, kScrollStep);
}

void MessagePrivateChatBar::onRightScrollButtonPressed()
{
    scroll_held_ = true;
    StartScroll(1, kScrollStep);
}

void MessagePrivateChatBar::onLeftScrollButtonReleased()
{
    scroll_held_ = false;
}

void MessagePrivateChatBar::onRightScrollButtonReleased()
{
    scroll_held_ = false;
}

void MessagePrivateChatBar::onLeftScrollButtonDoubleClicked()
{
    StartScroll(0, scroll_area_->horizontalScrollBar()->pageStep());
}

void MessagePrivateChatBar::onRightScrollButtonDoubleClicked()
{
    StartScroll(1, scroll_area_->horizontalScrollBar()->pageStep());
}

void MessagePrivateChatBar::onScrollSingleStepTimeout()
{
    if (!scroll_held_ && scroll_distance_ == 0) {
        scroll_timer_->stop();
        return;
    }
    QScrollBar *bar = scroll_area_->horizontalScrollBar();
    const int step = scroll_distance_ / 25;
    if (scroll_direction_ == 0) {
        if (bar->value() > kScrollStep) {
            bar->setValue(bar->value() - step);
        } else {
            scroll_distance_ = 0;
            bar->setValue(0);
        }
    } else {
        if (bar->value() < bar->maximum() - kScrollStep) {
            bar->setValue(bar->value() + step);
        } else {
            scroll_distance_ = 0;
            bar->setValue(bar->maximum());
        }
    }
    if (!scroll_held_)
        scroll_distance_ = std::max(0, scroll_distance_ - step);
}

void MessagePrivateChatBar::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    left_button_->hide();
    right_button_->hide();
}

void MessagePrivateChatBar::showEvent(QShowEvent *event)
{
    BasicDpiAwareWidget<QWidget>::showEvent(event);
    SetUnreadNotify(HasHiddenUnreadLabel());
}

void MessagePrivateChatBar::hideEvent(QHideEvent *event)
{
    BasicDpiAwareWidget<QWidget>::hideEvent(event);
    SetUnreadNotify(false);
}
