#pragma once

#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_label.h"
#include "tl_message_box.h"
#include "tl_message_box_modal.h"
#include "tl_pane_fed.h"
#include "tl_queue_handled.h"
#include "tl_slow_wait.h"
#include "tl_text_highly_adaptive.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Conversation panes set up the way the group's notice frame sets them up,
// and the notice boxes they open, for the tests that run them against the
// stand-in.
namespace conversation_panes {

// -1 the whole group, -2 its managers, a user id a private chat.
inline std::unique_ptr<TLMessageChatInfoFrame> OpenPane(qint64 groupId, qint64 filter, QSize size = QSize(700, 600))
{
    auto pane = std::make_unique<TLMessageChatInfoFrame>();
    pane->SetGroupId(groupId);
    if (filter == -1) {
        pane->InitQuitPanicButton();
        pane->InitSendPanicButton();
        pane->InitMediaButtons();
        pane->InitSendEmailButton();
        pane->InitSendSmsButton();
    } else {
        pane->InitMediaButtons();
        pane->InitInvitationButton();
    }
    pane->InitInputPane();
    pane->InitChatInfo();
    if (filter == -1)
        pane->onAddTipsMassgeUp();
    pane->SetConversationFilter(filter);
    pane->resize(size);
    pane->show();
    return pane;
}

// Until the requested notices are rows and the view has settled: the pane
// has asked for its first page (on a timer), the stand-in's answers are
// handled, the feed has ended with the arrow cursor and the single shots
// that follow a feed have run, asking nothing more meanwhile.
inline bool WaitForFeed(TLMessageChatInfoFrame &pane, CorvaneStandIn &standIn, int timeoutMs = kSlowWaitMs)
{
    const auto fed = [&pane] { return PaneFed(pane); };
    // What the pane still shows when the wait runs out.
    const auto report = [&pane](const char *step) {
        const TLMessageChatInfo *list = pane.ChatInfo();
        qWarning("feed not done (%s): asked %d, arrow %d, request pending %d, rows to feed %d", step,
                 int(list->testAttribute(Qt::WA_SetCursor)), int(list->cursor().shape() == Qt::ArrowCursor),
                 int(pane.IsRequestPending()), pane.PendingNoticeCount());
        return false;
    };
    // The stand-in's request log is read only once the feed has ended: read
    // while the rows come, it would hold them back.
    const QDeadlineTimer deadline(timeoutMs);
    const auto left = [&deadline] { return int(deadline.remainingTime()); };
    for (int round = 0; round < kQuietRounds; ++round) {
        standIn.drain();
        if (!PostedEventsHandled(3, left()))
            return report("answers not handled");
        if (!QTest::qWaitFor(fed, left()))
            return report("rows");
        if (!WaitPastTimer(kAfterFeedMs, left()))
            return report("single shots");
        const int asked = standIn.requests().size();
        standIn.drain();
        if (!PostedEventsHandled(3, left()))
            return report("answers not handled");
        if (fed() && standIn.requests().size() == asked)
            return true;
    }
    return fed() || report("still asking");
}

// Pages the whole history in, as a user who pulls past the top until no
// "Show More" is left.
inline bool PageToTheEnd(TLMessageChatInfoFrame &pane, CorvaneStandIn &standIn)
{
    if (!WaitForFeed(pane, standIn))
        return false;
    for (int pages = 0; pane.ChatInfo()->ShowMoreLabel()->isVisibleTo(pane.ChatInfo()); ++pages) {
        if (pages > 100)
            return false;
        pane.onShowMoreNotice();
        if (!WaitForFeed(pane, standIn))
            return false;
    }
    return true;
}

// The texts of the notice boxes open now, "text|title" each.
inline QStringList OpenNotices()
{
    QStringList texts;
    const auto collect = [&texts](QWidget *widget) {
        if (!widget->isVisible() || (!qobject_cast<UI_MessageBox *>(widget) && !qobject_cast<UI_MessageBoxModal *>(widget)))
            return;
        if (const auto *view = widget->findChild<TLTextHighlyAdaptive *>())
            texts << view->toPlainText() + QLatin1Char('|') + widget->windowTitle();
    };
    for (QWidget *widget : QApplication::allWidgets())
        collect(widget);
    return texts;
}

inline void CloseNotices()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if ((qobject_cast<UI_MessageBox *>(widget) || qobject_cast<UI_MessageBoxModal *>(widget)) && widget->isVisible())
            widget->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace conversation_panes
