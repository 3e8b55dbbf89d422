// The check-in area of a group: which page a manager or a member gets, the
// status request of the conversation's actions, and a member's answer from
// the list, against the real bridge and the stand-in library. A manager's
// routes are in tst_checkin_running.
#include "checkin/tl_checkin_my_report_item.h"
#include "checkin/tl_checkin_ordinary_frame.h"
#include "checkin/tl_checkin_ordinary_my_report.h"
#include "checkin/tl_message_checkin_frame.h"
#include "checkin/tl_message_checkin_my_report_frame.h"
#include "checkin/tl_message_ongoing_checkin.h"
#include "checkin/tl_message_ongoing_checkin_item.h"
#include "checkin/tl_message_show_frame.h"
#include "message/tl_checkin_opened_from_chat.h"
#include "tl_basic_button.h"
#include "tl_checkin_test_support.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_notice_test_support.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace checkin_demo;

namespace {

constexpr qint64 kRollCall = 9;

// The member's list rows once loaded.
QList<TLMessageOngoingCheckinItem *> MemberRows(TLMessageCheckinFrame &shell)
{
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

    // A member's area of Grade 5 with its list loaded.
    bool OpenMemberHome(TLMessageCheckinFrame &shell)
    {
        shell.resize(600, 600);
        shell.show();
        shell.SetGroupInfo(Group(kGrade5));
        shell.ShowCheckInHome(kGrade5);
        return QTest::qWaitFor([&] { return MemberRows(shell).size() == 1; });
    }

    // Opens the list's check-in and chooses its first option.
    bool AnswerFromTheList(TLMessageCheckinFrame &shell)
    {
        QTest::mouseClick(MemberRows(shell).first(), Qt::LeftButton);
        TLCheckinOrdinaryMyReport *page = shell.OrdinaryMyReport();
        if (!page || shell.Pages()->currentWidget() != page)
            return qWarning("no answer page"), false;
        TLMessageCheckinMyReportFrame *view = page->ReportView();
        if (!QTest::qWaitFor([&] { return !view->OptionRows().isEmpty() && view->Content()->isVisible(); }))
            return qWarning("not loaded"), false;
        if (page->SubmitButton()->isEnabled())
            return qWarning("submit enabled"), false;
        QTest::mouseClick(view->OptionRows().first()->RadioButton(), Qt::LeftButton);
        return page->SubmitButton()->isEnabled();
    }

private slots:
    void initTestCase() { QVERIFY(StartSession(stand_in_, data_, &controller_)); }

    void init()
    {
        ReplaceCheckIns(stand_in_, QJsonArray{CheckIn(kGrade5, kRollCall, QStringLiteral("Roll call"), true),
                                              CheckIn(kGrade5, kRollCall + 1, QStringLiteral("Old"), false),
                                              CheckIn(kSafetyTeam, kMorningHeadcount, QStringLiteral("Now"), true),
                                              CheckIn(kSafetyTeam, kEvacuationDrill, QStringLiteral("Was"), false)});
        checkin_opened_from_chat.clear();
        stand_in_.drain();
    }

    void cleanup()
    {
        TakeShownBoxes();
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
        shell.ShowCheckInComment(kGrade5, kRollCall + 1);
        QTRY_VERIFY(shell.OrdinaryMyReport());
        const QList<QJsonObject> asked = Requests(QStringLiteral("CheckInStatusReq"));
        QCOMPARE(asked.size(), before + 1);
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
        QTRY_VERIFY(shell.OrdinaryMyReport());
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryMyReport());
        QVERIFY(shell.OrdinaryMyReport()->SubmitButton()->isVisible());
        QTRY_COMPARE(Requests(QStringLiteral("CheckInSelectedStatusReq")).last().value(QLatin1String("check_in_id")).toVariant().toLongLong(),
                     kRollCall);
        QCOMPARE(back.size(), 0);

        shell.ShowCheckInReport(kGrade5, kRollCall + 1);
        QTRY_COMPARE(back.size(), 1);
        QCOMPARE(back.first().first().toString(), QStringLiteral("Sorry, this Check In has been ended."));
        QTest::qWait(10);
        QVERIFY(!shell.OrdinaryMyReport());
    }

    void aFailedStatusOffersARetryWithTheSameIds()
    {
        TLMessageCheckinFrame shell;
        shell.show();
        shell.SetGroupInfo(Group(kGrade5));
        shell.ShowCheckInReport(kGrade5, 4242);
        QTRY_VERIFY(!shell.LoadingPanel()->FailureLine()->isHidden());
        QVERIFY(!shell.Pages()->isVisible());
        const int before = Requests(QStringLiteral("CheckInStatusReq")).size();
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
        QSignalSpy shown(&shell, &TLMessageCheckinFrame::SigShowComment);
        QTest::mouseClick(shell.OrdinaryMyReport()->SubmitButton(), Qt::LeftButton);
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().value<CallbackCheckInReportResStructOut>().trigger_origin, 0);
        QTest::qWait(10);
        QVERIFY(!shell.OrdinaryMyReport());
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryFrame());
        QTRY_COMPARE(MemberRows(shell).size(), 1);
        QTRY_COMPARE(MemberRows(shell).first()->StateLabel()->text(), QStringLiteral("Reported"));
    }

    void aMemberWhoCameFromTheConversationStaysOnThePage()
    {
        TLMessageCheckinFrame shell;
        QVERIFY(OpenMemberHome(shell));
        checkin_opened_from_chat.insert(kGrade5, 1);
        QVERIFY(AnswerFromTheList(shell));
        QSignalSpy shown(&shell, &TLMessageCheckinFrame::SigShowComment);
        QTest::mouseClick(shell.OrdinaryMyReport()->SubmitButton(), Qt::LeftButton);
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().value<CallbackCheckInReportResStructOut>().trigger_origin, 1);
        QTest::qWait(10);
        QVERIFY(shell.OrdinaryMyReport());
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryMyReport());
    }

    void backFromTheAnswerPageReloadsTheList()
    {
        TLMessageCheckinFrame shell;
        QVERIFY(OpenMemberHome(shell));
        QTest::mouseClick(MemberRows(shell).first(), Qt::LeftButton);
        QVERIFY(shell.OrdinaryMyReport());
        const int before = Requests(QStringLiteral("OngoingCheckInListReq")).size();
        QTest::mouseClick(shell.OrdinaryMyReport()->BackLink(), Qt::LeftButton);
        QCOMPARE(Requests(QStringLiteral("OngoingCheckInListReq")).size(), before + 1);
        QCOMPARE(shell.Pages()->currentWidget(), shell.OrdinaryFrame());
        QTest::qWait(10);
        QVERIFY(!shell.OrdinaryMyReport());
    }
};

QTEST_MAIN(TstCheckinShell)
#include "tst_checkin_shell.moc"
