// A manager following one check-in: the shell's routes into the running
// view, its counts and tabs, ending and restarting, the reported and
// unreported lists, an option's members and reporting for others, against
// the real bridge and the stand-in library.
#include "checkin/tl_checkin_my_report_item.h"
#include "checkin/tl_checkin_option_details_item.h"
#include "checkin/tl_checkin_reported_option_item.h"
#include "checkin/tl_checkin_unreported_items.h"
#include "checkin/tl_message_checkin_frame.h"
#include "checkin/tl_message_checkin_list_frame.h"
#include "checkin/tl_message_checkin_my_report_frame.h"
#include "checkin/tl_message_checkin_option_details_frame.h"
#include "checkin/tl_message_checkin_reported_frame.h"
#include "checkin/tl_message_checkin_unreported_frame.h"
#include "checkin/tl_message_help_repot.h"
#include "checkin/tl_message_show_frame.h"
#include "message/tl_checkin_opened_from_chat.h"
#include "message/tl_message_group_list_updata.h"
#include "tl_checkin_test_support.h"
#include "tl_label.h"
#include "tl_online_state.h"
#include "tl_notice_test_support.h"
#include "tl_slow_wait.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace checkin_demo;

namespace {

// Has member_type 1 in the roster, the type whose rows offer no private chat; the other three
// roster members take RosterMember's default type.
constexpr qint64 kDana = 100009; // member_type 1

// Four members in a fixed order that tests index into. With kPriya reported, the unreported list
// starts kAlex, 100002, kDana at rows 0, 1 and 2, and generated members follow, so a change of
// order here breaks those index checks.
QJsonArray Roster()
{
    return QJsonArray{RosterMember(kAlex, QStringLiteral("Alex Moreno")), RosterMember(100002, QStringLiteral("Jamie Chen")),
                      RosterMember(kPriya, QStringLiteral("Priya Nair")), RosterMember(kDana, QStringLiteral("Dana Whitfield"), 1)};
}

// Reads a 64-bit id through QVariant, since QJsonValue::toInt would not hold a full qint64. A
// missing key gives 0, so a check against a real id fails rather than passing unnoticed.
qint64 IdOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toVariant().toLongLong();
}

} // namespace

class TstCheckinRunning : public CheckinSession
{
    Q_OBJECT

    // Headcount (ongoing, Priya reported Yes) and Drill (ended) in Safety Team.
    void LoadCheckIns(int generated = 0, const QString &subject = QStringLiteral("Headcount"))
    {
        // Option ids follow the check-in id: times ten plus 1 for the first option, plus 2 for the
        // second. The tests rebuild ids the same way, so this rule must stay in step with the ids
        // CheckIn gives its options.
        const qint64 yes = kMorningHeadcount * 10 + 1;
        // Check-ins and roster are replaced in one call, because the counts depend on both: four
        // members with one report give "Reported (1)" and "Unreported (3)". Generated members come
        // on top and add to the unreported side alone.
        ReplaceCheckInsAndRoster(
            stand_in_,
            QJsonArray{CheckIn(kSafetyTeam, kMorningHeadcount, subject, true,
                               QJsonArray{Report(kPriya, QStringLiteral("Priya Nair"), yes, QStringLiteral("Room 12"))}),
                       CheckIn(kSafetyTeam, kEvacuationDrill, QStringLiteral("Drill"), false)},
            kSafetyTeam, Roster(), generated);
    }

    // The shell opened on the check-in from the conversation, loaded.
    bool OpenFromBubble(TLMessageCheckinFrame &shell, bool report, qint64 checkIn)
    {
        // The shell is really shown, at a fixed size, because many tests ask isVisible(), which is
        // false for any widget whose window is not shown.
        shell.resize(700, 700);
        shell.show();
        // The group is set before the check-in is opened, so the routes below start with the
        // group's details already in the shell.
        shell.SetGroupInfo(Group(kSafetyTeam));
        if (report)
            shell.ShowCheckInReport(kSafetyTeam, checkIn);
        else
            shell.ShowCheckInComment(kSafetyTeam, checkIn);
        // True once the running view exists, which is less than loaded: its rows and details may
        // still be on their way. Tests that need those wait again for the rows, for Detail() or
        // for the header text.
        return QTest::qWaitFor([&] { return shell.CheckinListFrame() != nullptr; }, kSlowWaitMs);
    }

    // The running view of Headcount on its Reported tab, loaded.
    TLMessageCheckinListFrame *OpenHeadcount(TLMessageCheckinFrame &shell)
    {
        // Goes in by the comment route, which lands on the Reported tab; the report route on an
        // ongoing check-in would land on the user's own report instead.
        if (!OpenFromBubble(shell, false, kMorningHeadcount))
            return nullptr;
        TLMessageCheckinListFrame *view = shell.CheckinListFrame();
        // Two rows, one for each option, mean that the options have arrived. The page is tested
        // for null first, since the wait may begin before it exists. Counts and details can come
        // later than the rows, so tests that check them use their own waits.
        if (!QTest::qWaitFor([&] { return view->ReportedPage() && view->ReportedPage()->Rows().size() == 2; }, kSlowWaitMs))
            return nullptr;
        return view;
    }

    // The headcount's Unreported tab listing its 33 unreported members.
    TLMessageCheckinUnreportedFrame *OpenUnreportedOf33(TLMessageCheckinFrame &shell)
    {
        // The 30 generated members and the roster's three unreported ones make 33, which is below
        // the page size of 50, so the whole list fits in the first page.
        return OpenUnreportedWith(shell, 30);
    }

    // The headcount's Unreported tab with that many generated members after
    // the roster's three unreported ones, its first page loaded.
    TLMessageCheckinUnreportedFrame *OpenUnreportedWith(TLMessageCheckinFrame &shell, int generated)
    {
        LoadCheckIns(generated);
        TLMessageCheckinListFrame *view = OpenHeadcount(shell);
        if (!view)
            return nullptr;
        // Calling clicked() straight on the tab raises its signal without a mouse event, so
        // neither position nor focus matters. The page is read right after it, and the wait below
        // is for its rows alone.
        view->UnreportedTab()->clicked();
        TLMessageCheckinUnreportedFrame *page = view->UnreportedPage();
        // The first page holds at most 50 rows: 30 generated members give 33, while 120 or 300
        // give 50. Waiting for the exact number keeps a test from starting on a partly filled
        // list.
        if (!QTest::qWaitFor([&] { return page->SingleRows().size() == qMin(50, 3 + generated); }, kSlowWaitMs))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        // The expected texts hold clock times such as 14:05:09, which are right in UTC. The zone
        // is set before the session starts, so that no time is formatted in the machine's own zone
        // first.
        qputenv("TZ", "UTC");
        // Pins the online check to true, so the results do not depend on the network of the
        // machine running the tests.
        SetOnlineCheck([] { return true; });
        QVERIFY(StartSession(stand_in_, data_, &controller_));
    }

    void init()
    {
        // Tests change the check-ins by reporting, ending and restarting, so each one starts again
        // from the same two. A test that needs other data replaces them once more in its own body.
        LoadCheckIns();
        // This is shared outside the test object, so an entry left by one test would still be
        // there for the next.
        checkin_opened_from_chat.clear();
        // Drained last, so that what the reload itself set off is handled before the test body
        // starts its spies.
        stand_in_.drain();
    }

    void cleanup()
    {
        // Takes away boxes a test left behind, even after a failed check returned early; otherwise
        // the next test could find and accept the wrong box.
        TakeShownBoxes();
        // Widgets released with deleteLater() are destroyed only when their DeferredDelete event
        // is handled. Sending those events here finishes them within their own test instead of
        // during the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs once, after the last test, because the tests share the one controller that initTestCase
    // started.
    void cleanupTestCase() { BLLController::GetUnInstance(); }

    // Both bubble actions are crossed with both states. The last row is the one to note: asking to
    // report on an ended check-in falls back to the Reported tab, with the user's own report tab
    // and the Submit button hidden.
    void aManagersBubbleActionOpensTheRunningView_data()
    {
        QTest::addColumn<bool>("report");
        QTest::addColumn<qint64>("checkIn");
        QTest::addColumn<int>("listMode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("myReportTab");
        QTest::addColumn<bool>("submit");
        QTest::addColumn<bool>("end");
        QTest::newRow("comment, ongoing") << false << kMorningHeadcount << 0 << "reported" << true << false << true;
        QTest::newRow("report, ongoing") << true << kMorningHeadcount << 0 << "my report" << true << true << false;
        QTest::newRow("comment, ended") << false << kEvacuationDrill << 1 << "reported" << false << false << false;
        QTest::newRow("report, ended") << true << kEvacuationDrill << 1 << "reported" << false << false << false;
    }

    void aManagersBubbleActionOpensTheRunningView()
    {
        QFETCH(bool, report);
        QFETCH(qint64, checkIn);
        QFETCH(int, listMode);
        QFETCH(QString, page);
        QFETCH(bool, myReportTab);
        QFETCH(bool, submit);
        QFETCH(bool, end);
        TLMessageCheckinFrame shell;
        QVERIFY(OpenFromBubble(shell, report, checkIn));
        TLMessageCheckinListFrame *view = shell.CheckinListFrame();
        // Having the view is not enough; it must also be the page the shell shows, or the user
        // would still be looking at something else.
        QCOMPARE(shell.Pages()->currentWidget(), view);
        QCOMPARE(view->ListMode(), listMode);
        QWidget *current = view->TabPages()->currentWidget();
        // The cast gives both branches of the conditional one type, as the two pages are different
        // classes. Comparing pointers checks for the very page, not just one of the same kind.
        QCOMPARE(page == QLatin1String("reported") ? static_cast<QWidget *>(view->ReportedPage())
                                                   : static_cast<QWidget *>(view->MyReportPage()),
                 current);
        QCOMPARE(view->MyReportTab()->isVisible(), myReportTab);
        QCOMPARE(view->SubmitButton()->isVisible(), submit);
        QCOMPARE(view->EndButton()->isVisible(), end);
        // Restart follows the list mode and needs no column: mode 1 is the ended check-in and
        // shows it, mode 0 hides it. The back link's text follows the same value.
        QCOMPARE(view->RestartButton()->isVisible(), listMode == 1);
        QCOMPARE(view->BackLink()->text(), listMode == 1 ? QStringLiteral("Completed List") : QStringLiteral("Ongoing List"));
    }

    void theReportedTabCountsOptionsAndFollowsLiveReports()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinListFrame *view = OpenHeadcount(shell);
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(view->ReportedTab()->text(), QStringLiteral("Reported (1)"), kSlowWaitMs);
        // Compared without a wait, right after the Reported count has arrived: the two tab texts
        // are expected to change together, from one answer.
        QCOMPARE(view->UnreportedTab()->text(), QStringLiteral("Unreported (3)"));
        // The row pointers are kept through the live report below, so the test also depends on the
        // page updating its rows in place; rebuilding them would leave this list dangling.
        const QList<CheckinReportedOptionItem *> rows = view->ReportedPage()->Rows();
        QCOMPARE(rows.first()->TextLabel()->text(), QStringLiteral("Yes"));
        QCOMPARE(rows.first()->CountLabel()->text(), QStringLiteral("1"));
        QVERIFY(!rows.first()->Arrow()->isHidden());
        QVERIFY(rows.last()->Arrow()->isHidden());
        QSignalSpy opened(view, &TLMessageCheckinListFrame::SigViewOptionReported);
        // An option nobody chose has no arrow, and a click on it must open nothing. The same click
        // is repeated once the option has a report, and then it must raise the signal.
        QTest::mouseClick(rows.last(), Qt::LeftButton);
        QCOMPARE(opened.size(), 0);

        // Another manager's report for Jamie on No: both counts follow.
        BllCheckInReportReqStructIn in;
        // Sent through the controller and not through the view, so the view can learn of it only
        // from the incoming event. One of the three unreported members moves over, which turns 1
        // and 3 into 2 and 2.
        in.group_id = kSafetyTeam;
        in.check_in_id = kMorningHeadcount;
        in.check_in_option_id = kMorningHeadcount * 10 + 2;
        in.report_users = {CheckInReportMemberInfo{100002, QStringLiteral("Jamie Chen"), 0}};
        in.report_by_user_id = kAlex;
        quint64 seq = 0;
        controller_->BllCheckInReportReq(in, &seq);
        QTRY_COMPARE_WITH_TIMEOUT(view->ReportedTab()->text(), QStringLiteral("Reported (2)"), kSlowWaitMs);
        QCOMPARE(view->UnreportedTab()->text(), QStringLiteral("Unreported (2)"));
        QTRY_COMPARE_WITH_TIMEOUT(rows.last()->CountLabel()->text(), QStringLiteral("1"), kSlowWaitMs);
        QVERIFY(!rows.last()->Arrow()->isHidden());
        QTest::mouseClick(rows.last(), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        // The signal carries the second option's id, which proves that the clicked row passes on
        // its own option and not the first one.
        QCOMPARE(opened.first().first().value<ViewOptionReportedStruct>().check_in_option_id, kMorningHeadcount * 10 + 2);
    }

    void theReportedHeaderEscapesNames()
    {
        QJsonObject checkIn = CheckIn(kSafetyTeam, kEvacuationDrill, QStringLiteral("Drill"), false);
        // Covers the three kinds of character that matter: angle brackets, an ampersand and
        // quotes. Unescaped, "<Ann>" would be read as a tag by the rich text and vanish from the
        // header.
        checkIn.insert(QStringLiteral("sender_name"), QStringLiteral("<Ann> & \"Co\""));
        checkIn.insert(QStringLiteral("end_user_name"), QStringLiteral("Bo<b>"));
        ReplaceCheckInsAndRoster(stand_in_, QJsonArray{checkIn}, kSafetyTeam, Roster());
        TLMessageCheckinFrame shell;
        QVERIFY(OpenFromBubble(shell, false, kEvacuationDrill));
        TLMessageCheckinReportedFrame *page = shell.CheckinListFrame()->ReportedPage();
        // The view can exist before the check-in's details do, and the header is built from them,
        // so the test waits for a header that is not empty before copying it.
        QTRY_VERIFY_WITH_TIMEOUT(!page->HeaderText().isEmpty(), kSlowWaitMs);
        const QString header = page->HeaderText();
        QVERIFY2(header.startsWith(QStringLiteral("<p>Started by: &lt;Ann&gt; &amp; &quot;Co&quot;</p><p>Ended by: Bo&lt;b&gt;</p>")),
                 qPrintable(header));
        // Start and end are an hour apart, both written out in full with their date although the
        // day is the same.
        QVERIFY(header.contains(QStringLiteral("03/07/2024 14:05:09 - 03/07/2024 15:05:09")));
    }

    void endingAsksWithTheSubjectEscapedAndReturnsToTheOverview()
    {
        // Loaded again with markup characters in the subject, before the view is opened, so that
        // the view never sees the plain "Headcount".
        LoadCheckIns(0, QStringLiteral("Head <count> & more"));
        TLMessageCheckinFrame shell;
        TLMessageCheckinListFrame *view = OpenHeadcount(shell);
        QVERIFY(view);
        // Waits for the details and not just the rows, because the confirmation names the subject
        // and the request needs the check-in's id.
        QTRY_VERIFY_WITH_TIMEOUT(view->ReportedPage()->Detail().check_in_id == kMorningHeadcount, kSlowWaitMs);
        QSignalSpy closed(&shell, &TLMessageCheckinFrame::SigCheckInClosedRes);
        view->EndButton()->click();
        QString html;
        const QString seen = AcceptShownConfirmation(&html);
        // The plain text shows "<count>" as typed, which holds only if it was escaped in the rich
        // text. The HTML is fetched separately to check the bold, which plain text cannot show.
        QCOMPARE(seen, QStringLiteral("End Check In: Ending the Check In [Head <count> & more] will stop all "
                                      "submissions. Are you sure you want to end it?"));
        QVERIFY(html.contains(QStringLiteral("font-weight")));
        // Checked at once, without a wait: the indicator must be up from the moment the user
        // confirms until the answer comes, and a wait here could run past that moment.
        QVERIFY(view->EndingIndicator()->isVisible());
        const QJsonObject asked = Requests(QStringLiteral("CheckInClosedReq")).last();
        QCOMPARE(IdOf(asked, "check_in_id"), kMorningHeadcount);
        QCOMPARE(IdOf(asked, "close_sender_user_id"), kAlex);
        // The name sent along is the user's nick name in this group, taken from the group's
        // record.
        QCOMPARE(asked.value(QLatin1String("close_sender_name")).toString(), Group(kSafetyTeam).nick_name);
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, kSlowWaitMs);
        QCOMPARE(closed.first().first().value<CallbackCheckInClosedResStructOut>().check_in_id, kMorningHeadcount);
        // The return to the overview follows the service's answer and not the click, hence the
        // wait. The current tab is 0 even though the check-in has just moved to the completed
        // ones.
        QTRY_COMPARE_WITH_TIMEOUT(shell.Pages()->currentWidget(), shell.Overview(), kSlowWaitMs);
        QCOMPARE(shell.Overview()->CurrentTab(), 0);
    }

    void endingAnEndedCheckInSaysSo()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinListFrame *view = OpenHeadcount(shell);
        QVERIFY(view);
        // Ended elsewhere meanwhile.
        BllCheckInClosedReqStructIn in;
        // Ends the check-in through the controller, behind the view's back, so that the view's own
        // request comes second and is turned down.
        in.group_id = kSafetyTeam;
        in.check_in_id = kMorningHeadcount;
        quint64 seq = 0;
        controller_->BllCheckInClosedReq(in, &seq);
        // Calls the slot directly and so needs no confirmation to be accepted; the notification
        // must be the one box that appears.
        view->onCloseReportCheckinReq();
        QCOMPARE(WaitForBoxesOf(&shell), QStringList{QStringLiteral("Notification: Sorry, this Check In has been ended.")});
        // A refused end changes nothing on screen: the user stays on the running view and the End
        // button is back.
        QCOMPARE(shell.Pages()->currentWidget(), view);
        QVERIFY(view->EndButton()->isVisible());
    }

    void restartingAnEndedCheckInReturnsToOngoing()
    {
        TLMessageCheckinFrame shell;
        QVERIFY(OpenFromBubble(shell, false, kEvacuationDrill));
        TLMessageCheckinListFrame *view = shell.CheckinListFrame();
        // The question names the subject, "Drill", so the details must have arrived before the
        // button is pressed.
        QTRY_VERIFY_WITH_TIMEOUT(view->ReportedPage()->Detail().check_in_id == kEvacuationDrill, kSlowWaitMs);
        view->RestartButton()->click();
        QCOMPARE(AcceptShownConfirmation(), QStringLiteral("Restart  Check In: Are you sure you want to restart this "
                                                           "Check In (Drill)?"));
        // Headcount still runs: refused, and nothing is shown.
        QVERIFY(SettleStandIn(stand_in_));
        // Settling first gives the refusal time to arrive. Without it these checks would pass
        // simply because nothing had happened yet.
        QCOMPARE(shell.Pages()->currentWidget(), view);
        QVERIFY(TakeShownBoxes().isEmpty());

        // Takes Headcount away, so the group has no ongoing check-in and the same restart can now
        // succeed. The open view is kept, which shows that a refusal leaves it usable.
        ReplaceCheckInsAndRoster(stand_in_, QJsonArray{CheckIn(kSafetyTeam, kEvacuationDrill, QStringLiteral("Drill"), false)},
                                 kSafetyTeam, Roster());
        view->RestartButton()->click();
        AcceptShownConfirmation();
        QCOMPARE(IdOf(Requests(QStringLiteral("CheckInRestartReq")).last(), "check_in_id"), kEvacuationDrill);
        QTRY_COMPARE_WITH_TIMEOUT(shell.Pages()->currentWidget(), shell.Overview(), kSlowWaitMs);
        QCOMPARE(shell.Overview()->CurrentTab(), 0);
    }

    // What the user starts, ends or restarts comes back with the service's
    // id of its conversation row, and the group's history keeps the row: a
    // row without an id would be taken for one already shown, and dropped.
    // The group's line names each step.
    void startEndAndRestartNameTheirRowsAndTheGroupsLine()
    {
        TLMessageGroupListUpdata *lines = TLMessageGroupListUpdata::GetInstance();
        // Starts from a group without check-ins, since a running one would make the restart
        // further down be refused.
        ReplaceCheckInsAndRoster(stand_in_, QJsonArray{}, kSafetyTeam, Roster());
        // The spies are in place before the first request, so no early answer is missed. The
        // group's own event has a spy apart from the result's, to compare the row ids in the two.
        QSignalSpy started(controller_, &BLLController::SigCallbackCheckInSendRes);
        QSignalSpy closed(controller_, &BLLController::SigCallbackCheckInClosedRes);
        QSignalSpy restarted(controller_, &BLLController::SigCallbackCheckInRestartRes);
        QSignalSpy closedInGroup(controller_, &BLLController::SigCallbackCheckInClosedInfo);
        BllCheckInSendReqStructIn send;
        send.group_id = kSafetyTeam;
        send.check_in_subject = QStringLiteral("Roll call");
        send.check_in_option_list = {{QStringLiteral("Present"), 1}, {QStringLiteral("Absent"), 2}};
        send.sender_user_id = kAlex;
        send.sender_name = QStringLiteral("Alex Moreno");
        quint64 seq = 0;
        controller_->BllCheckInSendReq(send, &seq);
        stand_in_.drain();
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, kSlowWaitMs);
        // The answer carries the id given to the new check-in, which the end and the restart below
        // must name.
        const CallbackCheckInSendResStructOut start = started.first().first().value<CallbackCheckInSendResStructOut>();
        QCOMPARE(start.result, 1);
        QCOMPARE(lines->GroupStatus(kSafetyTeam).last_message, QStringLiteral("Check In Started: Roll call"));

        BllCheckInClosedReqStructIn close;
        close.group_id = kSafetyTeam;
        close.check_in_id = start.check_in.check_in_id;
        controller_->BllCheckInClosedReq(close, &seq);
        stand_in_.drain();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(closedInGroup.size(), 1, kSlowWaitMs);
        // One row: the group's event and the result name the same one.
        QCOMPARE(closedInGroup.first().first().value<CallbackCheckInClosedInfoStructOut>().sql_id,
                 closed.first().first().value<CallbackCheckInClosedResStructOut>().sql_id);
        QCOMPARE(lines->GroupStatus(kSafetyTeam).last_message, QStringLiteral("Check In Ended: Roll call"));
        // A restart is asked for with the detail request's struct and answered with the send
        // result's struct, so a restarted check-in comes back in the same shape as a new one.
        BllCheckInDetailReqStructIn again;
        again.group_id = kSafetyTeam;
        again.check_in_id = start.check_in.check_in_id;
        controller_->BllCheckInRestartReq(again, &seq);
        stand_in_.drain();
        QTRY_COMPARE_WITH_TIMEOUT(restarted.size(), 1, kSlowWaitMs);
        QCOMPARE(lines->GroupStatus(kSafetyTeam).last_message, QStringLiteral("Check In Restarted: Roll call"));

        const QList<qint64> rows{start.sql_id, closed.first().first().value<CallbackCheckInClosedResStructOut>().sql_id,
                                 restarted.first().first().value<CallbackCheckInSendResStructOut>().sql_id};
        // IdOf() and a default-made struct both give 0 for an absent id, so 0 stands for a missing
        // row id. The set then shows that the three steps made three different rows.
        QVERIFY(!rows.contains(0));
        QCOMPARE(QSet<qint64>(rows.begin(), rows.end()).size(), 3);
        QMap<qint64, int> kept;
        const QJsonArray stored = stand_in_.control(QJsonObject{{"op", "notices.list"}, {"group_id", double(kSafetyTeam)}})
                                      .value(QLatin1String("notices"))
                                      .toArray();
        for (const QJsonValue &value : stored)
            kept.insert(IdOf(value.toObject(), "sql_id"), value.toObject().value(QLatin1String("notice_type")).toInt());
        // Starting and restarting are kept as the same notice type, 201, and ending as 203.
        // QMap::value gives 0 for an id that was not stored, so a dropped row fails here too.
        QCOMPARE(kept.value(rows.at(0)), 201);
        QCOMPARE(kept.value(rows.at(1)), 203);
        QCOMPARE(kept.value(rows.at(2)), 201);
    }

    void theUnreportedListPagesSearchesAndOffersChat()
    {
        TLMessageCheckinFrame shell;
        // 120 generated members and three from the roster make 123, which takes three pages: 50,
        // then 100, then 123 rows.
        TLMessageCheckinUnreportedFrame *page = OpenUnreportedWith(shell, 120);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->ShowMoreLink()->isVisible(), kSlowWaitMs);
        // The roster's first three unreported, then generated members.
        const QList<CheckinUnreportedItem *> rows = page->SingleRows();
        QCOMPARE(rows.at(0)->Member().member_id, kAlex);
        QVERIFY(!rows.at(0)->ChatEnabled());   // oneself
        QVERIFY(rows.at(1)->ChatEnabled());    // Jamie
        QVERIFY(!rows.at(2)->ChatEnabled());   // member_type 1
        // The user's own row offers no chat but can still be reported for.
        QVERIFY(rows.at(0)->ReportButton()->isVisible());
        page->ShowMoreLink()->clicked();
        QTRY_COMPARE_WITH_TIMEOUT(page->SingleRows().size(), 100, kSlowWaitMs);
        page->ShowMoreLink()->clicked();
        QTRY_COMPARE_WITH_TIMEOUT(page->SingleRows().size(), 123, kSlowWaitMs);
        // The link goes once the last page has come. That page started at 100 and brought 23 of
        // the 50 asked for.
        QTRY_VERIFY_WITH_TIMEOUT(!page->ShowMoreLink()->isVisible(), kSlowWaitMs);
        const QJsonObject asked = Requests(QStringLiteral("CheckInUnreportedMemberSearchReq")).last();
        QCOMPARE(IdOf(asked, "page_start"), qint64(100));
        QCOMPARE(IdOf(asked, "page_size"), qint64(50));

        // Two quick keywords: only the latest one's answer is shown.
        page->onSearchingInfo(QStringLiteral("member 01"));
        page->onSearchingInfo(QStringLiteral("DANA"));
        QTRY_COMPARE_WITH_TIMEOUT(page->SingleRows().size(), 1, kSlowWaitMs);
        // Reaching one row is not proof enough, as the first keyword's answer might still come
        // late and replace it. After settling, the list must still hold the one match.
        QVERIFY(SettleStandIn(stand_in_));
        QCOMPARE(page->SingleRows().size(), 1);
        // The search ignores case, and the marked part keeps the name's own spelling: "DANA" marks
        // "Dana".
        QCOMPARE(page->SingleRows().first()->NameLabel()->text(),
                 QStringLiteral("<font color=#0599E9>Dana</font> Whitfield"));
    }

    void multiSelectPicksMembersForOneReport()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinUnreportedFrame *page = OpenUnreportedOf33(shell);
        QVERIFY(page);
        TLMessageCheckinListFrame *view = shell.CheckinListFrame();
        page->SwitchMultiLink()->clicked();
        QCOMPARE(page->SelectionMode(), 1);
        // A page size of -1 asks for the whole list at once, as "select all" has to cover members
        // that paging would not have brought yet.
        QCOMPARE(IdOf(Requests(QStringLiteral("CheckInUnreportedMemberSearchReq")).last(), "page_size"), qint64(-1));
        QTRY_COMPARE_WITH_TIMEOUT(page->MultiRows().size(), 33, kSlowWaitMs);
        // The rows can be counted before the list is on screen, so its visibility is waited for
        // separately before anything is clicked.
        QTRY_VERIFY_WITH_TIMEOUT(page->MultiRowList()->isVisible(), kSlowWaitMs);
        QSignalSpy picked(view, &TLMessageCheckinListFrame::SigMutliHelpReport);
        // With nobody selected the button must do nothing. The spy is set before it so that a
        // wrong signal would be counted.
        page->ReportButton()->click();
        QCOMPARE(picked.size(), 0);

        page->SelectAllBox()->click();
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("33"));
        // The box for all follows the single ones both ways: taking one out gives 32 and clears
        // it, and putting that one back checks it again.
        page->MultiRows().first()->CheckBox()->click();
        QVERIFY(!page->SelectAllBox()->isChecked());
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("32"));
        page->MultiRows().first()->CheckBox()->click();
        QVERIFY(page->SelectAllBox()->isChecked());

        page->SelectAllBox()->click();
        // With nothing selected the count is blank, not "0".
        QVERIFY(page->CountLabel()->text().isEmpty());
        // Rows 1 and 3 are not neighbours, so a selection that ran from one to the other would
        // give three members and fail the check for two.
        page->MultiRows().at(1)->CheckBox()->click();
        page->MultiRows().at(3)->CheckBox()->click();
        page->ReportButton()->click();
        QCOMPARE(picked.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(shell.HelpReport(), kSlowWaitMs);
        TLMessageHelpRepot *help = shell.HelpReport();
        QCOMPARE(shell.Pages()->currentWidget(), help);
        QCOMPARE(help->GetOrigin(), 1);
        // Reporting for several people is mode 2. No single user is set, so user_id stays 0 and
        // the chosen members travel in report_users, while the reporter is still the user.
        QCOMPARE(help->ReportView()->Mode(), 2);
        QCOMPARE(help->ReportView()->ReportMember().user_id, qint64(0));
        QCOMPARE(help->ReportView()->ReportMember().report_users.size(), 2);
        QCOMPARE(help->ReportView()->ReportMember().report_by_user_id, kAlex);
    }

    // Rows far down a long list are made as the view nears them or they are
    // asked for; the selection reaches them all the same.
    void multiSelectReachesRowsFarFromTheView()
    {
        TLMessageCheckinFrame shell;
        // 303 members: far more than one page of 50 or than fits in a window 700 high, so most
        // rows are well outside the view.
        TLMessageCheckinUnreportedFrame *page = OpenUnreportedWith(shell, 300);
        QVERIFY(page);
        page->SwitchMultiLink()->clicked();
        QTRY_COMPARE_WITH_TIMEOUT(page->MultiRows().size(), 303, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->MultiRowList()->isVisible(), kSlowWaitMs);

        page->SelectAllBox()->click();
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("303"));
        // Asked for only after everything was selected, so it must take its checked state from the
        // selection. Index 302 is "Member 0300", as two of the roster's three rows shift the
        // generated numbers: index minus 2.
        CheckinUnreportedMutliItem *last = page->MultiRows().at(302);
        QCOMPARE(last->NameLabel()->text(), QStringLiteral("Member 0300"));
        QVERIFY(last->CheckBox()->isChecked());
        last->CheckBox()->click();
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("302"));
        QVERIFY(!page->SelectAllBox()->isChecked());

        // The box for all is clear at this point, so the first click selects all 303 again and the
        // second clears them. One click would leave everything selected.
        page->SelectAllBox()->click();
        page->SelectAllBox()->click();
        QVERIFY(page->CountLabel()->text().isEmpty());
        QVERIFY(!page->MultiRows().at(250)->CheckBox()->isChecked());
        // The same row object as before, already made: clearing must reach existing rows as well
        // as those made later.
        QVERIFY(!last->CheckBox()->isChecked());
        page->MultiRows().at(250)->CheckBox()->click();
        QCOMPARE(page->CountLabel()->text(), QStringLiteral("1"));
        QSignalSpy picked(shell.CheckinListFrame(), &TLMessageCheckinListFrame::SigMutliHelpReport);
        page->ReportButton()->click();
        QCOMPARE(picked.size(), 1);
        const auto tag = picked.first().first().value<UnreportedMutliInfoStruct>();
        QCOMPARE(tag.member_list.size(), 1);
        // Index 250 is "Member 0248" by the same shift of two. Checking the name shows that the
        // selection maps to the right member and not merely to the right number of them.
        QCOMPARE(tag.member_list.first().name, QStringLiteral("Member 0248"));
    }

    // Without a keyword the names are shown as they are; with one, the
    // matches are marked up and shown as rich text.
    void multiSelectNamesShowTheKeywordMarked()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinUnreportedFrame *page = OpenUnreportedOf33(shell);
        QVERIFY(page);
        page->SwitchMultiLink()->clicked();
        QTRY_VERIFY_WITH_TIMEOUT(page->MultiRowList()->isVisible(), kSlowWaitMs);
        QCOMPARE(page->MultiRows().size(), 33);
        QCOMPARE(page->MultiRows().at(1)->NameLabel()->text(), QStringLiteral("Jamie Chen"));

        page->onSearchingInfo(QStringLiteral("DANA"));
        QTRY_COMPARE_WITH_TIMEOUT(page->MultiRows().size(), 1, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->MultiRowList()->isVisible(), kSlowWaitMs);
        TLLabel *name = page->MultiRows().first()->NameLabel();
        // The list is the same, yet the text is now markup, so the label's format must be rich
        // text or the user would read the font tag itself.
        QCOMPARE(name->text(), QStringLiteral("<font color=#0599E9>Dana</font> Whitfield"));
        QCOMPARE(name->textFormat(), Qt::RichText);
    }

    void reportingForOneMemberReturnsToTheReloadedList()
    {
        TLMessageCheckinFrame shell;
        TLMessageCheckinListFrame *view = OpenHeadcount(shell);
        QVERIFY(view);
        view->UnreportedTab()->clicked();
        TLMessageCheckinUnreportedFrame *page = view->UnreportedPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->SingleRows().size(), 3, kSlowWaitMs);
        // The row's own button reports for that one member, giving mode 1, in contrast to mode 2
        // from the multi-selection.
        page->SingleRows().at(1)->ReportButton()->click(); // Jamie
        TLMessageHelpRepot *help = shell.HelpReport();
        QVERIFY(help);
        QCOMPARE(help->ReportView()->Mode(), 1);
        TLMessageCheckinMyReportFrame *report = help->ReportView();
        // The options load after the page opens. The content must be visible as well, since the
        // radio button is about to be clicked.
        QTRY_VERIFY_WITH_TIMEOUT(!report->OptionRows().isEmpty() && report->Content()->isVisible(), kSlowWaitMs);
        report->OptionRows().first()->RadioButton()->click();
        QVERIFY(help->SubmitButton()->isEnabled());
        QSignalSpy shown(&shell, &TLMessageCheckinFrame::SigShowComment);
        help->SubmitButton()->click();
        // The fields of interest are nested one level down, under "report"; reading ids from the
        // outer object would give 0.
        const QJsonObject asked = Requests(QStringLiteral("CheckInReportReq")).last().value(QLatin1String("report")).toObject();
        const QJsonArray users = asked.value(QLatin1String("report_users")).toArray();
        QCOMPARE(users.size(), 1);
        QCOMPARE(IdOf(users.first().toObject(), "id"), qint64(100002));
        QCOMPARE(IdOf(asked, "report_by_user_id"), kAlex);
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, kSlowWaitMs);
        QCOMPARE(shell.Pages()->currentWidget(), view);
        // The page kept from before the report reloads itself: the member reported for leaves it,
        // so three rows become two. The reporting page is released later, hence the last wait.
        QTRY_COMPARE_WITH_TIMEOUT(page->SingleRows().size(), 2, kSlowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!shell.HelpReport(), kSlowWaitMs);
    }

    // After a new group record a row offers "Private Chat" by the rule it was
    // made with: never on an ended check-in, never to the user or to a member
    // of another type, only while the user has no alias in the group.
    void anOptionsPrivateChatAfterAGroupRefresh_data()
    {
        // The user's alias and the ended state are changed one at a time from the "running" row,
        // so each failing case points at one condition.
        QTest::addColumn<int>("ended");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QList<bool>>("shown"); // the user, a member, a member of type 1
        QTest::newRow("running") << 0 << QString() << QList<bool>{false, true, false};
        QTest::newRow("running, with an alias") << 0 << QStringLiteral("Coach") << QList<bool>{false, false, false};
        QTest::newRow("ended") << 1 << QString() << QList<bool>{false, false, false};
    }
    void anOptionsPrivateChatAfterAGroupRefresh()
    {
        QFETCH(int, ended);
        QFETCH(QString, alias);
        QFETCH(QList<bool>, shown);
        constexpr qint64 kCheckIn = 990001;
        constexpr qint64 kOption = 9900011;
        TLMessageCheckinOptionDetailsFrame details;
        MessageGroupStateInfoStruct group;
        group.group_id = kSafetyTeam;
        details.SetUserId(kAlex);
        details.SetGroupInfo(group);
        details.SetCheckinEnded(ended);
        // The ids must match those in the report below, which is how the page knows that the
        // report belongs to the option it shows.
        details.SetOptionRequest(kSafetyTeam, kCheckIn, kOption, 0, 50);
        CallbackCheckInReportInfoStructOut report;
        report.group_id = kSafetyTeam;
        report.report.check_in_id = kCheckIn;
        report.report.check_in_option_id = kOption;
        // One report for three people gives a row each: the user, an ordinary member and one of
        // type 1, in the order of the "shown" column.
        report.member.report_users = {CheckInReportUserInfo{kAlex, QStringLiteral("Alex Moreno"), 0},
                                      CheckInReportUserInfo{100002, QStringLiteral("Jamie Chen"), 0},
                                      CheckInReportUserInfo{100003, QStringLiteral("Visitor"), 1}};
        details.onCheckInReportInfo(report);
        QCOMPARE(details.Rows().size(), 3);
        // The alias is set only now, after the rows were made without one, so the result shows
        // that the refresh applies the rule again to existing rows.
        group.member_alias = alias;
        details.SetGroupInfo(group);
        details.RefreshMemberRows();
        QList<bool> offered;
        // Looks rows up by id, so the result does not depend on their order; a missing row
        // shortens the list and fails the comparison. The casts are needed because a braced list
        // in a for loop must have one type.
        for (qint64 id : {kAlex, qint64(100002), qint64(100003)})
            for (CheckinOptionDetailsItem *row : details.Rows())
                if (row->Member().member_id == id)
                    offered << !row->ChatButton()->isHidden();
        // isHidden() was read rather than isVisible(): this page is never shown, so isVisible()
        // would be false for every button.
        QCOMPARE(offered, shown);
    }

    void anOptionsMembersArriveInPages()
    {
        QJsonArray reports;
        const qint64 yes = kMorningHeadcount * 10 + 1;
        // 120 reports on one option, named "Person 000" to "Person 119" with ids from 600000, make
        // pages of 50, 50 and 20.
        for (int i = 0; i < 120; ++i)
            reports.append(Report(600000 + i, QStringLiteral("Person %1").arg(i, 3, 10, QLatin1Char('0')), yes));
        ReplaceCheckInsAndRoster(stand_in_, QJsonArray{CheckIn(kSafetyTeam, kMorningHeadcount, QStringLiteral("H"), true, reports)},
                                 kSafetyTeam, Roster());
        TLMessageCheckinFrame shell;
        QVERIFY(OpenFromBubble(shell, false, kMorningHeadcount));
        TLMessageCheckinListFrame *view = shell.CheckinListFrame();
        // The arrow appears once the option's count is known, and a row without one does not open,
        // so a click before that would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(view->ReportedPage()->Rows().size() == 2 && view->ReportedPage()->Rows().first()->Arrow()->isVisible(), kSlowWaitMs);
        QTest::mouseClick(view->ReportedPage()->Rows().first(), Qt::LeftButton);
        TLMessageCheckinOptionDetailsFrame *details = shell.OptionDetails();
        QVERIFY(details);
        QCOMPARE(shell.Pages()->currentWidget(), details);
        QTRY_COMPARE_WITH_TIMEOUT(details->Rows().size(), 50, kSlowWaitMs);
        // The total comes from the service and not from the rows: it reads 120 while 50 are
        // loaded.
        QCOMPARE(details->TotalLabel()->text(), QStringLiteral("(120)"));
        QCOMPARE(details->TitleLabel()->text(), QStringLiteral("Option: Yes"));
        QVERIFY(details->ShowMoreLink()->isVisible());
        details->ShowMoreLink()->clicked();
        QTRY_COMPARE_WITH_TIMEOUT(details->Rows().size(), 100, kSlowWaitMs);
        details->ShowMoreLink()->clicked();
        QTRY_COMPARE_WITH_TIMEOUT(details->Rows().size(), 120, kSlowWaitMs);
        QVERIFY(!details->ShowMoreLink()->isVisible());
        const QJsonObject asked = Requests(QStringLiteral("CheckInOptionSelectedMemberListReq")).last();
        // Each page starts where the rows so far end, so the third request starts at 100.
        QCOMPARE(IdOf(asked, "page_start"), qint64(100));
        QCOMPARE(IdOf(asked, "check_in_option_id"), yes);

        details->onBackToReportList();
        QCOMPARE(shell.Pages()->currentWidget(), view);
        // The view is switched at once, while the details page is released afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(!shell.OptionDetails(), kSlowWaitMs);
    }

    void anOptionsRowMarkup_data()
    {
        QTest::addColumn<qint64>("by");
        QTest::addColumn<QString>("byName");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("html");
        const QString open = QStringLiteral("<p><font style=\"color: rgb(84,84,84); font-size: 14px; font-family: \"Microsoft YaHei\";\">");
        const QString time = QStringLiteral("<p><font style=\"color: rgb(84,84,84); font-size: 10px; font-family: "
                                            "\"Microsoft YaHei\";\">03/07/2024 14:05:09</font></p>");
        // The member's id is 7. Reported by 7, the row needs no "Reported by" line, and an empty
        // comment leaves out its line too, so only name and time remain.
        QTest::newRow("self") << qint64(7) << "Ann <A>" << "" << QStringLiteral("<p>Ann &lt;A&gt;</p>") + time;
        // Another reporter and a comment add their two lines between name and time. The comment's
        // outer spaces are kept, which is why two spaces follow "Comment:".
        QTest::newRow("by another, comment")
            << qint64(8) << "Bo & Co" << " a<b> "
            << QStringLiteral("<p>Ann &lt;A&gt;</p>") + open + QStringLiteral("Reported by: Bo &amp; Co</font></p>") + open
                   + QStringLiteral("Comment:  a&lt;b&gt; </font></p>") + time;
    }

    void anOptionsRowMarkup()
    {
        QFETCH(qint64, by);
        QFETCH(QString, byName);
        QFETCH(QString, comment);
        QFETCH(QString, html);
        CheckInOptionMemberInfo member;
        member.member_id = 7;
        member.member_name = QStringLiteral("Ann <A>");
        member.report_by_member_id = by;
        member.report_by_member_name = byName;
        member.comment = comment;
        // Milliseconds since the epoch: 14:05:09 on 7 March 2024 in UTC, the time in the expected
        // markup.
        member.report_time = 1709820309000;
        QCOMPARE(CheckinOptionDetailsItem::MemberHtml(member, 1.0), html);
    }

    void theSubjectOfAConfirmationIsEscapedAndBold()
    {
        // A line break tag in the subject is let through and every other special character here is
        // escaped: "<br>" stays while "<c>" becomes text.
        QCOMPARE(TLMessageCheckinListFrame::BoldSubject(QStringLiteral("a<br>b <c> & \"d\"")),
                 QStringLiteral("<font style=\"font-weight:bold;\">a<br>b &lt;c&gt; &amp; &quot;d&quot;</font>"));
    }
};

// Gives the test its own main() with an application object, which widgets need. The moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstCheckinRunning)
#include "tst_checkin_running.moc"
