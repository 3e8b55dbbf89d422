// The group workspace against the real bridge and the stand-in: which tabs a
// group shows, the read marks, the badges, the feature views the tabs and
// the conversation's rows open, the group menu and ending a template chat.
#include "app_tables/tl_app_event_tables.h"
#include "checkin/tl_message_checkin_frame.h"
#include "collaboration/tl_collaboration_main_frame.h"
#include "message/tl_checkin_opened_from_chat.h"
#include "message/tl_message_info_scroll_bar.h"
#include "message/tl_message_tip_create_type_list.h"
#include "message/tl_message_tip_list_frame.h"
#include "message/tl_message_tip_type_list.h"
#include "message/tl_message_tip_roport_fram.h"
#include "tl_busy_film.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_draw_red_dot.h"
#include "tl_label.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"
#include "ui_main_tab_item.h"
#include "group_admin/ui_message_group_menu.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

using Tab = TLMessageInfoFrame::Tab;
// Needed for the data columns of type QList<Tab>: Qt can handle the list in a QVariant once the
// element type is declared.
Q_DECLARE_METATYPE(TLMessageInfoFrame::Tab)

namespace {

// Used for the states the tests make up themselves; kGroup + 1 serves as some other group. The
// report tests use the demo group 810001 instead.
constexpr qint64 kGroup = 819301;
// The two ids let rows with the same switches differ in purview, which decides whether Alert,
// Check In and Map appear.
const QString kVip = QStringLiteral("71017001");    // purview 1, 5, 6, 7, 8, 9
const QString kBareVip = QStringLiteral("71017104"); // no purview

// ShownTabs returns tabs in this order, so the expected lists must keep to it. A tab missing from
// this list would go unnoticed by the tests.
const QList<Tab> kAllTabs = {Tab::ChatTab,  Tab::AlertTab,  Tab::ReportTab, Tab::TaskTab, Tab::CheckInTab,
                             Tab::RosterTab, Tab::MapTab,   Tab::ThreatTab, Tab::WebTab,  Tab::SettingsTab};

QList<Tab> ShownTabs(const TLMessageInfoFrame &workspace)
{
    QList<Tab> shown;
    for (Tab tab : kAllTabs)
        if (workspace.IsTabShown(tab))
            shown << tab;
    return shown;
}

// Only the name and the sender permissions matter to the tab rules tested here; the other fields
// keep their defaults.
AlertDefineInfo AlertType(const QString &name, quint8 senderPermissions)
{
    AlertDefineInfo define;
    define.name = name;
    define.sender_permissions = senderPermissions;
    return define;
}

} // namespace

// A test builds a MessageGroupStateInfoStruct, gets a workspace for it from the session, then
// calls the workspace's slots or emits the signals of its views and reads back tabs, badges and
// pages. Requests are counted through the session, and message boxes are collected with
// TakeShownBoxes, which hands out those shown since the last call. The online check and
// ActiveRosterEvents are global, so cleanup resets them between tests.
class TestGroupWorkspace : public QObject
{
    Q_OBJECT

    NoticeAreaSession session;

    // Role 1 is a manager and 0 a member, as the rows of groupMenuEntries_data name them.
    MessageGroupStateInfoStruct Group(quint8 role) { return NoticeAreaSession::State(kGroup, role); }

    // A group with every tab of the strip.
    MessageGroupStateInfoStruct EveryTab()
    {
        // A manager's group is the base, since a member does not get every tab from the kinds
        // alone.
        MessageGroupStateInfoStruct state = Group(1);
        // The VIP with purview is required: without it Check In and Map would be missing from the
        // strip.
        state.vip_id = kVip;
        state.msg_type_arr = {7, 9, 12, 13};
        state.collaborate_report_switch = 1;
        state.checkin_switch = true;
        state.private_web_switch = 1;
        state.threat_assessment_switch = 1;
        return state;
    }

private slots:
    void initTestCase() { QVERIFY(session.Start()); }

    void cleanup()
    {
        // Runs after a failed test as well, where an early return skips the rest of the body.
        // Without it an offline check, an open roster event or an unread box would upset the next
        // test.
        SetOnlineCheck([] { return true; });
        ActiveRosterEvents.clear();
        TakeShownBoxes();
    }

    void tabsFollowTheGroup_data()
    {
        // threatText is the label of the assessment tab, which is compared even in rows where that
        // tab is hidden.
        QTest::addColumn<MessageGroupStateInfoStruct>("state");
        QTest::addColumn<QList<Tab>>("shown");
        QTest::addColumn<QString>("threatText");
        QTest::addColumn<bool>("separator");

        // This state is the base for most rows below; they copy it and change a few fields, so an
        // edit here reaches them too. Kind 12 is left out, which is why Roster is not expected.
        MessageGroupStateInfoStruct vip = Group(1);
        vip.vip_id = kVip;
        vip.msg_type_arr = {7, 8, 9, 13};
        vip.checkin_switch = true;
        vip.collaborate_report_switch = 1;
        vip.private_web_switch = 1;
        vip.site_assessment_switch = 1;
        vip.threat_assessment_switch = 1;
        QTest::newRow("managed VIP group, every switch")
            << vip
            << QList<Tab>{Tab::ChatTab,   Tab::AlertTab,  Tab::ReportTab, Tab::TaskTab, Tab::CheckInTab,
                          Tab::MapTab,    Tab::ThreatTab, Tab::WebTab,    Tab::SettingsTab}
            << "Threat" << false;

        // Same kinds and switches as above, but a VIP without purview. With the threat switch off
        // and the site switch still on, the assessment tab stays and reads "Site".
        MessageGroupStateInfoStruct bare = vip;
        bare.vip_id = kBareVip;
        bare.threat_assessment_switch = 0;
        QTest::newRow("VIP without purview: no Alert, Check In or Map")
            << bare
            << QList<Tab>{Tab::ChatTab, Tab::ReportTab, Tab::TaskTab, Tab::ThreatTab, Tab::WebTab, Tab::SettingsTab}
            << "Site" << false;

        // The check-in switch is still on from the copied state, yet without a VIP it does not
        // bring the tab. Both assessment switches are off, so that tab is hidden and its label
        // stays "Threat".
        MessageGroupStateInfoStruct noVip = vip;
        noVip.vip_id.clear();
        noVip.site_assessment_switch = 0;
        noVip.threat_assessment_switch = 0;
        noVip.msg_type_arr = {7, 12};
        QTest::newRow("no VIP: never Check In or Map; kind 12 shows Roster")
            << noVip
            << QList<Tab>{Tab::ChatTab, Tab::AlertTab, Tab::TaskTab, Tab::RosterTab, Tab::WebTab, Tab::SettingsTab}
            << "Threat" << false;

        // A member gets the Alert tab through alert_define: one of the two types has sender
        // permissions 0, the other 1.
        MessageGroupStateInfoStruct member = Group(0);
        member.msg_type_arr = {7};
        member.alert_define = {AlertType("Shelter", 0), AlertType("Lockdown", 1)};
        QTest::newRow("member with a sending alert type") << member
                                                          << QList<Tab>{Tab::ChatTab, Tab::AlertTab, Tab::SettingsTab}
                                                          << "Threat" << false;

        // Differs from the row above in the subtype alone, which is enough to take the Alert tab
        // away.
        MessageGroupStateInfoStruct subtype9 = member;
        subtype9.group_subtype = 9;
        QTest::newRow("member of a subtype 9 group") << subtype9 << QList<Tab>{Tab::ChatTab, Tab::SettingsTab}
                                                     << "Threat" << false;

        // A circle hides Alert, Report, Check In, Map and Web although the copied state has
        // everything they need. Task and the assessment tab remain.
        MessageGroupStateInfoStruct circle = vip;
        circle.group_subtype = 8;
        circle.threat_assessment_switch = 0;
        QTest::newRow("circle") << circle
                                << QList<Tab>{Tab::ChatTab, Tab::TaskTab, Tab::ThreatTab, Tab::SettingsTab} << "Site"
                                << true;

        // Only the conversation and the assessment tab are left; even Settings goes. The end chat
        // controls take its place, as the test body checks.
        MessageGroupStateInfoStruct templateChat = vip;
        templateChat.extended_group_type = 1;
        QTest::newRow("template chat") << templateChat << QList<Tab>{Tab::ChatTab, Tab::ThreatTab} << "Threat"
                                       << true;
    }

    void tabsFollowTheGroup()
    {
        QFETCH(MessageGroupStateInfoStruct, state);
        QFETCH(QList<Tab>, shown);
        QFETCH(QString, threatText);
        QFETCH(bool, separator);
        auto workspace = session.Workspace(state);
        // Compares the whole strip at once, so a tab too many fails just like a missing one.
        QCOMPARE(ShownTabs(*workspace), shown);
        QCOMPARE(workspace->TabItem(Tab::ThreatTab)->TextLabel()->text(), threatText);
        QCOMPARE(workspace->SeparatorLine()->isVisible(), separator);
        const bool templateChat = state.extended_group_type == 1;
        QCOMPARE(workspace->EndChatButton()->isVisible(), templateChat);
        QCOMPARE(workspace->EndChatLabel()->isVisible(), templateChat);
        // In a template chat the Chat tab does not invite a click, so it shows the plain arrow.
        QCOMPARE(workspace->TabItem(Tab::ChatTab)->cursor().shape(),
                 templateChat ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }

    // Switching the assessments off deletes an open assessment view; turning
    // the group into a template chat returns from an open task view.
    void settingsChangesCloseViews()
    {
        MessageGroupStateInfoStruct state = Group(1);
        state.collaborate_report_switch = 1;
        auto workspace = session.Workspace(state);
        // The task view has to be open and on top first, or its absence later would prove nothing.
        workspace->onCollaborationLabelClicked();
        QVERIFY(workspace->CollaborationPage());
        QCOMPARE(workspace->ViewStack()->currentWidget(), workspace->CollaborationPage());
        state.extended_group_type = 1;
        // The new state is handed over first and the refresh acts on it. Afterwards the page must
        // be deleted, not just covered, and the conversation must be on top again.
        workspace->SetGroupInfo(state);
        workspace->onMessageInterfaceRefresh();
        QVERIFY(!workspace->CollaborationPage());
        QVERIFY(workspace->TabItem(Tab::ChatTab)->IsSelected());
        QCOMPARE(workspace->ViewStack()->currentWidget(), workspace->NoticeFrame());
    }

    // Showing the conversation always marks the group read, leaving it once
    // more, moving between feature tabs never.
    void readMarks()
    {
        MessageGroupStateInfoStruct state = Group(1);
        state.msg_type_arr = {7, 9};
        auto workspace = session.Workspace(state);
        // Counted from here, because building the workspace may already have marked the group
        // read.
        const int before = session.CountOf("SetNoticeReadState");
        // Leaving the conversation for Alert sends one mark, and moving on to Report sends none.
        workspace->onShowAlertSend();
        QCOMPARE(session.CountOf("SetNoticeReadState"), before + 1);
        workspace->onShowReportProcess();
        QCOMPARE(session.CountOf("SetNoticeReadState"), before + 1);
        workspace->onShowchat();
        QCOMPARE(session.CountOf("SetNoticeReadState"), before + 2);
        // The conversation is already up, and showing it again still sends a mark: three in total
        // after one departure and two calls.
        workspace->onShowchat();
        QCOMPARE(session.CountOf("SetNoticeReadState"), before + 3);
        // JSON numbers are doubles; a group id of this size survives the conversion exactly.
        QCOMPARE(qint64(session.LastOf("SetNoticeReadState").value("group_id").toDouble()), kGroup);
    }

    void badges()
    {
        MessageGroupStateInfoStruct state = Group(1);
        state.collaborate_report_switch = 1;
        state.threat_assessment_switch = 1;
        auto workspace = session.Workspace(state);
        // The same 150 goes to all badges to show their different limits: Task and the assessments
        // stop at "99+", Report and Chat show the full number.
        workspace->setCrewlyflag(150);
        workspace->setReportUnreadNumber(150);
        workspace->setChatUnreadNumber(150);
        BllCallbackAssessmentToDoNumsUpdateStructOut todo;
        todo.group_id = kGroup;
        todo.todo_nums = 150;
        workspace->onCallbackAssessmentToDoNumsUpdate(todo);
        // A count for another group must not replace the 150; if it did, the badge would read 3.
        todo.group_id = kGroup + 1;
        todo.todo_nums = 3;
        workspace->onCallbackAssessmentToDoNumsUpdate(todo);
        QCOMPARE(workspace->Badge(Tab::TaskTab)->Text(), QStringLiteral("99+"));
        QCOMPARE(workspace->Badge(Tab::ThreatTab)->Text(), QStringLiteral("99+"));
        QCOMPARE(workspace->Badge(Tab::ReportTab)->Text(), QStringLiteral("150"));
        QCOMPARE(workspace->Badge(Tab::ChatTab)->Text(), QStringLiteral("150"));
        // Opening the conversation counts as reading it, so its badge goes.
        workspace->onShowchat();
        QVERIFY(workspace->Badge(Tab::ChatTab)->isHidden());
    }

    void rosterEvents_data()
    {
        QTest::addColumn<QList<quint8>>("kinds");
        // The rows differ in whether the Roster tab has a reason to stay once the event has ended:
        // kind 12 keeps it, without it the running event was the only reason.
        QTest::addColumn<bool>("shownAfterClose");
        QTest::newRow("kind 12 keeps the tab") << QList<quint8>{12} << true;
        QTest::newRow("without kind 12 the tab goes") << QList<quint8>{} << false;
    }

    void rosterEvents()
    {
        QFETCH(QList<quint8>, kinds);
        QFETCH(bool, shownAfterClose);
        MessageGroupStateInfoStruct state = Group(1);
        state.msg_type_arr = kinds;
        auto workspace = session.Workspace(state);
        BllRosterEventInfoStructOut event;
        event.group_id = kGroup;
        event.roster_event_id = 44;
        event.roster_event_uuid = QStringLiteral("uuid-44");
        // The event brings up the tab even in a group without kind 12, and it is entered under its
        // group in the global ActiveRosterEvents.
        workspace->onCallbackRosterEventStartInfo(event);
        QVERIFY(workspace->IsTabShown(Tab::RosterTab));
        QCOMPARE(ActiveRosterEvents.value(kGroup).roster_event_uuid, QStringLiteral("uuid-44"));
        // isVisibleTo asks whether the badge would show if the workspace did, so the answer does
        // not depend on the window being on screen.
        QVERIFY(workspace->Badge(Tab::RosterTab)->isVisibleTo(workspace.get()));
        // Closing removes the global entry and the badge in both rows; the tab alone depends on
        // the kinds.
        workspace->onCallbackRosterEventCloseInfo(event);
        QVERIFY(!ActiveRosterEvents.contains(kGroup));
        QCOMPARE(workspace->IsTabShown(Tab::RosterTab), shownAfterClose);
        QVERIFY(!workspace->Badge(Tab::RosterTab)->isVisibleTo(workspace.get()));
    }

    void rosterNoticeOfAnEndedEvent()
    {
        auto workspace = session.Workspace(Group(1));
        // The name holds something that looks like a tag and a real line break tag. "<drill>" has
        // to stay as text, while "<br>" becomes a new line.
        workspace->onReportRosterEvent(QStringLiteral("u1"), QStringLiteral("Fire <drill><br>Gym"));
        const QStringList boxes = TakeShownBoxes();
        QCOMPARE(boxes.size(), 1);
        // The name shows in bold, as the user typed it: no markup shows.
        QCOMPARE(boxes.first(), QStringLiteral("Notification: Sorry, the Roster Event [Fire <drill>\nGym] has ended."));
    }

    // A feature view that hands the user back to the conversation names its
    // task in bold; the box shows the name, not the markup around it.
    void backToTheChatShowsTheTextNotItsMarkup()
    {
        auto workspace = session.Workspace(Group(1));
        // Two things happen to the text: the font tag is dropped, and &lt;drill&gt; is turned back
        // into <drill>.
        workspace->onBackchat(QStringLiteral("The task (<font style=\"font-weight:bold;\">Old &lt;drill&gt;</font>) no "
                                             "longer exists."));
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: The task (Old <drill>) no longer exists."});
        // An empty text just returns to the conversation, without an empty box.
        workspace->onBackchat(QString());
        QVERIFY(TakeShownBoxes().isEmpty());
    }

    void offlineTabsShowTheNetworkBox()
    {
        MessageGroupStateInfoStruct state = Group(1);
        state.collaborate_report_switch = 1;
        auto workspace = session.Workspace(state);
        // Set after the workspace is built, so only the two openings below meet the missing
        // network.
        SetOnlineCheck([] { return false; });
        workspace->onCollaborationLabelClicked();
        // Emits the tab's own signal, so the connection to the workspace is tested along with the
        // slot.
        workspace->TabItem(Tab::CheckInTab)->clicked();
        const QString offline = QStringLiteral("Notification: Network unavailable, please check your network settings.");
        // One box for each attempt. The selection must stay on Chat and no page may have been
        // created.
        QCOMPARE(TakeShownBoxes(), QStringList({offline, offline}));
        QVERIFY(workspace->TabItem(Tab::ChatTab)->IsSelected());
        QVERIFY(!workspace->CollaborationPage());
        QVERIFY(!workspace->CheckInPage());
    }

    void checkInOpenedFromTabOrChat()
    {
        MessageGroupStateInfoStruct state = Group(1);
        state.checkin_switch = true;
        auto workspace = session.Workspace(state);
        // Opening from a conversation row records 1 for the group, opening from the tab sets it
        // back to 0.
        workspace->onReportCheckIn(kGroup, 5);
        QCOMPARE(checkin_opened_from_chat.value(kGroup), 1);
        QCOMPARE(workspace->ViewStack()->currentWidget(), workspace->CheckInPage());
        workspace->onClickedCheckIn();
        QCOMPARE(checkin_opened_from_chat.value(kGroup), 0);

        // With the switch off, the same row answers with a box instead of the view.
        state.checkin_switch = false;
        workspace->SetGroupInfo(state);
        workspace->onReportCheckIn(kGroup, 5);
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, this Check In has been ended."});
    }

    // The check-in view's own results land in the whole-group conversation;
    // a private chat request opens the member's conversation.
    void checkInViewRelaysToTheConversation()
    {
        MessageGroupStateInfoStruct state = Group(1);
        state.checkin_switch = true;
        auto workspace = session.Workspace(state);
        workspace->onClickedCheckIn();
        TLMessageCheckinFrame *checkin = workspace->CheckInPage();
        QVERIFY(checkin);
        // -1 names the conversation of the whole group; a member's conversation goes by the
        // member's id, as with 4242 below.
        TLMessageChatInfo *whole = workspace->NoticeFrame()->ChatFrame(-1)->ChatInfo();

        CallbackCheckInSendResStructOut started;
        started.result = 1;
        started.group_id = kGroup;
        // The sql_id is the key under which the new row is found, so each result in this test that
        // should add a row has its own.
        started.sql_id = 9101;
        started.check_in.check_in_id = 77;
        started.check_in.check_in_subject = QStringLiteral("Roll call");
        started.check_in.check_in_option_list = {{1, QStringLiteral("Safe"), 0}};
        emit checkin->SigAddCheckInStart(started);
        QVERIFY(whole->Row(9101));
        // The rows made here carry notice type 201 for a start, 202 for a report and 203 for a
        // close.
        QCOMPARE(whole->Row(9101)->NoticeInfo().notice_type, 201);
        QCOMPARE(whole->Row(9101)->NoticeInfo().check_in_start_json.check_in_subject, QStringLiteral("Roll call"));
        QCOMPARE(whole->Row(9101)->NoticeInfo().check_in_start_json.check_in_option_list.size(), 1);

        CallbackCheckInClosedResStructOut closed;
        closed.result = 1;
        // The close is sent three times under the same sql_id: for another group, as a failure,
        // and then as a valid one. Only the last may add row 9102, so a guard that fails shows at
        // once.
        closed.group_id = kGroup + 1; // another group's result adds nothing
        closed.sql_id = 9102;
        closed.check_in_id = 77;
        emit checkin->SigCheckInClosedRes(closed);
        QVERIFY(!whole->Row(9102));
        closed.group_id = kGroup;
        closed.result = 0;
        emit checkin->SigCheckInClosedRes(closed);
        QVERIFY(!whole->Row(9102));
        closed.result = 1;
        emit checkin->SigCheckInClosedRes(closed);
        QVERIFY(whole->Row(9102));
        QCOMPARE(whole->Row(9102)->NoticeInfo().notice_type, 203);
        QCOMPARE(whole->Row(9102)->NoticeInfo().check_in_close_json.check_in_id, 77);

        // A report made from the Check In tab stays on the check-in view.
        workspace->onClickedCheckIn();
        // trigger_origin is left at its default here. The second report sets it to 1, which is
        // what sends the user back to the conversation.
        CallbackCheckInReportResStructOut report;
        report.result = 1;
        report.group_id = kGroup;
        report.sql_id = 9103;
        report.report.check_in_id = 77;
        report.report.check_in_option_name = QStringLiteral("Safe");
        emit checkin->SigShowComment(report);
        // The report is written into the conversation even though the check-in view stays on top.
        QCOMPARE(whole->Row(9103)->NoticeInfo().notice_type, 202);
        QCOMPARE(workspace->ViewStack()->currentWidget(), checkin);
        // One opened from the conversation goes back to it.
        report.sql_id = 9104;
        report.trigger_origin = 1;
        emit checkin->SigShowComment(report);
        QVERIFY(whole->Row(9104));
        QVERIFY(workspace->TabItem(Tab::ChatTab)->IsSelected());

        workspace->onClickedCheckIn();
        // No conversation with this member was opened before in this test, so the request has to
        // create it.
        emit checkin->SigPrivateChat(4242, QStringLiteral("Jamie Chen"));
        QVERIFY(workspace->TabItem(Tab::ChatTab)->IsSelected());
        QVERIFY(workspace->NoticeFrame()->ChatFrame(4242));
        QVERIFY(TakeShownBoxes().isEmpty());
    }

    void taskNoticesNeedTheSwitch()
    {
        // Without the task switch the notice is dropped and no page is created.
        auto workspace = session.Workspace(Group(1));
        TaskmStartInfoJsonStruct task;
        task.group_id = 1;
        task.taskm_name = QStringLiteral("Clear the gym");
        workspace->onCrewlyStartView(task);
        QVERIFY(!workspace->CollaborationPage());

        MessageGroupStateInfoStruct state = Group(1);
        state.collaborate_report_switch = 1;
        // The same workspace and the same task are used again, so the switch is the one thing that
        // changed.
        workspace->SetGroupInfo(state);
        workspace->onCrewlyStartView(task);
        QVERIFY(workspace->CollaborationPage());
        QVERIFY(workspace->TabItem(Tab::TaskTab)->IsSelected());
    }

    void reportDetails_data()
    {
        QTest::addColumn<qint64>("reportId");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("reportViewKept");
        // The third column tells whether the report view survives the answer: a found report keeps
        // it, a deleted or forbidden one closes it and explains why in a box.
        QTest::newRow("demo report") << qint64(770001) << QStringList() << true;
        QTest::newRow("deleted report")
            << qint64(770999) << QStringList{"Notification: This report no longer exists."} << false;
        QTest::newRow("report the user may not see")
            << qint64(770090) << QStringList{"Notification: You have no permission to view details now."} << false;
    }

    void reportDetails()
    {
        QFETCH(qint64, reportId);
        QFETCH(QStringList, boxes);
        QFETCH(bool, reportViewKept);
        MessageGroupStateInfoStruct state = session.DemoState(810001);
        auto workspace = session.Workspace(state);
        TipOrBullyReportNewInfoStruct tip;
        tip.report_id = reportId;
        tip.report_type = QStringLiteral("Safety concern");
        workspace->onReportNewInfo(tip);
        QVERIFY(workspace->ReportPage());
        // The busy cover is up from the moment of the request until the answer arrives.
        QVERIFY(!workspace->ReportPage()->sending_box->isHidden());
        const QJsonObject sent = session.LastOf("ReportDetailsReq");
        QCOMPARE(qint64(sent.value("report_id").toDouble()), reportId);
        QCOMPARE(qint64(sent.value("group_id").toDouble()), qint64(810001));
        // In the kept row this is true from the start and waits for nothing, so that branch waits
        // for the busy cover to go. In the other rows it waits until the answer has closed the
        // view.
        QTRY_COMPARE_WITH_TIMEOUT(bool(workspace->ReportPage()), reportViewKept, kSlowWaitMs);
        if (reportViewKept) {
            TLMessageTipRoportFram *page = workspace->ReportPage();
            QTRY_VERIFY_WITH_TIMEOUT(page->sending_box->isHidden(), kSlowWaitMs);
            // The report opens in the view of its state, not the lists.
            QVERIFY(page->stack->currentWidget());
            QVERIFY(page->stack->currentWidget() != page->list_frame);
        } else {
            QVERIFY(workspace->TabItem(Tab::ChatTab)->IsSelected());
        }
        QCOMPARE(TakeShownBoxes(), boxes);
    }

    void detailsOfAnotherWorkspaceAreIgnored()
    {
        auto workspace = session.Workspace(session.DemoState(810001));
        BllCallbackReportDetailsResStructOut result;
        // The sequence id belongs to no request of this workspace. The result is 0, so a workspace
        // that did not compare ids would act on a failure that is not its own.
        result.res_seq_id = 987654;
        result.result = 0;
        // The report view is opened first, so that there is something the stray answer could
        // wrongly close.
        workspace->onShowReportProcess();
        workspace->onCallbackReportDetailsRes(result);
        QVERIFY(workspace->ReportPage());
        QVERIFY(TakeShownBoxes().isEmpty());
    }

    // The demo's Front Office holds the report types and the reports: its
    // workspace shows the Report tab, the lists by state and the types to file.
    void demoReportGroupOffersTheReportRoad()
    {
        auto workspace = session.Workspace(session.DemoState(810001));
        QVERIFY(workspace->IsTabShown(Tab::ReportTab));
        workspace->onShowReportProcess();
        QVERIFY(workspace->ReportPage());
        TLMessageTipListFrame *lists = workspace->ReportPage()->list_frame;
        // Checked before use, since the lines below reach through both pointers.
        QVERIFY(lists && lists->new_list);
        QCOMPARE(lists->new_list->tip_items.size() + lists->new_list->bully_items.size(), 2);
        // Opening the creation list fills the chooser with the types this group offers: three tip
        // types and one bullying type.
        lists->onCreateTipList();
        QCOMPARE(lists->chooser->tip_rows.size(), 3);
        QCOMPARE(lists->chooser->bully_rows.size(), 1);
    }

    void groupMenuEntries_data()
    {
        // The three numbers choose the state, and entries lists the texts that should remain
        // visible in the menu.
        QTest::addColumn<quint8>("subtype");
        QTest::addColumn<quint8>("role");
        QTest::addColumn<quint8>("site");
        QTest::addColumn<QStringList>("entries");
        const QString details = QStringLiteral("Details");
        const QString clear = QStringLiteral("Clear Chat History");
        // The role is 1 here too, yet a circle offers no de-escalation entry and words the leave
        // entry differently.
        QTest::newRow("circle") << quint8(8) << quint8(1) << quint8(0)
                                << QStringList{details, "Remove Myself from Circle", clear};
        // A manager gets the de-escalation entry while the site assessments are off; the next row
        // turns them on and the entry goes.
        QTest::newRow("manager") << quint8(0) << quint8(1) << quint8(0)
                                 << QStringList{details, "Remove Myself from Group", clear, "Manage De-escalation"};
        QTest::newRow("manager with assessments")
            << quint8(0) << quint8(1) << quint8(1) << QStringList{details, "Remove Myself from Group", clear};
        QTest::newRow("member") << quint8(0) << quint8(0) << quint8(0)
                                << QStringList{details, "Remove Myself from Group", clear};
    }

    void groupMenuEntries()
    {
        QFETCH(quint8, subtype);
        QFETCH(quint8, role);
        QFETCH(quint8, site);
        QFETCH(QStringList, entries);
        MessageGroupStateInfoStruct state = Group(role);
        state.group_subtype = subtype;
        state.site_assessment_switch = site;
        auto workspace = session.Workspace(state);
        workspace->TabItem(Tab::SettingsTab)->clicked();
        QVERIFY(workspace->GroupMenu());
        QStringList shown;
        // Entries that do not apply may exist as hidden items, so those are skipped.
        for (BasicPopTextMenuItem *item : workspace->GroupMenu()->findChildren<BasicPopTextMenuItem *>())
            if (!item->isHidden())
                shown << item->text();
        // Both lists are sorted, so this checks which entries there are and not their sequence.
        shown.sort();
        entries.sort();
        QCOMPARE(shown, entries);
        // The workspace passes the menu's signal on under the same name; the spy counts it on the
        // workspace.
        QSignalSpy relayed(workspace.get(), &TLMessageInfoFrame::SigGroupInfoProcess);
        emit workspace->GroupMenu()->SigGroupInfoProcess(kGroup, 3);
        QCOMPARE(relayed.count(), 1);
        // Closed by hand, because nothing in this test picks an entry and the menu would stay
        // open.
        workspace->GroupMenu()->close();
    }

    void endChat_data()
    {
        // reserve is the reserve_resource value expected in the request, clears the number of
        // ClearNotice requests sent with it.
        QTest::addColumn<quint8>("role");
        QTest::addColumn<bool>("reserve");
        QTest::addColumn<int>("clears");
        QTest::newRow("member leaves and clears the history") << quint8(0) << false << 1;
        QTest::newRow("manager closes and keeps it") << quint8(1) << true << 0;
    }

    void endChat()
    {
        QFETCH(quint8, role);
        QFETCH(bool, reserve);
        QFETCH(int, clears);
        MessageGroupStateInfoStruct state = Group(role);
        state.extended_group_type = 1;
        auto workspace = session.Workspace(state);
        const int clearsBefore = session.CountOf("ClearNotice");
        // This slot only asks; the box text depends on the role. Confirming is a separate slot,
        // which the test calls itself in place of the user.
        workspace->onQuitGroup();
        const QStringList asked = TakeShownBoxes();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().contains(role ? "you will close this chat group" : "you will leave this chat group"));
        workspace->onLeaveGroupChooseOk();
        // Taken as a difference from the earlier count, so older requests in the session do not
        // matter.
        QCOMPARE(session.CountOf("ClearNotice") - clearsBefore, clears);
        const QJsonObject sent = session.LastOf("TemplateChatGroupEndReq");
        QCOMPARE(sent.value("reserve_resource").toBool(), reserve);
        // The kept sequence id lets the later answer be matched to this request.
        QVERIFY(workspace->LeaveSeqId() != 0);
        QVERIFY(SettleStandIn(session.stand_in));
        QVERIFY(TakeShownBoxes().isEmpty());
    }

    // Three ways to fail: the service answers with result 0, the request is refused at once, and
    // there is no network. The first two show the same text, the last its own.
    void failedEndChat()
    {
        MessageGroupStateInfoStruct state = Group(1);
        state.extended_group_type = 1;
        auto workspace = session.Workspace(state);
        QSignalSpy results(session.controller, &BLLController::SigCallbackTemplateChatGroupEndRes);
        QCOMPARE(session.stand_in.control(QJsonObject{{"op", "workspace.end_result"}, {"result", 0}}).value("ok"),
                 QJsonValue(true));
        workspace->onLeaveGroupChooseOk();
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, kSlowWaitMs);
        const auto result = results.first().first().value<BllCallbackTemplateChatGroupEndResStructOut>();
        QCOMPARE(result.result, 0);
        // The ids must agree, or the workspace would treat the answer as someone else's and show
        // nothing.
        QCOMPARE(result.res_seq_id, workspace->LeaveSeqId());
        QStringList boxes;
        // TakeShownBoxes removes what it returns, so every poll adds to the list; a box taken by
        // the successful poll would otherwise be lost to the comparison.
        QTRY_VERIFY_WITH_TIMEOUT(!(boxes += TakeShownBoxes()).isEmpty(), kSlowWaitMs);
        QCOMPARE(boxes, QStringList{"Notification: Sorry, failed to leave the group."});
        // A refused request never gets an answer, so the box must appear at once and the sequence
        // id goes back to 0.
        session.ScriptRefusal("TemplateChatGroupEndReq");
        workspace->onLeaveGroupChooseOk();
        QCOMPARE(workspace->LeaveSeqId(), qint64(0));
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, failed to leave the group."});

        SetOnlineCheck([] { return false; });
        // Goes through the label's signal, so the network check has to come before the question to
        // the user.
        workspace->EndChatLabel()->clicked();
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    }

    void alertHandOff()
    {
        MessageGroupStateInfoStruct state = Group(1);
        state.msg_type_arr = {7};
        auto workspace = session.Workspace(state);
        // Starts on the Alert view, so the selected Chat tab at the end is the work of
        // onSendAlertType.
        workspace->onShowAlertSend();
        BllV50AlertSendStruct alert;
        alert.group_id = kGroup;
        alert.alert_type = QStringLiteral("Lockdown");
        workspace->onSendAlertType(alert);
        // The text is made of the signed-in user's name and the alert type.
        QCOMPARE(workspace->LastAlertRequest().msg, QStringLiteral("Alex Moreno send Lockdown alert."));
        QVERIFY(workspace->TabItem(Tab::ChatTab)->IsSelected());
    }

    // Whatever view is up, an action that writes into the conversation shows it first.
    void writingActionsShowTheChat_data()
    {
        // The action's short name picks the branch in the test body; calendar is the final else,
        // so a new row needs a branch of its own before it.
        QTest::addColumn<QString>("action");
        QTest::newRow("private chat") << "private";
        QTest::newRow("forwarded notice") << "notice";
        QTest::newRow("shared news post") << "news";
        QTest::newRow("shared calendar item") << "calendar";
    }

    void writingActionsShowTheChat()
    {
        QFETCH(QString, action);
        MessageGroupStateInfoStruct state = Group(1);
        state.msg_type_arr = {7};
        auto workspace = session.Workspace(state);
        // Leaves the conversation first. The check below makes sure of it, as the last two would
        // pass without any switch if Chat were still up.
        workspace->onShowAlertSend();
        QVERIFY(!workspace->IsChatShown());
        if (action == QLatin1String("private")) {
            workspace->onPrivateChat(100002, QStringLiteral("Jamie Chen"));
        } else if (action == QLatin1String("notice")) {
            NoticeToForwardStruct notice;
            notice.group_id = kGroup;
            notice.kind = 6;
            workspace->onNoticeForwardInfo(notice);
        } else if (action == QLatin1String("news")) {
            BLLForwardNewsInfoStructOut post;
            post.news_id = 9001;
            post.group_id = kGroup;
            workspace->ForwardNews(post);
        } else {
            BLLForwardCalendarInfoStructOut item;
            item.event_id = 77;
            item.group_id = kGroup;
            workspace->ForwardCalendar(item);
        }
        QVERIFY(workspace->IsChatShown());
        QVERIFY(workspace->TabItem(Tab::ChatTab)->IsSelected());
    }

    // The strip keeps its gaps at every width; the right arrow offers the
    // rest of the strip once it overflows by more than its 25 px of slack.
    void rightArrowBeyondTheSlack()
    {
        auto workspace = session.Workspace(EveryTab());
        workspace->show();
        MessageInfoScrollBar *strip = workspace->TabStrip();
        QWidget *content = strip->ScrollArea()->widget();
        // The tabs sit in a nested layout, the first item of the content's own layout; its spacing
        // is what must not shrink.
        const QLayout *tabs = content->layout()->itemAt(0)->layout();
        QVERIFY(tabs);
        const double scale = workspace->GetDpiScale();
        // The natural width of the strip, from which the loop takes off one pixel at a time.
        const int full = content->sizeHint().width();
        QSet<int> overflows;
        for (int cut = 0; cut <= 40; ++cut) {
            // The workspace's width minus the scroll area's is what surrounds the strip. Adding
            // the wanted strip width gives the window size: with 40 pixels around it and a full
            // width of 900, a cut of 30 asks for 910.
            workspace->resize(workspace->width() - strip->ScrollArea()->width() + full - cut, 400);
            QCoreApplication::processEvents();
            QCOMPARE(tabs->spacing(), ScaleRounded(12, scale));
            // Measured and not taken from cut, since the layout may settle at a slightly different
            // width.
            const int overflow = content->width() - strip->ScrollArea()->viewport()->width();
            overflows << overflow;
            QVERIFY2(strip->RightButton()->isVisible() == (overflow > ScaleRounded(25, scale)),
                     qPrintable(QStringLiteral("%1 px over").arg(overflow)));
        }
        // Makes sure the loop met both sides of the limit: at scale 1, 25 pixels over without the
        // arrow and 26 with it.
        QVERIFY(overflows.contains(ScaleRounded(25, scale)) && overflows.contains(ScaleRounded(26, scale)));
    }

    // A badge that grows while shown (2, then 62 or 620 unreported
    // check-ins, with TaskM counting too) never covers its tab's text, at
    // the widths the strip has in the messaging window and around its full
    // width.
    void badgesLeaveTheirTabsTextWhole_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stripWidth"); // 0: the strip's full width
        for (int count : {62, 620}) {
            // Zero and negative widths are taken from the full width, positive ones are meant as
            // they stand. -10 stays within the slack of 25 pixels, -30 goes beyond it.
            for (int width : {0, -10, -30, 540, 905}) {
                QTest::addRow("%d at %d", count, width) << count << width;
            }
        }
    }

    void badgesLeaveTheirTabsTextWhole()
    {
        QFETCH(int, count);
        QFETCH(int, stripWidth);
        auto workspace = session.Workspace(EveryTab());
        // Small counts come first, because the fault to catch is a badge that widens after the
        // strip has been laid out.
        workspace->setCheckInReportNumber(2);
        workspace->setCrewlyflag(2);
        workspace->show();
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
        MessageInfoScrollBar *strip = workspace->TabStrip();
        // Measured while the badges still read 2, so the larger counts have to find their room in
        // a strip sized for the small ones.
        const int full = strip->ScrollArea()->widget()->sizeHint().width();
        const int width = stripWidth > 0 ? stripWidth : full + stripWidth;
        workspace->resize(workspace->width() - strip->ScrollArea()->width() + width, 400);
        QCoreApplication::processEvents();
        workspace->setCheckInReportNumber(count);
        workspace->setCrewlyflag(count);
        // Once the strip has laid itself out again.
        const auto whole = [&workspace](Tab tab) {
            UI_MainTabItem *item = workspace->TabItem(tab);
            QLabel *text = item->TextLabel();
            TLDrawRedDot *badge = workspace->Badge(tab);
            // Label and badge may have different parents, so both are mapped into the workspace
            // before their areas are compared.
            const QRect textArea(text->mapTo(workspace.get(), QPoint(0, 0)), text->size());
            const QRect badgeArea(badge->mapTo(workspace.get(), QPoint(0, 0)), badge->size());
            // Besides not touching the badge, the text must have its full width, so it is not cut
            // short, and the label must lie inside its tab.
            return badge->isVisibleTo(workspace.get()) && !textArea.intersects(badgeArea) &&
                   text->width() >= text->fontMetrics().horizontalAdvance(text->text()) &&
                   item->rect().contains(QRect(text->mapTo(item, QPoint(0, 0)), text->size()));
        };
        QTRY_VERIFY_WITH_TIMEOUT(whole(Tab::CheckInTab), kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(whole(Tab::TaskTab), kSlowWaitMs);
    }

    // Wider than the window, the strip offers only the right arrow; pressing
    // it jumps to the end, and a second press within 20 ms does nothing.
    void stripJumpsBetweenItsEnds()
    {
        auto workspace = session.Workspace(EveryTab());
        // Much narrower than all ten tabs together, so the strip overflows.
        workspace->resize(300, 400);
        MessageInfoScrollBar *strip = workspace->TabStrip();
        QTRY_VERIFY_WITH_TIMEOUT(strip->RightButton()->isVisible(), kSlowWaitMs);
        QVERIFY(!strip->LeftButton()->isVisible());
        // Called directly, so the press takes effect without waiting for an event; the bar must be
        // at its end on the next line.
        strip->onRightScrollButtonPressed();
        QScrollBar *bar = strip->ScrollArea()->horizontalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(strip->LeftButton()->isVisible());
        QVERIFY(!strip->RightButton()->isVisible());
        // Comes within the 20 ms after the first press, so the bar must not move.
        strip->onLeftScrollButtonPressed();
        QCOMPARE(bar->value(), bar->maximum());
        // Once the pause is over, the same press goes through and takes the strip back to 0.
        QTRY_VERIFY_WITH_TIMEOUT(!strip->IsJumpBusy(), kSlowWaitMs);
        strip->onLeftScrollButtonPressed();
        QCOMPARE(bar->value(), 0);
    }
};

QTEST_MAIN(TestGroupWorkspace)
#include "tst_group_workspace.moc"
