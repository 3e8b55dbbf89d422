// The Create Circle dialog against the real bridge and the stand-in: the
// request a submit sends, the results it waits for, and the one dialog that
// keeps its entries until it is left or the circle exists.
#include "app_tables/tl_view_tables.h"
#include "tl_basic_button.h"
#include "tl_line_edit.h"
#include "tl_notice_frame_test_support.h"
#include "tl_posted_events.h"
#include "tl_slow_wait.h"
#include "tl_window_manager_close.h"
#include "group_admin/ui_create_circle_group.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

namespace {

// The callback number under which deliverResult() injects a result; the controller then emits
// SigCallbackNoticeGroupCreateRes.
constexpr int kCreateResultSlot = 28;
const QString kCreate = QStringLiteral("NoticeGroupCreate");
// Collected boxes read as title, colon and text, so expected messages start with this.
const QString kNotification = QStringLiteral("Notification: ");
const QString kFailed = kNotification + QStringLiteral("Sorry, failed to create the group.");

// Builds the result as the library would report it. The ids go through double, which is exact for
// whole numbers up to 2^53, far above those used here.
QString ResultText(int result, qint64 seqId, qint64 groupId)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"result", result},
                                                       {"res_seq_id", double(seqId)},
                                                       {"group_id", double(groupId)}})
                                 .toJson(QJsonDocument::Compact));
}

} // namespace

// The dialog is a single shared instance that outlives a test unless it is ended, so cleanup() has
// to end it. The session and its list of requests last for the whole run.
class TstCreateCircle : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Read by the online check each time it is asked, so a test can go offline at any moment.
    // cleanup() sets it back.
    bool online_ = true;

    CorvaneStandIn &standIn() { return session_.stand_in; }

    // Submits with the library answering this sequence id and leaving the
    // result to the test; false when no request went out.
    bool submit(UICreateCircleGroup *dialog, qint64 seqId)
    {
        // The reply carries only the sequence id, and the empty event list keeps any result from
        // following by itself. The test then decides with deliverResult() when a result comes and
        // for which id.
        standIn().control(QJsonObject{{"op", "script"},
                                      {"export", kCreate},
                                      {"reply", QStringLiteral("{\"req_seq_id\":%1}").arg(seqId)},
                                      {"events", QJsonArray()}});
        // Requests of earlier tests are still in the list, so the count is compared and not the
        // list's content.
        const int before = requestsOf(standIn(), kCreate).size();
        dialog->SubmitButton()->click();
        return requestsOf(standIn(), kCreate).size() == before + 1;
    }

    void deliverResult(int result, qint64 seqId, qint64 groupId)
    {
        // The spy must exist before the injection, or a result delivered quickly would be missed.
        QSignalSpy delivered(BLLController::GetInstance(), &BLLController::SigCallbackNoticeGroupCreateRes);
        standIn().inject(kCreateResultSlot, {ResultText(result, seqId, groupId)});
        QVERIFY(QTest::qWaitFor([&] { return !delivered.isEmpty(); }, kSlowWaitMs));
        // Lets work queued by the signal finish, so callers can check the dialog right away.
        QCoreApplication::processEvents();
    }

    // Opens the existing dialog or makes a new one. Without a name the text is left alone, which
    // lets the reopening test see what was kept.
    static UICreateCircleGroup *openDialog(const QString &name = QString())
    {
        UICreateCircleGroup *dialog = UICreateCircleGroup::getInstance();
        dialog->showNormal();
        if (!name.isEmpty())
            dialog->NameEdit()->setText(name);
        return dialog;
    }

    // The question is looked up as a child of the dialog. Deletions are run afterwards, so an
    // answered box is not found again by the next call, and after OK the dialog itself is gone.
    static void answerQuitQuestion(UICreateCircleGroup *dialog, bool ok)
    {
        auto *box = dialog->findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        (ok ? box->OkButton() : box->CancelButton())->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(session_.Start());
        SetOnlineCheck([this] { return online_; });
    }

    void cleanup()
    {
        online_ = true;
        TakeShownBoxes();
        // Asked first because getInstance() would create a dialog just to end it. Calling
        // onChooseOk() skips the question that Cancel would raise.
        if (UICreateCircleGroup::HasInstance()) {
            UICreateCircleGroup::getInstance()->onChooseOk();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // A global set: an id left in it would upset the next test's comparison.
        NewlyCreatedGroupIds.clear();
    }

    void submitNeedsANameThatIsNotBlank_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false;
        QTest::newRow("blanks around") << QStringLiteral("  Lunch  ") << true;
        QTest::newRow("plain") << QStringLiteral("Lunch") << true;
    }
    // Blanks alone do not enable Submit, but blanks around a name are accepted.
    void submitNeedsANameThatIsNotBlank()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        UICreateCircleGroup *dialog = openDialog();
        QVERIFY(!dialog->SubmitButton()->isEnabled());
        dialog->NameEdit()->setText(name);
        QCOMPARE(dialog->SubmitButton()->isEnabled(), enabled);
    }

    // The name, as typed, and the two switches are all the user chooses; the
    // panic message type and GPS go with every circle.
    void submitSendsTheCircleKeysOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("access");
        QTest::addColumn<bool>("invitation");
        QTest::addColumn<QString>("accessText");
        QTest::addColumn<QString>("invitationText");
        const QString accessOn = QStringLiteral(
            "An access request will be sent to group managers whenever a user has subscribed or been invited to the "
            "group. Request can be managed in the app under \"Za Vuravu Roziviz\". ");
        const QString accessOff = QStringLiteral(
            "Allow users to join the group without approval after subscribing or being invited to the group.");
        const QString invitationOn = QStringLiteral("Allow group users to invite others to the message group.");
        const QString invitationOff =
            QStringLiteral("Users cannot invite others to the message group via Group Invitation.");
        QTest::newRow("both on") << QStringLiteral("Lunch Crew") << true << true << accessOn << invitationOn;
        // The blanks around this name must arrive in the request, since only the check for an
        // empty name ignores them.
        QTest::newRow("access off") << QStringLiteral(" Bus  ") << false << true << accessOff << invitationOn;
        QTest::newRow("invitation off") << QStringLiteral("Yard") << true << false << accessOn << invitationOff;
        QTest::newRow("both off") << QStringLiteral("Gate") << false << false << accessOff << invitationOff;
    }
    void submitSendsTheCircleKeysOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, access);
        QFETCH(bool, invitation);
        QFETCH(QString, accessText);
        QFETCH(QString, invitationText);
        UICreateCircleGroup *dialog = openDialog(name);
        // Both switches start on, so a click is needed only for the data rows that expect one off.
        QVERIFY(dialog->AccessRequestSwitch()->isChecked());
        QVERIFY(dialog->InvitationSwitch()->isChecked());
        if (!access)
            dialog->AccessRequestSwitch()->click();
        if (!invitation)
            dialog->InvitationSwitch()->click();
        QCOMPARE(dialog->AccessRequestExplanation()->text(), accessText);
        QCOMPARE(dialog->InvitationExplanation()->text(), invitationText);

        QVERIFY(submit(dialog, 7001));
        const QJsonObject sent = requestsOf(standIn(), kCreate).last();
        // The full list of keys is compared, so a key added to the request fails the test just as
        // a missing one does.
        QStringList keys = sent.keys();
        keys.sort();
        QCOMPARE(keys, QStringList({"gps", "group_name", "group_subtype", "group_type", "invitation_switch",
                                    "msg_type_arr", "verify_property"}));
        QCOMPARE(sent.value("group_type").toInt(), 1);
        QCOMPARE(sent.value("group_subtype").toInt(), 8);
        QCOMPARE(sent.value("group_name").toString(), name);
        QCOMPARE(sent.value("msg_type_arr").toArray(), QJsonArray({QJsonObject{{"info_type", 8}, {"operate_type", 1}}}));
        QCOMPARE(sent.value("verify_property").toInt(), access ? 1 : 0);
        QCOMPARE(sent.value("gps").toInt(), 1);
        QCOMPARE(sent.value("invitation_switch").toInt(), invitation ? 1 : 0);
        // A non-zero sequence id came back, so the dialog now waits for its result.
        QVERIFY(dialog->IsWaiting());
    }

    // Counted in UTF-8 bytes: 21 three-byte characters fit, a 22nd does not.
    void nameStopsAtSixtyFourBytes()
    {
        UICreateCircleGroup *dialog = openDialog();
        const QString euro = QString(QChar(0x20AC));
        // insert() obeys the field's limit as typing does. 21 characters take 63 bytes and a 22nd
        // would make 66, so it is refused whole and not cut.
        for (int typed = 0; typed < 22; ++typed)
            dialog->NameEdit()->insert(euro);
        QCOMPARE(dialog->NameEdit()->text(), euro.repeated(21));
        QVERIFY(dialog->SubmitButton()->isEnabled());
        // One byte is still free, so a one-byte letter fits and brings the name to exactly 64.
        dialog->NameEdit()->insert(QStringLiteral("a"));
        QCOMPARE(dialog->NameEdit()->text(), euro.repeated(21) + QLatin1Char('a'));
    }

    void offlineSendsNothing()
    {
        UICreateCircleGroup *dialog = openDialog(QStringLiteral("Lunch"));
        online_ = false;
        const int before = requestsOf(standIn(), kCreate).size();
        dialog->SubmitButton()->click();
        QCOMPARE(requestsOf(standIn(), kCreate).size(), before);
        QCOMPARE(TakeShownBoxes(),
                 QStringList{kNotification + QStringLiteral("Network unavailable, please check your network settings.")});
        // Had the dialog begun to wait, no result could ever release it, as nothing was sent.
        QVERIFY(!dialog->IsWaiting());
    }

    void refusedRequestKeepsTheEntries()
    {
        UICreateCircleGroup *dialog = openDialog(QStringLiteral("Lunch"));
        // The request does go out, but sequence id 0 means it was refused. No result will follow,
        // so the dialog must report the failure at once and stay usable.
        QVERIFY(submit(dialog, 0));
        QCOMPARE(TakeShownBoxes(), QStringList{kFailed});
        QVERIFY(!dialog->IsWaiting());
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Lunch"));
        QVERIFY(UICreateCircleGroup::HasInstance());
    }

    // Other creations answer on the same signal; only the pending one counts,
    // and after a failure the dialog waits for its new request alone.
    void onlyThePendingResultCounts()
    {
        // The dialog deletes itself on success, and this pointer then turns null.
        QPointer<UICreateCircleGroup> dialog = openDialog(QStringLiteral("Lunch"));
        const qint64 first = 7101;
        QVERIFY(submit(dialog, first));
        // A success for a sequence id this dialog never got. It must neither end the wait nor
        // record group 990001.
        deliverResult(1, 7999, 990001);
        QVERIFY(dialog && dialog->IsWaiting());
        QVERIFY(NewlyCreatedGroupIds.isEmpty());

        deliverResult(7, first, 0);
        QCOMPARE(TakeShownBoxes(), QStringList{kFailed});
        QVERIFY(dialog && !dialog->IsWaiting());
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Lunch"));

        const qint64 second = 7102;
        QVERIFY(submit(dialog, second));
        // A late success for the first request, which has already failed. Its id is no longer
        // pending, so 990002 must not be taken for the new group.
        deliverResult(1, first, 990002);
        QVERIFY(dialog && dialog->IsWaiting());
        deliverResult(1, second, 990003);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QVERIFY(!UICreateCircleGroup::HasInstance());
        // Of the three successful results only the one that was pending is recorded.
        QCOMPARE(NewlyCreatedGroupIds, QSet<qint64>{990003});
        QVERIFY(TakeShownBoxes().isEmpty());

        // The next dialog is a new one with its defaults, and nothing of the finished circle is
        // left in it.
        UICreateCircleGroup *fresh = openDialog();
        QVERIFY(fresh->NameEdit()->text().isEmpty());
        QVERIFY(fresh->AccessRequestSwitch()->isChecked());
        QVERIFY(fresh->InvitationSwitch()->isChecked());
        QVERIFY(!fresh->SubmitButton()->isEnabled());
    }

    // Reopening shows what was typed; leaving (Cancel, the title bar, the
    // window manager's close) asks first, and only OK ends it.
    void leavingAsksAndReopeningKeepsTheText()
    {
        QPointer<UICreateCircleGroup> dialog = openDialog(QStringLiteral("Lunch"));
        // Changes a second entry beside the name, so that reopening is checked for the switches
        // too.
        dialog->AccessRequestSwitch()->click();
        QCOMPARE(openDialog(), dialog.data());
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Lunch"));
        QVERIFY(!dialog->AccessRequestSwitch()->isChecked());

        dialog->CancelButton()->click();
        // Declining the question leaves the dialog open with its entries.
        answerQuitQuestion(dialog, false);
        QVERIFY(dialog && dialog->isVisible());

        // The window must really be on screen before the window manager can be asked to close it.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        WindowManagerClose(dialog);
        // The close request arrives as an event, so the question exists only after the events have
        // run.
        QVERIFY(RunPostedEvents());
        answerQuitQuestion(dialog, false);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Lunch"));

        // Emits the title bar's close signal directly. This time OK is chosen, and the dialog goes
        // with all its entries.
        emit dialog->CloseWnd();
        answerQuitQuestion(dialog, true);
        QVERIFY(!dialog);
        QVERIFY(openDialog()->NameEdit()->text().isEmpty());
    }
};

QTEST_MAIN(TstCreateCircle)
#include "tst_create_circle.moc"
