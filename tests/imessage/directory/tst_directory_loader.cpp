#include "bridge/tl_bllcontroller.h"
#include "org_middle_space_line.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_session.h"
#include "tl_demo_sign_in.h"
#include "tl_fake_dpi.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_log_capture.h"
#include "tl_queue_handled.h"
#include "tl_paths.h"
#include "directory/ui_sync.h"
#include "tl_slow_wait.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The directory loader's walk through the real bridge against the stand-in,
// and the data-sync bar and separator line the directory's views share.
class TestDirectoryLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void walkAsksPerShape_data();
    void walkAsksPerShape();
    void quickStartsMakeOneWalk();
    void downloadFinishWalks();
    void downloadFailReportsWithoutWalk();
    void syncBarStates();
    void syncBarClicks();
    void syncBarHeightModes();
    void sizesAtOneAndAHalf();
    void cleanupTestCase();

private:
    int Requests(const QString &exportName);
    QStringList RequestTexts(const QString &exportName);
    // Starts through the loader and waits for its announcement on the GUI thread.
    bool WaitForFinish(QSignalSpy &spy, int count);

    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
    int m_base = 0; // requests made before the test began
};

void TestDirectoryLoader::initTestCase()
{
    QVERIFY(PrepareDemoHome(m_home, m_standIn));
    m_controller = BLLController::GetInstance();
}

void TestDirectoryLoader::init()
{
    // This runs before each data row too, so every row of walkAsksPerShape starts with a new
    // session.
    QVERIFY(StartDemoSession(m_standIn, m_controller));
    m_standIn.drain();
    QCoreApplication::processEvents();
    // Taken last, after draining and event processing, so that requests from the session start are
    // not counted as the test's own.
    m_base = m_standIn.requests().size();
}

void TestDirectoryLoader::cleanupTestCase()
{
    BLLController::GetUnInstance();
}

int TestDirectoryLoader::Requests(const QString &exportName)
{
    return RequestTexts(exportName).size();
}

QStringList TestDirectoryLoader::RequestTexts(const QString &exportName)
{
    QStringList texts;
    // A snapshot: requests arriving during the loop change neither its bound nor its contents.
    const QJsonArray requests = m_standIn.requests();
    // If 12 requests came before the test, reading starts at index 12. Arrival order is kept, so
    // comparing the returned list also checks the order of the walk.
    for (int index = m_base; index < requests.size(); ++index) {
        const QJsonObject request = requests.at(index).toObject();
        if (request.value("export").toString() == exportName)
            texts << request.value("text").toString();
    }
    return texts;
}

bool TestDirectoryLoader::WaitForFinish(QSignalSpy &spy, int count)
{
    // Waiting here runs the event loop, which the GUI thread needs to receive queued signals. The
    // test uses >= so that a surplus announcement ends the wait at once and fails the exact
    // comparison below.
    if (!QTest::qWaitFor([&] { return spy.count() >= count; }, kSlowWaitMs))
        return false;
    return SettleStandIn(m_standIn) && spy.count() == count;
}

void TestDirectoryLoader::walkAsksPerShape_data()
{
    QTest::addColumn<QString>("departments");
    QTest::addColumn<int>("departmentCalls");
    QTest::addColumn<QStringList>("memberRequests");
    // Three departments give three sub-department requests, and two usable sub-departments in each
    // give the six member requests listed.
    QTest::newRow("demo directory, a blank sub-department id skipped")
        << QString() << 3
        << QStringList{R"({"dept_id":"d-100","sub_dept_id":"s-110"})", R"({"dept_id":"d-100","sub_dept_id":"s-120"})",
                       R"({"dept_id":"d-200","sub_dept_id":"s-210"})", R"({"dept_id":"d-200","sub_dept_id":"s-220"})",
                       R"({"dept_id":"d-300","sub_dept_id":"s-310"})", R"({"dept_id":"d-300","sub_dept_id":"s-320"})"};
    // With nothing to descend into, the walk still has to announce its end once. The same holds
    // for the undecodable reply in the next row.
    QTest::newRow("no departments") << R"({"workspace":"w","contact_dept_arr":[]})" << 0 << QStringList();
    QTest::newRow("undecodable department list") << "not json" << 0 << QStringList();
}

void TestDirectoryLoader::walkAsksPerShape()
{
    QFETCH(QString, departments);
    QFETCH(int, departmentCalls);
    QFETCH(QStringList, memberRequests);
    // The reply has to be scripted before the walk starts, because the walk asks for the
    // departments itself.
    if (!departments.isEmpty())
        m_standIn.scriptReply("GetInternalContactorDept", departments);
    TLInternalContactMembers *loader = TLInternalContactMembers::GetInstance();
    QSignalSpy finished(loader, &TLInternalContactMembers::FinishInitContact);
    LogCapture log;
    loader->StartLoadMembers();
    QVERIFY(WaitForFinish(finished, 1));
    QCOMPARE(Requests("GetInternalContactor"), 1);
    QCOMPARE(Requests("GetInternalContactorDept"), 1);
    QCOMPARE(Requests("GetInternalContactorSubDept"), departmentCalls);
    QCOMPARE(RequestTexts("GetInternalContactorSubDeptMember"), memberRequests);
    const QStringList lines = log.linesOf("TLInternalContactMembers::loadMembers");
    QCOMPARE(lines.first(), QString("info start."));
    QCOMPARE(lines.last(), QString("info end."));
    // One line per member request plus the start and end lines: 6 + 2 = 8 for the demo directory,
    // 2 for the rows without departments.
    QCOMPARE(lines.size(), memberRequests.size() + 2);
    QCOMPARE(log.linesOf("TLInternalContactMembers::onFinishInit"), QStringList{"info init contact finish."});
}

void TestDirectoryLoader::quickStartsMakeOneWalk()
{
    TLInternalContactMembers *loader = TLInternalContactMembers::GetInstance();
    QSignalSpy finished(loader, &TLInternalContactMembers::FinishInitContact);
    QThread *announcedOn = nullptr;
    // The loader outlives this test, so the lambda is tied to a local receiver. Being declared
    // after announcedOn, it is destroyed first, and the connection ends before the captured
    // variable goes away.
    QObject receiver;
    // A direct connection runs the lambda on the emitting thread, so it records where the signal
    // was raised. A queued one would report the receiver's thread whatever the loader did.
    connect(loader, &TLInternalContactMembers::FinishInitContact, &receiver,
            [&] { announcedOn = QThread::currentThread(); }, Qt::DirectConnection);
    loader->StartLoadMembers();
    // Called while the first walk may still be running; it must add neither a second walk nor a
    // second announcement.
    loader->StartLoadMembers();
    QVERIFY(WaitForFinish(finished, 1));
    QCOMPARE(announcedOn, QThread::currentThread());
    QCOMPARE(Requests("GetInternalContactorDept"), 1);
    // The thread is taken again for a later walk.
    loader->StartLoadMembers();
    // The spy keeps its earlier entry, so the total to wait for is 2, not 1.
    QVERIFY(WaitForFinish(finished, 2));
    QCOMPARE(Requests("GetInternalContactorDept"), 2);
}

void TestDirectoryLoader::downloadFinishWalks()
{
    TLInternalContactMembers *loader = TLInternalContactMembers::GetInstance();
    QSignalSpy finished(loader, &TLInternalContactMembers::FinishInitContact);
    LogCapture log;
    loader->StartDownloadMembers();
    QCOMPARE(Requests("DownloadInternalContactor"), 1);
    QVERIFY(WaitForFinish(finished, 1));
    QCOMPARE(Requests("GetInternalContactorDept"), 1);
    QCOMPARE(log.linesOf("TLInternalContactMembers::onDownloadFinish"), QStringList{"info download contact finish."});
}

void TestDirectoryLoader::downloadFailReportsWithoutWalk()
{
    TLInternalContactMembers *loader = TLInternalContactMembers::GetInstance();
    QSignalSpy finished(loader, &TLInternalContactMembers::FinishInitContact);
    LogCapture log;
    // The bridge has no callback that raises it; the loader still answers it.
    emit m_controller->SigCallbackContactInternalDownloadFailInfo();
    // No event loop runs between the emit and this line, so the loader must answer the failure
    // synchronously.
    QCOMPARE(finished.count(), 1);
    QVERIFY(SettleStandIn(m_standIn));
    // Counted again after settling, to rule out a late announcement from a walk started in the
    // background.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(Requests("GetInternalContactor"), 0);
    QCOMPARE(Requests("GetInternalContactorDept"), 0);
    QCOMPARE(log.linesOf("TLInternalContactMembers::onDownloadFail"), QStringList{"info download contact fail."});
}

void TestDirectoryLoader::syncBarStates()
{
    UI_Sync bar(0, nullptr);
    auto *button = bar.findChild<QPushButton *>();
    QMovie *movie = bar.findChild<QMovie *>();
    bar.show();
    QCOMPARE(bar.updateText, QString("Please update the latest data."));
    QCOMPARE(bar.Text(), bar.updateText);
    QVERIFY(bar.IsIdle());
    QVERIFY(button->isVisible());

    bar.SetSyncState(true);
    QVERIFY(!bar.IsIdle());
    QCOMPARE(bar.Text(), QString("Loading the latest data, please wait..."));
    QVERIFY(!button->isVisible());
    QCOMPARE(movie->state(), QMovie::Running);

    // A host may replace the text during a sync, but that must not end the syncing state.
    bar.SetText("Contacts are out of date.");
    QCOMPARE(bar.Text(), QString("Contacts are out of date."));
    QVERIFY(!bar.IsIdle());
    // Leaving the syncing state brings back the update text, not the host's.
    bar.SetSyncState(false);
    QCOMPARE(bar.Text(), bar.updateText);
    QCOMPARE(movie->state(), QMovie::NotRunning);
    QVERIFY(button->isVisible());
}

void TestDirectoryLoader::syncBarClicks()
{
    UI_Sync bar(0, nullptr);
    bar.resize(300, 30);
    bar.show();
    QSignalSpy clicked(&bar, &UI_Sync::clicked);
    auto *button = bar.findChild<QPushButton *>();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(20, 15));
    QCOMPARE(clicked.count(), 1);
    // The bar does not filter by mouse button: a right click counts as well.
    QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(20, 15));
    QCOMPARE(clicked.count(), 2);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 3);
    bar.SetSyncState(true);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(20, 15));
    // Still 3, because a syncing bar swallows clicks.
    QCOMPARE(clicked.count(), 3);
}

void TestDirectoryLoader::syncBarHeightModes()
{
    // The first argument selects the height mode: with 0 the bar fixes its own height at 30, with
    // 1 it sets no upper limit and leaves the height to its host.
    UI_Sync own(0, nullptr);
    QCOMPARE(own.minimumHeight(), 30);
    QCOMPARE(own.maximumHeight(), 30);
    UI_Sync hosted(1, nullptr);
    QCOMPARE(hosted.maximumHeight(), QWIDGETSIZE_MAX);
    hosted.SetFixedHeightScaled(50);
    QCOMPARE(hosted.maximumHeight(), 50);
}

void TestDirectoryLoader::sizesAtOneAndAHalf()
{
    // Set before the widgets are built, since the bar's height is compared right after
    // construction. 144 dpi against the usual 96 gives a factor of 1.5, so a height of 30 becomes
    // 45.
    FakeDpi dpi(144);
    UI_Sync bar(0, nullptr);
    QCOMPARE(bar.maximumHeight(), 45);
    QCOMPARE(bar.findChild<QPushButton *>()->maximumSize(), QSize(36, 36));
    QCOMPARE(bar.findChild<QMovie *>()->scaledSize(), QSize(36, 36));
    const QList<QLabel *> labels = bar.findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel *label) { return label->maximumSize() == QSize(36, 36); }));
    bar.resize(400, 45);
    bar.show();
    // The text label's limit is worked out in unscaled units and scaled back, with truncation at
    // both steps: 400 / 1.5 gives 266, less 35 is 231, times 1.5 gives 346.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
        return label->maximumWidth() == static_cast<int>((static_cast<int>(400 / 1.5) - 35) * 1.5);
    }));

    OrgMiddleSpaceLine line(nullptr);
    line.resize(3, 400);
    line.show();
    // The line's width stays at 3 pixels and is not multiplied by the factor.
    QCOMPARE(line.maximumWidth(), 3);
    QWidget *heading = line.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).first();
    QCOMPARE(heading->maximumHeight(), 67);
}

QTEST_MAIN(TestDirectoryLoader)
#include "tst_directory_loader.moc"
