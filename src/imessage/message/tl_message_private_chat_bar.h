#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QWidget>

class BasicButton;
class QHBoxLayout;
class QScrollArea;
class QTimer;
class TLMessageGroupNameItem;

// The strip of chat tabs at the top of a group's notice area: the fixed tabs
// (whole group, managers) first in the order they were added, then the
// private chats by their latest activity; the selected tab keeps its place.
// Two arrow buttons scroll the strip when the tabs do not fit, and the left
// one blinks while a tab with unread notices is out of sight. The tabs stay
// the caller's widgets.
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

    QScrollArea *ScrollArea() const { return scroll_area_; }
    BasicButton *LeftButton() const { return left_button_; }
    BasicButton *RightButton() const { return right_button_; }
    QTimer *ScrollTimer() const { return scroll_timer_; }
    QTimer *NotifyTimer() const { return notify_timer_; }
    int RemainingDistance() const { return scroll_distance_; }
    bool IsScrollHeld() const { return scroll_held_; }

public slots:
    void onChatingLabelSelected(qlonglong chat_key);
    void onPrivateChatLableHoverEnter(qlonglong chat_key);
    void onScrollBarRangeChanged(int min, int max);
    void onScrollBarValueChanged(int value);
    void onScrollSingleStepTimeout();
    void onNotifyUnreadMessagesTimeout();
    void onLeftScrollButtonPressed();
    void onRightScrollButtonPressed();
    void onLeftScrollButtonReleased();
    void onRightScrollButtonReleased();
    void onLeftScrollButtonDoubleClicked();
    void onRightScrollButtonDoubleClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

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
    bool HasHiddenUnreadLabel() const;
    void SetUnreadNotify(bool on);
    void StartScroll(int direction, int distance);

    QList<ChatLabelEntry> entries_;
    quint64 next_fixed_key_ = ~quint64(0);
    QWidget *labels_widget_;
    QHBoxLayout *labels_layout_;
    QScrollArea *scroll_area_;
    BasicButton *left_button_;
    BasicButton *right_button_;
    QTimer *scroll_timer_;
    QTimer *notify_timer_;
    bool scroll_held_ = false;
    int scroll_direction_ = 0; // 0 left, 1 right
    int scroll_distance_ = 110;
    bool notify_lit_ = false;
};
