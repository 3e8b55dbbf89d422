#include "bridge/tl_bllcontroller.h"
#include "message/tl_qpush_button.h"
#include "message/tl_package_bubble.h"
#include "mtextedit.h"
#include "notice/notice.h"
#include "notice/notice_view.h"
#include "notice/org_notice_item.h"
#include "notice/ui_notice_group_list.h"
#include "notice/ui_notice.h"
#include "notice/ui_notice_view.h"
#include "tl_basic_button.h"
#include "tl_basic_vertical_scroll_area.h"
#include "tl_bubble_base.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_demo_sign_in.h"
#include "tl_file_opener.h"
#include "tl_image_view.h"
#include "tl_media_busy_state.h"
#include "tl_notice_test_support.h"
#include "tl_online_state.h"
#include "tl_oversized_picture.h"
#include "tl_paths.h"
#include "tl_pinyin.h"
#include "tl_slow_wait.h"
#include "tl_speech_bubble.h"
#include "tl_stand_in_hand_over.h"
#include "ui_label.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// A notice-group conversation through the real bridge against the stand-in's
// demo history of "All Staff Notices": paging, own and others' notices,
// sends with their results, downloads, and the compose rules.
namespace {

constexpr qint64 kAllStaff = 840001;
// The full history of that group. With pages of ten the view grows from 10 to 20 to 26 rows, so
// the last page comes in short and there is nothing more to show.
constexpr int kStoredNotices = 26;

void Settle()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// Compares the whole text and gives the first match in row order. The result is null when the row
// is not loaded yet, so older notices need LoadAll first.
OrgNoticeItem *RowWithText(NoticeView *view, const QString &text)
{
    for (OrgNoticeItem *row : view->Rows()) {
        if (row->Info().msg_info == text)
            return row;
    }
    return nullptr;
}

// The spaces between "Show More" and the first row; -1 when one stands
// below a row.
int SpacesAboveRows(NoticeView *view)
{
    QVBoxLayout *column = view->Ui()->contentLayout;
    int spaces = 0;
    bool rowSeen = false;
    // Walks the layout from the top. For the order space, space, row, row the result is 2; for
    // space, row, space it is -1, because the last space comes after rowSeen was set.
    for (int index = 0; index < column->count(); ++index) {
        const bool space = column->itemAt(index)->spacerItem() != nullptr;
        if (space && rowSeen)
            return -1;
        spaces += space ? 1 : 0;
        // A spacer has no widget and other widgets fail the cast, so both give null and leave
        // rowSeen as it was. Once set, it stays set.
        rowSeen = rowSeen || qobject_cast<OrgNoticeItem *>(column->itemAt(index)->widget());
    }
    return spaces;
}

// Matches the stored file name, not the path, so it also finds a notice whose file has not been
// downloaded.
OrgNoticeItem *RowWithFile(NoticeView *view, const QString &name)
{
    for (OrgNoticeItem *row : view->Rows()) {
        if (row->Info().file_name == name)
            return row;
    }
    return nullptr;
}

} // namespace

// Qt Test calls the private slots by itself, in the order they are declared. A slot ending in
// _data fills the table for the test of the same name, and init and cleanup then run around every
// row of it.
class TestNoticeConversation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pagesInTimeOrder();
    void incomingNoticesOnce();
    void ownAndOthers();
    void textSendAndResult();
    void textSendFailsAndResends();
    void resentNoticeMovesToItsNewTime();
    void mediaFileRules_data();
    void mediaFileRules();
    void mediaSendProgressAndResult();
    void downloadAndOpen();
    void receivedFilesStayInTheirFolders_data();
    void receivedFilesStayInTheirFolders();
    void composeLimits();
    void picturesBeforeText();
    void droppedFilesOnlyPicturesAreReadWhole();
    void aRefusedPictureLeavesNoCopy();
    void busyMediaAndMissingDevices_data();
    void busyMediaAndMissingDevices();
    void copyAndDelete();
    void clearChatHistory();
    void menuByCreator();
    void cleanupTestCase();

private:
    NoticeView *OpenAllStaff();
    // True once the view holds exactly the given number of rows. False means the time ran out.
    bool WaitForPage(NoticeView *view, int rows);
    bool LoadAll(NoticeView *view);
    int Requests(const QString &exportName);
    QJsonObject LastRequestOf(const QString &exportName);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
    // Read by the online check at the moment it is called. Tests that set it to false set it back
    // themselves, and init does so too in case a test stopped halfway.
    bool m_online = true;
    // The path the file chooser hands back in place of a dialog. It keeps its value between tests,
    // so a test that sends a file sets it first.
    QString m_chosenFile;
};

void TestNoticeConversation::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, since none of them can work
    // without the prepared home.
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    // Both hooks capture this rather than a value, so a later assignment to the member changes the
    // answer without installing the hook again.
    SetOnlineCheck([this] { return m_online; });
    SetNoticeFileChooser([this] { return m_chosenFile; });
    m_controller = BLLController::GetInstance();
}

void TestNoticeConversation::init()
{
    // Runs before every test function and every data row, so each one begins with a newly started
    // session.
    QVERIFY(StartDemoSession(m_standIn, m_controller));
    m_online = true;
    MediaBusyState = 0;
}

void TestNoticeConversation::cleanup()
{
    // The window goes first, then the picture dialog, and then the boxes are taken, so that a box
    // left by one test is not counted in the next test's list.
    Notice::GetUnInstance();
    if (TLImageDialog::IsCreated())
        TLImageDialog::GetInstance()->close();
    TakeShownBoxes();
    // processEvents does not carry out deleteLater when called outside a running event loop.
    // Sending the DeferredDelete events by hand, with null for every receiver, destroys the
    // objects before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MediaBusyState = 0;
}

void TestNoticeConversation::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

// Counts over the whole log, including requests made while the window was opening. Most callers
// therefore take the count before an action and compare it with the count after.
int TestNoticeConversation::Requests(const QString &exportName)
{
    int count = 0;
    for (const QJsonValue &request : m_standIn.requests())
        count += request.toObject().value("export").toString() == exportName ? 1 : 0;
    return count;
}

// Searches from the end, so the newest request wins. With no such request the result is an empty
// object, in which every field reads as missing; a check that a field is absent means something
// only next to one that a field is present.
QJsonObject TestNoticeConversation::LastRequestOf(const QString &exportName)
{
    const QJsonArray requests = m_standIn.requests();
    for (int index = requests.size() - 1; index >= 0; --index) {
        const QJsonObject request = requests.at(index).toObject();
        // The log keeps a request's arguments as a string that itself holds JSON, so it has to be
        // parsed a second time.
        if (request.value("export").toString() == exportName)
            return QJsonDocument::fromJson(request.value("text").toString().toUtf8()).object();
    }
    return QJsonObject();
}

bool TestNoticeConversation::WaitForPage(NoticeView *view, int rows)
{
    // Events are handled between the checks, which is what lets the page arrive. The count must
    // match exactly: a view that gets more rows than expected waits out the time and returns
    // false.
    return QTest::qWaitFor([&] { return view->Rows().size() == rows; }, kSlowWaitMs);
}

// Expects a view that already shows its first ten rows. The first page must be in before the
// second is asked for, and a timeout in between ends the loading early.
bool TestNoticeConversation::LoadAll(NoticeView *view)
{
    view->onShowMoreItems();
    if (!WaitForPage(view, 20))
        return false;
    view->onShowMoreItems();
    return WaitForPage(view, kStoredNotices);
}

// May return null, and it does not report a first page that failed to arrive. Tests that depend on
// the ten rows find out from their own comparisons.
NoticeView *TestNoticeConversation::OpenAllStaff()
{
    Notice *notice = Notice::GetInstance();
    notice->showNormal();
    // The group's item is looked up right after this, so the events that showing the window has
    // queued are handled first.
    Settle();
    QTest::mousePress(notice->Page()->GroupList()->FindItem(kAllStaff), Qt::LeftButton);
    NoticeView *view = notice->ViewOf(kAllStaff);
    if (view)
        WaitForPage(view, 10);
    return view;
}

void TestNoticeConversation::pagesInTimeOrder()
{
    NoticeView *view = OpenAllStaff();
    QVERIFY(view);
    QCOMPARE(view->Ui()->titleLabel->text(), QString("All Staff Notices"));
    // The outer parentheses are needed: without them the preprocessor would take the commas inside
    // the braces as separators between macro arguments.
    QCOMPARE(LastRequestOf("GetOrgHistoryNotice"), (QJsonObject{{"group_id", kAllStaff}, {"index", 0}, {"count", 10}}));
    QCOMPARE(view->Rows().size(), 10);
    // With ten rows shown the count already stands at 20, the value the next request carries, as
    // the check after the first "Show More" confirms.
    QCOMPARE(view->HistoryCount(), 20);
    QVERIFY(view->Ui()->showMoreLabel->isVisibleTo(view));
    QCOMPARE(view->SpacerCount(), 0);

    view->onShowMoreItems();
    QVERIFY(WaitForPage(view, 20));
    QCOMPARE(LastRequestOf("GetOrgHistoryNotice").value("count").toInt(), 20);
    view->onShowMoreItems();
    QVERIFY(WaitForPage(view, kStoredNotices));
    QVERIFY(!view->Ui()->showMoreLabel->isVisibleTo(view));
    QCOMPARE(SpacesAboveRows(view), 1);
    // Every own text notice shows although none has a service id.
    int ownWithoutId = 0;
    qint64 previous = 0;
    // Equal times are allowed, since two notices can share a second; a time that goes backwards is
    // not.
    for (OrgNoticeItem *row : view->Rows()) {
        ownWithoutId += row->Info().notice_id == 0 ? 1 : 0;
        QVERIFY(row->Info().time >= previous);
        previous = row->Info().time;
    }
    QCOMPARE(ownWithoutId, 5);

    // Scrolling past the top with "Show More" hidden asks for nothing.
    const int asked = Requests("GetOrgHistoryNotice");
    emit view->Ui()->scrollArea->SigScrollBarExceedTopBoundary();
    QCOMPARE(Requests("GetOrgHistoryNotice"), asked);
    // A later page (the directory loaded) moves rows, doubles none, and
    // leaves its own space above them.
    view->onContactsUpdate();
    // The number of rows stays at 26 through this page and so cannot tell when it has arrived. The
    // added space can, and only after it is there does the row count prove that nothing was
    // doubled.
    QTRY_COMPARE_WITH_TIMEOUT(SpacesAboveRows(view), 2, kSlowWaitMs);
    QCOMPARE(view->Rows().size(), kStoredNotices);
}

void TestNoticeConversation::incomingNoticesOnce()
{
    NoticeView *view = OpenAllStaff();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Chained arg calls fill the lowest numbered marker left, so the order is record id, notice
    // id, text, time. The text must not contain a marker of its own, or the next call would fill
    // that one.
    const QString text = QString(R"({"sql_id":%1,"group_id":840001,"notice_id":%2,"msg_info":"%3",)"
                                 R"("sender_name":"Dana Whitfield","sender_short_num":5004,"time":%4})");
    m_standIn.inject(243, {text.arg(990001).arg(880001).arg("Assembly at 2").arg(now)});
    QVERIFY(WaitForPage(view, 11));
    // An incoming notice raises the history count by one, from 20 to 21, along with the row it
    // adds.
    QCOMPARE(view->HistoryCount(), 21);
    // The same record, or the same service id, is not added again.
    m_standIn.inject(243, {text.arg(990001).arg(880002).arg("again").arg(now), text.arg(990002).arg(880001).arg("dup").arg(now),
                           QString(text).replace("840001", "840002").arg(990003).arg(880003).arg("other").arg(now)});
    QVERIFY(SettleStandIn(m_standIn));
    Settle();
    QCOMPARE(view->Rows().size(), 11);
    m_standIn.inject(246, {QString(R"({"sql_id":990004,"group_id":840001,"notice_id":880004,"notice_title":"Map",)"
                                   R"("notice_type":3,"sender_name":"","sender_short_num":0,"time":%1,"file_name":"m.png"})")
                               .arg(now)});
    QVERIFY(WaitForPage(view, 12));
    OrgNoticeItem *media = view->ItemOf(990004);
    // The injected notice has an empty sender name and the number 0, and such a notice is shown
    // under the administrator's name.
    QCOMPARE(media->SenderLabel()->text(), QString("Administrator"));
    // The event names a file but brings none, so the path stays empty at this point.
    QVERIFY(media->Info().file_path.isEmpty());
}

void TestNoticeConversation::ownAndOthers()
{
    NoticeView *view = OpenAllStaff();
    QVERIFY(LoadAll(view));
    OrgNoticeItem *own = RowWithText(view, "Please remember to wear your ID badges at all times.");
    QVERIFY(own);
    // An own notice has no sender label at all, so code that works on rows must check for null
    // before using it.
    QVERIFY(!own->SenderLabel());
    QVERIFY(own->PackageBubble()->State().status_icon);
    OrgNoticeItem *other = RowWithText(view, "Coffee is ready in the staff room.");
    QCOMPARE(other->SenderLabel()->text(), QString("Priya Nair"));
    // A text notice shows its words in the package bubble; the other bubble exists in the row but
    // stays hidden.
    QVERIFY(other->Bubble()->isHidden());
    OrgNoticeItem *admin = RowWithText(view, "Scheduled maintenance of the messaging service tonight from 11 pm.");
    QCOMPARE(admin->SenderLabel()->text(), QString("Administrator"));
    QCOMPARE(other->TimeLabel()->text(),
             QDateTime::fromSecsSinceEpoch(other->Info().time).toString("MM/dd/yyyy HH:mm:ss"));
    // Text reaches the bubble as text.
    QCOMPARE(other->PackageBubble()->GetPlainText(), QString("Coffee is ready in the staff room."));
}

void TestNoticeConversation::textSendAndResult()
{
    NoticeView *view = OpenAllStaff();
    QSignalSpy added(Notice::GetInstance(), &Notice::onAddSendNotice);
    view->Ui()->messageEdit->setPlainText("Fire drill at 10 am.");
    QVERIFY(view->Ui()->sendButton->isEnabled());
    QTest::keyClick(view->Ui()->messageEdit, Qt::Key_Return);
    QVERIFY(WaitForPage(view, 11));
    QVERIFY(view->Ui()->messageEdit->toPlainText().isEmpty());
    const QJsonObject sent = LastRequestOf("OrgTextNoticeSend");
    QCOMPARE(sent.value("msg_info").toString(), QString("Fire drill at 10 am."));
    QCOMPARE(sent.value("group_name").toString(), QString("All Staff Notices"));
    // A first send carries no record id, because the record gets its id from the reply. A resend
    // does carry one, as textSendFailsAndResends checks.
    QVERIFY(!sent.contains("sql_id"));
    OrgNoticeItem *row = view->Rows().last();
    QVERIFY(row->PackageBubble()->State().sending);
    // The row is added while the send is still running. The end of the sending state marks the
    // arrival of the result, and only then does the missing status icon mean success.
    QVERIFY(QTest::qWaitFor([&] { return !row->PackageBubble()->State().sending; }, kSlowWaitMs));
    QVERIFY(!row->PackageBubble()->State().status_icon);
    QCOMPARE(view->ItemOf(row->Info().sql_id), row);
    QVERIFY(row->Info().resend);
    QCOMPARE(view->HistoryCount(), 21);
    UINoticeGroupItem *group = Notice::GetInstance()->Page()->GroupList()->FindItem(kAllStaff);
    QVERIFY(QTest::qWaitFor([&] { return !group->IsFailed(); }, kSlowWaitMs));

    // Ctrl+Return breaks the line instead.
    QTest::keyClicks(view->Ui()->messageEdit, "a");
    QTest::keyClick(view->Ui()->messageEdit, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(view->Ui()->messageEdit->toPlainText(), QString("a\n"));
    QCOMPARE(view->Rows().size(), 11);
}

void TestNoticeConversation::resentNoticeMovesToItsNewTime()
{
    NoticeView *view = OpenAllStaff();
    QVERIFY(LoadAll(view));
    OrgNoticeItem *row = RowWithText(view, "Please remember to wear your ID badges at all times.");
    QVERIFY(row);
    // Makes sure the later check proves something: a row that was last from the start could not be
    // seen to move.
    QVERIFY(row != view->Rows().last());
    const qint64 written = row->Info().time;
    emit row->PackageBubble()->SigResendClicked();
    QVERIFY(QTest::qWaitFor([&] { return !row->PackageBubble()->State().sending; }, kSlowWaitMs));
    QVERIFY(!row->PackageBubble()->State().status_icon);
    const qint64 sent = row->Info().time;
    // The result of the send replaces the time of writing. The row does not have to move yet at
    // this point; its place is checked after the next page.
    QVERIFY(sent > written);

    // The next page of the history places the notice by the time it was sent.
    const int pages = view->SpacerCount();
    view->onContactsUpdate();
    // The rows stay at 26, so the new space is again the sign that the page has come in.
    QVERIFY(QTest::qWaitFor([&] { return view->SpacerCount() > pages; }, kSlowWaitMs));
    QCOMPARE(view->Rows().size(), kStoredNotices);
    QCOMPARE(view->Rows().last(), row);
    QCOMPARE(row->Info().time, sent);
}

void TestNoticeConversation::textSendFailsAndResends()
{
    NoticeView *view = OpenAllStaff();
    // Scripts one answer: the reply gives request 5555 and record 6666, and the event that follows
    // reports result 2 for 5555. The two request numbers must agree for the result to find its
    // row. The resend further down is no longer covered by the script and succeeds.
    m_standIn.control(QJsonObject{
        {"op", "script"},
        {"export", "OrgTextNoticeSend"},
        {"reply", R"({"req_seq_id":5555,"db_seq_id":6666})"},
        {"events", QJsonArray{QJsonObject{{"slot", 242}, {"text", R"({"res_seq_id":5555,"result":2,"time":1})"}}}}});
    view->Ui()->messageEdit->setPlainText("First try");
    view->onSendBtnClicked();
    OrgNoticeItem *row = view->Rows().last();
    // Checked without a wait, because the record id comes with the reply to the send and not with
    // the later event.
    QCOMPARE(row->Info().sql_id, qint64(6666));
    QCOMPARE(view->ItemOf(6666), row);
    QVERIFY(QTest::qWaitFor([&] { return row->PackageBubble()->State().status_icon; }, kSlowWaitMs));
    UINoticeGroupItem *group = Notice::GetInstance()->Page()->GroupList()->FindItem(kAllStaff);
    QVERIFY(group->IsFailed());
    // A failure keeps the time the notice was written.
    QVERIFY(row->Info().time > 1);

    m_online = false;
    // Offline, the resend ends in the network box. The row keeps its record id, so the same notice
    // can be sent again once the network is back.
    emit row->PackageBubble()->SigResendClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    m_online = true;
    emit row->PackageBubble()->SigResendClicked();
    QCOMPARE(LastRequestOf("OrgTextNoticeSend").value("sql_id").toVariant().toLongLong(), qint64(6666));
    QVERIFY(QTest::qWaitFor([&] { return !row->PackageBubble()->State().sending; }, kSlowWaitMs));
    QVERIFY(!row->PackageBubble()->State().status_icon);
    QVERIFY(QTest::qWaitFor([&] { return !group->IsFailed(); }, kSlowWaitMs));

    // A request the library does not take fails at once.
    m_standIn.scriptReply("OrgTextNoticeSend", "{}");
    view->Ui()->messageEdit->setPlainText("Not taken");
    view->onSendBtnClicked();
    // An empty reply brings neither a request number nor an event, so the row has to be marked as
    // failed before the send returns. That is why nothing is waited for here.
    QVERIFY(view->Rows().last()->PackageBubble()->State().status_icon);
    QVERIFY(group->IsFailed());
}

// A size of zero or more is the length of the file to make; the negative sizes choose another way
// of making it, as the test's branches show. A type of -1 means the file is refused with the given
// box, and otherwise it is the notice type that must be sent.
void TestNoticeConversation::mediaFileRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("type");
    QTest::newRow("picture") << "plan.png" << qint64(-1) << QString() << 3;
    QTest::newRow("video in capitals") << "CLIP.MP4" << qint64(-2) << QString() << 2;
    QTest::newRow("empty") << "empty.png" << qint64(0) << "Notice: Sorry, the file you select cannot be empty." << -1;
    // The limit is 8 x 1024 x 1024 = 8388608 bytes and is itself still allowed; the next row is
    // one byte longer and is refused.
    QTest::newRow("8 MB exactly") << "big.mp4" << qint64(8388608) << QString() << 2;
    QTest::newRow("over 8 MB") << "huge.mp4" << qint64(8388609) << "Notice: Sorry, the size of file cannot exceed 8MB." << -1;
    QTest::newRow("unsupported") << "notes.txt" << qint64(10) << "Notice: Sorry, the file format is not supported." << -1;
    QTest::newRow("cannot be read") << "folder.png" << qint64(-3) << "Notice: Sorry, the file you select cannot be read." << -1;
    QTest::newRow("a document named as a picture")
        << "x.png" << qint64(-4) << "Notice: Sorry, the file format is not supported." << -1;
}

void TestNoticeConversation::mediaFileRules()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, box);
    QFETCH(int, type);
    NoticeView *view = OpenAllStaff();
    QTemporaryDir source;
    m_chosenFile = source.filePath(name);
    if (size == -1) {
        QVERIFY(QFile::copy(":/org_notice_group.png", m_chosenFile));
    } else if (size == -2) {
        QVERIFY(QFile::copy(QStringLiteral(TL_FIXTURES_DIR) + "/media/clip.mp4", m_chosenFile));
    } else if (size == -3) {
        // Not to be opened, whoever runs the test.
        QVERIFY(QDir().mkdir(m_chosenFile));
    } else if (size == -4) {
        QFile file(m_chosenFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is a PDF under a picture's name, so a check of the suffix alone would let it
        // through.
        QVERIFY(file.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n") > 0);
    } else {
        QFile file(m_chosenFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sets the length without writing the content, so even the files around 8 MB are quick to
        // make.
        QVERIFY(file.resize(size));
    }
    const int sends = Requests("OrgMMNoticeSend");
    QTest::mouseClick(view->Ui()->fileButton->Button(), Qt::LeftButton);
    if (type < 0) {
        QCOMPARE(TakeShownBoxes(), QStringList{box});
        QCOMPARE(Requests("OrgMMNoticeSend"), sends);
        return;
    }
    QCOMPARE(Requests("OrgMMNoticeSend"), sends + 1);
    const QJsonObject sent = LastRequestOf("OrgMMNoticeSend");
    QCOMPARE(sent.value("notice_type").toInt(), type);
    const QString copied = sent.value("file_path").toString();
    // What is sent is a copy in the group's media folder, not the chosen file, whose temporary
    // folder is gone when the test ends. The copy keeps the suffix but may have another name.
    QVERIFY(copied.startsWith(view->MediaFolder() + "/"));
    QVERIFY(QFileInfo::exists(copied));
    QCOMPARE(QFileInfo(copied).suffix(), QFileInfo(name).suffix());
    QCOMPARE(sent.value("file_name").toString(), QFileInfo(copied).fileName());
    // A file chosen from disk adds no row to the history count.
    QCOMPARE(view->HistoryCount(), 20);
    // The thumbnail's name is the full name of the copy with .jpg added, so a copy called a.png
    // would have a.png.jpg.
    if (type == 3)
        QVERIFY(QFileInfo::exists(view->ThumbFolder() + "/" + QFileInfo(copied).fileName() + ".jpg"));
}

void TestNoticeConversation::mediaSendProgressAndResult()
{
    NoticeView *view = OpenAllStaff();
    QTemporaryDir source;
    m_chosenFile = source.filePath("plan.png");
    QVERIFY(QFile::copy(":/org_notice_group.png", m_chosenFile));
    view->onSendFile();
    OrgNoticeItem *row = view->Rows().last();
    // The notice id stays 0 until the service has answered, so a value other than 0 shows that the
    // send is through.
    QVERIFY(QTest::qWaitFor([&] { return row->Info().notice_id != 0; }, kSlowWaitMs));
    QVERIFY(row->Info().send_ok);
    const QJsonObject stored = m_standIn.control(QJsonObject{{"op", "org_notice_groups"}, {"group_id", kAllStaff}});
    bool found = false;
    for (const QJsonValue &notice : stored.value("history").toArray())
        found = found || notice.toObject().value("sql_id").toVariant().toLongLong() == row->Info().sql_id;
    QVERIFY(found);
}

void TestNoticeConversation::downloadAndOpen()
{
    NoticeView *view = OpenAllStaff();
    QVERIFY(LoadAll(view));
    OrgNoticeItem *picture = RowWithFile(view, "ground_floor_update.png");
    QVERIFY(picture);
    // The first opening must start a download, so the file must not be on the disk yet.
    QVERIFY(!QFileInfo::exists(picture->Info().file_path));
    m_online = false;
    picture->onShowMessageInfo();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    m_online = true;
    // Set up before the download starts, since a spy records only the signals sent after it was
    // made.
    QSignalSpy progress(m_controller, &BLLController::SigCallbackOrgMMNoticeDownloadPercentage);
    picture->onShowMessageInfo();
    QVERIFY(picture->IsDownloading());
    const QJsonObject asked = LastRequestOf("StartDownloadOrgNotice");
    QCOMPARE(asked.value("sql_id").toVariant().toLongLong(), picture->Info().sql_id);
    picture->onShowMessageInfo();
    // The second opening came while the download was running and must not ask again. The count is
    // absolute, so an earlier download in the log would break it.
    QCOMPARE(Requests("StartDownloadOrgNotice"), 1);
    QVERIFY(QTest::qWaitFor([&] { return !picture->IsDownloading(); }, kSlowWaitMs));
    QCOMPARE(progress.count(), 2);
    QVERIFY(QFileInfo::exists(picture->Info().file_path));
    QVERIFY(picture->Info().file_path.startsWith(view->MediaFolder()));
    // Nothing of the kind was open, so the picture opens at once.
    QVERIFY(TLImageDialog::IsCreated());

    // A download of an unknown record is not taken: the network box.
    OrgNoticeItem *voice = RowWithFile(view, "morning_briefing.mp4");
    m_standIn.scriptReply("StartDownloadOrgNotice", R"({"http_id":0})");
    // A reply with the id 0 means that no download was started, so the row must not stay in its
    // downloading state.
    voice->onMediaBtnClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
    QVERIFY(!voice->IsDownloading());

    // A failed download shows the failed bar; a re-download the library does
    // not take says so and shows it again.
    m_standIn.control(QJsonObject{{"op", "script"}, {"export", "StartDownloadOrgNotice"}, {"reply", R"({"http_id":77})"},
                                  {"events", QJsonArray{QJsonObject{{"slot", 261}, {"text", R"({"http_id":77,"result":2})"}}}}});
    // The reply gives download 77 and the event reports result 2 for it. The wait covers that
    // event; the re-download after it is refused in its reply and is checked at once.
    voice->onMediaBtnClicked();
    QVERIFY(QTest::qWaitFor([&] { return !voice->IsDownloading(); }, kSlowWaitMs));
    m_standIn.scriptReply("StartDownloadOrgNotice", R"({"http_id":0})");
    voice->onReDownloadFile();
    QVERIFY(!voice->IsDownloading());
    QCOMPARE(TakeShownBoxes(), QStringList{"Notification: Network unavailable, please check your network settings."});
}

void TestNoticeConversation::receivedFilesStayInTheirFolders_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("opens");
    QTest::newRow("document in the media folder") << "media" << "plan.pdf" << QByteArray("%PDF-1.4\n") << false << true;
    QTest::newRow("outside the client's folders") << "outside" << "plan.pdf" << QByteArray("%PDF-1.4\n") << false << false;
    QTest::newRow("launcher by name") << "media" << "run.desktop" << QByteArray("[Desktop Entry]\n") << false << false;
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // escape. The length is given so that exactly these seven bytes are taken.
    QTest::newRow("program by content") << "media" << "photo.png" << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << false << false;
    // The name and the content are harmless text; the execute bit alone is enough to refuse the
    // file.
    QTest::newRow("execute bit") << "media" << "notes.txt" << QByteArray("hello") << true << false;
}

void TestNoticeConversation::receivedFilesStayInTheirFolders()
{
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(bool, opens);
    NoticeView *view = OpenAllStaff();
    QTemporaryDir outside;
    const QString path = (where == "media" ? view->MediaFolder() : outside.path()) + "/" + name;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes, so that the check reads the content and not an empty
    // file.
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeUser);
    QCOMPARE(MayOpenReceivedFile(path), opens);
    // The media folder outlives this test, unlike the temporary one, so the file is removed by
    // hand.
    QFile::remove(path);
}

void TestNoticeConversation::composeLimits()
{
    NoticeView *view = OpenAllStaff();
    MTextEdit *edit = view->Ui()->messageEdit;
    QSignalSpy changes(edit, &QTextEdit::textChanged);
    edit->setPlainText(QString(100000, QChar('x')));
    QCOMPARE(edit->toPlainText().size(), 200);
    // Cutting the text down must not send a second change signal, which would run the connected
    // code twice for one edit.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(edit->textCursor().position(), 200);
    edit->setPlainText(QString(100, QChar(0x4E2D)));
    // The limit fits 200 bytes of UTF-8 rather than 200 characters: this character takes three
    // bytes, so 66 of them make 198 and one more would make 201.
    QCOMPARE(edit->toPlainText().size(), 66);
    edit->setPlainText("one \ntwo \nthree");
    // A blank before a line break goes together with the break.
    QCOMPARE(edit->toPlainText(), QString("onetwothree"));
    edit->setPlainText(QString());
    QVERIFY(!view->Ui()->sendButton->isEnabled());
    // Blanks only send nothing.
    edit->setPlainText("   ");
    const int sends = Requests("OrgTextNoticeSend");
    view->onSendBtnClicked();
    QCOMPARE(Requests("OrgTextNoticeSend"), sends);
}

void TestNoticeConversation::picturesBeforeText()
{
    NoticeView *view = OpenAllStaff();
    QTemporaryDir source;
    const QString picture = source.filePath("drop.png");
    QVERIFY(QFile::copy(":/org_notice_group.png", picture));
    QImage image(picture);
    view->Ui()->messageEdit->InsertImageFile(picture, image);
    view->Ui()->messageEdit->textCursor().insertText("See the plan");
    view->onSendBtnClicked();
    // One send gives two notices, the picture and the text, on top of the ten rows of the first
    // page.
    QVERIFY(WaitForPage(view, 12));
    const QList<OrgNoticeItem *> rows = view->Rows();
    QCOMPARE(rows.at(10)->Info().notice_type, quint8(3));
    QVERIFY(rows.at(10)->Info().file_name.endsWith(".png"));
    QCOMPARE(rows.at(11)->Info().msg_info, QString("See the plan"));
    // Both notices count here, 20 + 2. This differs from a file chosen with the button, which
    // leaves the count at 20.
    QCOMPARE(view->HistoryCount(), 22);
    QVERIFY(view->Ui()->messageEdit->GetImageFileList().isEmpty());
}

// Files dropped on the page: the pictures go into the box; a file of another
// kind is not read whole, so a drop of one that never ends (a pipe whose
// writer keeps it open) returns while it is still open.
void TestNoticeConversation::droppedFilesOnlyPicturesAreReadWhole()
{
    NoticeView *view = OpenAllStaff();
    QTemporaryDir source;
    const QString picture = source.filePath("plan.png");
    QVERIFY(QFile::copy(":/org_notice_group.png", picture));
    const QString text = source.filePath("notes.txt");
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("Fire drill notes for the east wing.\n");
    notes.close();
    const QString pipe = source.filePath("endless.dat");
    // A named pipe has no end to read up to while a writer holds it open, which is what sets it
    // apart from an ordinary file in the same drop.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    signal(SIGPIPE, SIG_IGN);
    // Both flags are shared between the test's thread and the writer, so they are atomic.
    std::atomic<bool> dropped{false};
    std::atomic<bool> gaveUp{false};
    std::thread writer([&] {
        // Held open for reading too, so that opening waits for nobody.
        const int fd = open(QFile::encodeName(pipe).constData(), O_RDWR);
        if (fd < 0)
            return;
        // More than a read's buffer, less than the pipe holds: the writer never waits.
        const QByteArray words = QByteArray("not a picture, and more to come\n").repeated(1400);
        // 32 bytes repeated 1400 times make 44800, which fits the 65536 bytes a Linux pipe holds
        // by default.
        static_cast<void>(write(fd, words.constData(), size_t(words.size())));
        // Bounds the wait. If the drop did read to the end, closing the pipe would release it
        // after this time and the test would fail instead of hanging.
        const QDeadlineTimer patience(kSlowWaitMs);
        while (!dropped && !patience.hasExpired())
            QThread::msleep(10);
        // Set before the pipe is closed, because closing it is what would let a stuck drop return
        // and set the other flag.
        gaveUp = !dropped;
        close(fd);
    });
    QMimeData mime;
    // The pipe stands before the last picture, so the drop has to get past it to reach two
    // pictures. The same picture given twice counts twice.
    mime.setUrls({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(text), QUrl::fromLocalFile(pipe),
                  QUrl::fromLocalFile(picture)});
    // As a drag arrives: entered first, which makes the page the drop's target.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->Ui(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->Ui(), &drop);
    // sendEvent returns after the drop has been handled, so the flag tells the writer that the
    // pipe was still open all that time.
    dropped = true;
    // The join comes before gaveUp is read, so the writer's final value is the one compared.
    writer.join();
    QVERIFY(!gaveUp);
    QCOMPARE(view->Ui()->messageEdit->GetImageFileList().size(), 2);
    QVERIFY(!QApplication::overrideCursor());
}

void TestNoticeConversation::aRefusedPictureLeavesNoCopy()
{
    NoticeView *view = OpenAllStaff();
    QTemporaryDir source;
    const QString picture = source.filePath("poster.png");
    QVERIFY(WriteOversizedPicture(picture));
    MTextEdit *edit = view->Ui()->messageEdit;
    edit->InsertImageFile(picture, QImage(picture));
    const QStringList copies = edit->GetImageFileList();
    // Inserting a picture already puts a copy into the media folder, before anything is sent.
    QCOMPARE(copies.size(), 1);
    QVERIFY(copies.first().startsWith(view->MediaFolder() + "/"));
    const int sends = Requests("OrgMMNoticeSend");
    view->onSendBtnClicked();
    QCOMPARE(TakeShownBoxes(), QStringList{"Notice: Sorry, the size of file cannot exceed 8MB."});
    QCOMPARE(Requests("OrgMMNoticeSend"), sends);
    // The refused send takes its own copy away again, while the user's file stays where it was.
    QVERIFY(!QFileInfo::exists(copies.first()));
    QVERIFY(QFileInfo::exists(picture));
}

// The state is the value given to MediaBusyState, and 0 means nothing is busy, so those rows get
// as far as the missing device. The boxes are compared exactly, including the double and trailing
// spaces.
void TestNoticeConversation::busyMediaAndMissingDevices_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("box");
    QTest::newRow("voice while recording voice") << 4 << "audio" << "Notification:  Audio service is running. Please try again later.  ";
    QTest::newRow("voice while a video plays") << 1 << "audio" << "Notification:  Video service is running. Please try again later.";
    QTest::newRow("camera while the camera runs") << 5 << "photo" << "Notification:  Camera is running. Please try again later. ";
    QTest::newRow("no microphone") << 0 << "audio" << "Notification: Sorry, failed to access your microphone. Please check your device's settings.";
    QTest::newRow("no camera") << 0 << "photo" << "Notification: Sorry, failed to access your camera. Please check your device's settings.";
    QTest::newRow("video without microphone") << 0 << "video" << "Notification: Sorry, failed to access your microphone. Please check your device's settings.";
}

void TestNoticeConversation::busyMediaAndMissingDevices()
{
    QFETCH(int, state);
    QFETCH(QString, action);
    QFETCH(QString, box);
    NoticeView *view = OpenAllStaff();
    // Set directly, with no recording or playback behind it. init and cleanup put it back to 0, so
    // one row's state does not reach the next.
    MediaBusyState = state;
    if (action == "audio")
        view->onRecAudioNotice();
    else if (action == "photo")
        view->onSendPicFile();
    else
        view->onRecVideoNotice();
    QCOMPARE(TakeShownBoxes(), QStringList{box});
}

void TestNoticeConversation::copyAndDelete()
{
    NoticeView *view = OpenAllStaff();
    OrgNoticeItem *row = view->Rows().last();
    // Taken before the deletion, since the row must not be used once the deferred deletes have
    // run.
    const qint64 sqlId = row->Info().sql_id;
    row->onCopyMsgInfo();
    QCOMPARE(QApplication::clipboard()->text(), row->Info().msg_info);
    row->onMessageDelete();
    QCOMPARE(LastRequestOf("DeleteOrgNotice"), (QJsonObject{{"db_seq_array", QJsonArray{sqlId}}}));
    // The deleted row is destroyed through the event queue, so the events are sent here before the
    // view is asked about it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!view->ItemOf(sqlId));
    QCOMPARE(view->Rows().size(), 9);
}

void TestNoticeConversation::clearChatHistory()
{
    NoticeView *view = OpenAllStaff();
    QSignalSpy cleared(view, &NoticeView::clearAllNoticeRecord);
    view->onClearChatHistoryOk();
    QCOMPARE(LastRequestOf("ClearOrgNotice"), (QJsonObject{{"group_id", kAllStaff}}));
    QVERIFY(view->Rows().isEmpty());
    // The cleared view is left with a single space and no rows.
    QCOMPARE(view->SpacerCount(), 1);
    QCOMPARE(cleared.count(), 1);
    view->onContactsUpdate();
    QVERIFY(SettleStandIn(m_standIn));
    Settle();
    QVERIFY(view->Rows().isEmpty());
}

void TestNoticeConversation::menuByCreator()
{
    NoticeView *view = OpenAllStaff();
    view->onMenuBtnClicked();
    QWidget *menu = nullptr;
    // Menus are top-level windows and not children of the view, so they are looked for among all
    // windows. The name alone is not enough: a closed menu may still exist, and the visibility
    // check leaves it out.
    for (QWidget *window : QApplication::topLevelWidgets())
        menu = window->objectName() == "notice_group_menu" && window->isVisible() ? window : menu;
    QVERIFY(menu);
    QCOMPARE(menu->height(), 140);
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Changes the user's property for the second opening. With notice_group at 0 the menu is half
    // as high, 70 instead of 140, so the property has to be read again each time the menu opens.
    m_standIn.scriptReply("GetUserOrgProperty", R"({"notice_group":0})");
    view->onMenuBtnClicked();
    menu = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        menu = window->objectName() == "notice_group_menu" && window->isVisible() ? window : menu;
    QVERIFY(menu);
    QCOMPARE(menu->height(), 70);
    menu->close();
}

// The class is declared in this source file, so the generated meta-object code has to be included
// after it; without that the build fails at the link step.
QTEST_MAIN(TestNoticeConversation)
#include "tst_notice_conversation.moc"
