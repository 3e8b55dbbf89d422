#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_frame.h"
#include "channel/tl_channel_list_updata.h"
#include "message/tl_message_frame.h"
#include "message/tl_message_up_tips_window.h"
#include "message/ui_chat_group_item.h"
#include "message/tl_package_bubble.h"
#include "notice/notice.h"
#include "notice/notice_view.h"
#include "notice/org_notice_item.h"
#include "notice/ui_notice.h"
#include "notice/ui_notice_group_list.h"
#include "online_status_loading_widget.h"
#include "tl_app_test_environment.h"
#include "tl_basic_badge_number.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_download_wait.h"
#include "tl_log_capture.h"
#include "tl_modal_answerer.h"
#include "tl_online_state.h"
#include "tl_shown_notices.h"
#include "tl_slow_wait.h"
#include "tl_stand_in_hand_over.h"
#include "tl_text_highly_adaptive.h"
#include "tl_tool_button.h"
#include "tl_tray_icon.h"
#include "tl_tray_flags.h"
#include "tl_basic_button.h"
#include "ui_bottombar.h"
#include "group_admin/tl_message_group_info_process.h"
#include "group_admin/ui_create_circle_group.h"
#include "ui_map_download_guide.h"
#include "ui_message_function_widget.h"
#include "ui_message_group_list.h"
#include "ui_mainplatform.h"
#include "ui_main_tab_item.h"
#include "ui_subscribe_group.h"
#include "tray_notify.h"
#include "directory/ui_sync.h"
#include "tl_line_edit.h"
#include "ui_profile_item.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <QtTest>
#include <memory>
#include <vector>

// The signed-in main window against the real bridge and the stand-in's demo
// organisation: one window for the whole run, as the client builds it once.
class TstMainWindowFlow : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    // Made in initTestCase() and deleted in cleanupTestCase(). No case calls show() on it, which
    // is why the checks on its parts ask isHidden(), a widget's own setting: isVisible() is false
    // for a child while its window is not shown.
    UI_MainPlatform *m_window = nullptr;

    UIMessageFunctionWidget *tab() const { return m_window->MessagePage(); }

    QStringList lineNames() const
    {
        QStringList names;
        for (const UIMessageGroupItem *line : tab()->MainList()->ItemsInLayoutOrder())
            names << line->GroupName();
        return names;
    }

    // The requests of one export received since the last reset, as texts.
    QStringList requestsOf(const QString &exportName) { return m_standIn.requestTextsOf(exportName); }

    // What a step queued on the GUI thread has run, with the sort of the
    // list it queues in turn.
    static bool queuesRun() { return RunPostedEvents() && RunPostedEvents(); }

    // A status stands for all of these values at once, so a test that gives a time of 0, no unread
    // messages and no alert takes all three away from the group's line. Fields not set here keep
    // the struct's defaults.
    static GroupInfoStatusStruct status(quint64 group_id, int unread, quint64 time, bool alert = false)
    {
        GroupInfoStatusStruct tag;
        tag.group_id = group_id;
        tag.unread_count = unread;
        tag.last_timestamp = time;
        tag.has_alert = alert;
        return tag;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        m_standIn.reset();
        SetOnlineCheck([] { return true; });
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        QVERIFY(SettleStandIn(m_standIn));
        m_window = new UI_MainPlatform(nullptr, 2);
        // A group removed while it still waits to be loaded never gets a line.
        QVERIFY(QTest::qWaitFor([this] { return tab()->PendingGroupCount() > 1; }, kSlowWaitMs));
        // More than one group still waiting means that loading is under way, so the removal comes
        // before the queue has run empty. Without the wait above, the group might have its line
        // already, or not be queued yet.
        tab()->onNoticeGroupRemoveInfo(810007);
        QVERIFY(QTest::qWaitFor([this] { return tab()->IsLoaded(); }, kSlowWaitMs));
        QVERIFY(SettleStandIn(m_standIn));
    }

    void cleanupTestCase()
    {
        // getInstance() would make a frame where there is none, so HasInstance() is asked first. A
        // frame is still there when a case stopped before closing it.
        if (TLMessageFrame::HasInstance())
            TLMessageFrame::getInstance()->onCloseUI();
        delete m_window;
        QTest::qWait(50);
    }

    // Has to run before statusesReorderLines(), which takes away the alert that ranks Front Office
    // second here. The statuses may arrive after the lines are loaded, so the order is polled
    // until it is the full list expected.
    void loadsLinesInSortOrder()
    {
        // Front Office's ongoing alert and panic, as the updater reports them, put it
        // right after the pinned line.
        // Lines without a time (channels without posts among them) follow by name.
        QTRY_COMPARE_WITH_TIMEOUT(lineNames(), (QStringList{"Safety Team", "Front Office", "Za Vuravu Roziviz",
                                           "Harbour Valley Safety News", "Bus Duty Circle", "County Weather Service",
                                           "District Announcements", "District Drills", "District Emergency Alerts",
                                           "District Leadership", "District Notices", "Grade 4 Teachers",
                                           "Lunch Duty"}),
                                  kSlowWaitMs);
        // Lines are found by a key of id and type joined by an underscore: type 1 is a group, 2 a
        // channel, as in 810002_1 and 830001_2.
        QVERIFY(!tab()->Line(QStringLiteral("810002_1"))->PinMark()->isHidden());
        QVERIFY(!tab()->Line(QStringLiteral("810006_1"))->MuteMark()->isHidden());
        QVERIFY(tab()->Line(QStringLiteral("810001_1"))->MuteMark()->isHidden());
        QCOMPARE(tab()->Line(QStringLiteral("830001_2"))->UnreadCount(), 3);
        // A channel line shows its newest post's time; one without posts none.
        QTRY_COMPARE_WITH_TIMEOUT(tab()->Line(QStringLiteral("830001_2"))->TimeLabel()->text(), QStringLiteral("01/22/2024"),
                                  kSlowWaitMs);
        QVERIFY(tab()->Line(QStringLiteral("830002_2"))->TimeLabel()->text().isEmpty());
        QCOMPARE(requestsOf(QStringLiteral("GetNoticeGroupListInfo")).size(), 1);
    }

    void tabBarShowsBothSummaries()
    {
        QVERIFY(!m_window->TabBar()->isHidden());
        // Front Office's unread notices of the demo history.
        QCOMPARE(tab()->LastStatus().unread_count, 12);
        QVERIFY(tab()->LastStatus().channel_unread);
        // An ongoing alert or panic shows on the tab in place of the dot.
        const MessageEmergencyStatus status = tab()->LastStatus();
        QVERIFY(status.is_alert_on || status.is_panic_on);
        // Compared with the status and not with a fixed value, because either an alert or a panic
        // may be the one reported; each icon must agree with its own flag.
        QCOMPARE(!m_window->MessageAlertIcon()->isHidden(), status.is_alert_on);
        QCOMPARE(!m_window->MessagePanicIcon()->isHidden(), status.is_panic_on);
        QVERIFY(m_window->MessageDotBadge()->isHidden());
        QVERIFY(!m_window->MessageNumberBadge()->isHidden());
        QCOMPARE(m_window->MessageNumberBadge()->GetNumber(), 12);
        QCOMPARE(m_window->OrgPage()->Status().unread_count, 2);
        // The page wants an update and has 2 unread notices at the same time: the tab shows the
        // number, and the dot stays hidden.
        QVERIFY(m_window->OrgPage()->Status().need_update);
        QVERIFY(!m_window->OrgNumberBadge()->isHidden());
        QCOMPARE(m_window->OrgNumberBadge()->GetNumber(), 2);
        QVERIFY(m_window->OrgDotBadge()->isHidden());
        UI_OrgFunctionWidget *org = m_window->OrgPage();
        // The badge holds -1 as long as the emergency data waits to be updated;
        // updateBarDownloadsEverything() sees it go to 0 at the end.
        QCOMPARE(org->TileButton(UI_OrgFunctionWidget::ChecklistsTile)->Badge()->GetNumber(), -1);
        QCOMPARE(org->TileButton(UI_OrgFunctionWidget::NoticeTile)->Badge()->GetNumber(), 2);
        QCOMPARE(org->TileButton(UI_OrgFunctionWidget::ContactsTile)->Badge()->GetNumber(), 0);
        QVERIFY(!org->SyncBar()->isHidden());
        QCOMPARE(org->SyncBar()->Text(), QStringLiteral("  Please update all latest emergency data."));
    }

    void statusesReorderLines()
    {
        TLMessageGroupListUpdata *updater = TLMessageGroupListUpdata::GetInstance();
        // The new status takes the place of Front Office's 12 unread messages, so the tab's number
        // falls to 3 rather than growing to 15.
        emit updater->SigGroupInfoStatus(status(810001, 3, 1700000000000ULL));
        QTRY_COMPARE(m_window->MessageNumberBadge()->GetNumber(), 3);
        // Names are read after the queues have run, because the status is handled in one posted
        // step and the sort in another it posts.
        QVERIFY(queuesRun());
        QCOMPARE(lineNames().mid(0, 3), (QStringList{"Safety Team", "Front Office", "Za Vuravu Roziviz"}));
        QVERIFY(m_window->MessageDotBadge()->isHidden());

        // The alert counts for more than the time: 810006 carries 1600000000000, which is older
        // than the 1700000000000 of 810001, and still goes ahead of it. The pinned line keeps the
        // first place.
        emit updater->SigGroupInfoStatus(status(810006, 0, 1600000000000ULL, true));
        QTRY_COMPARE(lineNames().mid(0, 3), (QStringList{"Safety Team", "Grade 4 Teachers", "Front Office"}));
        QVERIFY(!m_window->MessageAlertIcon()->isHidden());
        QVERIFY(!tab()->Line(QStringLiteral("810006_1"))->EmergencyBox()->isHidden());

        // Safety Team's ongoing drill ends too.
        emit updater->SigGroupInfoStatus(status(810006, 0, 0));
        emit updater->SigGroupInfoStatus(status(810001, 0, 0));
        emit updater->SigGroupInfoStatus(status(810002, 0, 0));
        // The tab's alert icon goes away once no group reports an alert any more. Front Office,
        // now with a time of 0 and no alert, leaves the places right after the pinned line.
        QTRY_VERIFY(m_window->MessageAlertIcon()->isHidden());
        QTRY_COMPARE(lineNames().mid(0, 4),
                 (QStringList{"Safety Team", "Za Vuravu Roziviz", "Harbour Valley Safety News", "Bus Duty Circle"}));
    }

    void searchFiltersAndHighlights()
    {
        // The search runs once typing pauses: each text starts from a page
        // other than the one it leads to, so that the page shows it has run.
        tab()->SearchEdit()->setText(QStringLiteral("front"));
        // The pages are 0 for the normal list, 1 for the results and 2 for no result. The list of
        // results may be filled after the page has changed, so it is polled as well.
        QTRY_COMPARE(tab()->Stack()->currentIndex(), 1);
        QTRY_COMPARE(tab()->SearchList()->ItemsInLayoutOrder().size(), 1);
        // The list copies the line, then marks what was found in its name.
        QTRY_COMPARE(tab()->SearchList()->ItemsInLayoutOrder().first()->NameLabel()->text(),
                     QStringLiteral("<font color=#0599E9>Front</font> Office"));

        tab()->SearchEdit()->setText(QStringLiteral("zzz"));
        QTRY_COMPARE(tab()->Stack()->currentIndex(), 2);
        tab()->SearchEdit()->setText(QStringLiteral("   "));
        QTRY_COMPARE(tab()->Stack()->currentIndex(), 0);
        // A full stop is searched for as the character it is. Taken as a pattern it would match
        // every name and lead to page 1.
        tab()->SearchEdit()->setText(QStringLiteral("."));
        QTRY_COMPARE(tab()->Stack()->currentIndex(), 2);
        tab()->SearchEdit()->setText(QStringLiteral("   "));
        QTRY_COMPARE(tab()->Stack()->currentIndex(), 0);
        QVERIFY(tab()->SearchEdit()->text().isEmpty());
    }

    void pinAndUnpinThroughTheLibrary()
    {
        // The reset empties the record of requests, and each reset in this class is followed by a
        // new sign-in. Settling then keeps the sign-in's own traffic out of the comparison below.
        m_standIn.reset();
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        QVERIFY(SettleStandIn(m_standIn));
        // A group's line moves once the updater has its status; the own network's at once.
        tab()->onStickyonTopProcess(810001, 6, 1);
        // Action 6 pins and 7 unpins, as the set flag in the requests shows. The key is id and
        // type, 810001_1, but for the own network a fixed word stands in place of the number.
        QCOMPARE(requestsOf(QStringLiteral("SetGroupStickyTop")),
                 QStringList{QStringLiteral("{\"set\":true,\"top_key\":\"810001_1\"}")});
        QTRY_COMPARE_WITH_TIMEOUT(lineNames().first(), QStringLiteral("Front Office"), kSlowWaitMs);
        // The line pinned last goes first: Front Office went above Safety Team, and the own
        // network now goes above both.
        tab()->onStickyonTopProcess(9999999999ULL, 6, 3);
        QTRY_COMPARE(lineNames().first(), QStringLiteral("Za Vuravu Roziviz"));
        tab()->onStickyonTopProcess(9999999999ULL, 7, 3);
        tab()->onStickyonTopProcess(810001, 7, 1);
        QCOMPARE(requestsOf(QStringLiteral("SetGroupStickyTop")).mid(1),
                 (QStringList{QStringLiteral("{\"set\":true,\"top_key\":\"MySafetyNetwork_3\"}"),
                              QStringLiteral("{\"set\":false,\"top_key\":\"MySafetyNetwork_3\"}"),
                              QStringLiteral("{\"set\":false,\"top_key\":\"810001_1\"}")}));
        QTRY_COMPARE_WITH_TIMEOUT(lineNames().mid(0, 2), (QStringList{"Safety Team", "Front Office"}), kSlowWaitMs);
    }

    void groupAndChannelEventsChangeLines()
    {
        const int modifySlot = 27;
        const int removeSlot = 26;
        m_standIn.inject(modifySlot, {QStringLiteral("{\"group_id\":0,\"group_name\":\"Nobody\"}")});
        m_standIn.inject(removeSlot, {QStringLiteral("{\"group_id\":810005}")});
        QTRY_VERIFY_WITH_TIMEOUT(!lineNames().contains(QStringLiteral("District Leadership")), kSlowWaitMs);
        // The change came before the removal: handled, with all it asked for.
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(queuesRun());
        // Group 0 is no group: a change that names it must not add a line.
        QVERIFY(!lineNames().contains(QStringLiteral("Nobody")));
        // A channel removed by its change event.
        m_standIn.inject(15, {QStringLiteral("{\"operate_type\":3,\"channel_id\":830002}")});
        QTRY_VERIFY_WITH_TIMEOUT(!lineNames().contains(QStringLiteral("County Weather Service")), kSlowWaitMs);
        // A VIP logo update without a VIP id changes no icon; an update takes
        // its turn a second after it came.
        const QIcon before = tab()->Line(QStringLiteral("810001_1"))->Icon();
        tab()->onSigCallbackVipLogoUpdate(CallbackVipLogoUpdateStructOut{QString(), QStringLiteral("x.png")});
        // The update is handled a second later, so comparing at once would pass before anything
        // could have changed. Equal cache keys mean that the line still has the very same icon and
        // not a new one that looks alike.
        QVERIFY(WaitPastTimer(1000));
        QVERIFY(RunPostedEvents());
        QCOMPARE(tab()->Line(QStringLiteral("810001_1"))->Icon().cacheKey(), before.cacheKey());
    }

    void muteAndUnmuteShowOnTheLine()
    {
        ModalAnswerer answerer(ModalAnswerer::Right, true);
        UIMessageGroupItem *line = tab()->Line(QStringLiteral("810001_1"));
        QVERIFY(line && line->MuteMark()->isHidden());
        // Action 4 mutes the group and 5 takes the mute away; the line may follow a little later,
        // hence the polling.
        TLMessageGroupInfoProcess::GetInstance()->onGroupInfoProcess(810001, 4);
        QTRY_VERIFY(!line->MuteMark()->isHidden());
        QVERIFY(line->IsMuted());
        TLMessageGroupInfoProcess::GetInstance()->onGroupInfoProcess(810001, 5);
        QTRY_VERIFY(line->MuteMark()->isHidden());
        // The answerer would have noted any question, so an empty list means that both steps ran
        // without asking the user.
        QVERIFY(answerer.seen.isEmpty());
    }

    void channelLineKeepsItsTimeWhenItsFeedOpens_data()
    {
        QTest::addColumn<qint64>("channel");
        QTest::addColumn<int>("posts");
        QTest::addColumn<qulonglong>("newest");
        QTest::newRow("channel with posts") << qint64(830001) << 15 << qulonglong(1705881600000);
        QTest::newRow("channel without posts") << qint64(830003) << 0 << qulonglong(0);
    }

    void channelLineKeepsItsTimeWhenItsFeedOpens()
    {
        QFETCH(qint64, channel);
        QFETCH(int, posts);
        QFETCH(qulonglong, newest);
        UIMessageGroupItem *line = tab()->Line(QStringLiteral("%1_2").arg(channel));
        QVERIFY(line);
        const quint64 listed = line->LastMessageTime();
        QSignalSpy reported(TLChannelListUpdata::GetInstance(), &TLChannelListUpdata::SigUpdataTimestamp);
        TLChannelFrame feed;
        feed.SetChannelInfo(channel, line->GroupName());
        // Both halves are needed: the channel without posts has 0 from the start, so for it the
        // report is what shows that loading has ended, while for the other the report might come
        // before all 15 posts are in.
        QVERIFY(QTest::qWaitFor([&] { return !reported.isEmpty() && feed.Posts().size() == posts; }, kSlowWaitMs));
        // Whatever else the feed reports or the line hears of has come.
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(queuesRun());
        // The feed reports its newest post's time; the line showed that time already.
        QCOMPARE(reported.last().at(1).toULongLong(), newest);
        // Taken together the three comparisons say that the feed, the line before and the line
        // after all agree on the newest post's time; for the channel without posts that is 0
        // throughout.
        QCOMPARE(line->LastMessageTime(), listed);
        QCOMPARE(qulonglong(listed), newest);
    }

    void openingGroupsSendsTheReadState()
    {
        m_standIn.reset();
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        QVERIFY(SettleStandIn(m_standIn));
        tab()->onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo{810001, 1, QStringLiteral("Front Office")});
        QVERIFY(TLMessageFrame::HasInstance());
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        QTRY_COMPARE(frame->windowTitle(), QStringLiteral("Front Office"));
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(QStringLiteral("GetFurthestUnReadNoticeId")),
                                  QStringList{"{\"group_id\":810001}"}, kSlowWaitMs);
        // Selecting the group and activating the window both mark it read.
        QTRY_VERIFY_WITH_TIMEOUT(!requestsOf(QStringLiteral("SetNoticeReadState")).isEmpty(), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            requestsOf(QStringLiteral("SetUnReadCounterForGroup")).contains("{\"group_id\":810001,\"is_set\":true}"), kSlowWaitMs);
        QVERIFY(SettleStandIn(m_standIn));
        // How many requests there are depends on how selecting and activating fall together, so
        // the number is left open; what is checked is that each one names this group.
        const QStringList read = requestsOf(QStringLiteral("SetNoticeReadState"));
        QCOMPARE(read.count(QStringLiteral("{\"group_id\":810001}")), read.size());

        // The same group again selects its tab and asks nothing.
        tab()->onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo{810001, 1, QStringLiteral("Front Office")});
        QVERIFY(SettleStandIn(m_standIn));
        QVERIFY(RunPostedEvents());
        // Still 1, the request of the first opening: the second double click found the tab and
        // loaded nothing again.
        QCOMPARE(requestsOf(QStringLiteral("GetFurthestUnReadNoticeId")).size(), 1);

        frame->onAddGroup(830001, QStringLiteral("Harbour Valley Safety News"), 2);
        frame->onAddGroup(9999999999ULL, QStringLiteral("Za Vuravu Roziviz"), 3);
        // The channel's page tells the time of its newest post, which puts its tab
        // first after the group with an ongoing alert.
        QTRY_COMPARE_WITH_TIMEOUT(frame->TabOrder(), (QStringList{"810001-1", "9999999999-3", "830001-2"}), kSlowWaitMs);
        // The own network, type 3, was added last and is the selected tab, though the order puts
        // it between the other two. The keys of that order join id and type with a hyphen, unlike
        // the underscore of the lines.
        QTRY_COMPARE(frame->windowTitle(), QStringLiteral("Za Vuravu Roziviz"));
        // Leaving the notice group for the own network marks it read once more.
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(QStringLiteral("SetUnReadCounterForGroup")).last(),
                                  QStringLiteral("{\"group_id\":9999999999,\"is_set\":true}"), kSlowWaitMs);

        // Closing the current tab selects the one that moved into its row.
        frame->onDeleteGroup(frame->Tab(9999999999ULL, 3)->Info());
        // The own network was in row 1 of the order above. With it gone, row 1 holds 830001-2,
        // which is therefore selected.
        QTRY_COMPARE(frame->windowTitle(), QStringLiteral("Harbour Valley Safety News"));
        frame->onDeleteGroup(frame->Tab(830001, 2)->Info());
        frame->onDeleteGroup(frame->Tab(810001, 1)->Info());
        QTRY_VERIFY(!TLMessageFrame::HasInstance());
        // Leaving the group takes its read counter back: is_set is false now, where opening the
        // group sent true.
        QTRY_VERIFY_WITH_TIMEOUT(
            requestsOf(QStringLiteral("SetUnReadCounterForGroup")).contains("{\"group_id\":810001,\"is_set\":false}"), kSlowWaitMs);
    }

    // Texts members sent while the user was away are new messages too: the
    // conversation opens with the strip that leads to the oldest of them.
    void theNewMessagesStripCountsTheTextsThatCameMeanwhile()
    {
        constexpr qint64 kSafetyTeam = 810002;
        m_standIn.reset();
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        QVERIFY(SettleStandIn(m_standIn));
        // Sent before the conversation is opened, one by one, and each must be accepted: the
        // strip's number below is the count of this loop. The id is passed as a double, which
        // QJsonValue takes and which holds a number of this size exactly.
        for (int n = 1; n <= 18; ++n)
            QVERIFY(m_standIn
                        .control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "text"},
                                             {"group_id", double(kSafetyTeam)}, {"text", QStringLiteral("Update %1").arg(n)}})
                        .value(QLatin1String("ok"))
                        .toBool());
        QVERIFY(SettleStandIn(m_standIn));
        tab()->onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo{kSafetyTeam, 1, QStringLiteral("Safety Team")});
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        QTRY_COMPARE(frame->windowTitle(), QStringLiteral("Safety Team"));
        // Looks again on each call, as the strip may be made and shown later. Its parent is asked
        // whether it shows in the frame; null means there is no strip yet.
        const auto strip = [frame]() -> TLMessageUpTipsWindow * {
            for (TLMessageUpTipsWindow *shown : frame->CurrentWorkspace()->findChildren<TLMessageUpTipsWindow *>())
                if (shown->parentWidget()->isVisibleTo(frame))
                    return shown;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(strip(), kSlowWaitMs);
        QCOMPARE(strip()->Text(), QStringLiteral("18 New Messages"));
        frame->onDeleteGroup(frame->Tab(kSafetyTeam, 1)->Info());
        QTRY_VERIFY(!TLMessageFrame::HasInstance());
    }

    // Whichever way a conversation comes up (a press on its tab, a line of
    // the main window, a channel), its tab alone looks selected.
    void onlyTheShownConversationsTabLooksSelected()
    {
        tab()->onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo{810001, 1, QStringLiteral("Front Office")});
        QVERIFY(SettleStandIn(m_standIn));
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        frame->show();
        const auto selectedLooking = [frame] {
            // Tells selection by the picture, not by a flag: a tab looks selected when the pixel 2
            // from its left edge, halfway down, is not the list's plain background. Two such tabs,
            // or none, make the list differ from the one key expected.
            const QImage shot = frame->grab().toImage();
            const QColor listBackground(240, 240, 240);
            QStringList keys;
            for (const QString &key : frame->TabOrder()) {
                const QStringList parts = key.split(QLatin1Char('-'));
                const UIChatGroupItem *line = frame->Tab(parts.at(0).toULongLong(), uchar(parts.at(1).toInt()));
                // The grabbed picture counts device pixels while the widget counts logical ones:
                // at a ratio of 2, the point (2, 30) is found at (4, 60).
                const QPoint edge = line->mapTo(frame, QPoint(2, line->height() / 2)) * shot.devicePixelRatio();
                if (shot.pixelColor(edge) != listBackground)
                    keys << key;
            }
            return keys;
        };
        QTest::mouseClick(frame->Tab(810001, 1), Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        QTRY_COMPARE_WITH_TIMEOUT(selectedLooking(), QStringList{"810001-1"}, kSlowWaitMs);
        frame->onAddGroup(830001, QStringLiteral("Harbour Valley Safety News"), 2);
        QTRY_COMPARE_WITH_TIMEOUT(selectedLooking(), QStringList{"830001-2"}, kSlowWaitMs);
        tab()->onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo{810002, 1, QStringLiteral("Safety Team")});
        QTRY_COMPARE_WITH_TIMEOUT(selectedLooking(), QStringList{"810002-1"}, kSlowWaitMs);
        tab()->onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo{810001, 1, QStringLiteral("Front Office")});
        QTRY_COMPARE_WITH_TIMEOUT(selectedLooking(), QStringList{"810001-1"}, kSlowWaitMs);
        frame->onCloseUI();
        QTRY_VERIFY(!TLMessageFrame::HasInstance());
    }

    // Filling the screen and back puts the conversation window where it was
    // (beside the main window), not in the middle of the screen.
    void theRestoredConversationWindowComesBackWhereItWas()
    {
        tab()->onGroupItemDoubleClicked(UIMessageGroupItem::GroupItemInfo{810001, 1, QStringLiteral("Front Office")});
        QVERIFY(SettleStandIn(m_standIn));
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        QTRY_VERIFY(frame->isVisible());
        // Near the top left corner, so a window put back in the middle would not pass.
        const QPoint placed(12, 34);
        frame->MoveTo(placed.x(), placed.y());
        const QSize normal = frame->size();
        frame->GetTitleBar()->onZoomScreen();
        QVERIFY(frame->IsFullScreen());
        // Waiting until size and place have both changed keeps the last two comparisons from
        // passing on a window that never moved.
        QTRY_VERIFY(frame->size() != normal);
        QTRY_VERIFY(frame->pos() != placed);
        frame->GetTitleBar()->onReductionScreen();
        QTRY_COMPARE(frame->size(), normal);
        QTRY_COMPARE(frame->pos(), placed);
        frame->onCloseUI();
        QTRY_VERIFY(!TLMessageFrame::HasInstance());
    }

    void subscriptionDialogFlows()
    {
        m_standIn.reset();
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
        QVERIFY(SettleStandIn(m_standIn));
        ModalAnswerer answerer;
        UISubscribeGroup *dialog = UISubscribeGroup::getInstance();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->VisibleSubscriptionNames(), QStringList{"Maple Street PTA"}, kSlowWaitMs);

        dialog->IdField()->setText(QStringLiteral("820001"));
        dialog->onSearchingBarBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->ResultRow()->isHidden(), kSlowWaitMs);
        QCOMPARE(dialog->ResultName()->text(), QStringLiteral("Lincoln Elementary Parents"));
        // The first search finds a group; applying adds it, in the order of names ahead of the one
        // already there, and empties the field.
        dialog->onApplyBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->VisibleSubscriptionNames(),
                                  (QStringList{"Lincoln Elementary Parents", "Maple Street PTA"}), kSlowWaitMs);
        QVERIFY(dialog->IdField()->text().isEmpty());

        dialog->IdField()->setText(QStringLiteral("999"));
        dialog->onSearchingBarBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->NoResultRow()->isHidden(), kSlowWaitMs);
        // An ID that does not fit 64 bits sends nothing.
        const int searches = requestsOf(QStringLiteral("ServiceSearch")).size();
        // The count was taken after the search for 999, so one more request would show. This
        // number is above 9223372036854775807, the largest a signed 64-bit integer holds.
        dialog->IdField()->setText(QStringLiteral("9999999999999999999"));
        dialog->onSearchingBarBtnClicked();
        QVERIFY(SettleStandIn(m_standIn));
        QCOMPARE(requestsOf(QStringLiteral("ServiceSearch")).size(), searches);
        QVERIFY(!dialog->NoResultRow()->isHidden());

        // A result nobody asked for is ignored.
        m_standIn.inject(110, {QStringLiteral("{\"result\":1,\"res_seq_id\":987654}")});
        dialog->IdField()->setText(QStringLiteral("820002"));
        dialog->onSearchingBarBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->ResultRow()->isHidden(), kSlowWaitMs);
        dialog->onApplyBtnClicked();
        // This group is found but applying does not add it: the button comes back and the list
        // stays at 2 names. Settling first gives a late addition the time to show.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->ApplyButton()->isHidden(), kSlowWaitMs);
        QVERIFY(SettleStandIn(m_standIn));
        QCOMPARE(dialog->VisibleSubscriptionNames().size(), 2);

        // Subscriptions() is in another order than the visible names: its first entry is Maple
        // Street PTA, shown second, as the name left over after cancelling tells.
        dialog->onSubscribeCancelBtnClicked(dialog->Subscriptions().first().index);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->VisibleSubscriptionNames(), QStringList{"Lincoln Elementary Parents"}, kSlowWaitMs);
        dialog->onCloseDlg();
        QTRY_VERIFY(!UISubscribeGroup::HasInstance());
    }

    // The library reports no failed download: one that never ends leaves the
    // update bar at rest after a bounded wait, with the network message.
    void anUpdateThatNeverEndsStopsAfterAWait()
    {
        UI_OrgFunctionWidget *org = m_window->OrgPage();
        // The library says that the download has started, and nothing more follows, so just the
        // timer can end the wait.
        m_standIn.scriptReplyAlone("DownloadAllEmergencyData", R"({"bool_result":true})");
        org->onDownXmlD();
        QVERIFY(!org->SyncBar()->IsIdle());
        QVERIFY(org->DownloadWaitTimer()->isActive());
        // The real wait of 130 seconds is checked, then cut to 10 milliseconds; setInterval() on a
        // running timer starts it afresh with the new length.
        QCOMPARE(org->DownloadWaitTimer()->interval(), 130000);
        org->DownloadWaitTimer()->setInterval(10);
        QTRY_VERIFY(org->SyncBar()->IsIdle());
        QCOMPARE(TakeShownNotices(), QStringList{"Notification: Network unavailable, please check your network settings."});
        // The data is still not up to date, so the bar stays and asks again; it is at rest, ready
        // for another try.
        QVERIFY(!org->SyncBar()->isHidden());
        QCOMPARE(org->SyncBar()->Text(), QStringLiteral("  Please update all latest emergency data."));
        UIMapDownloadGuide::getUnInstance();
    }

    void updateBarDownloadsEverything()
    {
        UI_OrgFunctionWidget *org = m_window->OrgPage();
        // Has to follow the case of the download that never ends: this one completes the update,
        // after which the bar is hidden.
        org->onDownXmlD();
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        QVERIFY(std::any_of(windows.cbegin(), windows.cend(), [](QWidget *window) {
            return qobject_cast<UIMapDownloadGuide *>(window) && window->isVisible();
        }));
        QVERIFY(!org->SyncBar()->IsIdle());
        QTRY_VERIFY_WITH_TIMEOUT(org->SyncBar()->isHidden(), kSlowWaitMs);
        QVERIFY(org->SyncBar()->IsIdle());
        QTRY_COMPARE_WITH_TIMEOUT(org->TileButton(UI_OrgFunctionWidget::ChecklistsTile)->Badge()->GetNumber(), 0, kSlowWaitMs);
    }

    // Relies on the message tab being the current one at the start. Each tab has its own set of
    // buttons: those for groups give way to the training button on page 1, and come back with the
    // message tab.
    void bottomBarFollowsTheTab()
    {
        UI_BottomBar *bar = m_window->BottomBar();
        QVERIFY(!bar->CreateGroupButton()->isHidden());
        QVERIFY(!bar->SafetyKivoButton()->isHidden());
        m_window->onOrgTabClicked();
        QVERIFY(bar->CreateGroupButton()->isHidden());
        QVERIFY(bar->SubscribeButton()->isHidden());
        QVERIFY(!bar->TrainingButton()->isHidden());
        QCOMPARE(m_window->Pages()->currentIndex(), 1);
        m_window->onMessageTabClicked();
        QVERIFY(!bar->CreateCircleButton()->isHidden());
    }

    // From the bottom bar to the new circle's conversation: the stand-in
    // creates the circle, and its first change opens it.
    void circleButtonCreatesAndOpensTheCircle()
    {
        m_window->onMessageTabClicked();
        m_window->BottomBar()->CreateCircleButton()->click();
        QVERIFY(UICreateCircleGroup::HasInstance());
        UICreateCircleGroup *dialog = UICreateCircleGroup::getInstance();
        QVERIFY(dialog->isVisible());
        dialog->NameEdit()->setText(QStringLiteral("Lunch Crew"));
        QList<qint64> created;
        // The lambda runs in the receiver's thread, this one, though the library answers on its
        // own, so the list needs no lock. As a local made after the list, the receiver goes first
        // and takes the connection with it.
        QObject receiver;
        connect(BLLController::GetInstance(), &BLLController::SigCallbackNoticeGroupCreateRes, &receiver,
                [&](CallbackNoticeGroupEditResStructOut tag) { created << tag.group_id; });
        const int sent = requestsOf(QStringLiteral("NoticeGroupCreate")).size();
        dialog->SubmitButton()->click();
        QCOMPARE(requestsOf(QStringLiteral("NoticeGroupCreate")).size(), sent + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!UICreateCircleGroup::HasInstance(), kSlowWaitMs);
        QTRY_COMPARE(created.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(TLMessageFrame::HasInstance(), kSlowWaitMs);
        TLMessageFrame *frame = TLMessageFrame::getInstance();
        // The new circle is a group of type 1, and its id is the one the answer brought. It is not
        // known before, unlike the demo groups' ids.
        QTRY_VERIFY_WITH_TIMEOUT(frame->Tab(created.first(), 1), kSlowWaitMs);
        QCOMPARE(frame->windowTitle(), QStringLiteral("Lunch Crew"));
        frame->onDeleteGroup(frame->Tab(created.first(), 1)->Info());
        QTRY_VERIFY(!TLMessageFrame::HasInstance());
    }

    // The account button of an organisation's member opens the account card
    // with the account's values, the phone as the account views show it.
    void theAccountButtonOpensTheAccountCard()
    {
        QPushButton *button = nullptr;
        for (QPushButton *candidate : m_window->findChildren<QPushButton *>())
            if (candidate->toolTip().contains(QStringLiteral("My Account")))
                button = candidate;
        QVERIFY(button);
        button->click();
        QVERIFY(UIProfileItem::HasInstance());
        UIProfileItem *card = UIProfileItem::GetInstance();
        QTRY_VERIFY(card->isVisible());
        // The values arrive queued, the phone last.
        QTRY_COMPARE(card->PhoneValue()->text(), QStringLiteral("+1 555 0100"));
        QCOMPARE(card->AccountValue()->text(), QStringLiteral("alex.moreno"));
        QCOMPARE(card->NameValue()->text(), QStringLiteral("Alex Moreno"));
        card->onWindowsClose();
    }

    void authStatesShowTheirMarks()
    {
        // The marks go by the state's number: 1 shows the banner and the status button, 2 puts the
        // loading indicator in place of the button, and 125 ends with both banners hidden, the one
        // for silence too, and the name filled in.
        m_window->onAuthStatusChanged(1);
        QVERIFY(!m_window->NetworkBanner()->isHidden());
        QVERIFY(!m_window->StatusButton()->isHidden());
        m_window->onAuthStatusChanged(2);
        QVERIFY(m_window->StatusButton()->isHidden());
        QVERIFY(!m_window->LoadingIndicator()->isHidden());
        m_window->onSilenceModeChangeInfo(1);
        QVERIFY(!m_window->SilenceBanner()->isHidden());
        m_window->onAuthStatusChanged(125);
        QVERIFY(m_window->NetworkBanner()->isHidden());
        QVERIFY(m_window->SilenceBanner()->isHidden());
        QCOMPARE(m_window->NameLabel()->text(), QStringLiteral("Alex Moreno"));
    }

    void sessionLockSetsTheFlag()
    {
        // Locking sets the flag and sends nothing; unlocking clears it and sends false, so the two
        // calls give one signal.
        QSignalSpy unlocks(BLLController::GetInstance(), &BLLController::SigIsLockScreen);
        m_window->onSessionLockChanged(true);
        QVERIFY(g_isLockScreen);
        m_window->onSessionLockChanged(false);
        QVERIFY(!g_isLockScreen);
        QCOMPARE(unlocks.size(), 1);
        QCOMPARE(unlocks.first().first().toBool(), false);

        LogCapture log;
        m_window->onPrepareForSleep(true);
        m_window->onPrepareForSleep(false);
        m_window->onPrepareForShutdown(true);
        m_window->onSessionActiveChanged(false);
        const QString function = QStringLiteral("UI_MainPlatform::onPrepareForSleep");
        // Going to sleep writes two lines and waking two, in this order. The shutdown and logoff
        // lines are looked for by text, one for each call.
        QCOMPARE(log.linesOf(function), (QStringList{"info WM_POWERBROADCAST  4", "info power off", "info WM_POWERBROADCAST  7",
                                                    "info power ON"}));
        QCOMPARE(log.matching({"WM_QUERYENDSESSION"}).size(), 1);
        QCOMPARE(log.matching({"session logoff"}).size(), 1);
    }

    void orgNoticesAnnouncedUnlessOwn()
    {
        UI_OrgFunctionWidget *org = m_window->OrgPage();
        LogCapture log;
        CallbackOrgTextNoticeInfoStructOut own;
        own.group_id = 840001;
        own.sender_short_num = 5001;
        own.msg_info = QStringLiteral("mine");
        org->onOrgTextNoticeInfo(own);
        QVERIFY(log.matching({"TLTrayIcon::ShowNewMessage"}).isEmpty());
        // Without the sender's number nothing tells that it is the user's own.
        CallbackOrgTextNoticeInfoStructOut unknown = own;
        unknown.sender_short_num = 0;
        org->onOrgTextNoticeInfo(unknown);
        // The log spans both calls, so the single sound counted next also says that the user's own
        // notice made none.
        QCOMPARE(log.matching({"TLTrayIcon::ShowNewMessage", "840001"}).size(), 1);
        QCOMPARE(log.matching({"TLNoticeSound::Play"}).size(), 1);
        QCOMPARE(org->getGroupName(840001), QStringLiteral("All Staff Notices"));
        // Adding 2 to the power of 32 leaves the lower 32 bits as they are, so an id cut to 32
        // bits on the way would find All Staff Notices here. The full 64 bits must be compared,
        // and no name comes back.
        QCOMPARE(org->getGroupName(840001ULL + (1ULL << 32)), QString());

        org->onOrgUnreadCountUpdateInfo(120);
        QCOMPARE(org->Status().unread_count, 120);
        QCOMPARE(org->TileButton(UI_OrgFunctionWidget::NoticeTile)->Badge()->GetNumber(), 120);
    }

    // A member's text in a notice group arrives as that group's notice: the
    // pop-up names the group, the Notice tile counts it, and no message
    // group hears of it.
    void aMembersTextInANoticeGroupIsTheGroupsNotice()
    {
        constexpr qint64 kAllStaff = 840001;
        const auto unread = [this](qint64 group) {
            return m_standIn.control(QJsonObject{{"op", "org_notice_groups"}, {"group_id", double(group)}})
                .value(QLatin1String("unread"))
                .toInt();
        };
        const int before = unread(kAllStaff);
        QSignalSpy groupTexts(BLLController::GetInstance(), &BLLController::SigCallbackTextNoticeInfo);
        QSignalSpy noticeTexts(BLLController::GetInstance(), &BLLController::SigCallbackOrgTextNoticeInfo);
        QVERIFY(m_standIn
                    .control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "text"},
                                         {"group_id", double(kAllStaff)}, {"text", "Staff meeting at 4"}})
                    .value(QLatin1String("ok"))
                    .toBool());
        QTRY_COMPARE_WITH_TIMEOUT(noticeTexts.size(), 1, kSlowWaitMs);
        // The spies hear the library's thread: once it has delivered all, a
        // message group's text would have come too.
        QVERIFY(SettleStandIn(m_standIn));
        QCOMPARE(groupTexts.size(), 0);
        const auto notice = noticeTexts.first().first().value<CallbackOrgTextNoticeInfoStructOut>();
        QCOMPARE(qint64(notice.group_id), kAllStaff);
        QCOMPARE(notice.sender_short_num, qint64(5002));
        QCOMPARE(notice.sender_name, QStringLiteral("Jamie Chen"));
        QCOMPARE(unread(kAllStaff), before + 1);

        // The card is made on the GUI thread, so it may come after the spy has heard the signal
        // from the library's thread.
        QTRY_VERIFY(TLTrayIcon::GetInstance()->NoticeCard());
        const TrayNotify *card = TLTrayIcon::GetInstance()->NoticeCard();
        QCOMPARE(card->GetTrayNotifyInfoStruct().kind, 1);
        QCOMPARE(card->GetTrayNotifyInfoStruct().title, QStringLiteral("All Staff Notices"));
        QCOMPARE(card->GetTrayNotifyInfoStruct().text, QStringLiteral("Jamie Chen: Staff meeting at 4"));
        UI_OrgFunctionWidget *org = m_window->OrgPage();
        // The tile shows the sum over both notice groups, in place of the 120 the case before had
        // put in.
        QTRY_COMPARE_WITH_TIMEOUT(org->TileButton(UI_OrgFunctionWidget::NoticeTile)->Badge()->GetNumber(),
                                  unread(kAllStaff) + unread(840002), kSlowWaitMs);
        const QJsonArray history = m_standIn.control(QJsonObject{{"op", "org_notice_groups"}, {"group_id", double(kAllStaff)}})
                                       .value(QLatin1String("history"))
                                       .toArray();
        QCOMPARE(history.last()[QLatin1String("msg_info")].toString(), QStringLiteral("Staff meeting at 4"));
        QCOMPARE(history.last()[QLatin1String("sender_name")].toString(), QStringLiteral("Jamie Chen"));
    }

    // The organisation's notice that comes after a group's text in the same
    // burst is the card left showing, as it was when each text had its card
    // at once.
    void anOrgNoticeAfterTextsKeepsTheCard()
    {
        QVERIFY(!Notice::HasInstance());
        const int textSlot = 84;
        const int orgTextSlot = 243;
        m_standIn.inject(textSlot, {QStringLiteral(R"({"group_id":810001,"sender_id":100002,"sender_name":"Jamie Chen",)"
                                                   R"("recver_list":[],"msg":"Buses are late"})")});
        // Injected straight after the text, with no settling between them, so that both belong to
        // one burst.
        m_standIn.inject(orgTextSlot, {QStringLiteral(R"({"group_id":840001,"sender_short_num":5002,)"
                                                      R"("sender_name":"Jamie Chen","msg_info":"Staff meeting at 4"})")});
        QVERIFY(SettleStandIn(m_standIn));
        const TrayNotify *card = TLTrayIcon::GetInstance()->NoticeCard();
        QVERIFY(card);
        // Kind 1 is that of the organisation's notices, as in the case of the member's text above;
        // the group text's card must not replace it afterwards.
        QCOMPARE(card->GetTrayNotifyInfoStruct().kind, 1);
        QCOMPARE(card->GetTrayNotifyInfoStruct().text, QStringLiteral("Jamie Chen: Staff meeting at 4"));
    }

    // A member's notice that holds markup and an address, in the notice
    // group opened by the user's road (Organization tab, Notice tile, the
    // group): the markup shows as the characters typed, the address alone
    // is a link.
    void othersMarkupInANoticeShowsAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("bold") << "<b>Drill</b> at 10, plan at https://example.org/plan"
                              << QStringList{"https://example.org/plan"};
        // The address inside the typed tag is no link, whatever the tag says; the one standing
        // free is.
        QTest::newRow("anchor with a text of its own")
            << "<a href=\"https://evil.example/x\">Open</a> or https://example.org/plan"
            << QStringList{"https://example.org/plan"};
        QTest::newRow("font size") << "<font size=7>Evacuate</font> now, see http://example.org"
                                   << QStringList{"http://example.org"};
        // An address typed without a scheme is still a link, and the http scheme is put before it
        // in the target.
        QTest::newRow("image") << "<img src=\"file:///etc/hosts\"> map at www.example.org"
                               << QStringList{"http://www.example.org"};
        // Entities must stay as typed: decoded, the text shown would begin with a b tag and differ
        // from the one sent.
        QTest::newRow("entities typed") << "&lt;b&gt; &amp; more at example.com" << QStringList{"http://example.com"};
        QTest::newRow("markup without an address") << "<b>Drill</b> at 10" << QStringList{};
    }

    void othersMarkupInANoticeShowsAsText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        constexpr qint64 kAllStaff = 840001;
        m_window->onOrgTabClicked();
        QTest::mouseClick(m_window->OrgPage()->TileButton(UI_OrgFunctionWidget::NoticeTile), Qt::LeftButton);
        QVERIFY(Notice::HasInstance());
        Notice *window = Notice::GetInstance();
        // The list may be filled after the window opens, so the group's item is awaited; pressing
        // it comes before ViewOf() is asked for the group's view.
        QTRY_VERIFY_WITH_TIMEOUT(window->Page()->GroupList()->FindItem(kAllStaff), kSlowWaitMs);
        QTest::mousePress(window->Page()->GroupList()->FindItem(kAllStaff), Qt::LeftButton);
        NoticeView *view = window->ViewOf(kAllStaff);
        QVERIFY(view);

        QVERIFY(m_standIn
                    .control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", "text"},
                                         {"group_id", double(kAllStaff)}, {"text", text}})
                    .value(QLatin1String("ok"))
                    .toBool());
        // Earlier cases and rows have put notices in this group too, so a row is taken only if it
        // has both this text and the sender's number 5002.
        const auto row = [view, &text]() -> OrgNoticeItem * {
            for (OrgNoticeItem *candidate : view->Rows())
                if (candidate->Info().msg_info == text && candidate->Info().sender_short_num == 5002)
                    return candidate;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(row(), kSlowWaitMs);
        const auto *shown = row()->PackageBubble()->findChild<TLTextHighlyAdaptive *>();
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        // The plain text is what the user reads: equal to the text sent, it shows that no tag or
        // entity was interpreted.
        QCOMPARE(shown->toPlainText(), text);
        QStringList anchors;
        // Walks all pieces of the text that share one format and collects the targets of the
        // links. A link cut into two formats would be listed twice, and so fail the comparison.
        for (QTextBlock block = shown->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                if (fragment.fragment().charFormat().isAnchor())
                    anchors << fragment.fragment().charFormat().anchorHref();
        QCOMPARE(anchors, links);
        Notice::GetUnInstance();
        // Deletes now what was left for deleteLater(), so the next row opens a new window and not
        // one on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A member's picture, voice, video or file in a notice group arrives as
    // that group's notice of the same kind: the pop-up names the group and
    // the kind, the group keeps the file to download, and no message group
    // hears of it.
    void aMembersMediaInANoticeGroupIsTheGroupsNotice_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("marker");
        QTest::newRow("voice") << "audio" << 1 << "chime.wav" << "[Audio]";
        QTest::newRow("video") << "video" << 2 << "drill_walkthrough.mp4" << "[Video]";
        QTest::newRow("picture") << "picture" << 3 << "harbour.png" << "[Image]";
        QTest::newRow("file") << "file" << 4 << "evacuation_map.pdf" << "[File]";
    }

    void aMembersMediaInANoticeGroupIsTheGroupsNotice()
    {
        QFETCH(QString, action);
        QFETCH(int, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, marker);
        constexpr qint64 kAllStaff = 840001;
        BLLController *bll = BLLController::GetInstance();
        // QSignalSpy cannot be copied or moved, so the vector holds pointers. The four signals fit
        // in one list because they share a signature.
        std::vector<std::unique_ptr<QSignalSpy>> groupMedia;
        for (auto signal : {&BLLController::SigCallbackAudioNoticeInfo, &BLLController::SigCallbackVideoNoticeInfo,
                            &BLLController::SigCallbackPictureNoticeInfo, &BLLController::SigCallbackFileNoticeInfo})
            groupMedia.push_back(std::make_unique<QSignalSpy>(bll, signal));
        QSignalSpy noticeMedia(bll, &BLLController::SigCallbackOrgMMNoticeInfo);
        QSignalSpy unreadCounts(bll, &BLLController::SigCallbackBllOrgGroupUnreadStatusNotify);
        QVERIFY(m_standIn
                    .control(QJsonObject{{"op", "peer"}, {"account", "jamie.chen"}, {"action", action},
                                         {"group_id", double(kAllStaff)}})
                    .value(QLatin1String("ok"))
                    .toBool());
        QTRY_COMPARE(noticeMedia.size(), 1);
        const auto notice = noticeMedia.first().first().value<CallbackOrgMMNoticeInfoStructOut>();
        QCOMPARE(qint64(notice.group_id), kAllStaff);
        QCOMPARE(int(notice.notice_type), kind);
        QCOMPARE(notice.file_name, fileName);
        QCOMPARE(notice.sender_short_num, qint64(5002));
        // Asked anew each time, because a card of an earlier notice may still be there and be
        // replaced; the wait is for the text of this one.
        const auto card = [] { return TLTrayIcon::GetInstance()->NoticeCard(); };
        QTRY_VERIFY(card() && card()->GetTrayNotifyInfoStruct().text == QStringLiteral("Jamie Chen: ") + marker);
        QCOMPARE(card()->GetTrayNotifyInfoStruct().title, QStringLiteral("All Staff Notices"));
        const QJsonArray history = m_standIn.control(QJsonObject{{"op", "org_notice_groups"}, {"group_id", double(kAllStaff)}})
                                       .value(QLatin1String("history"))
                                       .toArray();
        QCOMPARE(history.last()[QLatin1String("notice_type")].toInt(), kind);
        QCOMPARE(history.last()[QLatin1String("file_name")].toString(), fileName);
        // The group's unread count is the last event of the notice.
        QTRY_COMPARE(unreadCounts.size(), 1);
        // With the last event of the notice in, a message group's signal would have come before
        // it, so a count of 0 here is a real absence and not an early look.
        for (const auto &spy : groupMedia)
            QCOMPARE(spy->size(), 0);
    }

    // Last: the fatal states end the program, once.
    void fatalStatesExitOnce()
    {
        ModalAnswerer answerer;
        QSignalSpy exits(m_window, &UI_MainPlatform::ExitApp);
        m_window->onAuthStatusChanged(118);
        QCOMPARE(answerer.seen, QStringList{"Notification: Sorry, this student account is invalid for the Tolvaren App. "
                                            "Please sign in with Yarrowind App."});
        // A second fatal state after the first must not ask for another exit; the count stays at
        // 1.
        m_window->onAuthStatusChanged(117);
        QCOMPARE(exits.size(), 1);
    }
};

// QTEST_MAIN makes the application object and runs the slots in the order they are declared, which
// the cases here need.
QTEST_MAIN(TstMainWindowFlow)
#include "tst_main_window_flow.moc"
