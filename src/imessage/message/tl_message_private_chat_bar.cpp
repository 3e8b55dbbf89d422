#include "tl_message_private_chat_bar.h"

#include "tl_message_group_name_item.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Keys of fixed tabs lie in the top 101 values of the range.
constexpr quint64 kFixedKeyFloor = ~quint64(0) - 100;

} // namespace

MessagePrivateChatBar::MessagePrivateChatBar(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , labels_widget_(new QWidget)
    , labels_layout_(new QHBoxLayout(labels_widget_))
    , scroll_area_(new QScrollArea(this))
{
    labels_layout_->setContentsMargins(0, 0, 0, 0);
    labels_layout_->setSpacing(0);
    labels_layout_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    scroll_area_->setStyleSheet(QStringLiteral("background-color: none; border: none;"));
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setWidget(labels_widget_);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_area_);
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
