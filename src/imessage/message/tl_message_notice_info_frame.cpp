#include "tl_message_notice_info_frame.h"

#include "tl_message_chat_info_frame.h"

TLMessageNoticeInfoFrame::TLMessageNoticeInfoFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
}

TLMessageNoticeInfoFrame::~TLMessageNoticeInfoFrame() = default;

QList<TLMessageChatInfoFrame *> TLMessageNoticeInfoFrame::ChatViews() const
{
    return findChildren<TLMessageChatInfoFrame *>();
}

void TLMessageNoticeInfoFrame::ClearChatBadges()
{
}

bool TLMessageNoticeInfoFrame::IsGroupChatSelected() const
{
    return true;
}
