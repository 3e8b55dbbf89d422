// A conversation's history through the real bridge against the stand-in's
// demo organisation: pages of the whole group, its managers and a private
// chat, the read state, the unread push behind "%1 New Messages", the
// refill after an unread-state change, and every kind of Front Office's
// history as its row.
#include "app_tables/tl_view_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_chat_canvas.h"
#include "message/tl_message_chat_info.h"
#include "message/tl_message_chat_info_frame.h"
#include "message/tl_message_chat_info_item.h"
#include "message/tl_message_tips_window.h"
#include "message/tl_message_up_tips_window.h"
#include "tl_conversation_panes.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_bubble_base.h"
#include "tl_online_state.h"
#include "tl_slow_wait.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace conversation_panes;

namespace {

// Group the cases open unless they name another; groups 810002 and 810081 appear where a different
// conversation is needed.
constexpr qint64 kFrontOffice = 810001;
// Jamie's user id serves twice: as the sender of notices, and as the pane filter that opens the
// private chat with Jamie.
constexpr qint64 kJamie = 100002;
// Total rows once Front Office is paged to its end. A first page of 5 and pages of 20 give 5, 25,
// 45, and a last page of 14 then reaches 59.
constexpr int kFrontOfficeNotices = 59;
// The three slot numbers say which callback an injected or scripted text goes to: 147 takes a
// change of a group's unread state, 148 a history page, and 149 a push of unread notices.
constexpr int kUnreadStatusSlot = 147;
constexpr int kHistorySlot = 148;
constexpr int kUnreadPushSlot = 149;

// QJsonObject keeps its keys sorted, so the text does not depend on the order in which a caller
// lists them. Expected and recorded requests can therefore be compared as plain strings.
QString Compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// As the stand-in records a request: compact, keys in order.
QString PageRequest(qint64 index, qint64 count, qint64 user = 0)
{
    // The order here is not the order in the text: PageRequest(0, 5) yields
    // {"count":5,"group_id":810001,"index":0,"user_id":0}. The user stays 0 except for a private
    // chat's page.
    return Compact(QJsonObject{{"group_id", 810001}, {"index", index}, {"count", count}, {"user_id", user}});
}

// Builds a text from Jamie whose other keys derive from sqlId, so different ids cannot collide:
// 501 gives notice_id 990501 and send_time 1700000000501. A higher sqlId is thus also a later
// notice.
QJsonObject TextNotice(qint64 sqlId, const QString &msg)
{
    return QJsonObject{{"sql_id", sqlId},           {"notice_id", 990000 + sqlId}, {"notice_type", 1},
                       {"msg", msg},                {"sender_id", kJamie},         {"sender_name", "Jamie Chen"},
                       {"send_time", 1700000000000 + sqlId}, {"send_status", 1}};
}

// Whether the row of the list's index n lies at least partly in view.
bool InView(TLMessageChatInfo *list, int index)
{
    // The row's rectangle is in canvas coordinates and the bar's value is taken as the canvas
    // position of the view's upper edge, so the two compare directly. Both ends are inclusive: a
    // row that just touches the edge counts as in view.
    const QRect row = list->Canvas()->RowRect(index);
    const int top = list->ScrollArea()->verticalScrollBar()->value();
    const int height = list->ScrollArea()->viewport()->height();
    return row.bottom() >= top && row.top() <= top + height;
}

// One notch of the mouse wheel over the middle of the view: a positive
// delta turns it up, towards the older rows.
void TurnWheel(QWidget *viewport, int delta)
{
    // The event carries the position twice, in the viewport's and in global coordinates. The delta
    // goes in as the angle delta, where 120 is one notch, and the pixel delta stays empty.
    const QPoint at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the handlers have run when this returns. Work they queue has
    // not, which is why callers run the event loop before they judge the strip.
    QApplication::sendEvent(viewport, &wheel);
}

// Front Office with twelve unread notices, older than its rows.
std::unique_ptr<TLMessageChatInfoFrame> OpenWithTwelveUnread()
{
    // Puts the entry into the shared table before the pane opens, then tells the pane the count
    // itself. It returns without waiting for the first page, so the caller must call WaitForFeed
    // before it reads any rows.
    BllGetFurthestUnReadNoticeIdStructOut furthest;
    furthest.unread_notice_count = 12;
    furthest.furthest_unread_notice_id = 77;
    FurthestUnreadTable.insert(kFrontOffice, furthest);
    auto pane = OpenPane(kFrontOffice, -1, QSize(700, 500));
    pane->onSetFurthestNotice(true, furthest.unread_notice_count);
    return pane;
}

} // namespace

class TstConversationHistory : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // Home of the demo data. The history case checks that local files and the external message's
    // icon lie under this path.
    QTemporaryDir data_;

    QStringList RequestsOf(const QString &exportName) { return requestTextsOf(stand_in_, exportName); }

    // Counts the marks for every group, not just Front Office; a case that cares about the group
    // compares the request texts as well.
    int ReadMarks() { return RequestsOf(QStringLiteral("SetNoticeReadState")).size(); }

private slots:
    // Runs once, before all cases. The data directory is prepared before the session starts, and a
    // failed check here makes Qt Test skip every case rather than run them without a session.
    void initTestCase()
    {
        SetOnlineCheck([] { return true; });
        QVERIFY(PrepareDemoHome(data_, stand_in_));
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
    }

    // Runs before every case and before every data row. The unread table and the online check are
    // global, so an entry left by one case, or the offline answer one of them sets, would
    // otherwise carry over into the next.
    void init()
    {
        stand_in_.drain();
        FurthestUnreadTable.clear();
        SetOnlineCheck([] { return true; });
    }

    // Runs after a failed case too, so a notice left open cannot show up in the list that a later
    // case compares as a whole.
    void cleanup() { CloseNotices(); }

    // The index of each request is the number of rows already loaded, and the count is 5 for the
    // first page and 20 after that: 0, then 5, then 5 + 20 = 25.
    void theFirstPageAsksForFiveThenPagesOfTwenty()
    {
        const int before = RequestsOf(QStringLiteral("GetHistoryNotice")).size();
        auto pane = OpenPane(kFrontOffice, -1);
        QVERIFY(WaitForFeed(*pane, stand_in_));
        QStringList asked = RequestsOf(QStringLiteral("GetHistoryNotice")).mid(before);
        QCOMPARE(asked, QStringList{PageRequest(0, 5)});
        QCOMPARE(pane->ChatInfo()->NoticeCount(), 5);
        // isVisibleTo asks whether the label is hidden within the list, so the answer does not
        // depend on the pane's window being on screen.
        QVERIFY(pane->ChatInfo()->ShowMoreLabel()->isVisibleTo(pane->ChatInfo()));
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        asked = RequestsOf(QStringLiteral("GetHistoryNotice")).mid(before);
        QCOMPARE(asked, (QStringList{PageRequest(0, 5), PageRequest(5, 20), PageRequest(25, 20)}));
        QVERIFY(PageToTheEnd(*pane, stand_in_));
        QCOMPARE(pane->ChatInfo()->NoticeCount(), kFrontOfficeNotices);
        QVERIFY(!pane->ChatInfo()->ShowMoreLabel()->isVisibleTo(pane->ChatInfo()));
        // Oldest on top, the newest at the bottom.
        const QList<NoticeInfoStruct> notices = pane->ChatInfo()->Notices();
        // Equal times are allowed, since two notices may share a send_time; just a step backwards
        // fails.
        for (int n = 1; n < notices.size(); ++n)
            QVERIFY(notices.at(n - 1).send_time <= notices.at(n).send_time);
    }

    // The second argument of OpenPane picks the scope: -1 the whole group, -2 its managers, a user
    // id the private chat with that user. All four panes live at once here, so each page must find
    // its own pane among them.
    void theScopesReachTheirOwnPanes()
    {
        auto group = OpenPane(kFrontOffice, -1);
        auto managers = OpenPane(kFrontOffice, -2);
        auto jamie = OpenPane(kFrontOffice, kJamie);
        // Opened after Jamie's pane so that the last request by user is this one, with user_id
        // 100009. This user has no history with the group, which also covers a feed that ends with
        // no rows.
        auto other = OpenPane(kFrontOffice, 100009);
        for (TLMessageChatInfoFrame *pane : {group.get(), managers.get(), jamie.get(), other.get()})
            QVERIFY(WaitForFeed(*pane, stand_in_));
        QCOMPARE(RequestsOf(QStringLiteral("GetHistoryNoticeByManager")).last(), PageRequest(0, 5));
        QCOMPARE(RequestsOf(QStringLiteral("GetHistoryNoticeByUser")).last(), PageRequest(0, 5, 100009));
        QCOMPARE(managers->ChatInfo()->NoticeCount(), 1);
        QCOMPARE(managers->ChatInfo()->NoticeAt(0).msg,
                 QStringLiteral("Message for the managers only: the budget for new radios is approved."));
        QCOMPARE(jamie->ChatInfo()->NoticeCount(), 2);
        QCOMPARE(other->ChatInfo()->NoticeCount(), 0);
        // In the managers and private chats no receiver is set.
        QCOMPARE(managers->ChatInfo()->NoticeAt(0).receiver_id, 0);
        QCOMPARE(jamie->ChatInfo()->NoticeAt(0).receiver_id, 0);

        // A private page for Jamie reaches only Jamie's pane; another
        // group's page and an unknown scope reach none.
        const auto inject = [this](int scope, qint64 privateUser, qint64 groupId, qint64 sqlId) {
            // A page that no pane asked for: the panes have to accept or drop it by its scope,
            // user and group alone.
            const QJsonObject page{{"scope_type", scope},
                                   {"private_user_id", privateUser},
                                   {"group_id", groupId},
                                   {"need_show_more", false},
                                   {"notice_array", QJsonArray{TextNotice(sqlId, QStringLiteral("private page"))}}};
            stand_in_.inject(kHistorySlot, {Compact(page)});
        };
        // Each injected page has its own sql_id so it can be traced. 501 fits Jamie's pane in
        // full, 502 differs from it by the group, 503 by the scope, and 504 is a page of scope 2
        // for another group.
        inject(3, kJamie, kFrontOffice, 501);
        inject(3, kJamie, 810002, 502);
        inject(4, kJamie, kFrontOffice, 503);
        inject(2, 0, 810002, 504);
        for (TLMessageChatInfoFrame *pane : {group.get(), managers.get(), jamie.get(), other.get()})
            QVERIFY(WaitForFeed(*pane, stand_in_));
        // Row finds a row by sql_id and gives null when the list has none, so the same call serves
        // for presence here and for absence below.
        QVERIFY(jamie->ChatInfo()->Row(501));
        for (TLMessageChatInfoFrame *pane : {group.get(), managers.get(), jamie.get(), other.get()}) {
            for (qint64 sql : {502, 503, 504})
                QVERIFY(!pane->ChatInfo()->Row(sql));
        }
        QVERIFY(!group->ChatInfo()->Row(501) && !managers->ChatInfo()->Row(501) && !other->ChatInfo()->Row(501));
    }

    // The expected number is one mark per page: the case loads the first page and one more, hence
    // 2 for the whole group and none for the other scopes.
    void onlyTheWholeGroupMarksRead_data()
    {
        QTest::addColumn<qint64>("filter");
        QTest::addColumn<int>("marks");
        QTest::newRow("whole group") << Q_INT64_C(-1) << 2;
        QTest::newRow("managers") << Q_INT64_C(-2) << 0;
        QTest::newRow("private chat") << kJamie << 0;
    }

    void onlyTheWholeGroupMarksRead()
    {
        QFETCH(qint64, filter);
        QFETCH(int, marks);
        const int before = ReadMarks();
        auto pane = OpenPane(kFrontOffice, filter);
        QVERIFY(WaitForFeed(*pane, stand_in_));
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        QCOMPARE(ReadMarks() - before, marks);
        // The first comparison counts marks for any group, this one counts exact texts for Front
        // Office. Both must give the same number, so a mark sent for a wrong group fails.
        QCOMPARE(RequestsOf(QStringLiteral("SetNoticeReadState")).mid(before).count(QStringLiteral("{\"group_id\":810001}")),
                 marks);
        // Clearing the unread state sends one more mark for the whole group, 2 + 1 = 3 in all, and
        // still none for the managers or a private chat.
        pane->onClearUnread();
        QCOMPARE(ReadMarks() - before, filter == -1 ? marks + 1 : 0);
    }

    // Follows one pane through the change: 5 + 20 = 25 rows are loaded, the change clears them
    // all, and the newest 5 are fetched again from index 0.
    void anUnreadStateChangeRefillsWithTheNewestAndSkipsOneReadMark()
    {
        auto pane = OpenPane(kFrontOffice, -1);
        QVERIFY(WaitForFeed(*pane, stand_in_));
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        QCOMPARE(pane->ChatInfo()->NoticeCount(), 25);
        // The spy must exist before the change is injected, as it records just what is emitted
        // after its creation.
        QSignalSpy cleared(pane.get(), &TLMessageChatInfoFrame::SigClearWidgetNotice);
        const int historyBefore = RequestsOf(QStringLiteral("GetHistoryNotice")).size();
        const int marksBefore = ReadMarks();
        stand_in_.inject(kUnreadStatusSlot,
                         {Compact(QJsonObject{{"group_id", kFrontOffice}, {"new_notice_count", 3}, {"furthest_unread_notice_id", 77}})});
        // Another group's change does nothing here.
        stand_in_.inject(kUnreadStatusSlot,
                         {Compact(QJsonObject{{"group_id", 810002}, {"new_notice_count", 9}, {"furthest_unread_notice_id", 78}})});
        // The injected change reaches the pane through the event loop, so the clearing is polled
        // for rather than checked at once.
        QTRY_COMPARE_WITH_TIMEOUT(cleared.count(), 1, kSlowWaitMs);
        QVERIFY(WaitForFeed(*pane, stand_in_));
        QCOMPARE(cleared.first().first().value<ClearWidgetNotice>().sql_ids.size(), 25);
        // A list of exactly one request also covers the other group's change: had it started a
        // refill too, a second request for index 0 would stand here.
        QCOMPARE(RequestsOf(QStringLiteral("GetHistoryNotice")).mid(historyBefore), QStringList{PageRequest(0, 5)});
        QCOMPARE(pane->ChatInfo()->NoticeCount(), 5);
        QCOMPARE(pane->ChatInfo()->NoticeAt(4).msg, QStringLiteral("See you all at the audit!"));
        // The first page after it does not mark read; the next one does.
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        // Neither the refill nor the page asked for after it has added a mark, so the count is
        // still the one taken before the change.
        QCOMPARE(ReadMarks(), marksBefore);
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        QCOMPARE(ReadMarks(), marksBefore + 1);
    }

    void showMoreTwiceSendsOneRequest()
    {
        auto pane = OpenPane(kFrontOffice, -1);
        QVERIFY(WaitForFeed(*pane, stand_in_));
        const int before = RequestsOf(QStringLiteral("GetHistoryNotice")).size();
        // Both clicks come without a turn of the event loop between them, so the second one meets
        // a request that is still open and must be dropped. A second request would show as another
        // entry in the list below.
        emit pane->ChatInfo()->ShowMoreLabel()->clicked();
        emit pane->ChatInfo()->ShowMoreLabel()->clicked();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        QCOMPARE(RequestsOf(QStringLiteral("GetHistoryNotice")).mid(before), QStringList{PageRequest(5, 20)});
    }

    void aRequestWithoutAnswerHoldsFurtherPages()
    {
        // An empty list of events means the request is taken but nothing comes back, which keeps
        // the pane waiting for its first page.
        stand_in_.scriptEvents(QStringLiteral("GetHistoryNotice"), QJsonArray());
        auto pane = OpenPane(kFrontOffice, -1);
        QTRY_COMPARE_WITH_TIMEOUT(RequestsOf(QStringLiteral("GetHistoryNotice")).isEmpty(), false, kSlowWaitMs);
        QVERIFY(SettleStandIn(stand_in_));
        QVERIFY(pane->IsRequestPending());
        const int before = RequestsOf(QStringLiteral("GetHistoryNotice")).size();
        pane->onShowMoreNotice();
        QVERIFY(SettleStandIn(stand_in_));
        // While the first request is open, asking for more adds no request, and with no answer the
        // list stays empty.
        QCOMPARE(RequestsOf(QStringLiteral("GetHistoryNotice")).size(), before);
        QCOMPARE(pane->ChatInfo()->NoticeCount(), 0);
    }

    // Older rows are inserted above the ones on show, so a bar left at its old value would
    // suddenly display other rows. The case checks that the view moves with the row the user was
    // looking at.
    void aPageKeepsTheOldTopRowInViewAndAnEmptyPageLeavesTheViewStill()
    {
        auto pane = OpenPane(kFrontOffice, -1, QSize(700, 500));
        QVERIFY(WaitForFeed(*pane, stand_in_));
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        TLMessageChatInfo *list = pane->ChatInfo();
        QScrollBar *bar = list->ScrollArea()->verticalScrollBar();
        // The small pane makes 25 rows taller than the view. Without a range to scroll, the checks
        // on the bar below would say nothing.
        QVERIFY(bar->maximum() > 0);
        // The user scrolls up to the oldest row, then asks for more.
        while (bar->value() > 0)
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        // Remembered by key, because its index changes as soon as older rows go in above it.
        const qint64 oldTop = list->NoticeAt(0).sql_id;
        QVERIFY(InView(list, 0));
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        QCOMPARE(list->NoticeCount(), 45);
        int index = 0;
        while (list->NoticeAt(index).sql_id != oldTop)
            ++index;
        // The 20 new rows take the indexes 0 to 19, which pushes the old top row from 0 to 20 and
        // the total from 25 to 45.
        QCOMPARE(index, 20);
        QVERIFY2(InView(list, index), qPrintable(QStringLiteral("row at %1, view at %2").arg(list->Canvas()->RowRect(index).top()).arg(bar->value())));
        QVERIFY(bar->value() > 0);

        // The last pages; then a page that adds nothing moves nothing.
        QVERIFY(PageToTheEnd(*pane, stand_in_));
        // Halfway down, a jump in either direction would change the value; at either end, a move
        // past that end would be clamped and go unseen.
        bar->setValue(bar->maximum() / 2);
        const int still = bar->value();
        // Called directly, because the label that normally triggers it is hidden once the history
        // has ended.
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        QCOMPARE(list->NoticeCount(), kFrontOfficeNotices);
        QCOMPARE(bar->value(), still);
    }

    // Takes the jump from the count the bridge reports, through the strip and its button, to the
    // pushed rows. It also checks that the entry in the table is used up by one jump.
    void theJumpButtonLoadsEveryUnreadNoticeAndGoes()
    {
        // Signed in afresh: the earlier panes have marked the group read.
        QVERIFY(StartDemoSession(stand_in_, BLLController::GetInstance()));
        // The count and the id come from the bridge rather than being made up, since the push has
        // to find the notice with that id in the demo history.
        BllGetFurthestUnReadNoticeIdStructOut furthest;
        BLLController::GetInstance()->BllGetFurthestUnReadNoticeId(kFrontOffice, &furthest);
        QCOMPARE(furthest.unread_notice_count, 12);
        QVERIFY(furthest.furthest_unread_notice_id != 0);
        FurthestUnreadTable.insert(kFrontOffice, furthest);
        auto pane = OpenPane(kFrontOffice, -1);
        pane->onSetFurthestNotice(true, furthest.unread_notice_count);
        QVERIFY(WaitForFeed(*pane, stand_in_));
        TLMessageChatInfo *list = pane->ChatInfo();
        QVERIFY(list->UpTipsHolder()->isVisibleTo(list));
        QCOMPARE(list->UpTipsWindow()->Text(), QStringLiteral("12 New Messages"));
        emit list->UpTipsWindow()->SigClickButton();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        // The index is the number of rows the pane already has. With 5 loaded and 12 unread, the
        // push adds the 7 older ones, so the list ends at 12 rows with the furthest unread notice
        // on top.
        QCOMPARE(RequestsOf(QStringLiteral("GetAllUnreadNotice")).last(),
                 Compact(QJsonObject{{"group_id", kFrontOffice}, {"index", 5}, {"furthest_unread_notice_id", furthest.furthest_unread_notice_id}}));
        QCOMPARE(list->NoticeCount(), 12);
        QCOMPARE(list->NoticeAt(0).notice_id, furthest.furthest_unread_notice_id);
        QVERIFY(!list->UpTipsHolder()->isVisibleTo(list));
        QVERIFY(!FurthestUnreadTable.contains(kFrontOffice));
        // The jump ends at the very top, where the furthest unread notice now is.
        QCOMPARE(list->ScrollArea()->verticalScrollBar()->value(), 0);
        // Without an entry the button asks nothing.
        const int asked = RequestsOf(QStringLiteral("GetAllUnreadNotice")).size();
        pane->onGetAllUnreadNotice();
        QCOMPARE(RequestsOf(QStringLiteral("GetAllUnreadNotice")).size(), asked);
    }

    // "%1 New Messages" goes once the user's own scrolling brings the newest
    // row into view, whatever scrolled it there; scrolling that stops short
    // of it leaves the strip, and so does the list's own scrolling to the
    // bottom as the conversation opens.
    void theNewMessagesStripGoesOnceTheNewestRowIsInView_data()
    {
        // The second column tells how far to scroll: the last row uses the same wheel as the first
        // but stops as soon as the bar has left the top.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("toTheNewest");
        QTest::newRow("wheel") << "wheel" << true;
        QTest::newRow("scroll bar") << "scroll bar" << true;
        QTest::newRow("Page Down") << "Page Down" << true;
        QTest::newRow("End") << "End" << true;
        QTest::newRow("Ctrl+End") << "Ctrl+End" << true;
        QTest::newRow("a member's text's tip") << "tip" << true;
        QTest::newRow("wheel, short of the newest") << "wheel" << false;
    }

    void theNewMessagesStripGoesOnceTheNewestRowIsInView()
    {
        QFETCH(QString, how);
        QFETCH(bool, toTheNewest);
        auto pane = OpenWithTwelveUnread();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        TLMessageChatInfo *list = pane->ChatInfo();
        QScrollBar *bar = list->ScrollArea()->verticalScrollBar();
        // The user reads older rows.
        pane->onShowMoreNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        // triggerAction reports the move as an action of the user, as a click on the bar would,
        // which a bare setValue does not.
        while (bar->value() > 0)
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        // Lets everything queued by the scrolling up run first, so the strip is checked in its
        // settled state.
        QCoreApplication::processEvents();
        QVERIFY(list->UpTipsHolder()->isVisibleTo(list));
        QCOMPARE(list->UpTipsWindow()->Text(), QStringLiteral("12 New Messages"));
        // Taken before the tip's text is added, so in that data row it stays the index of the last
        // row of the loaded history.
        const int newest = list->NoticeCount() - 1;
        // If the newest row were in view already, the loop below would make no step and the case
        // would prove nothing about scrolling.
        QVERIFY(!InView(list, newest));

        QWidget *viewport = list->ScrollArea()->viewport();
        if (how == QLatin1String("tip")) {
            // A member's text comes while the user reads older rows.
            NoticeInfoStruct text;
            text.group_id = kFrontOffice;
            text.sql_id = 990001;
            text.notice_type = 1;
            text.sender_name = QStringLiteral("Jamie Chen");
            text.msg = QStringLiteral("Lunch is ready");
            text.send_time = 1800000000000;
            // Adding the row and showing the tip are two separate calls; the tip is what the case
            // clicks later to get down.
            list->onAddMsgInfo(false, 1, text);
            list->ShowNewMessageTip(text);
            QVERIFY(list->TipsWindow()->isVisibleTo(list));
        }
        // One step at a time, as far as the row asked; at most a hundred.
        const auto scrolled = [&] { return toTheNewest ? InView(list, newest) : bar->value() > 0; };
        // The goal is tested before each step, so scrolling ends with the first step that reaches
        // it. When the limit is hit instead, the check after the loop fails and the case does not
        // hang.
        for (int step = 0; step < 100 && !scrolled(); ++step) {
            if (how == QLatin1String("wheel")) {
                TurnWheel(viewport, -120);
            } else if (how == QLatin1String("scroll bar")) {
                // The slider is at the top at first, so a click near the lower end of the bar
                // lands below it and pages down.
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 20));
            } else if (how == QLatin1String("End")) {
                QTest::keyClick(list->ScrollArea(), Qt::Key_End);
            } else if (how == QLatin1String("Ctrl+End")) {
                QTest::keyClick(list->ScrollArea(), Qt::Key_End, Qt::ControlModifier);
            } else if (how == QLatin1String("tip")) {
                QTest::mouseClick(list->TipsWindow(), Qt::LeftButton);
            } else {
                QTest::keyClick(list->ScrollArea(), Qt::Key_PageDown);
            }
        }
        QVERIFY(scrolled());
        if (toTheNewest) {
            // Polled, because the strip may go in work that the scrolling has queued.
            QTRY_VERIFY_WITH_TIMEOUT(!list->UpTipsHolder()->isVisibleTo(list), kSlowWaitMs);
        } else {
            // What the scrolling queued has run.
            QCoreApplication::processEvents();
            QVERIFY(list->UpTipsHolder()->isVisibleTo(list));
        }
    }

    // The conversation opens at its newest row; the user who scrolls up from
    // there towards the unread texts keeps the strip that leads to them.
    void theNewMessagesStripStaysWhileTheUserScrollsUpToThem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("wheel") << "wheel";
        QTest::newRow("Up") << "Up";
    }

    void theNewMessagesStripStaysWhileTheUserScrollsUpToThem()
    {
        QFETCH(QString, how);
        auto pane = OpenWithTwelveUnread();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        TLMessageChatInfo *list = pane->ChatInfo();
        QScrollBar *bar = list->ScrollArea()->verticalScrollBar();
        // Waits for the list's own scroll to the bottom to finish. The test on the maximum is
        // needed because an empty list has value and maximum both at 0 and would pass at once.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0 && bar->value() == bar->maximum(), kSlowWaitMs);
        QVERIFY(list->UpTipsHolder()->isVisibleTo(list));

        const int before = bar->value();
        QWidget *viewport = list->ScrollArea()->viewport();
        if (how == QLatin1String("Up")) {
            QTest::keyClick(list->ScrollArea(), Qt::Key_Up);
        } else {
            TurnWheel(viewport, 120);
        }
        // Shows that the key or the wheel really moved the view; otherwise a strip that stays
        // would be no result.
        QVERIFY(bar->value() < before);
        // What the scrolling queued has run.
        QCoreApplication::processEvents();
        QVERIFY(list->UpTipsHolder()->isVisibleTo(list));
        QCOMPARE(list->UpTipsWindow()->Text(), QStringLiteral("12 New Messages"));
    }

    // Asks the bridge directly, without a pane, and reads the pushes from its signal: 1,000
    // notices in pieces of 20 make 50 pushes.
    void aLongUnreadPushComesInPiecesOfTwenty()
    {
        // District Drills: its 1,000 notices in pushes of 20.
        BllGetFurthestUnReadNoticeIdStructOut entry;
        entry.unread_notice_count = 45;
        auto probe = OpenPane(810081, -2);
        QVERIFY(WaitForFeed(*probe, stand_in_));
        probe.reset();
        QSignalSpy pushes(BLLController::GetInstance(), &BLLController::SigCallbackAllUnreadNoticeUpdate);
        BllGetAllUnreadNoticeStructIn in;
        in.group_id = 810081;
        in.index = 0;
        in.furthest_unread_notice_id = 123; // none of its notices: the push runs to the oldest
        BLLController::GetInstance()->BllGetAllUnreadNotice(in);
        QTRY_COMPARE_WITH_TIMEOUT(pushes.count(), 50, kSlowWaitMs);
        for (int n = 0; n < 50; ++n) {
            const auto push = pushes.at(n).first().value<BllGetAllUnreadNoticeStructOut>();
            QCOMPARE(push.notice_array.size(), 20);
            // Just the last of the 50, at n = 49, says the push is finished. As the id asked for
            // belongs to none of the notices, min_id_get stays false in all of them.
            QCOMPARE(push.push_finish, n == 49);
            QVERIFY(!push.min_id_get);
        }
    }

    // The push says it is finished without having reached the furthest notice. The rows it brought
    // must still be added, and the strip and the table entry must go, or the button would offer a
    // jump again.
    void offlineWithAFinishedPushTellsOnceAndLeavesNoButton()
    {
        BllGetFurthestUnReadNoticeIdStructOut entry;
        entry.unread_notice_count = 2;
        entry.furthest_unread_notice_id = 4242;
        FurthestUnreadTable.insert(kFrontOffice, entry);
        auto pane = OpenPane(kFrontOffice, -1);
        pane->onSetFurthestNotice(true, 2);
        QVERIFY(WaitForFeed(*pane, stand_in_));
        // Switched after the first page has come in, so just the request for the unread notices
        // runs offline.
        SetOnlineCheck([] { return false; });
        const QJsonObject push{{"group_id", kFrontOffice},
                               {"min_id_get", false},
                               {"push_finish", true},
                               {"notice_array", QJsonArray{TextNotice(601, QStringLiteral("one")), TextNotice(602, QStringLiteral("two"))}}};
        // Scripted before the call below, so that request is answered with this one push instead
        // of the demo data.
        stand_in_.scriptEvents(QStringLiteral("GetAllUnreadNotice"),
                               QJsonArray{QJsonObject{{"slot", kUnreadPushSlot}, {"text", Compact(push)}}});
        pane->onGetAllUnreadNotice();
        QVERIFY(WaitForFeed(*pane, stand_in_));
        // The list has exactly one entry, so a second notice for the same push would fail here.
        QCOMPARE(OpenNotices(), QStringList{QStringLiteral("Network unavailable, please check your network settings.|Notification")});
        QVERIFY(pane->ChatInfo()->Row(601) && pane->ChatInfo()->Row(602));
        QVERIFY(!pane->ChatInfo()->UpTipsHolder()->isVisibleTo(pane->ChatInfo()));
        QVERIFY(!FurthestUnreadTable.contains(kFrontOffice));
    }

    void clearingTheConversationNamesEveryKey()
    {
        auto pane = OpenPane(kFrontOffice, -1);
        QVERIFY(WaitForFeed(*pane, stand_in_));
        // Copied before clearing, as the list has nothing left to compare with afterwards.
        const QList<NoticeInfoStruct> shown = pane->ChatInfo()->Notices();
        QSignalSpy cleared(pane.get(), &TLMessageChatInfoFrame::SigClearWidgetNotice);
        pane->ClearAllItems();
        QCOMPARE(cleared.count(), 1);
        const auto record = cleared.first().first().value<ClearWidgetNotice>();
        QCOMPARE(record.group_id, kFrontOffice);
        QList<qint64> keys;
        for (const NoticeInfoStruct &n : shown)
            keys << n.sql_id;
        // Compares the order as well as the keys: the record lists them as the rows stood, from
        // the top down.
        QCOMPARE(record.sql_ids, keys);
        QCOMPARE(pane->ChatInfo()->NoticeCount(), 0);
        QVERIFY(pane->ChatInfo()->Rows().isEmpty());
    }

    // Files each row under a key made of its type, a sub-kind where the type has one, and " own"
    // for the signed-in user's notices. A type 15 notice with status 3 sent by user 100001 becomes
    // "15/3 own".
    void everyKindOfFrontOfficesHistoryHasItsRow()
    {
        auto pane = OpenPane(kFrontOffice, -1, QSize(800, 700));
        // Gives the pane the names for the two user ids before the history is loaded, so rows can
        // show them.
        pane->SetMemberDirectory({{kJamie, ConversationMember{QStringLiteral("Jamie Chen"), 0}},
                                  {100001, ConversationMember{QStringLiteral("Alex Moreno"), 0}}});
        QVERIFY(PageToTheEnd(*pane, stand_in_));
        TLMessageChatInfo *list = pane->ChatInfo();
        QCOMPARE(list->NoticeCount(), kFrontOfficeNotices);
        // A multi-hash, because several rows can share a key; plain texts all fall under "1/0" or
        // "1/0 own".
        QMultiHash<QString, TLMessageChatInfoItem *> rows;
        for (int index = 0; index < list->NoticeCount(); ++index) {
            TLMessageChatInfoItem *row = list->RowAt(index);
            const NoticeInfoStruct &n = row->NoticeInfo();
            const bool own = n.sender_id == 100001;
            QString key = QString::number(n.notice_type);
            // The sub-kind sits in a different field for each type: status_code for 1, 15 and 17,
            // report_kind for 18, and the assessment type for 209 and 210, read from the start or
            // the close record respectively.
            if (n.notice_type == 1 || n.notice_type == 15 || n.notice_type == 17)
                key += QLatin1Char('/') + QString::number(n.status_code);
            if (n.notice_type == 18)
                key += QLatin1Char('/') + QString::number(n.report_kind);
            if (n.notice_type == 209 || n.notice_type == 210)
                key += QLatin1Char('/') + QString::number(n.notice_type == 209 ? n.assessment_start_json.assessment_type
                                                                              : n.assessment_close_json.assessment_type);
            rows.insert(key + (own ? QStringLiteral(" own") : QString()), row);
        }
        // values lists the latest insertion first and the rows go in from the top down, so this
        // gives the lowest, most recent row of the key, or null when there is none.
        const auto one = [&rows](const QString &key) {
            const QList<TLMessageChatInfoItem *> found = rows.values(key);
            return found.isEmpty() ? nullptr : found.first();
        };
        // Turns a missing row into -1, which matches no expected kind, so the check below fails
        // with the key's name.
        const auto packageKind = [&](const QString &key) {
            TLMessageChatInfoItem *row = one(key);
            return row ? row->PackageState().row_kind : -1;
        };
        // Row kinds as the history dispatch chooses them.
        const QList<QPair<QString, int>> kinds{
            {"15/3 own", 8},   {"15/4 own", 10},   {"15/3", 9},     {"15/4", 17},    {"17/5 own", 7},    {"201", 1},
            {"202 own", 3},    {"999", 3},         {"203", 5},      {"1/20", 13},    {"1/21", 15},       {"204 own", 18},
            {"205", 22},       {"207", 22},        {"208", 22},     {"206 own", 20}, {"1/22", 24},       {"1/23", 26},
            {"209/2 own", 27}, {"210/2 own", 29},  {"209/1", 40},   {"210/1", 42},   {"211", 33},        {"212", 33},
            {"18/1", 35},      {"18/3", 38},       {"18/4", 38},    {"18/6", 38},    {"18/5", 35},       {"18/7", 35},
            {"18/2", 37},      {"213", 200}};
        for (const auto &kind : kinds)
            QVERIFY2(packageKind(kind.first) == kind.second, qPrintable(kind.first));
        // The same type sits on side 1 when someone else sent it; the own row "1/18 own" further
        // down is on side 2.
        QCOMPARE(one("17/1")->Side(), 1);
        QCOMPARE(one("17/2")->BubbleState().text, QStringLiteral("Quit Panic"));
        QCOMPARE(one("17/1 own")->BubbleState().content_type, 2);
        QCOMPARE(one("1/19")->Content(), TLMessageChatInfoItem::ContentKind::News);
        QCOMPARE(one("1/17")->LayoutShape(), TLMessageChatInfoItem::Shape::CentredWithTime);
        QCOMPARE(one("1/18 own")->Side(), 2);
        QCOMPARE(one("1/18 own")->CalendarInfo().group_id, kFrontOffice);
        QCOMPARE(one("1/19")->NewsInfo().group_id, kFrontOffice);
        QCOMPARE(one("1/19")->NewsInfo().forward_info, QStringLiteral("Worth a read before Friday."));
        QCOMPARE(one("19")->PackageState().package_kind, 5);
        QCOMPARE(one("20 own")->PackageState().package_kind, 4);
        QCOMPARE(one("7")->BubbleState().location_text, QStringLiteral("Main entrance, 100 Harbour Way"));

        // Texts: markup as characters, links made by the client.
        QList<TLMessageChatInfoItem *> texts = rows.values(QStringLiteral("1/0"));
        // Finds a text by how it begins, among other people's and own texts alike, and gives null
        // when none matches.
        const auto textOf = [&](const QString &start) {
            for (TLMessageChatInfoItem *row : rows.values(QStringLiteral("1/0")) + rows.values(QStringLiteral("1/0 own"))) {
                if (row->NoticeInfo().msg.startsWith(start))
                    return row;
            }
            return static_cast<TLMessageChatInfoItem *>(nullptr);
        };
        // The sender's tags must arrive escaped, so the label shows them as characters. The font
        // tag around @All Managers below is markup the client adds itself.
        QVERIFY(textOf("Good morning")->PackageState().text.contains(QStringLiteral("&lt;b&gt;Please&lt;/b&gt;")));
        // In the whole group's list a text to the managers carries the receiver -2 and a name,
        // while the same text in the managers' own pane has receiver 0.
        QCOMPARE(textOf("Message for the managers")->NoticeInfo().receiver_id, -2);
        QCOMPARE(textOf("Message for the managers")->NoticeInfo().receiver_name, QStringLiteral("All Managers"));
        QVERIFY(textOf("Message for the managers")->PackageState().text.startsWith(QStringLiteral("<font color=#0599e9>@All Managers</font>")));
        QCOMPARE(textOf("Alex, can you")->NoticeInfo().receiver_name, QStringLiteral("Alex Moreno"));
        QCOMPARE(textOf("Yes, I can")->NoticeInfo().receiver_id, kJamie);
        QVERIFY(textOf("This one did not")->PackageState().status_icon);
        QCOMPARE(textOf("This one did not")->NoticeInfo().send_state, 3);
        QCOMPARE(one("17/1 own")->NoticeInfo().send_state, 3);
        QVERIFY(one("211")->PackageState().text.contains(QStringLiteral("Riley &lt;b&gt;Park&lt;/b&gt;")));
        QVERIFY(one("15/3 own")->PackageState().text.startsWith(
            QStringLiteral("Lockdown<br>Action: Alert<br>Escalation from: Grade 4 Teachers, Grade 5 Teachers<br>Location Details: East wing, room 104<br>Alert to More Groups: (3)<br>")));
        QVERIFY(one("15/3 own")->PackageState().location_button);
        QVERIFY(one("15/4")->PackageState().report_flag);
        // The first 44 characters end exactly with "<font", so the comparison leaves out the tag's
        // attributes and the variable part behind it.
        QCOMPARE(one("999")->PackageState().text.left(44), QStringLiteral("Jamie Chen has restarted the Check In (<font"));
        QVERIFY(one("202 own")->PackageState().text.startsWith(QStringLiteral("Alex Moreno has reported the Check In (")));
        QVERIFY(one("202 own")->PackageState().text.contains(QStringLiteral(" for 2 users, ")));
        QCOMPARE(one("1/20")->PackageState().text,
                 QStringLiteral("Roster Event [<font style=\"font-weight:bold;\">Field trip to the &lt;i&gt;aquarium&lt;/i&gt;</font>]"));
        QCOMPARE(one("18/1")->NameText(), QStringLiteral("Jamie Chen"));
        // The row still shows the sender's name although the notice itself is flagged as
        // anonymous.
        QVERIFY(one("18/1")->NoticeInfo().anonymous);

        // Pictures, audio, video and files with and without their local files.
        const auto withFile = [&](const QString &key, bool present) {
            for (TLMessageChatInfoItem *row : rows.values(key)) {
                // The two flags differ exactly when the row fits: a filled path when present is
                // true, an empty path when it is false.
                if (row->NoticeInfo().file_path.isEmpty() != present)
                    return row;
            }
            return static_cast<TLMessageChatInfoItem *>(nullptr);
        };
        // Kinds that have at least one row with a local file. The path must exist on disk and lie
        // in the demo directory, so a path that is merely set is not enough.
        for (const char *kind : {"4", "4 own", "2", "3 own", "5"}) {
            TLMessageChatInfoItem *row = withFile(QLatin1String(kind), true);
            QVERIFY2(row, kind);
            QVERIFY(QFileInfo(row->NoticeInfo().file_path).isFile());
            QVERIFY(row->NoticeInfo().file_path.startsWith(data_.path()));
            QCOMPARE(row->NoticeInfo().file_downloaded, quint8(1));
        }
        // The same type in its two states: 3 for a row that has its file, 1 for one that does not.
        QCOMPARE(withFile(QStringLiteral("5"), true)->PackageState().download_state, 3);
        QCOMPARE(withFile(QStringLiteral("5 own"), false)->PackageState().download_state, 1);
        TLMessageChatInfoItem *missingPicture = withFile(QStringLiteral("4"), false);
        // The state is a set of flags, so the placeholder bit is tested on its own and other bits
        // may be set too.
        QVERIFY(missingPicture && (missingPicture->BubbleState().state & tolvaren::basic::bubble::Placeholder));
        QVERIFY(withFile(QStringLiteral("2 own"), false));
        QVERIFY(withFile(QStringLiteral("3"), false));
        const QString icon = one("213")->PackageState().external_message.icon_path;
        QVERIFY(QFileInfo(icon).isFile());
        QVERIFY(icon.startsWith(data_.path()));
        QCOMPARE(one("213")->PackageState().external_message.background_color.b, 171);
    }

    // Clicks every row of the full history and counts what the pane passes on, so a signal sent by
    // a row of the wrong kind raises a count as much as a missing one lowers it.
    void theLinksOfHistoryRowsReachThePane()
    {
        auto pane = OpenPane(kFrontOffice, -1);
        QVERIFY(PageToTheEnd(*pane, stand_in_));
        // The spies are set up after the paging, so they record the clicks and nothing emitted
        // while the rows were loading.
        QSignalSpy roster(pane.get(), &TLMessageChatInfoFrame::SigReportRosterEvent);
        QSignalSpy task(pane.get(), &TLMessageChatInfoFrame::SigCrewlyStartView);
        QSignalSpy assignee(pane.get(), &TLMessageChatInfoFrame::SigCrewlyAssigneeEditView);
        QSignalSpy map(pane.get(), &TLMessageChatInfoFrame::SigMapShareView);
        QSignalSpy assessment(pane.get(), &TLMessageChatInfoFrame::SigAssessmentStartInfo);
        QSignalSpy report(pane.get(), &TLMessageChatInfoFrame::SigReportForwardToInfo);
        QSignalSpy comment(pane.get(), &TLMessageChatInfoFrame::SigCommentCheckIn);
        QSignalSpy checkIn(pane.get(), &TLMessageChatInfoFrame::SigReportCheckIn);
        QSignalSpy details(pane.get(), &TLMessageChatInfoFrame::SigViewAlertDetails);
        for (int index = 0; index < pane->ChatInfo()->NoticeCount(); ++index) {
            TLMessageChatInfoItem *row = pane->ChatInfo()->RowAt(index);
            row->onClickedView();
            // Type 15 rows have a second link, for the details, that the plain click does not
            // cover; it accounts for the 4 details signals below.
            if (row->NoticeInfo().notice_type == 15)
                row->onAlertDetails();
        }
        QCOMPARE(roster.count(), 1);
        QCOMPARE(roster.first().first().toString(), QStringLiteral("5b0c2f1e-roster-0001"));
        QCOMPARE(task.first().first().value<TaskmStartInfoJsonStruct>().taskm_id, 740001);
        QCOMPARE(assignee.first().first().value<TaskmTaskAssigneeEditInfoJsonStruct>().task_id, 741002);
        QCOMPARE(map.count(), 1);
        QCOMPARE(assessment.count(), 2);
        QCOMPARE(report.first().first().value<TipOrBullyReportForwardToInfoStruct>().forward_to.size(), 2);
        QCOMPARE(comment.count(), 1);
        QCOMPARE(checkIn.count(), 1);
        QCOMPARE(details.count(), 4);
    }

    void membersInPanicGetThePanicBadge()
    {
        auto pane = OpenPane(kFrontOffice, -1);
        pane->SetMemberDirectory({{kJamie, ConversationMember{QStringLiteral("Jamie Chen"), 0}},
                                  {100001, ConversationMember{QStringLiteral("Alex Moreno"), 0}}});
        QVERIFY(WaitForFeed(*pane, stand_in_));
        const int before = RequestsOf(QStringLiteral("GetNoticeGroupPanicInfo")).size();
        // The change of the member flag makes the pane ask for the group's panic info. The request
        // and the senders are checked right after the call, with no wait, so both have to be in
        // place when it returns.
        pane->onUpdataMemberFlag(kFrontOffice, true, false);
        QCOMPARE(RequestsOf(QStringLiteral("GetNoticeGroupPanicInfo")).mid(before), QStringList{"{\"group_id\":810001}"});
        QCOMPARE(pane->PanicSenders(), QList<qint64>{kJamie});
        for (int index = 0; index < pane->ChatInfo()->NoticeCount(); ++index) {
            TLMessageChatInfoItem *row = pane->ChatInfo()->RowAt(index);
            // Every loaded row is checked, not just Jamie's: flag 2 marks the member in panic and
            // 1 everyone else, so a badge on the wrong row fails.
            QCOMPARE(row->MemberFlag(), row->NoticeInfo().sender_id == kJamie ? 2 : 1);
        }
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstConversationHistory)
#include "tst_conversation_history.moc"
