// The Group Details and Circle Details windows against the real bridge and
// the stand-in: what the user's role shows, the member lists, mute, alias
// and deleting, each request matched by its own result.
#include "tl_basic_button.h"
#include "tl_basic_self_adaptive_text_label.h"
#include "tl_basic_moive.h"
#include "tl_data_loading.h"
#include "tl_download_wait.h"
#include "tl_line_edit_ex.h"
#include "group_admin/tl_message_details_circel.h"
#include "group_admin/tl_message_details_group.h"
#include "group_admin/tl_message_group_edit.h"
#include "tl_notice_frame_test_support.h"
#include "tl_slow_wait.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

constexpr qint64 kTestGroup = 870001;
constexpr qint64 kLunchDuty = 810010;
constexpr qint64 kBusDuty = 810004;
constexpr qint64 kGrade4 = 810006; // alex.moreno manages it
// deliverSettingResult injects its answer here. It must be the slot that ends in
// SigCallbackNoticeGroupSettingRes, or the wait there runs out.
constexpr int kSettingResultSlot = 33;
// Export names serve two purposes: to script the reply to the next call and to look up the
// requests already recorded.
const QString kSetting = QStringLiteral("NoticeGroupSetting");
const QString kDelete = QStringLiteral("NoticeGroupDelete");
const QString kMemberFile = QStringLiteral("GetNoticeGroupMembersFilePath");
// Compared whole with an entry of TakeShownBoxes, so the "Notification: " prefix is part of the
// expected text.
const QString kOffline = QStringLiteral("Notification: Network unavailable, please check your network settings.");

// In these tests type 2 is listed as the creator, 1 and 3 as managers and 0 as an ordinary member;
// 7 stands for a type that is not listed.
QJsonObject Member(qint64 id, const QString &name, int type)
{
    return QJsonObject{{"id", double(id)}, {"name", name}, {"type", type}};
}

// Needs an item in every row of the column, because item() returns null for an unset cell and the
// result is used unchecked.
QStringList Column(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

} // namespace

class TstGroupDetails : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;
    // Read through the check installed in initTestCase each time that check runs, so assigning it
    // is enough to go offline in the middle of a test.
    bool online_ = true;

    CorvaneStandIn &standIn() { return session_.stand_in; }

    // The setting is kept for more than one request: the unparsable test relies on two downloads
    // both getting the broken file.
    void setMemberFile(qint64 groupId, const QString &mode, const QJsonArray &members)
    {
        standIn().control(QJsonObject{{"op", "group_members.set"},
                                      {"group_id", double(groupId)},
                                      {"member_file", QJsonObject{{"mode", mode}, {"members", members}}}});
    }

    // A running total per group, 0 for a group not yet asked for. Tests that share kTestGroup must
    // compare with an earlier reading instead of a fixed number.
    int memberFileRequests(qint64 groupId)
    {
        return standIn()
            .control(QJsonObject{{"op", "group_members.requests"}})
            .value(QLatin1String("requests"))
            .toObject()
            .value(QString::number(groupId))
            .toInt();
    }

    // The next call of the export is taken with this id and answered by the test.
    void scriptSeqId(const QString &exportName, qint64 seqId)
    {
        // The empty event list means that no result follows by itself, so the request stays
        // pending until the test delivers one with the same id.
        standIn().control(QJsonObject{{"op", "script"},
                                      {"export", exportName},
                                      {"reply", QStringLiteral("{\"req_seq_id\":%1}").arg(seqId)},
                                      {"events", QJsonArray()}});
    }

    // The result belongs to a request only if seqId equals the req_seq_id given to scriptSeqId. Of
    // the codes used here, 1 is success, while 0 and 3 are failures.
    void deliverSettingResult(int result, qint64 seqId)
    {
        // The spy has to exist before the injection, or a quickly delivered signal would be
        // missed.
        QSignalSpy delivered(BLLController::GetInstance(), &BLLController::SigCallbackNoticeGroupSettingRes);
        standIn().inject(kSettingResultSlot,
                         {QStringLiteral("{\"result\":%1,\"res_seq_id\":%2}").arg(result).arg(seqId)});
        QVERIFY(QTest::qWaitFor([&] { return !delivered.isEmpty(); }, kSlowWaitMs));
        // Gives work queued behind the signal a chance to run before the caller looks at the
        // window.
        QCoreApplication::processEvents();
    }

    // Works on the one shared window, so a call while it is open refills it. It is filled before
    // it is shown, and closeAll takes it away after the test.
    static TLMessageDetailsGroup *openGroup(const MessageGroupStateInfoStruct &state)
    {
        TLMessageDetailsGroup *dialog = TLMessageDetailsGroup::getInstance();
        dialog->onDetailInitial(state);
        dialog->show();
        return dialog;
    }

    TLMessageDetailsCircel *openCircle(qint64 groupId)
    {
        TLMessageDetailsCircel *dialog = TLMessageDetailsCircel::getInstance();
        dialog->onDetailInitial(session_.DemoState(groupId));
        dialog->show();
        return dialog;
    }

    // QVERIFY in a helper returns from the helper only: after a timeout the test is marked as
    // failed, but its next lines still run.
    static void waitFilled(TLMessageDetailsGroup *dialog)
    {
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->IsFilling(); }, kSlowWaitMs));
    }

    // Calls the slots directly instead of sending key events. The save runs even if the text is
    // unchanged, which lets a test check that nothing is sent then.
    static void typeAlias(TLGroupDetailsDialog *dialog, const QString &alias)
    {
        dialog->onMyAliasButton();
        dialog->AliasEditor()->setText(alias);
        dialog->onMyAliasSave();
    }

    // HasInstance is asked first because getInstance would otherwise create a window just to close
    // it.
    static void closeAll()
    {
        if (TLMessageDetailsGroup::HasInstance())
            TLMessageDetailsGroup::getInstance()->close();
        if (TLMessageDetailsCircel::HasInstance())
            TLMessageDetailsCircel::getInstance()->close();
        // The closed windows go through a deferred delete. Sending it here keeps them from
        // lingering into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(session_.Start());
        SetOnlineCheck([this] { return online_; });
    }

    // Runs after each test function and each data row, also after a failed one, which is why the
    // shared state is reset here and not at the end of the tests.
    void cleanup()
    {
        online_ = true;
        closeAll();
        // Taking the boxes empties the list. Tests compare the whole list, so a leftover box would
        // fail the next one.
        TakeShownBoxes();
    }

    // A plain member sees the small window; a manager who may not edit
    // sees the lists with both buttons disabled.
    void groupRoleDecidesWhatIsShown_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("lists");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::newRow("plain member") << 0 << QSize(500, 260) << false << false;
        QTest::newRow("manager, may edit") << 1 << QSize(500, 600) << true << true;
        QTest::newRow("creator") << 2 << QSize(500, 600) << true << true;
        // Differs from role 1 only in the buttons, so it shows that the lists and the right to
        // edit are decided separately.
        QTest::newRow("manager, may not edit") << 3 << QSize(500, 600) << true << false;
    }
    void groupRoleDecidesWhatIsShown()
    {
        QFETCH(int, role);
        QFETCH(QSize, size);
        QFETCH(bool, lists);
        QFETCH(bool, buttonsEnabled);
        // One entry of type 1 and one of type 0 put one row in each list, hence "(1)" for both
        // counts below.
        setMemberFile(kTestGroup, "ready", {Member(1, "Ann", 1), Member(2, "Ben", 0)});
        TLMessageDetailsGroup *dialog = openGroup(NoticeAreaSession::State(kTestGroup, quint8(role)));
        QCOMPARE(dialog->size(), size);
        QCOMPARE(dialog->ManagersSection()->isVisible(), lists);
        QCOMPARE(dialog->MembersSection()->isVisible(), lists);
        QCOMPARE(dialog->DeleteButton()->isVisible(), lists);
        if (lists) {
            QCOMPARE(dialog->DeleteButton()->isEnabled(), buttonsEnabled);
            QCOMPARE(dialog->EditButton()->isEnabled(), buttonsEnabled);
            waitFilled(dialog);
            QCOMPARE(dialog->ManagersCount()->text(), QStringLiteral("(1)"));
            QCOMPARE(dialog->MembersCount()->text(), QStringLiteral("(1)"));
        }
        QCOMPARE(dialog->IdLabel()->text(), QString::number(kTestGroup));
    }

    void sameTimestampDoesNotFetchAgain()
    {
        setMemberFile(kTestGroup, "ready", {Member(1, "Ann", 1)});
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(kTestGroup, 1);
        state.member_list_timestamp = 5;
        TLMessageDetailsGroup *dialog = openGroup(state);
        // Earlier tests may have fetched this group's file, so the count is taken as a base. With
        // timestamp 5 given twice it stays at first; 6 makes it first + 1.
        const int first = memberFileRequests(kTestGroup);
        dialog->onDetailInitial(state);
        QCOMPARE(memberFileRequests(kTestGroup), first);
        state.member_list_timestamp = 6;
        dialog->onDetailInitial(state);
        // Checked without a wait, so the request has to go out within onDetailInitial itself.
        QCOMPARE(memberFileRequests(kTestGroup), first + 1);
    }

    // Rows come 100 per tick; the last tick sorts: the creator first, the
    // other managers by name; other types are not listed.
    void largeListsComeInBatches()
    {
        // There are 251 entries, of which 250 are to be listed: the creator and 249 managers.
        // Names run down from "Manager 248" to "Manager 000", so the order in the file cannot pass
        // for the sorted one; the zero padding makes name order equal number order.
        QJsonArray members{Member(1, "Zed Creator", 2), Member(2, "Odd Type", 7)};
        for (int index = 0; index < 249; ++index)
            members.append(Member(100 + index, QStringLiteral("Manager %1").arg(248 - index, 3, 10, QLatin1Char('0')),
                                  index % 2 ? 1 : 3));
        setMemberFile(kTestGroup, "ready", members);
        TLMessageDetailsGroup *dialog = TLMessageDetailsGroup::getInstance();
        // The members must be in hand when this returns, because no event is processed before the
        // first tick.
        dialog->onDetailInitial(NoticeAreaSession::State(kTestGroup, 1));
        // The ticks by hand, with no event processed between them.
        QList<int> counts;
        for (int tick = 0; tick < 3; ++tick) {
            dialog->onManagerTimeout();
            counts << dialog->ManagersTable()->rowCount();
            QCOMPARE(dialog->ManagersCount()->text(), QStringLiteral("(%1)").arg(counts.last()));
        }
        // 250 rows come as 100, 100 and 50. The first count also shows that the unlisted type
        // takes no place in a batch, as it would leave 99 otherwise.
        QCOMPARE(counts, (QList<int>{100, 200, 250}));
        // The third tick adds the last rows but does not end the filling. One more manager tick
        // and a member tick, though there are no members to add, bring IsFilling to false.
        QVERIFY(dialog->IsFilling());
        dialog->onManagerTimeout();
        dialog->onMemberTimeout();
        QVERIFY(!dialog->IsFilling());
        QCOMPARE(dialog->ManagersCount()->text(), QStringLiteral("(250)"));
        QCOMPARE(dialog->MembersCount()->text(), QStringLiteral("(0)"));
        const QStringList names = Column(dialog->ManagersTable(), 1);
        QCOMPARE(names.first(), QStringLiteral("Zed Creator"));
        QCOMPARE(names.at(1), QStringLiteral("Manager 000"));
        QCOMPARE(names.last(), QStringLiteral("Manager 248"));
        // The role is in column 3 of this table; in the circle's member table it is in column 2.
        QCOMPARE(dialog->ManagersTable()->item(0, 3)->text(), QStringLiteral("Creator"));
    }

    // A file that does not parse is deleted and asked for once more; the
    // second failure shows the failure view, whose Reload asks again.
    void unparsableMemberFileIsAskedForOnce()
    {
        // This id is used by no other test in the class, so the counts below can be fixed numbers:
        // 1 for opening, 2 after the repeat, 3 after Reload.
        constexpr qint64 kBroken = 870002;
        setMemberFile(kBroken, "unparsable", {Member(1, "Ann", 1)});
        TLMessageDetailsGroup *dialog = openGroup(NoticeAreaSession::State(kBroken, 1));
        QVERIFY(QTest::qWaitFor([&] { return memberFileRequests(kBroken) == 2; }, kSlowWaitMs));
        QVERIFY(QTest::qWaitFor([&] {
            return dialog->ManagersTable()->isHidden() && dialog->ManagersLoading()->isVisible()
                   && dialog->MembersLoading()->isVisible();
        }, kSlowWaitMs));
        // Gives an unwanted third request time to arrive; without it the next check could pass too
        // early.
        QVERIFY(SettleStandIn(session_.stand_in));
        QCOMPARE(memberFileRequests(kBroken), 2);
        QVERIFY(!QFile::exists(QDir(session_.CacheFolder()).filePath(QStringLiteral("members_%1.xml").arg(kBroken))));
        // The good file has to be set before Reload, because the request goes out while the signal
        // is being emitted.
        setMemberFile(kBroken, "ready", {Member(1, "Ann", 1)});
        emit dialog->ManagersLoading()->SigRetryLoading();
        QCOMPARE(memberFileRequests(kBroken), 3);
        waitFilled(dialog);
        QCOMPARE(dialog->ManagersTable()->rowCount(), 1);
        QVERIFY(dialog->ManagersTable()->isVisible());
        QVERIFY(dialog->ManagersLoading()->isHidden());
    }

    // The library may never report the download it announced: the loading
    // views end after a bounded wait in the failure views, whose Reload asks again.
    void aMemberDownloadNeverReportedShowsReload()
    {
        // This file is for the Reload. The script below takes only the first request, which is
        // told of a download with an empty path and no event to finish it.
        setMemberFile(kTestGroup, "ready", {Member(1, "Ann", 1)});
        standIn().control(QJsonObject{{"op", "script"},
                                      {"export", kMemberFile},
                                      {"reply", QStringLiteral(R"({"group_id":%1,"file_path":"","file_status":1})").arg(kTestGroup)},
                                      {"events", QJsonArray()}});
        TLMessageDetailsGroup *dialog = openGroup(NoticeAreaSession::State(kTestGroup, 1));
        QVERIFY(dialog->ManagersLoading()->isVisible());
        QVERIFY(dialog->MemberWaitTimer()->isActive());
        // The real limit of 130 seconds is checked before it is shortened. Changing the interval
        // of a running QTimer restarts it, so it now fires after about 10 ms.
        QCOMPARE(dialog->MemberWaitTimer()->interval(), 130000);
        dialog->MemberWaitTimer()->setInterval(10);
        // Loading and failure use the same view, so its visibility alone does not tell them apart;
        // the hidden spinner does.
        QTRY_VERIFY(!dialog->ManagersLoading()->Spinner()->isVisible());
        QVERIFY(dialog->ManagersLoading()->isVisible() && dialog->MembersLoading()->isVisible());
        QVERIFY(dialog->ManagersTable()->isHidden());
        emit dialog->ManagersLoading()->SigRetryLoading();
        waitFilled(dialog);
        QCOMPARE(dialog->ManagersTable()->rowCount(), 1);
        QVERIFY(dialog->ManagersLoading()->isHidden());
    }

    void muteSendsBothKeysAndWaitsForItsResult()
    {
        TLMessageDetailsGroup *dialog = openGroup(NoticeAreaSession::State(kTestGroup, 1));
        // 7001 is the id this request waits for; the result with 7000 further down belongs to no
        // request of this window.
        scriptSeqId(kSetting, 7001);
        dialog->MuteSwitch()->click();
        const QJsonObject sent = requestsOf(standIn(), kSetting).last();
        QCOMPARE(sent.value("mute_flag").toBool(), true);
        // A setting request carries the mute flag and the alias together, so a click on the switch
        // has to send the stored alias along.
        QCOMPARE(sent.value("nick_name").toString(), QStringLiteral("Alex Moreno"));
        QCOMPARE(dialog->MuteExplanation()->text(),
                 QStringLiteral("All of the notification sounds will be muted except Panic and Alert."));
        // A second click while the first is on its way is put back, nothing sent.
        const int count = requestsOf(standIn(), kSetting).size();
        dialog->MuteSwitch()->click();
        QVERIFY(dialog->MuteSwitch()->isChecked());
        QCOMPARE(requestsOf(standIn(), kSetting).size(), count);
        // A success for another id must not end the pending request. The failure for 7001 then
        // still finds it and puts the switch back, and only that one shows a box.
        deliverSettingResult(1, 7000);
        QVERIFY(dialog->MuteSwitch()->isChecked());
        deliverSettingResult(3, 7001);
        QVERIFY(!dialog->MuteSwitch()->isChecked());
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, failed to mute notifications."});
    }

    // The alias goes with the mute flag as it is stored, never cut or filtered.
    void muteSendsTheStoredAliasWhole_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::newRow("over the byte limit") << QString(70, QLatin1Char('n'));
        // The four UTF-8 bytes are one character outside the basic plane, which QString holds as
        // two code units; a cut or filter per unit would damage it.
        QTest::newRow("with an emoji") << QStringLiteral("Sam ") + QString::fromUtf8("\xf0\x9f\x98\x80");
    }

    void muteSendsTheStoredAliasWhole()
    {
        QFETCH(QString, alias);
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(kTestGroup, 1);
        // Set in the state before the window opens, so it counts as the stored alias and not as
        // something typed.
        state.nick_name = alias;
        TLMessageDetailsGroup *dialog = openGroup(state);
        scriptSeqId(kSetting, 7001);
        dialog->MuteSwitch()->click();
        QCOMPARE(requestsOf(standIn(), kSetting).last().value("nick_name").toString(), alias);
        deliverSettingResult(1, 7001);
    }

    void muteIsRefusedWithoutARequest_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("offline") << false << QStringLiteral("Alex") << QStringList{kOffline};
        QTest::newRow("empty alias") << true << QStringLiteral("   ") << QStringList();
    }
    void muteIsRefusedWithoutARequest()
    {
        QFETCH(bool, online);
        QFETCH(QString, alias);
        QFETCH(QStringList, boxes);
        TLMessageDetailsGroup *dialog = openGroup(NoticeAreaSession::State(kTestGroup, 1));
        // Typed but not saved, so the entry now differs from the stored "Alex Moreno".
        dialog->AliasEditor()->setText(alias);
        online_ = online;
        const int count = requestsOf(standIn(), kSetting).size();
        dialog->MuteSwitch()->click();
        QVERIFY(!dialog->MuteSwitch()->isChecked());
        QCOMPARE(requestsOf(standIn(), kSetting).size(), count);
        QCOMPARE(TakeShownBoxes(), boxes);
        // Offline leaves the typed "Alex" alone, while a blank entry is replaced by the stored
        // alias, without a box.
        QCOMPARE(dialog->AliasEditor()->text(), online ? QStringLiteral("Alex Moreno") : alias);
    }

    // A request the library does not take: the group's window tells of the
    // network, the circle's of the request that failed.
    void refusedRequestsRestoreTheEntries_data()
    {
        QTest::addColumn<bool>("circle");
        QTest::addColumn<QString>("muteText");
        QTest::addColumn<QString>("aliasText");
        QTest::newRow("group") << false << kOffline << kOffline;
        QTest::newRow("circle") << true << QStringLiteral("Notification: Sorry, failed to mute notifications.")
                                << QStringLiteral("Notification: Sorry, failed to set alias.");
    }
    void refusedRequestsRestoreTheEntries()
    {
        QFETCH(bool, circle);
        QFETCH(QString, muteText);
        QFETCH(QString, aliasText);
        // The two branches have different pointer types with no common one, so one is cast to the
        // base and the other converts to it.
        TLGroupDetailsDialog *dialog = circle ? static_cast<TLGroupDetailsDialog *>(openCircle(kLunchDuty))
                                              : openGroup(NoticeAreaSession::State(kTestGroup, 1));
        const QString stored = dialog->State().nick_name;
        session_.ScriptRefusal(kSetting);
        dialog->MuteSwitch()->click();
        QVERIFY(!dialog->MuteSwitch()->isChecked());
        QCOMPARE(TakeShownBoxes(), QStringList{muteText});
        // A scripted refusal is used up by one request, so the alias needs its own.
        session_.ScriptRefusal(kSetting);
        typeAlias(dialog, QStringLiteral("Lunch Lead"));
        // The label shows a new alias before the answer is known, so a refusal has to restore it
        // as well as the editor.
        QCOMPARE(dialog->AliasLabel()->toPlainText(), stored);
        QCOMPARE(dialog->AliasEditor()->text(), stored);
        QCOMPARE(TakeShownBoxes(), QStringList{aliasText});
    }

    void aliasIsSavedOnReturn()
    {
        TLMessageDetailsCircel *dialog = openCircle(kLunchDuty);
        // Unchanged and blank aliases send nothing; blanks bring the stored one back.
        const int count = requestsOf(standIn(), kSetting).size();
        // Trimmed, this equals the stored alias and counts as unchanged.
        typeAlias(dialog, QStringLiteral("  Alex Moreno "));
        typeAlias(dialog, QStringLiteral("   "));
        QCOMPARE(dialog->AliasEditor()->text(), QStringLiteral("Alex Moreno"));
        QCOMPARE(requestsOf(standIn(), kSetting).size(), count);

        typeAlias(dialog, QStringLiteral(" Lunch Lead "));
        QCOMPARE(dialog->AliasLabel()->toPlainText(), QStringLiteral("Lunch Lead"));
        // The label changes at once, but State() takes the new alias only when the success
        // arrives, hence the wait.
        QVERIFY(QTest::qWaitFor([&] { return dialog->State().nick_name == QLatin1String("Lunch Lead"); }, kSlowWaitMs));
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Success."});
        const QJsonObject sent = requestsOf(standIn(), kSetting).last();
        QCOMPARE(sent.value("nick_name").toString(), QStringLiteral("Lunch Lead"));
        QCOMPARE(sent.value("mute_flag").toBool(), false);
        // The stand-in keeps it: the next fill shows it.
        QCOMPARE(session_.DemoState(kLunchDuty).nick_name, QStringLiteral("Lunch Lead"));
        typeAlias(dialog, QStringLiteral("Alex Moreno"));
        QVERIFY(QTest::qWaitFor([&] { return dialog->State().nick_name == QLatin1String("Alex Moreno"); }, kSlowWaitMs));
        TakeShownBoxes();
    }

    void failedAliasShowsTheStoredOneAgain()
    {
        TLMessageDetailsGroup *dialog = openGroup(NoticeAreaSession::State(kTestGroup, 1));
        scriptSeqId(kSetting, 7101);
        typeAlias(dialog, QStringLiteral("Gate Keeper"));
        // Checked before the result is delivered: the new alias is shown while the request is
        // still pending.
        QCOMPARE(dialog->AliasLabel()->toPlainText(), QStringLiteral("Gate Keeper"));
        deliverSettingResult(0, 7101);
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, failed to set alias."});
        QCOMPARE(dialog->AliasLabel()->toPlainText(), QStringLiteral("Alex Moreno"));
        QCOMPARE(dialog->AliasEditor()->text(), QStringLiteral("Alex Moreno"));
    }

    // The creator deletes the circle; the service says no to anyone else.
    void deletingACircle_data()
    {
        QTest::addColumn<qint64>("groupId");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("creator") << kLunchDuty << true;
        QTest::newRow("plain member") << kBusDuty << false;
    }
    void deletingACircle()
    {
        QFETCH(qint64, groupId);
        QFETCH(bool, enabled);
        // A successful deletion also destroys the window, so a plain pointer would dangle;
        // QPointer becomes null and can be tested.
        QPointer<TLMessageDetailsCircel> dialog = openCircle(groupId);
        QCOMPARE(dialog->DeleteButton()->isEnabled(), enabled);
        // Only deleting depends on being the creator; the edit button stays enabled for the plain
        // member too.
        QVERIFY(dialog->EditButton()->isEnabled());
        QSignalSpy results(BLLController::GetInstance(), &BLLController::SigCallbackNoticeGroupDeleteRes);
        // Called directly because the plain member's button is disabled and a click on it would do
        // nothing. That way the request reaches the service and its refusal can be checked.
        dialog->onDeleteGroup();
        auto *box = dialog->findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        box->OkButton()->click();
        QCOMPARE(requestsOf(standIn(), kDelete).last().value("group_id").toVariant().toLongLong(), groupId);
        // A second delete while the first is on its way asks nothing.
        dialog->onDeleteGroup();
        // The answered box may still exist until its deferred delete is sent, so a hidden one is
        // accepted.
        QVERIFY(!dialog->findChild<UI_MessageBoxModal *>() || !dialog->findChild<UI_MessageBoxModal *>()->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return !results.isEmpty(); }, kSlowWaitMs));
        // The order matters: handlers queued behind the result run first and may close the window,
        // then the deferred delete destroys it.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (enabled) {
            QVERIFY(dialog.isNull());
            QCOMPARE(TakeShownBoxes(), QStringList{"Notification: The group has been deleted."});
            // A state with group id 0 is what DemoState gives for a circle that no longer exists.
            QCOMPARE(session_.DemoState(groupId).group_id, quint64(0));
            // Brings the circle back, because circleRefillFollowsTheRole opens it again later in
            // the run.
            standIn().control(QJsonObject{{"op", "group_admin.settings"},
                                          {"group_id", double(groupId)},
                                          {"settings", QJsonObject{{"deleted", false}}}});
        } else {
            QVERIFY(!dialog.isNull());
            QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, failed to delete the group."});
        }
    }

    // "Delete Group" asks first; Cancel sends nothing, Delete sends one
    // request, a second click while it is on its way asks nothing, and the
    // result is said.
    void deletingAGroup()
    {
        QPointer<TLMessageDetailsGroup> dialog = openGroup(session_.DemoState(kGrade4));
        QVERIFY(dialog->DeleteButton()->isEnabled());
        const int before = requestsOf(standIn(), kDelete).size();
        dialog->DeleteButton()->click();
        auto *box = dialog->findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        QCOMPARE(box->findChild<TLTextHighlyAdaptive *>()->toPlainText(),
                 QStringLiteral("Once the group is deleted, all group users will not be able to use the group. "
                                "Are you sure you want to delete this group?"));
        QCOMPARE(box->CancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(box->OkButton()->text(), QStringLiteral("Delete"));
        box->CancelButton()->click();
        QCOMPARE(requestsOf(standIn(), kDelete).size(), before);
        // Removes the cancelled box, so that findChild below returns the new box and not the old
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QSignalSpy results(BLLController::GetInstance(), &BLLController::SigCallbackNoticeGroupDeleteRes);
        dialog->DeleteButton()->click();
        box = dialog->findChild<UI_MessageBoxModal *>();
        QVERIFY(box);
        box->OkButton()->click();
        QCOMPARE(requestsOf(standIn(), kDelete).size(), before + 1);
        QCOMPARE(requestsOf(standIn(), kDelete).last().value("group_id").toVariant().toLongLong(), kGrade4);
        dialog->onDeleteGroup();
        // With the accepted box gone, the next check can ask that there is no box at all, stricter
        // than the hidden one allowed in the circle test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull() || !dialog->findChild<UI_MessageBoxModal *>());
        QVERIFY(QTest::qWaitFor([&] { return !results.isEmpty(); }, kSlowWaitMs));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The demo service keeps its ordinary groups: the refusal is said and
        // the window stays (the circle test covers a deletion that is done).
        QVERIFY(!dialog.isNull());
        QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Sorry, failed to delete the group."});
        QCOMPARE(requestsOf(standIn(), kDelete).size(), before + 1);
        // Once the refusal is in, the window must have its ordinary cursor again.
        QCOMPARE(dialog->cursor().shape(), Qt::ArrowCursor);
    }

    // "Edit Group" hands the group to the editor and closes the details.
    void editGroupOpensTheEditor()
    {
        QPointer<TLMessageDetailsGroup> dialog = openGroup(session_.DemoState(kGrade4));
        QVERIFY(dialog->EditButton()->isEnabled());
        dialog->EditButton()->click();
        // Delivers the deferred delete of the details window; until then the pointer would not be
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QVERIFY(TLMessageGroupEdit::HasInstance());
        QCOMPARE(TLMessageGroupEdit::getInstance()->EditedGroupId(), quint64(kGrade4));
        // The editor has to be ended here, because closeAll knows only the two details windows.
        TLMessageGroupEdit::getInstance()->onChooseOk();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TakeShownBoxes();
    }

    // Refilled for another circle, "Delete Circle" follows the role again;
    // the members come with the creator first.
    void circleRefillFollowsTheRole()
    {
        TLMessageDetailsCircel *dialog = openCircle(kBusDuty);
        QVERIFY(!dialog->DeleteButton()->isEnabled());
        // Jamie Chen comes before Alex Moreno, so this circle proves that the creator goes ahead
        // of the name order. In the second circle the creator is also first by name.
        QCOMPARE(Column(dialog->MembersTable(), 1),
                 (QStringList{"Jamie Chen", "Alex Moreno", "Casey Nguyen"}));
        QCOMPARE(dialog->CountLabel()->text(), QStringLiteral("(3)"));
        dialog->onDetailInitial(session_.DemoState(kLunchDuty));
        QVERIFY(dialog->DeleteButton()->isEnabled());
        // The refill may take a while, so the new row count is awaited before names are compared.
        QVERIFY(QTest::qWaitFor([&] { return dialog->MembersTable()->rowCount() == 6; }, kSlowWaitMs));
        QCOMPARE(Column(dialog->MembersTable(), 1),
                 (QStringList{"Alex Moreno", "Casey Nguyen", "Jamie Chen", "Morgan Lee", "Riley Park", "Sam Ortiz"}));
        QCOMPARE(dialog->MembersTable()->item(0, 2)->text(), QStringLiteral("Creator"));
        QCOMPARE(dialog->CountLabel()->text(), QStringLiteral("(6)"));
    }

    // The name's tool tip is split where 400 px fall; an entity there stays whole.
    void nameToolTipKeepsEntitiesWhole()
    {
        // 123 characters, with the three that need escaping in the middle. The wide letters make
        // the name longer than one 400 px line.
        const QString name = QString(60, QLatin1Char('W')) + QStringLiteral("&<>") + QString(60, QLatin1Char('W'));
        MessageGroupStateInfoStruct state = NoticeAreaSession::State(kTestGroup, 0);
        state.group_name = name;
        TLMessageDetailsGroup *dialog = openGroup(state);
        const QString tip = dialog->NameLabel()->toolTip();
        // A closing paragraph tag shows that the tip was really split, so the rest of the test has
        // something to check.
        QVERIFY(tip.contains(QStringLiteral("</p>")));
        QString plain = tip;
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        // The style rule stands between tags, so removing the tags leaves its text behind.
        plain.remove(QStringLiteral("p { margin: 0 0 0 0 }"));
        // The ampersand is restored last. Done first, an escaped "&amp;lt;" would turn into "&lt;"
        // and then wrongly into "<".
        QCOMPARE(plain.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                 name);
        // The label itself takes the name as plain text, so characters such as "<" are shown as
        // they are and not read as markup.
        QCOMPARE(dialog->NameLabel()->textFormat(), Qt::PlainText);
    }
};

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstGroupDetails)
#include "tst_group_details.moc"
