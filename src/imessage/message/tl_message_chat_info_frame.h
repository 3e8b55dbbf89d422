#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

// One chat view of a group's conversation.
class TLMessageChatInfoFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageChatInfoFrame(QWidget *parent);
    ~TLMessageChatInfoFrame() override;

    // Removes every notice row of the view.
    void ClearAllItems();
    // Cancels the voice recording of the input pane when one runs.
    void CancelAudioRecord();
};
