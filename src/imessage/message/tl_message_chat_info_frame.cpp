#include "tl_message_chat_info_frame.h"

#include "tl_log_line.h"

TLMessageChatInfoFrame::TLMessageChatInfoFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLMessageChatInfoFrame::~TLMessageChatInfoFrame() = default;

// The rows and the input pane come with the conversation; until then both are logged.
void TLMessageChatInfoFrame::ClearAllItems()
{
    TL_LOG_INFO << "TLMessageChatInfoFrame::ClearAllItems";
}

void TLMessageChatInfoFrame::CancelAudioRecord()
{
    TL_LOG_INFO << "TLMessageChatInfoFrame::CancelAudioRecord";
}
