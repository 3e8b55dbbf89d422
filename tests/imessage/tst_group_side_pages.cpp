// The side pages of a group frame: the panic list, the chat tab strip and
// the private chat member table (through the real bridge for the senders).
#include "message/tl_message_group_name_item.h"
#include "message/tl_message_panic_list_info.h"
#include "message/tl_message_private_chat_bar.h"
#include "message/tl_message_private_chat_info.h"
#include "tl_basic_button.h"
#include "tl_library_cache_copy.h"
#include "tl_notice_frame_test_support.h"
#include "tl_shown_tool_tip.h"
#include "tl_slow_wait.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

namespace {

QString JsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Stands for the signed-in user in every list PanicList() builds, so an entry sent under this id
// is the user's own panic and must never offer a private chat.
constexpr qint64 kOwnId = 100001;

// The key is what the bar's time and selection calls use to find a tab. The tests pass the bar
// itself as parent, so a tab still on it is freed with it.
TLMessageGroupNameItem *Tab(qint64 key, const QString &name, QWidget *parent)
{
    auto *tab = new TLMessageGroupNameItem(parent);
    tab->SetItemId(key);
    tab->SetName(name);
    return tab;
}

// Entries differ by id, time and state; the default name serves the tests that don't look at
// names.
PanicListEntry Entry(qint64 id, qint64 time, quint8 state, const QString &name = QStringLiteral("Member"))
{
    PanicListEntry entry;
    entry.sender_name = name;
    entry.sender_id = id;
    entry.send_time = time;
    entry.location_state = state;
    return entry;
}

// Keeps the order of Rows(), so a comparison checks the sorting as well as which senders are
// listed.
QList<qint64> RowIds(const TLMessagePanicListInfo &list)
{
    QList<qint64> ids;
    for (const TLMessagePanicListInfoItem *row : list.Rows())
        ids << row->sender_id;
    return ids;
}

// The texts stand in the order state 1, state 2, state 3. Entries in state 0 or above 3 appear in
// none of them.
QStringList Counts(const TLMessagePanicListInfo &list)
{
    QStringList counts;
    for (const QLabel *label : list.CountLabels())
        counts << label->text();
    return counts;
}

// A cell without an item gives an empty string, so the result has one text per row and its indexes
// match the table's rows.
QStringList TableColumn(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

} // namespace

class TstGroupSidePages : public QObject
{
    Q_OBJECT

    NoticeAreaSession session_;

    // The user and the group state are set before any entry is added, because both decide which
    // rows show a chat button. The list has no parent widget, so the returned pointer is its only
    // owner.
    std::unique_ptr<TLMessagePanicListInfo> PanicList(quint8 subtype = 0, const QString &alias = QString())
    {
        auto list = std::make_unique<TLMessagePanicListInfo>();
        UserBasicInfoStruct user;
        user.user_id = kOwnId;
        list->SetUserBasicInfo(user);
        MessageGroupStateInfoStruct state;
        state.group_subtype = subtype;
        state.member_alias = alias;
        list->SetGroupStateInfo(state);
        return list;
    }

private slots:
    // If the session doesn't start, Qt Test runs none of the test functions, so no later test has
    // to check for it.
    void initTestCase() { QVERIFY(session_.Start()); }

    void emptyPanicListSaysSoAndCountsZero()
    {
        auto list = PanicList();
        QVERIFY(!list->HasPanic());
        // The list is never shown here, so isVisible() would be false for every child. isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(!list->EmptyLabel()->isHidden());
        QCOMPARE(list->EmptyLabel()->text(), QStringLiteral("No Ongoing Panic."));
        QCOMPARE(Counts(*list), (QStringList{"0", "0", "0"}));
        QVERIFY(!list->ReleaseButton()->isEnabled());
    }

    void panicsShowNewestFirstOnceEachWithTheirCounts()
    {
        auto list = PanicList();
        QSignalSpy exists(list.get(), &TLMessagePanicListInfo::SigIsExistPanic);
        list->AddPanic(Entry(200, 1000, 3));
        list->AddPanic(Entry(300, 3000, 2));
        list->AddPanic(Entry(400, 2000, 1));
        // A second entry for a listed sender changes neither time nor state.
        list->AddPanic(Entry(200, 9000, 0));
        // Times 3000, 2000 and 1000 give 300, 400, 200. Had the repeated entry's time of 9000 been
        // taken, 200 would stand first.
        QCOMPARE(RowIds(*list), (QList<qint64>{300, 400, 200}));
        // One sender each in states 1, 2 and 3. Had the repeated entry's state 0 been taken, the
        // last count would be 0.
        QCOMPARE(Counts(*list), (QStringList{"1", "1", "1"}));
        // Four calls but three signals: the entry refused as a duplicate announces nothing.
        QCOMPARE(exists.count(), 3);
        QVERIFY(exists.last().at(0).toBool());
        QVERIFY(list->EmptyLabel()->isHidden());

        // Above 3: stored, no marker change, counted nowhere; the same state twice changes nothing.
        list->UpdateLocationState(400, 7);
        // Sender 400 leaves state 1 for 7, so the first count drops to 0 and no other count rises.
        QCOMPARE(Counts(*list), (QStringList{"0", "1", "1"}));
        list->UpdateLocationState(300, 3);
        // Sender 300 moves from state 2 to 3 and joins 200 there: the second count falls to 0 and
        // the third rises to 2.
        QCOMPARE(Counts(*list), (QStringList{"0", "0", "2"}));
    }

    void senderNameIsShownAsText()
    {
        auto list = PanicList();
        list->AddPanic(Entry(200, 1000, 0, QStringLiteral("<b>Robin</b> & co")));
        // Plain text is what the user sees. A name inserted as markup would lose its tags here and
        // read "Robin & co".
        const QString shown = list->Rows().first()->NameView()->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("<b>Robin</b> & co")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("Sender: ")));
    }

    // Either subtype 8 or a member alias is enough to hide the chat buttons of other senders.
    void chatButtonsFollowTheGroupAndTheUser_data()
    {
        QTest::addColumn<quint8>("subtype");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<bool>("otherShown");
        QTest::newRow("plain group") << quint8(0) << QString() << true;
        QTest::newRow("subtype 8") << quint8(8) << QString() << false;
        QTest::newRow("member alias") << quint8(0) << QStringLiteral("Student") << false;
    }

    void chatButtonsFollowTheGroupAndTheUser()
    {
        QFETCH(quint8, subtype);
        QFETCH(QString, alias);
        QFETCH(bool, otherShown);
        auto list = PanicList(subtype, alias);
        list->AddPanic(Entry(kOwnId, 2000, 3));
        list->AddPanic(Entry(200, 1000, 3));
        // The user's own entry has the later time, 2000 against 1000, so it is row 0 and the other
        // sender is row 1.
        QVERIFY(list->Rows().at(0)->ChatButton()->isHidden());
        QCOMPARE(!list->Rows().at(1)->ChatButton()->isHidden(), otherShown);

        // The alias going away shows the others' buttons, never the user's own;
        // a group of subtype 8 stays as it is.
        MessageGroupStateInfoStruct changed;
        // Only the subtype is carried over. The alias stays empty, which is how its removal
        // reaches the list.
        changed.group_subtype = subtype;
        list->UpdatePrivateChatPermission(changed);
        QVERIFY(list->Rows().at(0)->ChatButton()->isHidden());
        QCOMPARE(!list->Rows().at(1)->ChatButton()->isHidden(), subtype != 8);
    }

    void releaseAsksForTheCheckedRowAndRemovalDisablesIt()
    {
        auto list = PanicList();
        QSignalSpy release(list.get(), &TLMessagePanicListInfo::SigReleasePanic);
        list->AddPanic(Entry(200, 1000, 3, QStringLiteral("Jamie")));
        list->AddPanic(Entry(300, 2000, 3, QStringLiteral("Robin")));
        // Jamie's time is the older one, so the row is second. The pointer stays usable below
        // because no row is removed until after its last use.
        TLMessagePanicListInfoItem *jamie = list->Rows().at(1);
        jamie->RadioButton()->click();
        QVERIFY(list->ReleaseButton()->isEnabled());
        list->Rows().at(0)->RadioButton()->click();
        // The radio buttons sit in separate rows but must exclude each other, since a release
        // names one sender only.
        QVERIFY(!jamie->RadioButton()->isChecked());
        list->ReleaseButton()->click();
        QCOMPARE(release.count(), 1);
        // The signal carries the name first and then the id, both from the row checked last.
        QCOMPARE(release.first().at(0).toString(), QStringLiteral("Robin"));
        QCOMPARE(release.first().at(1).toLongLong(), 300);
        QCOMPARE(list->Rows().size(), 2); // the frame removes the row later

        QSignalSpy exists(list.get(), &TLMessagePanicListInfo::SigIsExistPanic);
        list->RemovePanic(300);
        // The removed row was the checked one, so nothing is left to release, although Jamie's row
        // is still listed.
        QVERIFY(!list->ReleaseButton()->isEnabled());
        QCOMPARE(exists.count(), 1);
        list->RemovePanic(999);
        // An id that isn't listed removes nothing and sends no signal.
        QCOMPARE(exists.count(), 1);
        list->RemovePanic(200);
        // Removing the last row announces false, and the label for the empty list comes back.
        QVERIFY(!exists.last().at(0).toBool());
        QVERIFY(!list->EmptyLabel()->isHidden());
        // Carries out any waiting deleteLater() calls now, while the list still exists; no event
        // loop runs in this test to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pendingPanicsArriveOnePerTick()
    {
        auto list = PanicList();
        list->SetPendingPanics({Entry(200, 1000, 3), Entry(300, 2000, 2), Entry(400, 3000, 0)});
        QVERIFY(list->PendingTimer()->isActive());
        QCOMPARE(list->PendingTimer()->interval(), 10);
        // The test calls the slot itself. No event loop runs here, so the timer can't add ticks of
        // its own and each call is exactly one step.
        list->onIntializePanicTimeout();
        QCOMPARE(RowIds(*list), (QList<qint64>{200}));
        // Removing a pending sender walks the list again from its start.
        list->RemovePanic(300);
        // The walk restarts at 200, which is already listed, so the first of these two ticks adds
        // no row and the second adds 400. Sender 300 was removed while pending and never appears.
        list->onIntializePanicTimeout();
        list->onIntializePanicTimeout();
        QCOMPARE(RowIds(*list), (QList<qint64>{400, 200}));
        // With every pending entry handled, this tick leaves the timer stopped and the pending
        // list empty.
        list->onIntializePanicTimeout();
        QVERIFY(!list->PendingTimer()->isActive());
        QCOMPARE(list->PendingCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fixedTabsStayFirstAndTheSelectedTabHoldsItsPlace()
    {
        // Declared before the tabs, which are its children and go with it at the end of the test.
        MessagePrivateChatBar bar;
        auto *group = Tab(-1, QStringLiteral("All"), &bar);
        auto *managers = Tab(-2, QStringLiteral("Managers"), &bar);
        auto *jamie = Tab(200, QStringLiteral("Jamie"), &bar);
        auto *robin = Tab(300, QStringLiteral("Robin"), &bar);
        auto *casey = Tab(400, QStringLiteral("Casey"), &bar);
        bar.AddFixedChatLabel(group);
        bar.AddFixedChatLabel(managers);
        bar.AddChatLabel(jamie);
        bar.AddChatLabel(robin);
        bar.AddChatLabel(casey);
        bar.UpdateChatLabelTime(-1, 5);
        bar.UpdateChatLabelTime(300, 1000);
        bar.UpdateChatLabelTime(200, 2000);
        // Tab -1 stays first even though its time, 5, is the oldest. Among the others 2000 comes
        // before 1000. Casey has no time yet and is left out of the comparison.
        QCOMPARE(bar.Labels().mid(0, 4), (QList<TLMessageGroupNameItem *>{group, managers, jamie, robin}));
        // An older time changes nothing.
        bar.UpdateChatLabelTime(300, 10);
        QCOMPARE(bar.Labels().at(3), robin);

        // The selected tab keeps its index, so it doesn't move under the user when another chat
        // gets a message.
        bar.onChatingLabelSelected(300);
        bar.UpdateChatLabelTime(400, 3000);
        // By time alone the order would be Casey 3000, Jamie 2000, Robin 1000. Robin is selected
        // and holds index 3, so Casey takes index 2 and Jamie goes behind Robin to index 4.
        QCOMPARE(bar.Labels(), (QList<TLMessageGroupNameItem *>{group, managers, casey, robin, jamie}));
        bar.RemoveChatLabel(casey);
        // Removal only closes the gap. Robin stays ahead of Jamie despite the older time.
        QCOMPARE(bar.Labels(), (QList<TLMessageGroupNameItem *>{group, managers, robin, jamie}));
    }

    void scrollingStepsThenStopsAtTheEnds()
    {
        MessagePrivateChatBar bar;
        bar.resize(200, 35);
        for (int n = 0; n < 12; ++n)
            bar.AddChatLabel(Tab(100 + n, QStringLiteral("Member %1").arg(n), &bar));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QScrollBar *scroll = bar.ScrollArea()->horizontalScrollBar();
        // The range is known only after layout. It has to be wide enough for 300 to be a valid
        // position, well clear of the jump near the start.
        QTRY_VERIFY_WITH_TIMEOUT(scroll->maximum() > 400, kSlowWaitMs);
        // Stopped so that the only steps taken are the direct calls below.
        bar.ScrollTimer()->stop();
        scroll->setValue(300);
        bar.onLeftScrollButtonPressed();
        QCOMPARE(bar.RemainingDistance(), 220);
        bar.ScrollTimer()->stop();
        bar.onScrollSingleStepTimeout();
        // One step moves the strip by 8 pixels.
        QCOMPARE(scroll->value(), 300 - 8);
        QCOMPARE(bar.RemainingDistance(), 220); // held: not consumed
        bar.onLeftScrollButtonReleased();
        bar.onScrollSingleStepTimeout();
        // Once the button is released each step uses up the distance: 220 becomes 212.
        QCOMPARE(bar.RemainingDistance(), 220 - 8);
        // Within 110 of the start the strip jumps there and the motion ends.
        scroll->setValue(100);
        bar.onScrollSingleStepTimeout();
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(bar.RemainingDistance(), 0);
        // Started by hand with no distance left, to show that the next step stops the timer
        // itself. At position 0 the left button is disabled too.
        bar.ScrollTimer()->start(10);
        bar.onScrollSingleStepTimeout();
        QVERIFY(!bar.ScrollTimer()->isActive());
        QVERIFY(!bar.LeftButton()->isEnabled());
    }

    void hiddenUnreadTabBlinksTheLeftButtonUntilHidden()
    {
        MessagePrivateChatBar bar;
        bar.resize(200, 35);
        QList<TLMessageGroupNameItem *> tabs;
        for (int n = 0; n < 12; ++n) {
            tabs << Tab(100 + n, QStringLiteral("Member %1").arg(n), &bar);
            bar.AddChatLabel(tabs.last());
        }
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Taken from the bar because the strip's order need not be the order in which the tabs
        // were added.
        const QList<TLMessageGroupNameItem *> shown = bar.Labels();
        shown.last()->SetUnreadNumber(3);
        // Passing the current value makes the bar look for unread tabs out of view without any
        // real scrolling.
        bar.onScrollBarValueChanged(bar.ScrollArea()->horizontalScrollBar()->value());
        QVERIFY(bar.NotifyTimer()->isActive());
        QCOMPARE(bar.NotifyTimer()->interval(), 500);
        // Read before the first tick, which switches the button to the red style; hiding the bar
        // must bring back exactly this text.
        const QString normal = bar.LeftButton()->styleSheet();
        bar.onNotifyUnreadMessagesTimeout();
        QVERIFY(bar.LeftButton()->styleSheet().contains(QStringLiteral("rgba(215, 34, 34, 0.5)")));
        bar.hide();
        QVERIFY(!bar.NotifyTimer()->isActive());
        QCOMPARE(bar.LeftButton()->styleSheet(), normal);
    }

    void memberTableListsTypeZeroOnceWithStatesFirst()
    {
        const qint64 group = 810006;
        // The replies are scripted before the page asks for them. Sender 100004 is in both the
        // panic and the alert reply, 100006 in the panic reply only.
        session_.stand_in.scriptReply(
            QStringLiteral("GetNoticeGroupPanicInfo"), JsonText(QJsonObject{{"group_id", group},
                        {"panic_info", QJsonArray{QJsonObject{{"send_id", 100006}}, QJsonObject{{"send_id", 100004}}}}}));
        session_.stand_in.scriptReply(
            QStringLiteral("GetNoticeGroupAlertInfo"), JsonText(QJsonObject{{"group_id", group}, {"alert_info", QJsonArray{QJsonObject{{"send_id", 100004}}}}}));
        TLMessagePrivateChatInfo page;
        MessageGroupStateInfoStruct state;
        state.group_id = group;
        page.SetGroupInfo(state);
        page.onReadXml(CopyIntoLibraryCache(QFINDTESTDATA("../fixtures/member_files/private_chat.xml")));
        page.UpdatePanicSenders(true);
        page.UpdateAlertSenders(true);
        // The file leaves six entries waiting, which end as five rows in the table.
        QCOMPARE(page.PendingCount(), 6);
        QVERIFY(page.MemberTimer()->isActive());
        page.MemberTimer()->stop();
        page.onMemberTimeout();
        page.onMemberTimeout();
        QVERIFY(!page.MemberTimer()->isActive());
        QTableWidget *table = page.Table();
        // Rows are sorted by number of states first: 100004 has two, 100006 has one, and the three
        // without any follow.
        const QStringList order{"100004", "100006", "100007", "100003", "100002"};
        QCOMPARE(TableColumn(table, TLMessagePrivateChatInfo::IdColumn), order);
        QCOMPARE(TableColumn(table, TLMessagePrivateChatInfo::StateCountColumn), (QStringList{"2", "1", "0", "0", "0"}));
        QCOMPARE(table->item(3, TLMessagePrivateChatInfo::FullNameColumn)->text(), QStringLiteral("Chris Ortega"));
        // Sender 100004 has both states and 100006 only a panic, so these three checks show that
        // the first state column is for alerts and the second for panics.
        QVERIFY(!table->item(0, TLMessagePrivateChatInfo::FirstStateColumn)->icon().isNull());
        QVERIFY(table->item(1, TLMessagePrivateChatInfo::FirstStateColumn)->icon().isNull());
        QVERIFY(!table->item(1, TLMessagePrivateChatInfo::SecondStateColumn)->icon().isNull());
        // A long name is elided in view, whole in its tooltip and hidden column.
        const QString longName = table->item(2, TLMessagePrivateChatInfo::FullNameColumn)->text();
        QVERIFY(table->item(2, 0)->text().size() < longName.size() + 2);
        QCOMPARE(ShownToolTip(table->item(2, 0)->toolTip()), longName);

        QSignalSpy chat(&page, &TLMessagePrivateChatInfo::SigPrivateChat);
        // Row 3 is 100003. The signal must carry the full name from the hidden column, not the
        // text in view, which may be elided.
        page.onDoubleClicked(table->model()->index(3, 0));
        QCOMPARE(chat.count(), 1);
        QCOMPARE(chat.first().at(0).toString(), QStringLiteral("Chris Ortega"));
        QCOMPARE(chat.first().at(1).toLongLong(), 100003);

        // The panic ends: only the states change, the order follows.
        session_.stand_in.scriptReply(QStringLiteral("GetNoticeGroupPanicInfo"), JsonText(QJsonObject{{"group_id", group}, {"panic_info", QJsonArray{}}}));
        page.UpdatePanicSenders(true);
        // The member file isn't read again. Sender 100006 drops from one state to none and moves
        // behind 100007, while 100004 keeps its alert and stays first with a count of 1.
        page.RefreshRows();
        const QStringList after{"100004", "100007", "100006", "100003", "100002"};
        QCOMPARE(TableColumn(table, TLMessagePrivateChatInfo::IdColumn), after);
        QCOMPARE(TableColumn(table, TLMessagePrivateChatInfo::StateCountColumn), (QStringList{"1", "0", "0", "0", "0"}));
    }

    // Names in the member file with markup and character entities: each
    // row's tool tip shows its name as written.
    void memberTableToolTipsShowNamesAsWritten()
    {
        TLMessagePrivateChatInfo page;
        MessageGroupStateInfoStruct state;
        state.group_id = 810006;
        page.SetGroupInfo(state);
        page.onReadXml(CopyIntoLibraryCache(QFINDTESTDATA("../fixtures/member_files/markup_names.xml")));
        // Here the page's own timer fills the table, so the test waits for it to stop before
        // reading any row.
        QTRY_VERIFY(!page.MemberTimer()->isActive());
        QTableWidget *table = page.Table();
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString name = table->item(row, TLMessagePrivateChatInfo::FullNameColumn)->text();
            QCOMPARE(ShownToolTip(table->item(row, 0)->toolTip()), name);
            names << name;
        }
        // The second name really contains the characters "&amp;". Decoding it once too often would
        // show "R&D", and leaving out the escaping would turn the first name bold.
        QCOMPARE(names, (QStringList{"<b>Dana</b> Whitfield", "R&amp;D \"Lead\"", "Tom & <Jerry>"}));
    }

    void memberTableIgnoresOtherGroupsFiles()
    {
        TLMessagePrivateChatInfo page;
        MessageGroupStateInfoStruct state;
        state.group_id = 810006;
        page.SetGroupInfo(state);
        BllNoticeGroupMembersFilePathStructOut other;
        other.group_id = 810002;
        other.file_status = 0;
        // All three calls pass this same file, so only the group id and the status decide whether
        // it is read.
        other.file_path = CopyIntoLibraryCache(QFINDTESTDATA("../fixtures/member_files/private_chat.xml"));
        page.onSigCallbackDownloadNoticeGroupMemberStatus(other);
        other.group_id = 810006;
        // The group is now the right one, but a status other than 0 still means there is no file
        // to read.
        other.file_status = 1;
        page.onSigCallbackDownloadNoticeGroupMemberStatus(other);
        QCOMPARE(page.PendingCount(), 0);
        other.file_status = 0;
        page.onSigCallbackDownloadNoticeGroupMemberStatus(other);
        // The same file is accepted once both id and status fit, which proves that the 0 above
        // came from the checks and not from an unreadable file.
        QCOMPARE(page.PendingCount(), 6);
    }
};

// Widgets need a QApplication, which this macro creates here; the GUI-less variant would make only
// a QCoreApplication.
QTEST_MAIN(TstGroupSidePages)
#include "tst_group_side_pages.moc"
