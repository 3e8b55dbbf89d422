// The Edit Circle dialog against the real bridge and the stand-in: what a
// submit sends, in which order, and what the results do to the dialog.
#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_data_loading.h"
#include "tl_download_wait.h"
#include "tl_line_edit.h"
#include "group_admin/tl_message_edit_circel.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

// The signed-in user created this circle, so the dialog offers marks and Delete; in kBusDuty the
// user is a plain member and sees neither.
constexpr qint64 kLunchDuty = 810010;
constexpr qint64 kBusDuty = 810004;
// Callback slots for scripted events: 27 announces the changed circle, 30 carries the result,
// matched to its request by res_seq_id.
constexpr int kModifyInfoSlot = 27;
constexpr int kModifyResultSlot = 30;
const QString kModify = QStringLiteral("NoticeGroupModify");
const QString kMemberEdit = QStringLiteral("NoticeGroupMemberEdit");
const QString kEditFailed = QStringLiteral("Notification: Sorry, failed to edit group. Please try again.");

// Ids travel as JSON numbers; a double holds integers exactly up to 2^53, far above the ids used
// here.
QJsonObject Member(qint64 id, const QString &name, int type)
{
    return QJsonObject{{"id", double(id)}, {"name", name}, {"type", type}};
}

// A scripted event carries its payload as a string in "text", so the inner object is serialised
// before it is put into the outer one.
QString Text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// The session runs once for all tests and the dialog is a single instance, so whatever a test
// leaves open, offline or unanswered would reach the next one. cleanup() undoes all three.
class TstEditCircle : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Read through the check installed in initTestCase(), so a test goes offline just by clearing
    // it.
    bool online_ = true;

    CorvaneStandIn &standIn() { return session_.stand_in; }

    static QStringList names(const QTableWidget *table)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, 1)->text();
        return texts;
    }

    static int rowOf(const QTableWidget *table, const QString &name)
    {
        return names(table).indexOf(name);
    }

    // Calls the click slot directly. Column 0 toggles the mark, a click on the name in column 1
    // does not. A failed QVERIFY leaves this helper alone: the test is recorded as failed but its
    // remaining lines still run.
    static void mark(TLMessageEditCircel *dialog, const QString &name, int column = 0)
    {
        QTableWidget *table = dialog->MembersTable();
        const int row = rowOf(table, name);
        QVERIFY(row >= 0);
        dialog->onitemClicked(table->item(row, column));
    }

    // With a ready member file the rows are there on return, so tests read the table without
    // waiting. The dialog must be shown, or the isVisible() checks on its children would fail.
    static TLMessageEditCircel *open(qint64 groupId)
    {
        TLMessageEditCircel *dialog = TLMessageEditCircel::getInstance();
        dialog->onEditInitial(quint64(groupId));
        dialog->showNormal();
        return dialog;
    }

    // Nothing here empties the request log between tests, so callers note the count beforehand and
    // compare the difference.
    int count(const QString &exportName) { return requestsOf(standIn(), exportName).size(); }

    // The export's position in the request log, -1 when it was not asked.
    int lastIndexOf(const QString &exportName)
    {
        const QJsonArray all = standIn().requests();
        // Searching from the end finds the latest request, as earlier tests may have left some of
        // the same export.
        for (int index = all.size() - 1; index >= 0; --index)
            if (all.at(index).toObject().value(QLatin1String("export")).toString() == exportName)
                return index;
        return -1;
    }

    // Once the stand-in is quiet and what closed is deleted.
    bool settled()
    {
        const bool quiet = SettleStandIn(standIn());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return quiet;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(session_.Start());
        SetOnlineCheck([this] { return online_; });
    }

    // Type 2 is the creator, 0 a plain member. Jamie is listed before Alex on purpose: the dialog
    // has to move the creator to the top itself.
    void init()
    {
        // The circle's members as the tests expect them, however a test changed them.
        standIn().control(QJsonObject{
            {"op", "group_members.set"},
            {"group_id", double(kLunchDuty)},
            {"member_file",
             QJsonObject{{"mode", "ready"},
                         {"members", QJsonArray{Member(100002, "Jamie Chen", 0), Member(100001, "Alex Moreno", 2),
                                                Member(100003, "Riley Park", 0), Member(100004, "Sam Ortiz", 0)}}}}});
    }

    void cleanup()
    {
        online_ = true;
        // HasInstance() is asked first because getInstance() would create a dialog just to close
        // it. onChooseOk() ends it without the quit question.
        if (TLMessageEditCircel::HasInstance())
            TLMessageEditCircel::getInstance()->onChooseOk();
        QVERIFY(settled());
        // Discards the recorded messages, after settling so that late ones are included; each test
        // compares the full list.
        TakeShownBoxes();
    }

    // The library may never report the download it announced: the loading
    // view ends after a bounded wait in the failure view, whose Reload asks again.
    void aMemberDownloadNeverReportedShowsReload()
    {
        // Status 1 with an empty path announces a download, and the empty event list means its end
        // is never reported. The script serves one request, so the Reload further down gets the
        // real file with four members.
        standIn().control(QJsonObject{{"op", "script"},
                                      {"export", "GetNoticeGroupMembersFilePath"},
                                      {"reply", QStringLiteral(R"({"group_id":%1,"file_path":"","file_status":1})").arg(kLunchDuty)},
                                      {"events", QJsonArray()}});
        TLMessageEditCircel *dialog = open(kLunchDuty);
        QVERIFY(dialog->LoadingPanel()->isVisible());
        QVERIFY(dialog->MemberWaitTimer()->isActive());
        QCOMPARE(dialog->MemberWaitTimer()->interval(), 130000);
        // Shortens the running wait from 130 seconds to 10 ms.
        dialog->MemberWaitTimer()->setInterval(10);
        // The panel stays visible while its spinner goes: that is how the failure view differs
        // from the loading view.
        QTRY_VERIFY(!dialog->LoadingPanel()->Spinner()->isVisible());
        QVERIFY(dialog->LoadingPanel()->isVisible());
        QVERIFY(dialog->MembersTable()->isHidden());
        emit dialog->LoadingPanel()->SigRetryLoading();
        QTRY_COMPARE(dialog->MembersTable()->rowCount(), 4);
        QVERIFY(dialog->LoadingPanel()->isHidden());
    }

    void creatorSeesMarksAndOwnRowStaysUnmarked()
    {
        TLMessageEditCircel *dialog = open(kLunchDuty);
        QTableWidget *table = dialog->MembersTable();
        QCOMPARE(names(table), (QStringList{"Alex Moreno", "Jamie Chen", "Riley Park", "Sam Ortiz"}));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Creator"));
        QVERIFY(!table->isColumnHidden(0));
        QVERIFY(dialog->DeleteButton()->isVisible());
        QCOMPARE(dialog->NameEdit()->text(), QStringLiteral("Lunch Duty"));
        QVERIFY(dialog->AccessRequestSwitch()->isChecked());
        QVERIFY(!dialog->InvitationSwitch()->isChecked());
        // Neither click may mark anything: the first is on the user's own row, the second on a
        // name instead of the mark column. Delete therefore leaves all four rows.
        mark(dialog, "Alex Moreno");
        mark(dialog, "Jamie Chen", 1);
        dialog->onDeleteMember();
        QCOMPARE(table->rowCount(), 4);
        mark(dialog, "Jamie Chen");
        mark(dialog, "Riley Park");
        // A second click takes Riley's mark off again, so Delete removes Jamie alone.
        mark(dialog, "Riley Park");
        dialog->onDeleteMember();
        QCOMPARE(names(table), (QStringList{"Alex Moreno", "Riley Park", "Sam Ortiz"}));
    }

    void plainMemberCannotRemoveAnyone()
    {
        TLMessageEditCircel *dialog = open(kBusDuty);
        QVERIFY(dialog->MembersTable()->isColumnHidden(0));
        QVERIFY(dialog->DeleteButton()->isHidden());
        QCOMPARE(names(dialog->MembersTable()).first(), QStringLiteral("Jamie Chen"));
    }

    void nothingChangedEndsTheDialog()
    {
        // The QPointer turns null when the dialog is destroyed, which proves it was deleted and
        // not merely hidden.
        QPointer<TLMessageEditCircel> dialog = open(kLunchDuty);
        const int modifies = count(kModify);
        const int edits = count(kMemberEdit);
        dialog->SubmitButton()->click();
        QVERIFY(settled());
        QVERIFY(dialog.isNull());
        QCOMPARE(count(kModify), modifies);
        QCOMPARE(count(kMemberEdit), edits);
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Nothing Changed."});
    }

    void removalsAloneSendOneMemberEdit()
    {
        QPointer<TLMessageEditCircel> dialog = open(kLunchDuty);
        const int modifies = count(kModify);
        mark(dialog, "Jamie Chen");
        mark(dialog, "Sam Ortiz");
        dialog->onDeleteMember();
        dialog->SubmitButton()->click();
        // The request has gone out when click() returns, but its result needs the event loop, so
        // the waiting state can be seen here.
        QVERIFY(dialog->IsWaiting());
        QCOMPARE(count(kModify), modifies);
        const QJsonObject sent = requestsOf(standIn(), kMemberEdit).last();
        QCOMPARE(sent.value("group_id").toVariant().toLongLong(), kLunchDuty);
        QCOMPARE(sent.value("member_count").toInt(), 2);
        // Collected in a set because the order of the removals in the request does not matter.
        // Operation 2 is the removal.
        QSet<qint64> removed;
        for (const QJsonValue &entry : sent.value("member_arr").toArray()) {
            QCOMPARE(entry.toObject().value("operation_type").toInt(), 2);
            QCOMPARE(entry.toObject().value("member_role").toInt(), 0);
            removed.insert(entry.toObject().value("member_uid").toVariant().toLongLong());
        }
        QCOMPARE(removed, (QSet<qint64>{100002, 100004}));
        QVERIFY(QTest::qWaitFor([&] { return dialog.isNull(); }, kSlowWaitMs));
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Success."});
    }

    // The settings go first, the removals once they were taken, even when
    // the circle's change arrives before the result.
    void settingsThenRemovals_data()
    {
        QTest::addColumn<bool>("changeFirst");
        QTest::newRow("result only") << false;
        QTest::newRow("change before the result") << true;
    }
    void settingsThenRemovals()
    {
        QFETCH(bool, changeFirst);
        QPointer<TLMessageEditCircel> dialog = open(kLunchDuty);
        // A trailing blank is a change, and is sent.
        dialog->NameEdit()->setText(QStringLiteral("Lunch Duty "));
        mark(dialog, "Riley Park");
        mark(dialog, "Sam Ortiz");
        dialog->onDeleteMember();
        QJsonArray events;
        if (changeFirst)
            events << QJsonObject{{"slot", kModifyInfoSlot},
                                  {"text", Text({{"group_id", double(kLunchDuty)}, {"group_subtype", 8}})}};
        // The result's 9001 must equal the req_seq_id in the scripted reply. The 100 ms delay
        // leaves time to check below that no member edit went out before the result.
        events << QJsonObject{
            {"slot", kModifyResultSlot},
            {"text", Text({{"result", 1}, {"res_seq_id", 9001}, {"group_id", double(kLunchDuty)}})},
            {"delayMs", 100}};
        standIn().control(QJsonObject{{"op", "script"}, {"export", kModify}, {"reply", "{\"req_seq_id\":9001}"}, {"events", events}});
        const int edits = count(kMemberEdit);
        dialog->SubmitButton()->click();
        const QJsonObject modify = requestsOf(standIn(), kModify).last();
        QCOMPARE(modify.value("group_name").toString(), QStringLiteral("Lunch Duty "));
        QCOMPARE(modify.value("group_type").toInt(), 1);
        QCOMPARE(modify.value("group_subtype").toInt(), 8);
        QCOMPARE(modify.value("gps").toInt(), 1);
        QCOMPARE(modify.value("verify_property").toInt(), 1);
        QCOMPARE(modify.value("invitation_switch").toInt(), 0);
        QVERIFY(!modify.contains("msg_type_arr"));
        QCOMPARE(count(kMemberEdit), edits);
        // The removals follow once the delayed result has been handled; waiting for exactly one
        // more request would also expose a double send by timing out.
        QVERIFY(QTest::qWaitFor([&] { return count(kMemberEdit) == edits + 1; }, kSlowWaitMs));
        QVERIFY(lastIndexOf(kModify) < lastIndexOf(kMemberEdit));
        QCOMPARE(requestsOf(standIn(), kMemberEdit).last().value("member_count").toInt(), 2);
        QVERIFY(QTest::qWaitFor([&] { return dialog.isNull(); }, kSlowWaitMs));
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Success."});
    }

    void failuresKeepTheEntries_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("text");
        QTest::newRow("modify refused") << true << kEditFailed;
        QTest::newRow("member edit refused") << false << kEditFailed;
    }
    void failuresKeepTheEntries()
    {
        QFETCH(bool, rename);
        QFETCH(QString, text);
        TLMessageEditCircel *dialog = open(kLunchDuty);
        mark(dialog, "Jamie Chen");
        dialog->onDeleteMember();
        if (rename)
            dialog->NameEdit()->setText(QStringLiteral("Late Lunch"));
        // The refusal hits the first request of the submit: the settings when renamed, otherwise
        // the member edit.
        session_.ScriptRefusal(rename ? kModify : kMemberEdit);
        dialog->SubmitButton()->click();
        QVERIFY(!dialog->IsWaiting());
        QCOMPARE(TakeShownBoxes(), QStringList{text});
        QVERIFY(TLMessageEditCircel::HasInstance());
        // Jamie's row stays removed after the failure, so the user can submit again without
        // repeating the edit.
        QCOMPARE(names(dialog->MembersTable()), (QStringList{"Alex Moreno", "Riley Park", "Sam Ortiz"}));
        // Nothing is pending: the next submit goes out.
        const QString exportName = rename ? kModify : kMemberEdit;
        const int before = count(exportName);
        session_.ScriptRefusal(exportName);
        dialog->SubmitButton()->click();
        QCOMPARE(count(exportName), before + 1);
        QCOMPARE(TakeShownBoxes(), QStringList{text});
    }

    void offlineSendsNothing()
    {
        TLMessageEditCircel *dialog = open(kLunchDuty);
        dialog->NameEdit()->setText(QStringLiteral("Late Lunch"));
        // Cleared after open(), so the circle loads normally and just the submit meets the missing
        // network.
        online_ = false;
        const int modifies = count(kModify);
        dialog->SubmitButton()->click();
        QCOMPARE(count(kModify), modifies);
        QCOMPARE(TakeShownBoxes(),
                 QStringList{"Notification: Network unavailable, please check your network settings."});
        QVERIFY(TLMessageEditCircel::HasInstance());
    }

    void quittingAsksFirstAndSendsNothing()
    {
        QPointer<TLMessageEditCircel> dialog = open(kLunchDuty);
        mark(dialog, "Jamie Chen");
        dialog->onDeleteMember();
        const int edits = count(kMemberEdit);
        dialog->CancelButton()->click();
        // The question is a child of the dialog and does not block click(), so it can be looked up
        // and answered here.
        auto *box = dialog->findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        box->OkButton()->click();
        QVERIFY(settled());
        QVERIFY(dialog.isNull());
        QCOMPARE(count(kMemberEdit), edits);
    }
};

// Q_OBJECT in a .cpp file needs the generated moc file included at its end.
QTEST_MAIN(TstEditCircle)
#include "tst_edit_circle.moc"
