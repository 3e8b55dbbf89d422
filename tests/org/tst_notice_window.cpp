#include "bridge/tl_bllcontroller.h"
#include "notice/notice.h"
#include "notice/notice_view.h"
#include "notice/ui_notice.h"
#include "notice/ui_notice_group_item.h"
#include "notice/ui_notice_group_list.h"
#include "tl_basic_badge_number.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_demo_sign_in.h"
#include "tl_log_capture.h"
#include "tl_notice_test_support.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_pinyin.h"
#include "tl_posted_events.h"
#include "tl_slow_wait.h"
#include "tl_tray_icon.h"

#include <QDateTime>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The notice window through the real bridge against the stand-in's demo
// notice groups, and the rules of its rows and list.
namespace {

constexpr qint64 kAllStaff = 840001;
constexpr qint64 kPrincipal = 840002;

// One event may post another, so several rounds are run. This neither waits for timers that aren't
// due nor destroys objects scheduled with deleteLater; tests that need that send the deferred
// deletions themselves.
void Settle()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// Returns the names from top to bottom, so the tests can compare the order of the rows directly.
QStringList Names(UINoticeGroupList *list)
{
    QStringList names;
    for (UINoticeGroupItem *row : list->AllItems())
        names << row->Info().group_name;
    return names;
}

} // namespace

class TestNoticeWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void timeTexts_data();
    void timeTexts();
    void sortCodes();
    void highlight_data();
    void highlight();
    void rowReserves();
    void listOrderAndTop();
    void listFromTheDemo();
    void readStateRequests();
    void openingAGroupByItsIdMovesTheSelection();
    void readingClosesItsTrayNotice_data();
    void readingClosesItsTrayNotice();
    void eventHandlers();
    void deleteBySequenceId();
    void aDeletionAnsweredWhileAFileIsPickedSendsNothing();
    void midnight();
    void createButtonByPermission();
    void cleanupTestCase();

private:
    Notice *Open();
    QStringList RequestsSince(int base, const QStringList &exports);
    bool WaitForRequests(int base, const QString &exportName, int count);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
};

void TestNoticeWindow::initTestCase()
{
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    SetOnlineCheck([] { return true; });
    m_controller = BLLController::GetInstance();
}

void TestNoticeWindow::init()
{
    // Runs before each test function and each data row, so changes made to the demo groups, such
    // as the deletion below, start over from a new session.
    QVERIFY(StartDemoSession(m_standIn, m_controller));
}

void TestNoticeWindow::cleanup()
{
    Notice::GetUnInstance();
    TakeShownBoxes();
    // No event loop runs between tests, so the window and its views would outlive the test if
    // their deferred deletions weren't sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestNoticeWindow::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

// Creates the window if there is none, so calling it again after a close or GetUnInstance gives a
// new one.
Notice *TestNoticeWindow::Open()
{
    Notice *notice = Notice::GetInstance();
    notice->showNormal();
    Settle();
    return notice;
}

// base is an index into the record, normally its size just before the action. A match is returned
// as the export name, a space and the request text, in the order sent, so a comparison covers
// order and content together.
QStringList TestNoticeWindow::RequestsSince(int base, const QStringList &exports)
{
    QStringList found;
    const QJsonArray requests = m_standIn.requests();
    for (int index = base; index < requests.size(); ++index) {
        const QJsonObject request = requests.at(index).toObject();
        if (exports.contains(request.value("export").toString()))
            found << request.value("export").toString() + " " + request.value("text").toString();
    }
    return found;
}

// Succeeds once at least count requests are there; a test that cares about extra ones has to
// compare the list itself afterwards.
bool TestNoticeWindow::WaitForRequests(int base, const QString &exportName, int count)
{
    return QTest::qWaitFor([&] { return RequestsSince(base, {exportName}).size() >= count; }, kSlowWaitMs);
}

void TestNoticeWindow::timeTexts_data()
{
    QTest::addColumn<qint64>("offsetDays");
    QTest::addColumn<QString>("format");
    // A negative offset is this table's sign for a group without a notice; the test turns it into
    // a time of 0, for which no text is expected.
    QTest::newRow("none") << qint64(-1) << QString();
    QTest::newRow("today") << qint64(0) << QString("HH:mm");
    QTest::newRow("this year") << qint64(1) << QString("MM/dd");
    // 400 days before 15 June 2026 is 11 May 2025, so the year has to be shown.
    QTest::newRow("another year") << qint64(400) << QString("MM/dd/yyyy");
}

void TestNoticeWindow::timeTexts()
{
    QFETCH(qint64, offsetDays);
    QFETCH(QString, format);
    // The day is fixed and handed to the function, so the expected format doesn't change when the
    // test runs near midnight or New Year.
    const QDate today(2026, 6, 15);
    const QDateTime noon(today, QTime(12, 5));
    const QDateTime when = noon.addDays(-offsetDays);
    const quint64 seconds = offsetDays < 0 ? 0 : static_cast<quint64>(when.toSecsSinceEpoch());
    QCOMPARE(NoticeGroupTimeText(seconds, today), format.isEmpty() ? QString() : when.toString(format));
}

void TestNoticeWindow::sortCodes()
{
    QCOMPARE(NoticeGroupSortCode(0, "Alpha"), QString("9999999999_alpha"));
    // The number is 9999999999 minus the time: 9999999999 - 1700000000 = 8299999999. With ten
    // digits on both sides, comparing the codes as text orders them as numbers.
    QCOMPARE(NoticeGroupSortCode(1700000000, "Beta"), QString("8299999999_beta"));
    // A newer notice gives a smaller code; groups without notices sort last.
    QVERIFY(NoticeGroupSortCode(1700000100, "Z") < NoticeGroupSortCode(1700000000, "A"));
    QVERIFY(NoticeGroupSortCode(1700000000, "Z") < NoticeGroupSortCode(0, "A"));
    // With equal times the lower-cased name after the underscore decides.
    QVERIFY(NoticeGroupSortCode(0, "Apple") < NoticeGroupSortCode(0, "banana"));
}

void TestNoticeWindow::highlight_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString open = "<font color=#0599E9>";
    const QString close = "</font>";
    // Matching ignores case, but the name's own spelling is kept inside the markup.
    QTest::newRow("twice, any case") << "abcAB" << "ab" << open + "ab" + close + "c" + open + "AB" + close;
    QTest::newRow("pattern characters are plain") << "a.b (x)" << "(x)" << "a.b " + open + "(x)" + close;
    QTest::newRow("dot matches only a dot") << "axb" << "." << "axb";
    // The search runs on the plain name and the pieces are escaped afterwards. In the escaped text
    // "R&amp;D" the typed "r&d" would not be found.
    QTest::newRow("markup escaped") << "<i>R&D</i>" << "r&d" << "&lt;i&gt;" + open + "R&amp;D" + close + "&lt;/i&gt;";
}

void TestNoticeWindow::highlight()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HighlightedGroupName(name, text), expected);
}

void TestNoticeWindow::rowReserves()
{
    UINoticeGroupItem row;
    Settle();
    // The name's minimum width is what the other parts leave of 220: a short time takes 40, which
    // gives 180.
    QCOMPARE(row.NameLabel()->minimumWidth(), 180);
    // A time of 0 hides the label, and its share goes back to the name.
    emit row.SetLastMessageDateTime(0);
    Settle();
    QCOMPARE(row.NameLabel()->minimumWidth(), 220);
    QVERIFY(row.TimeLabel()->isHidden());
    emit row.SetLastMessageDateTime(static_cast<quint64>(QDateTime::currentSecsSinceEpoch()));
    Settle();
    QCOMPARE(row.NameLabel()->minimumWidth(), 180);
    QCOMPARE(row.TimeLabel()->width(), 50);
    emit row.SetFailedStatus(true);
    // The failed mark takes another 30: 180 - 30 = 150. There is no Settle before this check, so
    // the row has to adapt during the emit.
    QCOMPARE(row.NameLabel()->minimumWidth(), 150);
    QVERIFY(!row.FailedMark()->isHidden());
    emit row.SetFailedStatus(false);
    QCOMPARE(row.NameLabel()->minimumWidth(), 180);
    // Two years back the text includes the year, so the label may grow to 80 and the name gives up
    // 70 instead of 40: 220 - 70 = 150.
    emit row.SetLastMessageDateTime(static_cast<quint64>(QDateTime::currentDateTime().addYears(-2).toSecsSinceEpoch()));
    Settle();
    QCOMPARE(row.NameLabel()->minimumWidth(), 150);
    QCOMPARE(row.TimeLabel()->maximumWidth(), 80);
}

void TestNoticeWindow::listOrderAndTop()
{
    UINoticeGroupList list;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QList<QPair<QString, qint64>> groups{{"Quiet", 0}, {"Old", now - 5000}, {"New", now - 10}, {"Also quiet", 0}};
    qint64 id = 1;
    for (const auto &group : groups) {
        // The list is the row's parent and owns it, so it isn't deleted here. Ids follow the
        // table: 1 Quiet, 2 Old, 3 New, 4 Also quiet.
        auto *row = new UINoticeGroupItem(&list);
        row->SetGroupId(id++);
        emit row->SetGroupName(group.first);
        emit row->SetLastMessageDateTime(static_cast<quint64>(group.second));
        emit list.AppendGroupItem(row);
        // The code is built from the name and the time, so it is generated after both are set and
        // before the list is sorted.
        emit row->GenerateSortOrderCode();
    }
    emit list.SortItemsList();
    Settle();
    // New and Old come first by time; the two groups without notices follow by name.
    QCOMPARE(Names(&list), (QStringList{"New", "Old", "Also quiet", "Quiet"}));
    emit list.SetTopmostItem(list.FindItem(4));
    Settle();
    QCOMPARE(Names(&list).first(), QString("Also quiet"));
    // Moving a row to the top doesn't change its sort code, so the next sort puts it back in its
    // place.
    emit list.SortItemsList();
    Settle();
    QCOMPARE(Names(&list), (QStringList{"New", "Old", "Also quiet", "Quiet"}));

    // A right press reports the right click and the click, and selects the row.
    QSignalSpy clicked(&list, &UINoticeGroupList::OnItemClicked);
    QSignalSpy right(&list, &UINoticeGroupList::OnItemRightClicked);
    UINoticeGroupItem *old = list.FindItem(2);
    QTest::mousePress(old, Qt::RightButton);
    Settle();
    QCOMPARE(right.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(old->IsSelected());
    QTest::mousePress(list.FindItem(3), Qt::LeftButton);
    Settle();
    // Selection is exclusive: pressing another row clears the former one.
    QVERIFY(!old->IsSelected());

    emit list.DeleteGroupItem(3);
    Settle();
    QCOMPARE(list.AllItems().size(), 3);
    // Row 3 was the selected one. Deleting it must also clear the list's selection, so that no
    // pointer to a removed row is handed out.
    QVERIFY(!list.SelectedItem());
    emit list.CopyAndAppendGroupItem(list.FindItem(1));
    Settle();
    QCOMPARE(Names(&list).last(), QString("Quiet"));
    emit list.ClearAllGroupItem();
    Settle();
    QVERIFY(list.AllItems().isEmpty());
}

void TestNoticeWindow::listFromTheDemo()
{
    Notice *notice = Open();
    QCOMPARE(notice->windowTitle(), QString("Notice"));
    UINoticeGroupList *list = notice->Page()->GroupList();
    QCOMPARE(Names(list), (QStringList{"All Staff Notices", "Principal's Office"}));
    UINoticeGroupItem *allStaff = list->FindItem(kAllStaff);
    // isVisibleTo asks whether the badge would show if the row did, so the result doesn't depend
    // on the row being on screen.
    QCOMPARE(allStaff->Badge()->isVisibleTo(allStaff), true);
    QVERIFY(allStaff->IsFailed());
    QVERIFY(!list->FindItem(kPrincipal)->IsFailed());
    // The expected text is worked out with the same helper because its format depends on how old
    // the demo notice is on the day of the run.
    QCOMPARE(allStaff->TimeLabel()->text(),
             NoticeGroupTimeText(allStaff->LastTime(), QDate::currentDate()));
    // Opening the window selects no group, so the blank page is in front.
    QCOMPARE(notice->Page()->PageStack()->currentWidget(), notice->Page()->BlankPage());
}

// A tray notice opens its group by id: the selection moves as when the row
// is pressed, so one row is highlighted, and a press afterwards moves it on.
void TestNoticeWindow::openingAGroupByItsIdMovesTheSelection()
{
    Notice *notice = Open();
    UINoticeGroupList *list = notice->Page()->GroupList();
    UINoticeGroupItem *allStaff = list->FindItem(kAllStaff);
    UINoticeGroupItem *principal = list->FindItem(kPrincipal);
    QTest::mousePress(allStaff, Qt::LeftButton);
    QTRY_VERIFY(allStaff->IsSelected());
    notice->OpenGroup(kPrincipal);
    // OpenGroup works with a delay, so the result is polled for rather than read straight after
    // the call.
    QTRY_VERIFY(notice->IsCurrentGroup(kPrincipal));
    QTRY_VERIFY(principal->IsSelected());
    QTRY_VERIFY(!allStaff->IsSelected());
    // The row's highlight and the list's own record of the selection must agree; otherwise the
    // next press would clear the wrong row.
    QCOMPARE(list->SelectedItem(), principal);
    QTest::mousePress(allStaff, Qt::LeftButton);
    QTRY_VERIFY(allStaff->IsSelected());
    QTRY_VERIFY(!principal->IsSelected());
}

void TestNoticeWindow::readStateRequests()
{
    Notice *notice = Open();
    // Closing the window sets the last read group to -1, as the end of this test confirms.
    // Reopening it therefore starts the counts with no group to leave.
    notice->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    notice = Open();
    UINoticeGroupList *list = notice->Page()->GroupList();
    const QStringList reads{"SetOrgMessageReadedState", "SetUnReadCounterForOrgGroup"};
    QSignalSpy unread(notice, &Notice::UnreadCount);

    int base = m_standIn.requests().size();
    UINoticeGroupItem *allStaff = list->FindItem(kAllStaff);
    QTest::mousePress(allStaff, Qt::LeftButton);
    // Entering a group marks its messages as read and sends is_set false. There was no group
    // before it, so no is_set true goes out.
    QCOMPARE(RequestsSince(base, reads),
             (QStringList{R"(SetOrgMessageReadedState {"group_id":840001})",
                          R"(SetUnReadCounterForOrgGroup {"group_id":840001,"is_set":false})"}));
    QVERIFY(!allStaff->Badge()->isVisibleTo(allStaff));
    QCOMPARE(unread.count(), 1);
    NoticeView *view = notice->ViewOf(kAllStaff);
    QVERIFY(view);
    QCOMPARE(notice->Page()->PageStack()->currentWidget(), view);

    base = m_standIn.requests().size();
    QTest::mousePress(allStaff, Qt::LeftButton);
    // Pressing the same row again counts as leaving and entering the group: is_set true for the
    // old one comes before false for the new one, here with the same id.
    QCOMPARE(RequestsSince(base, reads),
             (QStringList{R"(SetOrgMessageReadedState {"group_id":840001})",
                          R"(SetUnReadCounterForOrgGroup {"group_id":840001,"is_set":true})",
                          R"(SetUnReadCounterForOrgGroup {"group_id":840001,"is_set":false})"}));
    QCOMPARE(notice->ViewOf(kAllStaff), view);

    base = m_standIn.requests().size();
    // A group opens a tenth of a second after it was asked for.
    notice->OpenGroup(kAllStaff);
    QVERIFY(WaitPastTimer(100));
    // Unlike a press, OpenGroup on the group already open sends nothing. The wait goes past its
    // delay first, since an earlier look would find nothing in either case.
    QVERIFY(RequestsSince(base, reads).isEmpty());
    notice->OpenGroup(kPrincipal);
    // Two counter requests are expected, one for the group being left and one for the group being
    // entered, so waiting for the first alone would be too early.
    QVERIFY(WaitForRequests(base, "SetUnReadCounterForOrgGroup", 2));
    QCOMPARE(RequestsSince(base, reads),
             (QStringList{R"(SetOrgMessageReadedState {"group_id":840001})",
                          R"(SetOrgMessageReadedState {"group_id":840002})",
                          R"(SetUnReadCounterForOrgGroup {"group_id":840001,"is_set":true})",
                          R"(SetUnReadCounterForOrgGroup {"group_id":840002,"is_set":false})"}));
    QVERIFY(notice->IsCurrentGroup(kPrincipal));
    // An unknown id must leave the current group alone: the close below still reports 840002 as
    // the group being left.
    notice->OpenGroup(999);
    QVERIFY(WaitPastTimer(100));

    base = m_standIn.requests().size();
    notice->close();
    QVERIFY(!Notice::HasInstance());
    // The read state of -1 is asked for too; the bridge sends no negative id.
    QCOMPARE(RequestsSince(base, reads),
             (QStringList{R"(SetOrgMessageReadedState {"group_id":840002})",
                          R"(SetUnReadCounterForOrgGroup {"group_id":840002,"is_set":true})"}));
    QCOMPARE(LastReadNoticeGroupId(), qint64(-1));
}

void TestNoticeWindow::readingClosesItsTrayNotice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("shownGroup");
    QTest::addColumn<bool>("closed");
    QTest::newRow("the group read") << 1 << kAllStaff << true;
    QTest::newRow("another notice group") << 1 << kPrincipal << false;
    // The ids are equal and the kinds differ, so a comparison by id alone would close the wrong
    // notice.
    QTest::newRow("a conversation with the same id") << 2 << kAllStaff << false;
}

void TestNoticeWindow::readingClosesItsTrayNotice()
{
    QFETCH(int, kind);
    QFETCH(qint64, shownGroup);
    QFETCH(bool, closed);
    Notice *notice = Open();
    TrayNotifyInfoStruct shown;
    shown.kind = kind;
    shown.id = shownGroup;
    shown.title = "All Staff Notices";
    TLTrayIcon *tray = TLTrayIcon::GetInstance();
    tray->showTrayNotify(shown);
    // The card must exist before the press, or finding none afterwards would prove nothing.
    QVERIFY(tray->NoticeCard());

    QTest::mousePress(notice->Page()->GroupList()->FindItem(kAllStaff), Qt::LeftButton);
    QCOMPARE(tray->NoticeCard() == nullptr, closed);
    // In two of the rows the card is still open here. The tray icon is a singleton that cleanup
    // doesn't reset, so the card is closed by hand.
    tray->onTrayNotifyClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestNoticeWindow::eventHandlers()
{
    Notice *notice = Open();
    UINoticeGroupList *list = notice->Page()->GroupList();
    UINoticeGroupItem *principal = list->FindItem(kPrincipal);
    UINoticeGroupItem *allStaff = list->FindItem(kAllStaff);
    // Created before the events are injected, so that the line about the unknown group is caught.
    LogCapture log;

    // A read-info element of an unknown group is skipped; the later ones apply.
    m_standIn.inject(293, {R"({"notices":[{"group_id":123,"notice_group_type":1,"unread_notice_count":4},)"
                           R"({"group_id":840002,"notice_group_type":2,"unread_notice_count":9},)"
                           R"({"group_id":840002,"notice_group_type":1,"unread_notice_count":7}]})"});
    // The badge follows from the last element of the event, so by then the earlier ones have been
    // handled. The single log line shows that the element of type 2 was passed over without being
    // reported.
    QVERIFY(QTest::qWaitFor([&] { return principal->Badge()->isVisibleTo(principal); }, kSlowWaitMs));
    QVERIFY(log.lines().filter("invalid group ").size() == 1);

    // A new notice elsewhere puts its group on top; a history of special groups is ignored.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    m_standIn.inject(243, {QString(R"({"sql_id":1,"group_id":840002,"notice_id":9,"msg_info":"hi","sender_name":"Dana",)"
                                   R"("sender_short_num":5004,"time":%1})").arg(now)});
    QVERIFY(QTest::qWaitFor([&] { return Names(list).first() == "Principal's Office"; }, kSlowWaitMs));

    m_standIn.inject(294, {QString(R"({"group_id":840002,"group_type":2,"notice_array":[{"notice_id":1,"sql_id":2,)"
                                   R"("sender_short_num":5001,"time":%1,"send_result":2}]})").arg(now + 10)});
    m_standIn.inject(294, {QString(R"({"group_id":840001,"group_type":1,"notice_array":[{"notice_id":1,"sql_id":2,)"
                                   R"("sender_short_num":5001,"time":%1,"send_result":1}]})").arg(now + 20)});
    // The ignored history was injected first and has no visible effect to wait for. Once the
    // second one has moved its group to the top, the first has been dealt with too, and the checks
    // below mean something.
    QVERIFY(QTest::qWaitFor([&] { return Names(list).first() == "All Staff Notices"; }, kSlowWaitMs));
    Settle();
    // The group started out as failed in the demo. The newer notice with send_result 1 clears the
    // mark, and the one with 2 below sets it again.
    QVERIFY(!allStaff->IsFailed());
    QVERIFY(!principal->IsFailed());
    m_standIn.inject(294, {QString(R"({"group_id":840001,"group_type":1,"notice_array":[{"notice_id":1,"sql_id":2,)"
                                   R"("sender_short_num":5001,"time":%1,"send_result":2}]})").arg(now + 30)});
    QVERIFY(QTest::qWaitFor([&] { return allStaff->IsFailed(); }, kSlowWaitMs));

    // The unread status of an unknown group is logged; of another type ignored.
    log.clear();
    m_standIn.inject(291, {R"({"group_id":777,"notice_group_type":1})", R"({"group_id":840002,"notice_group_type":2})"});
    QVERIFY(QTest::qWaitFor([&] { return !log.lines().filter("invalid group ").isEmpty(); }, kSlowWaitMs));

    // Group events reload the list.
    const int base = m_standIn.requests().size();
    m_standIn.inject(239, {R"({"group_id":850009,"group_name":"New","creator":5001})"});
    QVERIFY(WaitForRequests(base, "GetOrgGroupList", 1));
}

void TestNoticeWindow::deleteBySequenceId()
{
    Notice *notice = Open();
    UINoticeGroupList *list = notice->Page()->GroupList();
    QTest::mousePress(list->FindItem(kPrincipal), Qt::LeftButton);
    NoticeView *view = notice->ViewOf(kPrincipal);
    QVERIFY(view);
    // The page is destroyed when the deletion is answered, so it is watched through a QPointer.
    QPointer<NoticeView> page(view);
    emit view->deleteOrgGroup(kPrincipal);
    QVERIFY(QTest::qWaitFor([&] { return page.isNull(); }, kSlowWaitMs));
    QCOMPARE(TakeShownBoxes(), QStringList{"Delete Group: The group has been deleted."});
    QCOMPARE(notice->Page()->PageStack()->currentWidget(), notice->Page()->BlankPage());
    // The row goes when the list is updated, which may come after the page is gone, so it gets a
    // wait of its own.
    QVERIFY(QTest::qWaitFor([&] { return Names(list) == QStringList{"All Staff Notices"}; }, kSlowWaitMs));

    // A success that is not pending only says so; a failure changes nothing.
    m_standIn.inject(238, {R"({"res_seq_id":424242,"result":1})"});
    QVERIFY(QTest::qWaitFor([&] { return !TakeShownBoxes().isEmpty(); }, kSlowWaitMs));
    m_standIn.inject(238, {R"({"res_seq_id":424242,"result":2})"});
    QStringList failed;
    // The boxes are stored inside the condition, because taking them empties the collection.
    QVERIFY(QTest::qWaitFor([&] { return !(failed = TakeShownBoxes()).isEmpty(); }, kSlowWaitMs));
    QCOMPARE(failed, QStringList{"Delete Group: Sorry, failed to delete the group."});

    // The library taking no request: the network box, nothing pending.
    m_standIn.scriptReply("OrgGroupDeleteReq", "{}");
    // The scripted reply holds no sequence id, so no later answer could be matched to this
    // deletion, and the network box appears at once.
    notice->onDeleteOrgGroupReq(kAllStaff);
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
}

// The user's own deletion of a group may be answered while the user picks a
// file in the group's conversation: the conversation goes, the file stays.
void TestNoticeWindow::aDeletionAnsweredWhileAFileIsPickedSendsNothing()
{
    Notice *notice = Open();
    QTest::mousePress(notice->Page()->GroupList()->FindItem(kPrincipal), Qt::LeftButton);
    // The view is destroyed while its own onSendFile is still running in the file dialog, so it
    // may be used afterwards only through this guarded pointer.
    QPointer<NoticeView> view = notice->ViewOf(kPrincipal);
    QVERIFY(view);
    // The service takes the deletion now and answers it later.
    m_standIn.scriptReplyAlone("OrgGroupDeleteReq", "{\"req_seq_id\":777}");
    emit view->deleteOrgGroup(kPrincipal);
    const QString file = m_home.filePath(QStringLiteral("plan.png"));
    QFile written(file);
    // The file exists and has content, so the missing send can't be put down to the file itself.
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write("not empty") > 0);
    written.close();
    const int base = m_standIn.requests().size();

    bool deleted = false;
    bool answered = false;
    QTimer user;
    // onSendFile blocks in a modal dialog, so the remaining steps run from a timer inside the
    // dialog's event loop. The lambda captures locals by reference; the timer is declared after
    // them and so is destroyed first.
    connect(&user, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Ticks before the dialog is up, or after it has been accepted, do nothing.
        if (!dialog || answered)
            return;
        // The answer is injected once; later ticks just wait until the view is gone, and then the
        // dialog is accepted.
        if (!deleted) {
            deleted = true;
            m_standIn.inject(238, {R"({"res_seq_id":777,"result":1})"});
        }
        if (view)
            return;
        answered = true;
        dialog->selectFile(file);
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(file);
        // accept is protected in QFileDialog, so it is invoked by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    user.start(20);
    view->onSendFile();
    // Shows that the dialog was really accepted with a file; if it had been cancelled, the missing
    // send would prove nothing.
    QVERIFY(answered);
    QVERIFY(!view);
    // Whatever is still under way has to finish before the record is checked for a send that must
    // not be there.
    m_standIn.drain();
    QVERIFY(RequestsSince(base, {"OrgMMNoticeSend"}).isEmpty());
}

void TestNoticeWindow::midnight()
{
    Open();
    const int base = m_standIn.requests().size();
    emit m_controller->SigIsZeroPoint();
    // One status request goes out for each of the two demo groups, during the emit itself.
    QCOMPARE(RequestsSince(base, {"GetOrgGroupStatus"}).size(), 2);
}

void TestNoticeWindow::createButtonByPermission()
{
    Notice *notice = Open();
    // isHidden reports the button's own state, whatever the visibility of the widgets around it.
    QVERIFY(!notice->Page()->CreateButton()->isHidden());
    Notice::GetUnInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The permission is read while the window opens, so the old window has to be gone and this
    // reply in place before Open is called again.
    m_standIn.scriptReply("GetUserOrgProperty", R"({"notice_group":0})");
    notice = Open();
    QVERIFY(notice->Page()->CreateButton()->isHidden());
}

QTEST_MAIN(TestNoticeWindow)
#include "tst_notice_window.moc"
