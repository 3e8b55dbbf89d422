#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class TLMessageGroupNameItem;

// The strip of chat tabs at the top of a group's notice area: the fixed tabs
// (whole group, managers) first in the order they were added, then the
// private chats by their latest activity; the selected tab keeps its place.
// The tabs stay the caller's widgets.
class MessagePrivateChatBar : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit MessagePrivateChatBar(QWidget *parent = nullptr);
    ~MessagePrivateChatBar() override;

    void AddFixedChatLabel(TLMessageGroupNameItem *label);
    void AddChatLabel(TLMessageGroupNameItem *label);
    void RemoveChatLabel(TLMessageGroupNameItem *label);
    // Raises the tab's order key to the time (ms since the epoch) when later.
    void UpdateChatLabelTime(qint64 chat_key, quint64 time_ms);

    // The tabs in the order shown.
    QList<TLMessageGroupNameItem *> Labels() const;

public slots:
    void onChatingLabelSelected(qlonglong chat_key);
    void onPrivateChatLableHoverEnter(qlonglong chat_key);

private:
    struct ChatLabelEntry
    {
        bool selected = false;
        quint64 order_key = 0;
        TLMessageGroupNameItem *label = nullptr;
    };

    void AddEntry(TLMessageGroupNameItem *label, quint64 key);
    void RefreshChatLabels();
    void SortChatLabels();

    QList<ChatLabelEntry> entries_;
    quint64 next_fixed_key_ = ~quint64(0);
    QWidget *labels_widget_;
    QHBoxLayout *labels_layout_;
    QScrollArea *scroll_area_;
};
