// The check-in area of a group: which page a manager or a member gets, the
// status request of the conversation's actions, and a member's answer from
// the list, against the real bridge and the stand-in library. A manager's
// routes are in tst_checkin_running.
#include "checkin/tl_checkin_my_report_item.h"
#include "checkin/tl_checkin_ordinary_frame.h"
#include "checkin/tl_checkin_ordinary_my_report.h"
#include "checkin/tl_message_checkin_frame.h"
#include "checkin/tl_message_checkin_list_frame.h"
#include "checkin/tl_message_checkin_option_details_frame.h"
#include "checkin/tl_message_checkin_unreported_frame.h"
#include "checkin/tl_message_help_repot.h"
#include "checkin/tl_message_checkin_my_report_frame.h"
#include "checkin/tl_message_ongoing_checkin.h"
#include "checkin/tl_message_ongoing_checkin_item.h"
#include "checkin/tl_message_show_frame.h"
#include "message/tl_checkin_opened_from_chat.h"
#include "message/tl_message_tip_create_type_report.h"
#include "tl_basic_button.h"
#include "tl_checkin_test_support.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_notice_test_support.h"
#include "tl_slow_wait.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace checkin_demo;

namespace {

// The fixture also uses kRollCall + 1, that is 10, for the ended check-in of the same group, so a
// new id must not collide with either.
constexpr qint64 kRollCall = 9;

// The member's list rows once loaded.
QList<TLMessageOngoingCheckinItem *> MemberRows(TLMessageCheckinFrame &shell)
{
    // An area without its list page gives an empty list rather than a crash, so callers can poll
    // the size while pages are still being built. Check the size before calling first().
    QList<TLMessageOngoingCheckinItem *> rows;
    if (!shell.OrdinaryFrame())
        return rows;
    for (QWidget *row : shell.OrdinaryFrame()->List()->Rows())
        rows << qobject_cast<TLMessageOngoingCheckinItem *>(row);
    return rows;
}

} // namespace

class TstCheckinShell : public CheckinSession
{
    Q_OBJECT

    // A successful self-report whose option asks for the report form.
    static CallbackCheckInReportResStructOut FollowUp(qint64 group, int origin)
    {
        // Only the group and the origin vary. The check-in is kMorningHeadcount even when the
        // group is Grade 5, which is why the Grade 5 test below expects that id in its form. The
        // origin becomes the return mode of the form: 1 passed here is read back as
        // GetReturnMode() 1.
        CallbackCheckInReportResStructOut tag;
        tag.result = 1;
        tag.group_id = group;
        tag.report_id = 5501;
        tag.trigger_origin = origin;
        tag.report.check_in_id = kMorningHeadcount;
        tag.report.check_in_option_id = kNeedHelp;
        tag.trigger_report.report_type = QStringLiteral("Need help follow-up");
        tag.trigger_report.file_name = QStringLiteral("District Bully Report");
        tag.trigger_report.file_url = QStringLiteral("https://demo.tolvaren.example/templates/district_bully.xml");
        tag.trigger_report.timestamp = 1704153600000;
        tag.trigger_report.bully_type = 1;
        return tag;
    }

    // A manager's area of Safety Team on the running view of the morning
    // headcount; origin 2 and 3 add the report-for-others page above the
    // option details or the running view.
    void OpenManagerPages(TLMessageCheckinFrame &shell, int origin)
    {
        // The order matters: the group is set before its home is shown, and the running view is
        // opened before any page above it. The caller shows the shell itself if the test needs
        // visible widgets.
        shell.SetGroupInfo(Group(kSafetyTeam));
        shell.ShowCheckInHome(kSafetyTeam);
        CheckInMemberInfoStruct info;
        info.check_in_id = kMorningHeadcount;
        shell.onShowOngoingCheckIn(info);
        // Origin 2 puts the option details above the running view first, so that closing the
        // report-for-others page has that page to return to.
        if (origin == 2) {
            ViewOptionReportedStruct option;
            option.check_in_id = kMorningHeadcount;
            option.check_in_option_id = kNeedHelp;
            option.check_in_option = QStringLiteral("Need help");
            shell.onViewOptionReported(option);
        }
        // Selecting the Unreported tab first lets the test tell later that the running view came
        // back on that same tab.
        if (origin == 3)
            shell.CheckinListFrame()->onTabClickUnreported();
        // Any origin from 2 up opens the report-for-others page. Origin 2 passes 0 as the first
        // argument and the others pass 1, so the unknown origin 7 opens it like origin 3 but
        // without the tab change. Origin 0 stops at the running view.
        if (origin >= 2)
            shell.onHelpReport(origin == 2 ? 0 : 1, kMorningHeadcount, kAlex, QStringLiteral("Alex Moreno"), 0);
    }

    // A member's area of Grade 5 with its list loaded.
    bool OpenMemberHome(TLMessageCheckinFrame &shell)
    {
        // The shell is shown before the home is asked for, because later steps click its widgets
        // and check their visibility.
        shell.resize(600, 600);
        shell.show();
        shell.SetGroupInfo(Group(kGrade5));
        shell.ShowCheckInHome(kGrade5);
        // The list arrives asynchronously. Grade 5 has two check-ins in the fixture, one running
        // and one ended, and exactly one row is expected because the ended one is not listed.
        return QTest::qWaitFor([&] { return MemberRows(shell).size() == 1; }, kSlowWaitMs);
    }

    // Opens the list's check-in and chooses its first option.
    bool AnswerFromTheList(TLMessageCheckinFrame &shell)
    {
        // Needs a loaded list, so OpenMemberHome() must have returned true first; first() on an
        // empty list is not allowed.
        QTest::mouseClick(MemberRows(shell).first(), Qt::LeftButton);
        TLCheckinOrdinaryMyReport *page = shell.OrdinaryMyReport();
        // The comma expression logs the reason and returns false, so the caller's QVERIFY fails
        // with a hint about which step stopped.
        if (!page || shell.Pages()->currentWidget() != page)
            return qWarning("no answer page"), false;
        TLMessageCheckinMyReportFrame *view = page->ReportView();
        // The page opens at once but its options load later. Waiting for both the rows and the
        // visible content keeps the click below from reaching a row that is not shown yet.
        if (!QTest::qWaitFor([&] { return !view->OptionRows().isEmpty() && view->Content()->isVisible(); }, kSlowWaitMs))
            return qWarning("not loaded"), false;
        // Submitting must be impossible until an option is chosen. Checking the button before and
        // after the click proves that the choice enabled it. The answer itself is not sent here;
        // the caller clicks the button.
        if (page->SubmitButton()->isEnabled())
            return qWarning("submit enabled"), false;
        QTest::mouseClick(view->OptionRows().first()->RadioButton(), Qt::LeftButton);
        return page->SubmitButton()->isEnabled();
    }

private slots:
    // A failure here makes Qt Test skip all the test functions, so none of them runs without a
    // session.
    void initTestCase() { QVERIFY(StartSession(stand_in_, data_, &controller_)); }

    void init()
    {
        // Runs before every test function and every data row. Tests that submit an answer change
        // the state of a check-in, for example to "Reported", so the list is rebuilt each time:
        // one running and one ended check-in for each group.
        ReplaceCheckIns(stand_in_, QJsonArray{CheckIn(kGrade5, kRollCall, QStringLiteral("Roll call"), true),
                                              CheckIn(kGrade5, kRollCall + 1, QStringLiteral("Old"), false),
                                              CheckIn(kSafetyTeam, kMorningHeadcount, QStringLiteral("Now"), true),
                                              CheckIn(kSafetyTeam, kEvacuationDrill, QStringLiteral("Was"), false)});
        // Tests mark a group as opened from the conversation in this global container. A mark left
        // behind would send the next test's member back to the chat instead of the list.
        checkin_opened_from_chat.clear();
        stand_in_.drain();
    }

    void cleanup()
    {
        TakeShownBoxes();
        // No event loop runs between tests, so objects released with deleteLater() are destroyed
        // here and cannot reach into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { BLLController::GetUnInstance(); }

    void theCheckInTabShowsTheOverviewOrTheMembersList()
    {
        TLMessageCheckinFrame shell;
        shell.show();
        shell.SetGroupInfo(Group(kSafetyTeam));
        shell.ShowCheckInHome(kSafetyTeam);
        QVERIFY(shell.Overview());
        QCOMPARE(shell.Pages()->currentWidget(), shell.Overview());
        QCOMPARE(shell.Overview()->CurrentTab(), 0);
        QVERIFY(!shell.OrdinaryFrame());

        // The same shell now moves from a manager's group to a member's. The page of the former
        // role must be gone, not just hidden behind the new one.
        QVERIFY(OpenMemberHome(shell));
        QVERIFY(!shell.Overview());
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryFrame());
        auto *title = shell.OrdinaryFrame()->findChild<QLabel *>(QStringLiteral("checkin_top_bar_title"));
        QCOMPARE(title->text(), QStringLiteral("Check In List"));
        TLMessageOngoingCheckinItem *row = MemberRows(shell).first();
        QCOMPARE(row->StateLabel()->text(), QStringLiteral("Waiting to report"));
        QVERIFY(!row->CountLabel()->isVisible());
    }

    void twoQuickBubbleActionsSendOneStatusRequest()
    {
        TLMessageCheckinFrame shell;
        shell.SetGroupInfo(Group(kGrade5));
        const int before = Requests(QStringLiteral("CheckInStatusReq")).size();
        shell.ShowCheckInReport(kGrade5, kRollCall);
        // Sent while the first status request is still unanswered, so it is dropped, not queued:
        // the count grows by one and the last request still carries kRollCall, not kRollCall + 1.
        shell.ShowCheckInComment(kGrade5, kRollCall + 1);
        QTRY_VERIFY_WITH_TIMEOUT(shell.OrdinaryMyReport(), kSlowWaitMs);
        const QList<QJsonObject> asked = Requests(QStringLiteral("CheckInStatusReq"));
        QCOMPARE(asked.size(), before + 1);
        // Going through QVariant reads the id whether the JSON holds it as a number or as a
        // string.
        QCOMPARE(asked.last().value(QLatin1String("check_in_id")).toVariant().toLongLong(), kRollCall);
        // Answered: the next action is taken.
        shell.ShowCheckInReport(kGrade5, kRollCall);
        QCOMPARE(Requests(QStringLiteral("CheckInStatusReq")).size(), before + 2);
    }

    void aMembersBubbleActionByTheCheckInsState()
    {
        TLMessageCheckinFrame shell;
        shell.show();
        shell.SetGroupInfo(Group(kGrade5));
        QSignalSpy back(&shell, &TLMessageCheckinFrame::SigBackChat);
        shell.ShowCheckInReport(kGrade5, kRollCall);
        QTRY_VERIFY_WITH_TIMEOUT(shell.OrdinaryMyReport(), kSlowWaitMs);
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryMyReport());
        QVERIFY(shell.OrdinaryMyReport()->SubmitButton()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(Requests(QStringLiteral("CheckInSelectedStatusReq")).last().value(QLatin1String("check_in_id")).toVariant().toLongLong(),
                     kRollCall, kSlowWaitMs);
        // A running check-in keeps the member in the area, so nothing has sent him back to the
        // conversation so far. This also makes the count of 1 below belong to the ended check-in
        // alone.
        QCOMPARE(back.size(), 0);

        // The ended check-in is asked for while the answer page of the running one is open. The
        // status answer sends the member back with a text to show and also closes that page.
        shell.ShowCheckInReport(kGrade5, kRollCall + 1);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, kSlowWaitMs);
        QCOMPARE(back.first().first().toString(), QStringLiteral("Sorry, this Check In has been ended."));
        QTRY_VERIFY_WITH_TIMEOUT(!shell.OrdinaryMyReport(), kSlowWaitMs);
    }

    void aFailedStatusOffersARetryWithTheSameIds()
    {
        TLMessageCheckinFrame shell;
        shell.show();
        shell.SetGroupInfo(Group(kGrade5));
        // No check-in in the fixture has the id 4242, so the status request fails and the loading
        // panel shows its failure line in place of the pages.
        shell.ShowCheckInReport(kGrade5, 4242);
        QTRY_VERIFY_WITH_TIMEOUT(!shell.LoadingPanel()->FailureLine()->isHidden(), kSlowWaitMs);
        QVERIFY(!shell.Pages()->isVisible());
        const int before = Requests(QStringLiteral("CheckInStatusReq")).size();
        // The retry takes no arguments, so the shell has to remember the group and check-in of the
        // failed request. The new request is counted right after the call because it is sent
        // before the call returns.
        shell.onRetryLoading();
        const QList<QJsonObject> asked = Requests(QStringLiteral("CheckInStatusReq"));
        QCOMPARE(asked.size(), before + 1);
        QCOMPARE(asked.last().value(QLatin1String("group_id")).toVariant().toLongLong(), kGrade5);
        QCOMPARE(asked.last().value(QLatin1String("check_in_id")).toVariant().toLongLong(), qint64(4242));
    }

    void aMemberAnswersFromTheListAndSeesItReported()
    {
        TLMessageCheckinFrame shell;
        QVERIFY(OpenMemberHome(shell));
        QVERIFY(AnswerFromTheList(shell));
        // The spy is attached after the option is chosen and before the submit click, so it counts
        // only the signal caused by submitting.
        QSignalSpy shown(&shell, &TLMessageCheckinFrame::SigShowComment);
        QTest::mouseClick(shell.OrdinaryMyReport()->SubmitButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, kSlowWaitMs);
        QCOMPARE(shown.first().first().value<CallbackCheckInReportResStructOut>().trigger_origin, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!shell.OrdinaryMyReport(), kSlowWaitMs);
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryFrame());
        // The list is loaded again after the answer and may be empty for a moment, so the row is
        // awaited before first() is called on it. The state text is then polled because it changes
        // only with the reloaded data.
        QTRY_COMPARE_WITH_TIMEOUT(MemberRows(shell).size(), 1, kSlowWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(MemberRows(shell).first()->StateLabel()->text(), QStringLiteral("Reported"), kSlowWaitMs);
    }

    void aMemberWhoCameFromTheConversationStaysOnThePage()
    {
        TLMessageCheckinFrame shell;
        QVERIFY(OpenMemberHome(shell));
        // The mark is set after the list is open and before the answer. It alone turns the
        // reported origin from 0, as in the test above, into 1, and so keeps the answer page open.
        checkin_opened_from_chat.insert(kGrade5, 1);
        QVERIFY(AnswerFromTheList(shell));
        QSignalSpy shown(&shell, &TLMessageCheckinFrame::SigShowComment);
        QTest::mouseClick(shell.OrdinaryMyReport()->SubmitButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, kSlowWaitMs);
        QCOMPARE(shown.first().first().value<CallbackCheckInReportResStructOut>().trigger_origin, 1);
        // The page staying open can only be checked once the pending work is done; checked at
        // once, it would pass even if the page were about to close.
        QVERIFY(SettleStandIn(stand_in_));
        QVERIFY(shell.OrdinaryMyReport());
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryMyReport());
    }

    void backFromTheAnswerPageReloadsTheList()
    {
        TLMessageCheckinFrame shell;
        QVERIFY(OpenMemberHome(shell));
        QTest::mouseClick(MemberRows(shell).first(), Qt::LeftButton);
        QVERIFY(shell.OrdinaryMyReport());
        // The click sends the list request and switches the page before it returns, so both are
        // compared directly. The answer page is deleted later, which is why only its absence is
        // polled.
        const int before = Requests(QStringLiteral("OngoingCheckInListReq")).size();
        QTest::mouseClick(shell.OrdinaryMyReport()->BackLink(), Qt::LeftButton);
        QCOMPARE(Requests(QStringLiteral("OngoingCheckInListReq")).size(), before + 1);
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryFrame());
        QTRY_VERIFY_WITH_TIMEOUT(!shell.OrdinaryMyReport(), kSlowWaitMs);
    }

    void theFollowUpFormOpensForItsOwnGroupOnly()
    {
        TLMessageCheckinFrame shell;
        QVERIFY(OpenMemberHome(shell));
        QSignalSpy shown(&shell, &TLMessageCheckinFrame::SigShowComment);
        // The shell shows Grade 5 while this report belongs to Safety Team. It must open no form
        // and pass nothing on to the conversation.
        BLLController::EmitTriggerReportReq(FollowUp(kSafetyTeam, 0));
        QVERIFY(!shell.CreateReport());
        QCOMPARE(shown.size(), 0);

        BLLController::EmitTriggerReportReq(FollowUp(kGrade5, 1));
        TLMessageTipCreateTypeReport *form = shell.CreateReport();
        QVERIFY(form);
        QCOMPARE(shell.Pages()->currentWidget(), form);
        QCOMPARE(form->GetReturnMode(), 1);
        // Grade 5 has no VIP: the template is asked for under "0".
        QCOMPARE(form->report_type.vip_id, QStringLiteral("0"));
        QCOMPARE(form->report_type.report_file_name, QStringLiteral("District Bully Report"));
        QCOMPARE(form->report_type.type_name, QStringLiteral("Need help follow-up"));
        QCOMPARE(int(form->report_type.tip_tpl_type), 1);
        QCOMPARE(form->report_type.timestamp, qint64(1704153600000));
        QCOMPARE(form->report_type.check_in_id, kMorningHeadcount);
        QCOMPARE(form->report_type.check_in_report_id, qint64(5501));
        QCOMPARE(form->report_type.check_in_option_id, kNeedHelp);
        QCOMPARE(form->form->media_width, 540);
        QCOMPARE(form->form->group_id, kGrade5);
        const QJsonObject asked = Requests(QStringLiteral("GetTipTemplatePreviewFilePath")).last();
        QCOMPARE(asked.value(QLatin1String("vip_id")).toString(), QStringLiteral("0"));
        QCOMPARE(TakeBoxesOf(form), QStringList{QStringLiteral("Notification: Your Check In report has been "
                                                               "successfully submitted. Please complete the following form.")});
        // The conversation gets the report without leaving the form.
        QCOMPARE(shown.size(), 1);
        // The report came in with origin 1 but is passed on with 0. The form keeps the 1 as its
        // return mode, so the two values differ on purpose in this test.
        QCOMPARE(shown.first().first().value<CallbackCheckInReportResStructOut>().trigger_origin, 0);
        QCOMPARE(shown.first().first().value<CallbackCheckInReportResStructOut>().report_id, qint64(5501));
    }

    void aManagersFollowUpFormReadsTheGroupsTemplate()
    {
        TLMessageCheckinFrame shell;
        shell.show();
        OpenManagerPages(shell, 0);
        BLLController::EmitTriggerReportReq(FollowUp(kSafetyTeam, 0));
        TLMessageTipCreateTypeReport *form = shell.CreateReport();
        QVERIFY(form);
        QCOMPARE(form->report_type.vip_id, QStringLiteral("71017001"));
        // The template is on disk: the form is read at once.
        QTRY_VERIFY_WITH_TIMEOUT(form->form && form->form->isVisible(), kSlowWaitMs);
        // Taking the notice here also empties the list of boxes, so the check at the end of the
        // test sees only what the second opening adds.
        QCOMPARE(TakeBoxesOf(form).size(), 1);
        // Opening another type directly reuses the page and keeps its mode.
        TipTypeCreateStruct type;
        type.vip_id = QStringLiteral("71017001");
        type.report_file_name = QStringLiteral("District Bully Report");
        type.type_name = QStringLiteral("Bullying");
        // Mode 3 differs from the 0 the form was opened with, so reading 3 afterwards shows that
        // the direct opening leaves the mode alone. The report id, in contrast, drops from 5501 to
        // 0 because the new type carries none.
        form->SetReturnMode(3);
        shell.onShowCreateTypeReport(type);
        QCOMPARE(shell.CreateReport(), form);
        QCOMPARE(form->report_type.type_name, QStringLiteral("Bullying"));
        QCOMPARE(form->report_type.check_in_report_id, qint64(0));
        QCOMPARE(form->GetReturnMode(), 3);
        QVERIFY(TakeBoxesOf(form).isEmpty());
    }

    void theFollowUpFormReturnsByItsMode_data()
    {
        QTest::addColumn<qint64>("group");
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("fromChat");
        QTest::addColumn<QString>("page"); // shown afterwards, or "chat"
        // The first two rows differ only in fromChat: with origin 0 the mark on the group decides
        // between the list and the conversation. Origin 1 goes to the conversation without the
        // mark.
        QTest::newRow("member, from the list") << kGrade5 << 0 << false << "member list";
        QTest::newRow("member, list opened from the conversation") << kGrade5 << 0 << true << "chat";
        QTest::newRow("from the conversation") << kGrade5 << 1 << false << "chat";
        QTest::newRow("manager, from the running view") << kSafetyTeam << 0 << false << "overview";
        QTest::newRow("manager for himself, from option details") << kSafetyTeam << 2 << false << "option details";
        QTest::newRow("manager for himself, from Unreported") << kSafetyTeam << 3 << false << "running view";
        // Origin 7 matches no known return mode, so confirming the form must change nothing.
        QTest::newRow("unknown mode") << kSafetyTeam << 7 << false << "form";
    }

    void theFollowUpFormReturnsByItsMode()
    {
        QFETCH(qint64, group);
        QFETCH(int, origin);
        QFETCH(bool, fromChat);
        QFETCH(QString, page);
        TLMessageCheckinFrame shell;
        if (group == kGrade5) {
            QVERIFY(OpenMemberHome(shell));
            QVERIFY(AnswerFromTheList(shell));
        } else {
            shell.show();
            OpenManagerPages(shell, origin);
        }
        // Set before the callback is emitted and the form confirmed, so the mark is in place
        // whichever of the two steps reads it.
        if (fromChat)
            checkin_opened_from_chat.insert(group, 1);
        QSignalSpy back(&shell, &TLMessageCheckinFrame::SigBackChat);
        // The callback is emitted directly instead of submitting the answer, so the origin comes
        // from the data row and not from how the page was opened.
        BLLController::EmitTriggerReportReq(FollowUp(group, origin));
        QVERIFY(shell.CreateReport());
        // Counted after the form is open, so that only requests caused by confirming it are
        // measured.
        const int listsBefore = Requests(QStringLiteral("OngoingCheckInListReq")).size();
        const int optionBefore = Requests(QStringLiteral("CheckInOptionSelectedMemberListReq")).size();
        shell.CreateReport()->onChooseOk();
        // Closed pages are deleted later. Forcing this now lets the checks below find them gone
        // without waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(back.size(), page == QLatin1String("chat") ? 1 : 0);
        // Returning after a completed form carries no text, unlike the return from an ended
        // check-in, which brings a message.
        if (!back.isEmpty())
            QCOMPARE(back.first().first().toString(), QString());
        QWidget *current = shell.Pages()->currentWidget();
        if (page == QLatin1String("member list")) {
            QCOMPARE(current, shell.OrdinaryFrame());
            QVERIFY(!shell.OrdinaryMyReport());
            QCOMPARE(Requests(QStringLiteral("OngoingCheckInListReq")).size(), listsBefore + 1);
        } else if (page == QLatin1String("overview")) {
            QCOMPARE(current, shell.Overview());
            QVERIFY(!shell.CheckinListFrame());
        } else if (page == QLatin1String("option details")) {
            QCOMPARE(current, shell.OptionDetails());
            QVERIFY(!shell.HelpReport());
            // Option details must load their members again after the report. Here the request may
            // come a little later and more than once, so it is polled with "more than" instead of
            // an exact count.
            QTRY_VERIFY_WITH_TIMEOUT(Requests(QStringLiteral("CheckInOptionSelectedMemberListReq")).size() > optionBefore, kSlowWaitMs);
        } else if (page == QLatin1String("running view")) {
            QCOMPARE(current, shell.CheckinListFrame());
            // The running view has to come back on the Unreported tab that OpenManagerPages()
            // selected, not on its first one.
            QCOMPARE(shell.CheckinListFrame()->TabPages()->currentWidget(), shell.CheckinListFrame()->UnreportedPage());
            QVERIFY(!shell.HelpReport());
        } else {
            // The form itself stays; leaving it is the conversation's or nothing.
            QVERIFY(shell.CreateReport());
            if (page == QLatin1String("form"))
                QCOMPARE(current, shell.CreateReport());
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it for the test to link.
QTEST_MAIN(TstCheckinShell)
#include "tst_checkin_shell.moc"
