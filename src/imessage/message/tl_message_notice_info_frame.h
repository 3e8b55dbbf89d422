#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QWidget>

class TLMessageChatInfoFrame;

// A group's conversation: the group chat and its private chats.
class TLMessageNoticeInfoFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageNoticeInfoFrame(QWidget *parent);
    ~TLMessageNoticeInfoFrame() override;

    QList<TLMessageChatInfoFrame *> ChatViews() const;
    // Sets the unread badge of every chat selector to 0.
    void ClearChatBadges();
    // Whether the group chat itself (not a private chat) is selected.
    bool IsGroupChatSelected() const;
};
