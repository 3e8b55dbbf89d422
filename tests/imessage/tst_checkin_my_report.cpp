// The report view: loading a member's answer in each mode, choosing an
// option, the report request, the follow-up form and the refusals, against
// the real bridge and the stand-in library.
#include "checkin/tl_checkin_my_report_item.h"
#include "checkin/tl_checkin_report_member_info.h"
#include "checkin/tl_message_checkin_my_report_frame.h"
#include "decoders/tl_checkin_report_events.h"
#include "tl_checkin_test_support.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_notice_test_support.h"
#include "tl_pain_text_edit.h"
#include "tl_slow_wait.h"
#include "ui_label.h"

#include <QJsonDocument>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>

using namespace checkin_demo;


namespace {

constexpr qint64 kSam = 100004; // has not reported

// Fills in the member's own id and name and leaves the reporter fields at their defaults. That is
// why the "self" row of the report request test expects "0/" as reporter: id 0 and an empty name.
CheckinReportMemberStruct Self()
{
    CheckinReportMemberStruct member;
    member.user_id = kAlex;
    member.user_name = QStringLiteral("Alex Moreno");
    return member;
}

CheckInReportMemberInfo Member(qint64 id, const QString &name)
{
    return CheckInReportMemberInfo{id, name, 0};
}

// Several members (mode 2): the member fields stay empty.
CheckinReportMemberStruct ForOthers(const QList<CheckInReportMemberInfo> &users)
{
    // The reporter is Alex in this helper and in ForMember(), which builds on it. user_id keeps
    // its default here, so a view loaded with this struct has to take the id it asks for from the
    // reporter.
    CheckinReportMemberStruct member;
    member.report_by_user_id = kAlex;
    member.report_by_user_name = QStringLiteral("Alex Moreno");
    member.report_users = users;
    return member;
}

// One member (mode 1).
CheckinReportMemberStruct ForMember(qint64 id, const QString &name)
{
    // The same member ends up in two places, as the single entry of report_users and in user_id
    // and user_name, while the reporter stays Alex. The two copies have to agree, because the
    // tests check the user asked for and the users sent separately.
    CheckinReportMemberStruct member = ForOthers({Member(id, name)});
    member.user_id = id;
    member.user_name = name;
    return member;
}

// Packs texts, order and choice into one list, so a single comparison covers all three: with "Yes"
// chosen out of two options the result is "Yes*", "No". Two starred rows would fail such a
// comparison as well, which is how the tests prove that one option at a time is checked.
QStringList OptionTexts(const TLMessageCheckinMyReportFrame &view)
{
    QStringList texts;
    for (const CheckinMyReportItem *row : view.OptionRows())
        texts << row->OptionText() + (row->IsChecked() ? QStringLiteral("*") : QString());
    return texts;
}

// Finds a row by its exact text, without the star that OptionTexts() adds. Callers use the result
// without testing for nullptr, so the text must be one of the loaded options and Load() must have
// succeeded first.
CheckinMyReportItem *Row(const TLMessageCheckinMyReportFrame &view, const QString &text)
{
    for (CheckinMyReportItem *row : view.OptionRows()) {
        if (row->OptionText() == text)
            return row;
    }
    return nullptr;
}

} // namespace

class TstCheckinMyReport : public QObject
{
    Q_OBJECT

    CorvaneStandIn stand_in_;
    // Outlives the session: Qt deletes the directory when the test object is destroyed, which is
    // after cleanupTestCase() has run.
    QTemporaryDir data_;
    BLLController *controller_ = nullptr;

    // Gives the recorded requests of one export in sending order, so last() is the newest. Tests
    // that count requests compare with a count taken just before the call instead of assuming that
    // the list starts empty.
    QList<QJsonObject> Requests(const QString &exportName) { return requestsOf(stand_in_, exportName); }

    // Loads the view and waits for the answer.
    static bool Load(TLMessageCheckinMyReportFrame &view, const CheckinReportMemberStruct &member, int mode,
                     qint64 checkIn = kMorningHeadcount, qint64 group = kSafetyTeam)
    {
        // The member has to be set before the request goes out, because the user id in the request
        // depends on member and mode.
        view.SetReportMember(member, mode);
        view.GetCheckInSelectedStatusReq(group, checkIn);
        // Waits for the rows and for the visible content, as either alone would not show that the
        // view is ready for clicks. A child of a hidden window is not visible in Qt, so without an
        // earlier show() this times out and returns false even if the answer arrived.
        return QTest::qWaitFor([&] { return !view.OptionRows().isEmpty() && view.Content()->isVisible(); }, kSlowWaitMs);
    }

private slots:
    void initTestCase()
    {
        // The data tables below hold this struct in a column, and Qt Test stores and fetches such
        // values by their meta type.
        qRegisterMetaType<CheckinReportMemberStruct>();
        // A failure here makes Qt Test skip every test function, which fits, as none of them can
        // work without the session.
        QVERIFY(StartSession(stand_in_, data_, &controller_));
    }

    // Qt Test calls this before each test function and again before each data row. Several tests
    // replace the check-ins, one of them with an empty list, and without the restore the next load
    // of the morning headcount would find nothing.
    void init()
    {
        RestoreDemoCheckIns(stand_in_);
        stand_in_.drain();
    }

    // Takes away boxes that are still open after a test, so that they don't carry over into the
    // next one.
    void cleanup() { TakeShownBoxes(); }

    void cleanupTestCase() { BLLController::GetUnInstance(); }

    // askedFor is the user id the status request must carry, a star in options marks the
    // preselected row, and reportForShown says whether the "report for" label and the selected
    // count are visible.
    void theStatusLineAndTheOptionsFollowModeAndStoredReport_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<CheckinReportMemberStruct>("member");
        QTest::addColumn<qint64>("askedFor");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("reportForShown");
        // Shared by two rows: mode 0, and mode 1 with Alex as the member. The wording therefore
        // depends on whether the member is oneself and not on the mode alone.
        const QString own = QStringLiteral("Your report has been submitted. You can modify your report and submit again.");
        QTest::newRow("self, reported") << 0 << Self() << kAlex << own
                                        << QStringList{"Safe*", "Need help", "Not on site"} << false;
        QTest::newRow("one member, reported by alex")
            << 1 << ForMember(kPriya, QStringLiteral("Priya Nair")) << kPriya
            << QStringLiteral("The report has been submitted by Alex Moreno. You can modify the report and submit again.")
            << QStringList{"Safe*", "Need help", "Not on site"} << false;
        QTest::newRow("one member, not reported")
            << 1 << ForMember(kSam, QStringLiteral("Sam Lee")) << kSam
            << QStringLiteral("You can submit Check In response on behalf of Sam Lee.")
            << QStringList{"Safe", "Need help", "Not on site"} << false;
        QTest::newRow("one member who is oneself")
            << 1 << ForMember(kAlex, QStringLiteral("Alex Moreno")) << kAlex << own
            << QStringList{"Safe*", "Need help", "Not on site"} << false;
        // Several members: asked for the reporter, every option left open.
        QTest::newRow("several members")
            << 2 << ForOthers({Member(kPriya, QStringLiteral("Priya Nair")), Member(kSam, QStringLiteral("Sam Lee"))})
            << kAlex << QStringLiteral("You can report for the selected users.")
            << QStringList{"Safe", "Need help", "Not on site"} << true;
    }

    void theStatusLineAndTheOptionsFollowModeAndStoredReport()
    {
        QFETCH(int, mode);
        QFETCH(CheckinReportMemberStruct, member);
        QFETCH(qint64, askedFor);
        QFETCH(QString, status);
        QFETCH(QStringList, options);
        QFETCH(bool, reportForShown);
        TLMessageCheckinMyReportFrame view(nullptr, 0);
        view.resize(500, 600);
        view.show();
        // Connected before the load because the view announces its submit state while loading. The
        // last line of this test reads submit.last(), which needs at least one recorded signal.
        QSignalSpy submit(&view, &TLMessageCheckinMyReportFrame::SigSubmitStatus);
        QVERIFY(Load(view, member, mode));
        const QJsonObject asked = Requests(QStringLiteral("CheckInSelectedStatusReq")).last();
        QCOMPARE(asked.value(QLatin1String("user_id")).toVariant().toLongLong(), askedFor);
        QCOMPARE(asked.value(QLatin1String("check_in_id")).toVariant().toLongLong(), kMorningHeadcount);
        QCOMPARE(view.StatusLine()->text(), status);
        QCOMPARE(OptionTexts(view), options);
        QCOMPARE(view.ReportForLabel()->isVisible(), reportForShown);
        QCOMPARE(view.SelectedCountLabel()->isVisible(), reportForShown);
        // The count text is checked just for the row with several members, where the two entries
        // given to ForOthers() must give "2 selected user(s)".
        if (reportForShown)
            QCOMPARE(view.SelectedCountLabel()->text(), QStringLiteral("2 selected user(s)"));
        QVERIFY(view.SubjectLabel()->isVisible());
        // Submit must be possible exactly when a row is preselected. Joined, "Safe*", "Need help",
        // "Not on site" contains a star and expects true; the several members row has none and
        // expects false, although Alex himself has a stored "Safe".
        QCOMPARE(submit.last().first().toBool(), options.join(QString()).contains(QLatin1Char('*')));
    }

    void oneOptionAtATimeAndSubmitFollowsTheChoice()
    {
        // Replaces the whole list with check-in 9, which has an empty subject and no stored
        // report. The view thus starts with nothing chosen, which the demo data would not give for
        // Alex.
        ReplaceCheckIns(stand_in_, QJsonArray{CheckIn(kSafetyTeam, 9, QString(), true)});
        TLMessageCheckinMyReportFrame view(nullptr, 0);
        view.resize(500, 600);
        view.show();
        QSignalSpy submit(&view, &TLMessageCheckinMyReportFrame::SigSubmitStatus);
        QVERIFY(Load(view, Self(), 0, 9));
        // An empty subject hides its label; no stored report hides the header.
        QVERIFY(!view.SubjectLabel()->isVisible());
        QVERIFY(!view.StatusLine()->isVisible());
        QCOMPARE(submit.last().first().toBool(), false);
        // With no option chosen, asking for the report must send nothing, so the number of
        // recorded requests has to be the same after the call.
        const int sent = Requests(QStringLiteral("CheckInReportReq")).size();
        view.GetCheckInReportReq();
        QCOMPARE(Requests(QStringLiteral("CheckInReportReq")).size(), sent);

        QTest::mouseClick(Row(view, QStringLiteral("Yes"))->RadioButton(), Qt::LeftButton);
        QCOMPARE(OptionTexts(view), (QStringList{"Yes*", "No"}));
        QCOMPARE(submit.last().first().toBool(), true);
        QTest::mouseClick(Row(view, QStringLiteral("No"))->RadioButton(), Qt::LeftButton);
        QCOMPARE(OptionTexts(view), (QStringList{"Yes", "No*"}));
        // The comment does not enter the rule.
        view.CommentBox()->setPlainText(QStringLiteral("later"));
        QCOMPARE(submit.last().first().toBool(), true);
        // Clicking the chosen row once more withdraws the choice, and submit goes back to false. A
        // plain exclusive radio button would stay checked here, so this behaviour has to survive
        // changes to the row widget.
        QTest::mouseClick(Row(view, QStringLiteral("No"))->RadioButton(), Qt::LeftButton);
        QCOMPARE(submit.last().first().toBool(), false);
    }

    void theReportRequestInEachMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<CheckinReportMemberStruct>("member");
        QTest::addColumn<QString>("users");
        QTest::addColumn<QString>("reporter");
        // The users column is compact JSON compared as text. QJsonObject keeps its keys sorted,
        // hence id, member_type, name. The reporter column is written as id/name.
        QTest::newRow("self") << 0 << Self() << QStringLiteral("[{\"id\":100001,\"member_type\":0,\"name\":\"Alex Moreno\"}]")
                              << QStringLiteral("0/");
        QTest::newRow("one member") << 1 << ForMember(kSam, QStringLiteral("Sam Lee"))
                                    << QStringLiteral("[{\"id\":100004,\"member_type\":0,\"name\":\"Sam Lee\"}]")
                                    << QStringLiteral("100001/Alex Moreno");
        QTest::newRow("several members")
            << 2 << ForOthers({Member(kPriya, QStringLiteral("Priya Nair")), Member(kSam, QStringLiteral("Sam Lee"))})
            << QStringLiteral("[{\"id\":100003,\"member_type\":0,\"name\":\"Priya Nair\"},"
                              "{\"id\":100004,\"member_type\":0,\"name\":\"Sam Lee\"}]")
            << QStringLiteral("100001/Alex Moreno");
    }

    // Runs the same steps in each mode, so that the only differences in the request are who is
    // reported for and who is named as reporter.
    void theReportRequestInEachMode()
    {
        QFETCH(int, mode);
        QFETCH(CheckinReportMemberStruct, member);
        QFETCH(QString, users);
        QFETCH(QString, reporter);
        TLMessageCheckinMyReportFrame view(nullptr, 0);
        view.show();
        QVERIFY(Load(view, member, mode));
        // Attached after the load, so that it counts only what follows from the submission.
        QSignalSpy shown(&view, &TLMessageCheckinMyReportFrame::SigShowComment);
        QTest::mouseClick(Row(view, QStringLiteral("Not on site"))->RadioButton(), Qt::LeftButton);
        // Only spaces: sent as no comment.
        view.CommentBox()->setPlainText(QStringLiteral("   "));
        view.GetCheckInReportReq();
        // Read straight after the call without waiting, so the request must already be recorded
        // when GetCheckInReportReq() returns. The answer comes later and is awaited further down.
        const QJsonObject sent = Requests(QStringLiteral("CheckInReportReq")).last();
        QCOMPARE(sent.value(QLatin1String("group_id")).toVariant().toLongLong(), kSafetyTeam);
        const QJsonObject report = sent.value(QLatin1String("report")).toObject();
        QCOMPARE(report.value(QLatin1String("check_in_id")).toVariant().toLongLong(), kMorningHeadcount);
        QCOMPARE(report.value(QLatin1String("check_in_subject")).toString(), QStringLiteral("Morning headcount"));
        QCOMPARE(report.value(QLatin1String("check_in_option_id")).toVariant().toLongLong(), qint64(931003));
        QCOMPARE(report.value(QLatin1String("check_in_option_name")).toString(), QStringLiteral("Not on site"));
        QCOMPARE(report.value(QLatin1String("comment")).toString(), QString());
        // Comparing the array as one string also fixes the order of the users: Priya before Sam,
        // as in the list passed to ForOthers().
        QCOMPARE(QString::fromUtf8(QJsonDocument(report.value(QLatin1String("report_users")).toArray())
                                       .toJson(QJsonDocument::Compact)),
                 users);
        // A missing id converts to 0 and a missing name to an empty string, so "0/" matches a
        // report without reporter fields as well as one that carries them empty.
        QCOMPARE(QStringLiteral("%1/%2")
                     .arg(report.value(QLatin1String("report_by_user_id")).toVariant().toLongLong())
                     .arg(report.value(QLatin1String("report_by_user_name")).toString()),
                 reporter);
        // An accepted report gives one SigShowComment whose result is 1, and no notice box may
        // appear beside it.
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, kSlowWaitMs);
        QCOMPARE(shown.first().first().value<CallbackCheckInReportResStructOut>().result, 1);
        QVERIFY(TakeBoxesOf(&view).isEmpty());
    }

    // followUp says which signal must end the submission: true for SigTriggerReportReq from the
    // controller, false for SigShowComment from the view.
    void theFollowUpFormIsAskedForOnlyBySelfReports_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<CheckinReportMemberStruct>("member");
        QTest::addColumn<bool>("followUp");
        QTest::newRow("self") << 0 << Self() << true;
        // Several members holding only the reporter count as his own report.
        QTest::newRow("only the reporter selected")
            << 2 << ForOthers({Member(kAlex, QStringLiteral("Alex Moreno"))}) << true;
        QTest::newRow("one other member") << 1 << ForMember(kSam, QStringLiteral("Sam Lee")) << false;
    }

    void theFollowUpFormIsAskedForOnlyBySelfReports()
    {
        QFETCH(int, mode);
        QFETCH(CheckinReportMemberStruct, member);
        QFETCH(bool, followUp);
        TLMessageCheckinMyReportFrame view(nullptr, 0);
        view.show();
        QVERIFY(Load(view, member, mode));
        // The 3 has no meaning of its own here. It is set before the report so that the test can
        // find the same number again as trigger_origin in the record.
        view.SetFollowUpOrigin(3);
        QSignalSpy shown(&view, &TLMessageCheckinMyReportFrame::SigShowComment);
        QSignalSpy triggered(controller_, &BLLController::SigTriggerReportReq);
        QTest::mouseClick(Row(view, QStringLiteral("Need help"))->RadioButton(), Qt::LeftButton);
        view.GetCheckInReportReq();
        // Waits on the sum because just one of the two signals is expected. Whichever comes first
        // ends the wait, and the next check tells which it was: for Sam the sum is 0 + 1 from the
        // controller's side being silent, for Alex it is the other way round.
        QTRY_COMPARE_WITH_TIMEOUT(shown.size() + triggered.size(), 1, kSlowWaitMs);
        QCOMPARE(triggered.size(), followUp ? 1 : 0);
        if (followUp) {
            const auto record = triggered.first().first().value<CallbackCheckInReportResStructOut>();
            QCOMPARE(record.trigger_origin, 3);
            QVERIFY(!record.trigger_report.file_url.isEmpty());
            // Matters for the row that starts in mode 2 with only the reporter selected:
            // submitting turns the view into a self report, mode 0.
            QCOMPARE(view.Mode(), 0);
        }
    }

    // ForOthers() leaves user_id unset, so when the view switches from mode 2 to mode 0 it has to
    // take the member from the selection. The refusal keeps the view open after the switch, which
    // lets the test look at the member, submit again and reload.
    void aSelfReportSwitchedFromMultiSelectKeepsNamingTheMember()
    {
        TLMessageCheckinMyReportFrame view(nullptr, 0);
        view.show();
        QVERIFY(Load(view, ForOthers({Member(kAlex, QStringLiteral("Alex Moreno"))}), 2));
        // Mode 2 opens with no row preselected, so this click chooses "Safe". In mode 0 the row
        // would already be checked, and the click would withdraw it.
        QTest::mouseClick(Row(view, QStringLiteral("Safe"))->RadioButton(), Qt::LeftButton);
        // The check-in ends before the answer: the report is refused.
        ReplaceCheckIns(stand_in_, QJsonArray{});
        view.GetCheckInReportReq();
        QCOMPARE(WaitForBoxesOf(&view), QStringList{QStringLiteral("Notification: Sorry, this Check In has been ended.")});
        // The switch to mode 0 stays in force after the refusal, so everything below runs as a
        // self report.
        QCOMPARE(view.Mode(), 0);
        QCOMPARE(view.ReportMember().user_id, kAlex);
        QCOMPARE(view.ReportMember().user_name, QStringLiteral("Alex Moreno"));
        // The resubmit and a reload name the same member, never user 0.
        QCOMPARE(OptionTexts(view).first(), QStringLiteral("Safe*"));
        view.GetCheckInReportReq();
        const QJsonArray users = Requests(QStringLiteral("CheckInReportReq"))
                                     .last()
                                     .value(QLatin1String("report"))
                                     .toObject()
                                     .value(QLatin1String("report_users"))
                                     .toArray();
        QCOMPARE(users.size(), 1);
        QCOMPARE(users.first().toObject().value(QLatin1String("id")).toVariant().toLongLong(), kAlex);
        // The check-in is still gone, so the second submission is refused too. Its box is awaited
        // here so that the reload starts after that answer has been handled.
        QVERIFY(!WaitForBoxesOf(&view).isEmpty());
        // Only the request matters: the user id is checked at once, and the answer is not awaited.
        view.GetCheckInSelectedStatusReq(kSafetyTeam, kMorningHeadcount);
        QCOMPARE(Requests(QStringLiteral("CheckInSelectedStatusReq")).last().value(QLatin1String("user_id")).toVariant().toLongLong(),
                 kAlex);
    }

    void refusalsKeepTheChoice_data()
    {
        QTest::addColumn<bool>("endedMeanwhile");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::newRow("ended") << true << 0 << QStringLiteral("Sorry, this Check In has been ended.");
        // alex.moreno is a plain member of the group: he may not answer for others.
        QTest::newRow("refused") << false << 1 << QStringLiteral("Failed to submit your report. Please try again.");
    }

    // Both rows load and choose in the same way and differ in why the report is turned down.
    // Either way the user must be able to submit again without entering anything anew.
    void refusalsKeepTheChoice()
    {
        QFETCH(bool, endedMeanwhile);
        QFETCH(int, mode);
        QFETCH(QString, box);
        // The check-in is open at this point in both rows, since the view must load and offer its
        // options before the refusal can be provoked.
        ReplaceCheckIns(stand_in_, QJsonArray{CheckIn(kGrade5, 9, QStringLiteral("Roll call"), true)});
        TLMessageCheckinMyReportFrame view(nullptr, 0);
        view.show();
        QVERIFY(Load(view, mode == 0 ? Self() : ForMember(kSam, QStringLiteral("Sam Lee")), mode, 9, kGrade5));
        QTest::mouseClick(Row(view, QStringLiteral("No"))->RadioButton(), Qt::LeftButton);
        view.CommentBox()->setPlainText(QStringLiteral("gate 3"));
        // Same group, id and subject, with only the last argument turned to false. The view still
        // shows the options it loaded earlier and learns of the end from the answer to its report.
        if (endedMeanwhile)
            ReplaceCheckIns(stand_in_, QJsonArray{CheckIn(kGrade5, 9, QStringLiteral("Roll call"), false)});
        QSignalSpy shown(&view, &TLMessageCheckinMyReportFrame::SigShowComment);
        view.GetCheckInReportReq();
        QCOMPARE(WaitForBoxesOf(&view), QStringList{QStringLiteral("Notification: ") + box});
        // Checked after the box has appeared, when the refusal has been handled; before that, a
        // count of 0 would prove nothing.
        QCOMPARE(shown.size(), 0);
        QCOMPARE(OptionTexts(view), (QStringList{"Yes", "No*"}));
        QCOMPARE(view.CommentBox()->toPlainText(), QStringLiteral("gate 3"));
        QVERIFY(view.Content()->isVisible());
    }

    void aFailedLoadOffersARetry()
    {
        TLMessageCheckinMyReportFrame view(nullptr, 0);
        view.show();
        view.SetReportMember(Self(), 0);
        // No check-in in the demo data has this id, so the load fails. The id is also easy to
        // recognise in the repeated request.
        view.GetCheckInSelectedStatusReq(kSafetyTeam, 424242);
        QTRY_VERIFY_WITH_TIMEOUT(view.LoadingView()->isVisible() && !view.Content()->isVisible(), kSlowWaitMs);
        // isHidden() tells whether the line itself was hidden, regardless of its parents. The
        // check before it already covers the visibility of the loading view.
        QTRY_VERIFY_WITH_TIMEOUT(!view.LoadingView()->FailureLine()->isHidden(), kSlowWaitMs);
        const int before = Requests(QStringLiteral("CheckInSelectedStatusReq")).size();
        // The retry gets no arguments, so the view has to remember group and check-in from the
        // failed load. It must send exactly one more request, with the same id.
        view.onRetryLoading();
        const QList<QJsonObject> asked = Requests(QStringLiteral("CheckInSelectedStatusReq"));
        QCOMPARE(asked.size(), before + 1);
        QCOMPARE(asked.last().value(QLatin1String("check_in_id")).toVariant().toLongLong(), qint64(424242));
    }

    // Both views hang on the one controller, so the answer to a report can reach both. Each has to
    // recognise its own, otherwise one user's submission would also complete a second open view.
    void anAnswerToAnotherViewChangesNothing()
    {
        TLMessageCheckinMyReportFrame mine(nullptr, 0);
        TLMessageCheckinMyReportFrame other(nullptr, 0);
        mine.show();
        other.show();
        QVERIFY(Load(mine, Self(), 0));
        QSignalSpy shown(&mine, &TLMessageCheckinMyReportFrame::SigShowComment);
        QVERIFY(Load(other, Self(), 0));
        QTest::mouseClick(Row(other, QStringLiteral("Not on site"))->RadioButton(), Qt::LeftButton);
        QSignalSpy otherShown(&other, &TLMessageCheckinMyReportFrame::SigShowComment);
        other.GetCheckInReportReq();
        // Waiting for the other view's signal first gives the zero check below its meaning: by
        // then the answer has arrived and been handled.
        QTRY_COMPARE_WITH_TIMEOUT(otherShown.size(), 1, kSlowWaitMs);
        QCOMPARE(shown.size(), 0);
    }

    void theSelectedUsersWindowListsTheNamesSorted()
    {
        TLMessageCheckinMyReportFrame view(nullptr, 0);
        view.show();
        // The names are passed out of order as beta, Alpha, <gamma> & co, so a window that kept
        // the given order would fail. The last one holds characters that have a meaning in rich
        // text and must come back unchanged.
        QVERIFY(Load(view, ForOthers({Member(3, QStringLiteral("beta")), Member(4, QStringLiteral("Alpha")),
                                      Member(5, QStringLiteral("<gamma> & co"))}),
                     2));
        QTest::mouseClick(view.SelectedCountLabel(), Qt::LeftButton);
        // The window is looked up among the view's children, so it has to be created with the view
        // as its parent.
        CheckinReportMemberInfo *window = view.findChild<CheckinReportMemberInfo *>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Selected Users"));
        QTRY_VERIFY_WITH_TIMEOUT(window->List()->isVisible(), kSlowWaitMs);
        // The sign "<" sorts before the letters, then "Alpha" before "beta".
        QCOMPARE(window->ShownNames(), (QStringList{"<gamma> & co", "Alpha", "beta"}));
        window->close();
        // Closing must destroy the window and not just hide it, as a hidden child would still be
        // found. The wait leaves room for a deletion that happens later in the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!view.findChild<CheckinReportMemberInfo *>(), kSlowWaitMs);
    }
};

QTEST_MAIN(TstCheckinMyReport)
#include "tst_checkin_my_report.moc"
