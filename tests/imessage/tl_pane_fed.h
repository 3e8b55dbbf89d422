#pragma once

// Whether a conversation pane has shown what it asked for: it has asked
// (its first page is asked for on a timer, with the wait cursor), no page is
// pending, no row is left to feed, and the feed ended with the arrow cursor.
// Cheap to ask often, unlike the stand-in's request log.
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"

inline bool PaneFed(const TLMessageChatInfoFrame &pane)
{
    const TLMessageChatInfo *list = pane.ChatInfo();
    return list && list->testAttribute(Qt::WA_SetCursor) && list->cursor().shape() == Qt::ArrowCursor &&
           !pane.IsRequestPending() && pane.PendingNoticeCount() == 0;
}

// Longer than the single shots that follow a page's or a push's feed.
constexpr int kAfterFeedMs = 100;
