#include "app_tables/tl_app_event_tables.h"
#include "bridge/tl_bllcontroller.h"
#include "fast_alert/tl_fast_alert_frame.h"
#include "message/tl_message_frame.h"
#include "safety_network/tl_safety_unread.h"
#include "tl_app_test_environment.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_log_capture.h"
#include "tl_modal_answerer.h"
#include "tl_slow_wait.h"
#include "tl_tolvarenapp.h"
#include "tl_tray_flags.h"
#include "tl_tray_icon.h"
#include "ui_mainplatform.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

// The demo user's id at the stand-in.
constexpr qint64 kMe = 100001;
// Events with this id must leave the user's own state alone.
constexpr qint64 kSomeoneElse = 100002;

} // namespace

// The library events and tray commands that concern the whole client,
// delivered through the real bridge from the stand-in's own thread.
class TstAppEvents : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    // Not owned here: it comes from GetInstance and is given up through GetUnInstance in
    // cleanupTestCase.
    TolvarenApp *m_app = nullptr;

    // The panic-start entry of the callback table.
    static constexpr int kPanicStartInfoSlot = 54;

    // The user's place in a group, as the library will report it next.
    void groupState(qint64 group, int role, int subtype, int verify = 1)
    {
        // The default verify of 1 stands for a group that verifies joins; a test passes 0 to see a
        // list of requests ignored.
        const QJsonObject state{{"group_id", group}, {"role_type", role}, {"group_subtype", subtype},
                                {"verify_property", verify}};
        m_standIn.scriptReply(QStringLiteral("GetNoticeGroupStateInfo"),
                              QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact)));
    }

    // Counts refreshes by the line each one logs, so the LogCapture has to exist before the events
    // it is to count.
    int refreshesOf(const LogCapture &log, qint64 group) const
    {
        return log.matching({"onGetGroupInfoStatus", QString::number(group)}).size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        m_app = TolvarenApp::GetInstance();
        m_app->initApp();
        // The tests rely on this sign-in: it makes kMe the user's own id, by which panic events
        // are told apart.
        QVERIFY(signInAsDemoUser(BLLController::GetInstance()));
    }

    void cleanupTestCase()
    {
        TolvarenApp::GetUnInstance();
        BLLController::GetUnInstance();
        TLTrayIcon::GetUnInstance();
        TLFastAlertFrame::GetUnInstance();
        // Only some tests open this window, so it is closed only where it exists.
        if (TLMessageFrame::HasInstance())
            TLMessageFrame::getInstance()->onCloseUI();
        // deleteLater takes effect in an event loop, and none runs after this point, so the
        // pending deletions are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The panic table is meant to hold only the user's own panics. Events that name a sender are
    // tried with another member's id and then with the user's; results that carry a success flag
    // are tried with 0 and then 1 where a panic starts.
    void ownPanicsFollowTheUsersOwnEvents()
    {
        OwnPanicGroups.clear();
        CallbackPanicStartOrQuitInfoStructOut start;
        start.group_id = 7;
        start.sender_id = kSomeoneElse;
        m_app->onSigCallbackPanicStartInfo(start);
        QVERIFY(!OwnPanicGroups.contains(7));
        start.sender_id = kMe;
        m_app->onSigCallbackPanicStartInfo(start);
        QCOMPARE(OwnPanicGroups.value(7), true);

        // Another member's quit leaves the user's own panic in place.
        CallbackPanicStartOrQuitInfoStructOut quit = start;
        // The copy still names group 7, so the sender is the only difference between the quit that
        // is ignored and the one that counts.
        quit.sender_id = kSomeoneElse;
        m_app->onSigCallbackPanicQuitInfo(quit);
        QVERIFY(OwnPanicGroups.contains(7));
        quit.sender_id = kMe;
        m_app->onSigCallbackPanicQuitInfo(quit);
        QVERIFY(!OwnPanicGroups.contains(7));

        // This result names no sender, as it answers the user's own request; here the result alone
        // decides, and 0 must leave no entry.
        CallbackNoticeSendResStructOut started;
        started.group_id = 8;
        started.result = 0;
        m_app->onCallbackPanicStartRes(started);
        QVERIFY(!OwnPanicGroups.contains(8));
        started.result = 1;
        m_app->onCallbackPanicStartRes(started);
        QVERIFY(OwnPanicGroups.contains(8));

        // A release goes by whose panic was released. Another member's leaves group 8 in the
        // table, and the result that names the user removes it.
        CallbackPanicReleaseInfoStructOut released;
        released.group_id = 8;
        released.panic_sender_id = kSomeoneElse;
        m_app->onSigCallbackPanicReleaseInfo(released);
        QVERIFY(OwnPanicGroups.contains(8));
        CallbackPanicReleaseResStructOut releaseResult;
        releaseResult.group_id = 8;
        releaseResult.panic_sender_id = kMe;
        releaseResult.result = 1;
        m_app->onSigCallbackPanicReleaseRes(releaseResult);
        QVERIFY(!OwnPanicGroups.contains(8));

        CallbackPanicStatusInGroupStructOut status;
        status.group_id = 9;
        status.is_sending = false;
        m_app->onSigCallbackPanicStatusInGroup(status);
        // The default of true makes this check strict: it passes only if an entry with the value
        // false was stored, not if group 9 is merely absent.
        QCOMPARE(OwnPanicGroups.value(9, true), false);
    }

    void aPanicEventFromTheLibraryReachesTheTable()
    {
        OwnPanicGroups.clear();
        m_standIn.inject(kPanicStartInfoSlot, {QStringLiteral("{\"group_id\":21,\"sender_id\":%1}").arg(kMe)});
        QVERIFY(QTest::qWaitFor([] { return OwnPanicGroups.contains(21); }, kSlowWaitMs));
    }

    // Every change to the table is expected to refresh the group once. For group 30 the count goes
    // to 1 when the check-in starts, to 2 when it ends, and stays at 2 when the end is reported
    // again.
    void activeCheckInsAndTheirGroupRefresh()
    {
        ActiveCheckIns.clear();
        LogCapture log;
        CallbackCheckInActiveInfoStructOut active;
        active.group_id = 30;
        active.check_in_id = 300;
        active.is_active = true;
        m_app->onCheckInActiveInfo(active);
        QCOMPARE(ActiveCheckIns.value(30), qint64(300));
        QCOMPARE(refreshesOf(log, 30), 1);

        active.is_active = false;
        m_app->onCheckInActiveInfo(active);
        QVERIFY(!ActiveCheckIns.contains(30));
        QCOMPARE(refreshesOf(log, 30), 2);
        // Nothing to remove: nothing to refresh.
        m_app->onCheckInActiveInfo(active);
        QCOMPARE(refreshesOf(log, 30), 2);

        CallbackCheckInSendResStructOut sent;
        sent.group_id = 31;
        sent.check_in.check_in_id = 310;
        // A failed send must neither add an entry nor refresh the group. The total of 2 for group
        // 31 at the end is one for the successful send and one for the closing.
        sent.result = 0;
        m_app->onCheckInSendRes(sent);
        QVERIFY(!ActiveCheckIns.contains(31));
        sent.result = 1;
        m_app->onCheckInSendRes(sent);
        QCOMPARE(ActiveCheckIns.value(31), qint64(310));

        CallbackCheckInClosedResStructOut closed;
        closed.group_id = 31;
        closed.result = 1;
        m_app->onCheckInClosedRes(closed);
        QVERIFY(!ActiveCheckIns.contains(31));
        QCOMPARE(refreshesOf(log, 31), 2);
    }

    void activeRosterEvents()
    {
        ActiveRosterEvents.clear();
        BllRosterEventInfoStructOut started;
        started.group_id = 40;
        started.roster_event_id = 400;
        started.roster_event_uuid = QStringLiteral("uuid-400");
        m_app->onCallbackRosterEventStartInfo(started);
        QCOMPARE(ActiveRosterEvents.value(40).roster_event_id, qint64(400));
        // The start alone does not mark the event active; that takes the active info that follows.
        QCOMPARE(ActiveRosterEvents.value(40).is_active, false);

        BllRosterEventActiveInfoStructOut active;
        active.group_id = 40;
        active.is_active = true;
        active.roster_event_id = 401;
        active.roster_event_uuid = QStringLiteral("uuid-401");
        m_app->onCallbackRosterEventActiveInfo(active);
        // The table holds one event per group: 401 has replaced 400 under group 40.
        QCOMPARE(ActiveRosterEvents.value(40).roster_event_uuid, QStringLiteral("uuid-401"));
        active.group_id = 41;
        m_app->onCallbackRosterEventActiveInfo(active);
        QCOMPARE(ActiveRosterEvents.value(41).is_active, true);

        // Still names event 400 although the table now holds 401, so the entry goes by its group
        // and not by the event's id.
        m_app->onCallbackRosterEventCloseInfo(started);
        QVERIFY(!ActiveRosterEvents.contains(40));
        active.is_active = false;
        // An active info with is_active false removes the entry of group 41 instead of storing it
        // as inactive.
        m_app->onCallbackRosterEventActiveInfo(active);
        QVERIFY(ActiveRosterEvents.isEmpty());
    }

    void joinRequestsCountWhenTheUserHandlesThem_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("subtype");
        QTest::addColumn<bool>("counted");
        QTest::newRow("manager") << 1 << 0 << true;
        QTest::newRow("owner") << 2 << 0 << true;
        QTest::newRow("member") << 3 << 0 << false;
        // In a group of subtype 8 only the owner handles join requests, so the manager who counts
        // in the first row does not count here.
        QTest::newRow("manager of a subtype-8 group") << 1 << 8 << false;
        QTest::newRow("owner of a subtype-8 group") << 2 << 8 << true;
    }
    void joinRequestsCountWhenTheUserHandlesThem()
    {
        QFETCH(int, role);
        QFETCH(int, subtype);
        QFETCH(bool, counted);
        PendingJoinRequests.clear();
        // Drops replies and requests left by the previous row; a leftover reply could answer in
        // place of the one scripted below.
        m_standIn.reset();
        QSignalSpy announced(TLSafetyUnread::GetInstance(), &TLSafetyUnread::SigUnreadSubscription);
        groupState(60, role, subtype);
        CallbackNoticeGroupJoinApplyInfoStructOut request;
        request.group_id = 60;
        request.user_id = 600;
        request.user_name = QStringLiteral("Sam");
        request.status = 0;
        m_app->onCallbackNoticeGroupJoinApplyInfo(request);
        // Entries are keyed by group and user, here "60-600", so one person can have requests open
        // in several groups.
        QCOMPARE(PendingJoinRequests.contains(QStringLiteral("60-600")), counted);
        // The signal follows a change of the table; a request that is not counted stays silent.
        QCOMPARE(announced.count(), counted ? 1 : 0);
    }

    void joinRequestsFollowTheirLists()
    {
        PendingJoinRequests.clear();
        m_standIn.reset();
        QSignalSpy announced(TLSafetyUnread::GetInstance(), &TLSafetyUnread::SigUnreadSubscription);

        // The list of all groups asks once per group.
        groupState(70, 1, 0);
        // Replies are scripted in the order in which the list names the groups. The user manages
        // group 70 and is a plain member of 71, so two of the three requests below count.
        groupState(71, 3, 0);
        CallbackAllGroupJoinApplyListInfoStructOut all;
        all.member_arr = {{70, 700, "A"}, {70, 701, "B"}, {71, 710, "C"}};
        m_app->onCallbackAllGroupJoinApplyListInfo(all);
        QCOMPARE(PendingJoinRequests.keys().size(), 2);
        // The signal carries the new total. The whole list is announced once, which the count of 1
        // further down confirms.
        QCOMPARE(announced.last().first().toInt(), 2);

        // Applied again: already there, nothing to tell.
        groupState(70, 1, 0);
        CallbackNoticeGroupJoinApplyInfoStructOut request;
        request.group_id = 70;
        request.user_id = 700;
        request.status = 0;
        m_app->onCallbackNoticeGroupJoinApplyInfo(request);
        QCOMPARE(announced.count(), 1);
        // Handled: gone.
        groupState(70, 1, 0);
        // Status 0 is an open request and 2 one that has been handled; removing "70-700" leaves
        // "70-701" and a total of 1.
        request.status = 2;
        m_app->onCallbackNoticeGroupJoinApplyInfo(request);
        QCOMPARE(announced.count(), 2);
        QCOMPARE(announced.last().first().toInt(), 1);

        // One group's list replaces that group's entries, when it verifies joins.
        groupState(70, 1, 0, 0);
        CallbackNoticeGroupJoinApplyListInfoStructOut one;
        one.group_id = 70;
        one.member_arr = {{702, "D"}};
        // Group 70 does not verify joins in this reply, so its remaining entry goes and member 702
        // is not taken in. The same list is stored once the next reply says that it does.
        m_app->onCallbackNoticeGroupJoinApplyListInfo(one);
        QVERIFY(PendingJoinRequests.isEmpty());
        groupState(70, 1, 0, 1);
        m_app->onCallbackNoticeGroupJoinApplyListInfo(one);
        QCOMPARE(PendingJoinRequests.value(QStringLiteral("70-702")).member_name, QStringLiteral("D"));

        // Leaving or losing a group takes its requests along, and the total of 0 is announced.
        m_app->onCallbackNoticeGroupRemove(70);
        QVERIFY(PendingJoinRequests.isEmpty());
        QCOMPARE(announced.last().first().toInt(), 0);
    }

    void signInsOnOtherDevicesAreShown_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("shown");
        // The date is shown month first: 02/03/2026 is the 3rd of February set in the test below.
        QTest::newRow("Android") << 2 << "Notification: An Android device logged into your account at 02/03/2026 14:05.";
        QTest::newRow("iOS") << 11 << "Notification: An iOS device logged into your account at 02/03/2026 14:05.";
        QTest::newRow("Mac") << 6 << "Notification: A Mac logged into your account at 02/03/2026 14:05.";
        QTest::newRow("Chromebook") << 10 << "Notification: A Chromebook logged into your account at 02/03/2026 14:05.";
        // For a type without a text of its own no message appears at all.
        QTest::newRow("other device") << 7 << "";
    }
    void signInsOnOtherDevicesAreShown()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, shown);
        // Has to exist before the event, because a modal message holds up the slot until someone
        // answers it.
        ModalAnswerer user;
        BllCallbackLoginInfoStructOut info;
        info.device_type = deviceType;
        // Built from local time and shown in local time, so the expected text does not depend on
        // the machine's time zone.
        info.login_time = QDateTime(QDate(2026, 2, 3), QTime(14, 5)).toMSecsSinceEpoch();
        m_app->onCallbackLoginInfo(info);
        QCOMPARE(user.seen, shown.isEmpty() ? QStringList() : QStringList{shown});
    }

    void theFastAlertPermissionRebuildsTheTrayMenu()
    {
        // The tray icon and its menu have to exist before a change of the permission can be seen
        // in them.
        TLTrayIcon::GetInstance()->initTray();
        BllCallbackFastAlertPropertyUpdateStructOut property;
        property.permission = true;
        property.critical_switch = 1;
        m_app->onCallbackFastAlertPropertyUpdate(property);
        QVERIFY(g_fastAlertEnabled);
        QCOMPARE(FastAlertProperty.critical_switch, 1);
        QMenu *menu = TLTrayIcon::GetInstance()->findChild<QSystemTrayIcon *>()->contextMenu();
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Fast Alert"));

        property.permission = false;
        m_app->onCallbackFastAlertPropertyUpdate(property);
        QVERIFY(!g_fastAlertEnabled);
        // Fetched again, since the update rebuilds the menu and the earlier pointer may no longer
        // be the one in use.
        menu = TLTrayIcon::GetInstance()->findChild<QSystemTrayIcon *>()->contextMenu();
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Open Main Panel"));
    }

    void theFastAlertWindowOpensOnceAndRefreshesAfter()
    {
        LogCapture log;
        emit TLTrayIcon::GetInstance()->SigFastAlert();
        QVERIFY(TLFastAlertFrame::HasInstance());
        QVERIFY(TLFastAlertFrame::GetInstance()->isVisible());
        emit TLTrayIcon::GetInstance()->SigFastAlert();
        // Two signals, one line of each kind: the first opens the window and applies the stored
        // property, the second finds it open and only refreshes its list.
        QCOMPARE(log.matching({"ApplyStoredProperty"}).size(), 1);
        QCOMPARE(log.matching({"RefreshFastAlertList"}).size(), 1);
    }

    // The kind of the notice decides where a click leads: 2 to the group's chat, 3 to a tab of the
    // same window for the join notice, 1 to the notice page of the main window.
    void trayNoticesOpenWhatTheyReferTo()
    {
        LogCapture log;
        TrayNotifyInfoStruct groupNotice;
        groupNotice.kind = 2;
        groupNotice.id = 44;
        groupNotice.title = QStringLiteral("Front Office");
        groupState(44, 3, 0);
        emit TLTrayIcon::GetInstance()->SigTrayNotifyClicked(groupNotice);
        QVERIFY(TLMessageFrame::IsGroupChatting(44));
        QCOMPARE(TLMessageFrame::getInstance()->Tab(44, 1)->Info().group_name, QStringLiteral("Front Office"));

        TrayNotifyInfoStruct join;
        join.kind = 3;
        join.id = 55;
        join.title = QStringLiteral("Safety Team");
        emit TLTrayIcon::GetInstance()->SigTrayNotifyClicked(join);
        QVERIFY(TLMessageFrame::HasInstance());
        QCOMPARE(TLMessageFrame::getInstance()->Tab(55, 3)->Info().group_name, QStringLiteral("Safety Team"));

        TrayNotifyInfoStruct notice;
        notice.kind = 1;
        notice.id = 66;
        emit TLTrayIcon::GetInstance()->SigTrayNotifyClicked(notice);
        // Nothing opens while the main window has not been loaded, so no earlier test may load it.
        // The same click works after LoadMainPlatformWidget.
        QVERIFY(log.matching({"Notice::OpenGroup"}).isEmpty());
        m_app->LoadMainPlatformWidget();
        emit TLTrayIcon::GetInstance()->SigTrayNotifyClicked(notice);
        QCOMPARE(log.matching({"Notice::OpenGroup", "66"}).size(), 1);

        m_app->MainPlatformWidget()->hide();
        emit TLTrayIcon::GetInstance()->TrayClicked();
        QVERIFY(m_app->MainPlatformWidget()->isVisible());
    }

    void theLibraryHearsWhenTheClientIsInFront()
    {
        // Earlier tests leave windows open, and a visible one could count as the client being in
        // front.
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        m_standIn.reset();
        m_app->onActiveWindowsTimer();
        // The second tick finds the state unchanged and must not report it again, hence one report
        // for two calls.
        m_app->onActiveWindowsTimer();
        m_standIn.drain();
        int reports = 0;
        for (const QJsonValue &request : m_standIn.requests()) {
            if (request[QLatin1String("export")].toString() == QLatin1String("AppResumeActive")) {
                ++reports;
                QCOMPARE(request[QLatin1String("text")].toString(), QStringLiteral("{\"active\":false}"));
            }
        }
        QCOMPARE(reports, 1);
    }

    void aFailedDeletionKeepsTheClientRunning()
    {
        // Answers the failure message, which would otherwise keep the slot waiting.
        ModalAnswerer user;
        tagCallbackCommonRes failed;
        failed.result = 0;
        failed.error_info = QStringLiteral("busy");
        m_app->onAccountDeleteRes(failed);
        // The text is the general one; the library's own reason, "busy", is not shown to the user.
        QCOMPARE(user.seen, QStringList{"Notification: Sorry, failed to delete the account."});
        QVERIFY(TolvarenApp::GetInstance() == m_app);
    }
};

// Unlike a guiless main this creates a QApplication, which the windows, menus and tray icon need.
QTEST_MAIN(TstAppEvents)
#include "tst_app_events.moc"
