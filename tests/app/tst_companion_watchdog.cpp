/*
 * Checks how the client finds, starts and restarts its companion through one settings file: tests
 * write or read Service/ServicePID there and ask IsTolvarenServiceRunning for its verdict. The
 * slots share m_app and run in declared order, so a companion started by one can still be running
 * when the next begins.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_app_test_environment.h"
#include "tl_log_capture.h"
#include "tl_paths.h"
#include "tl_slow_wait.h"
#include "tl_tolvarenapp.h"

#include <QSettings>
#include <QtTest>

#include <signal.h>

// The companion program beside the client: started once the main window is
// up, recognised by its process id and its program name.
class TstCompanionWatchdog : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    TolvarenApp *m_app = nullptr;

    // The temporary's destructor writes its changes to the file at the end of the statement, so
    // another process can read them there.
    static QSettings settings() { return QSettings(GetGlobalUserIniPath(), QSettings::IniFormat); }

private slots:
    void initTestCase()
    {
        m_app = TolvarenApp::GetInstance();
        // The companion stays while the client it watches runs: this test.
        settings().setValue(QStringLiteral("Service/PID"), QCoreApplication::applicationPid());
    }

    void cleanupTestCase()
    {
        const qint64 companion = settings().value(QStringLiteral("Service/ServicePID")).toLongLong();
        // A pid of 0 would signal this test's own process group, and a stale one could belong to
        // another program.
        if (companion > 0 && m_app->IsTolvarenServiceRunning())
            ::kill(pid_t(companion), SIGTERM);
        TolvarenApp::GetUnInstance();
        BLLController::GetUnInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void onlyTheCompanionCounts_data()
    {
        QTest::addColumn<qint64>("recordedPid");
        QTest::newRow("none recorded") << qint64(0);
        QTest::newRow("a process that is not the companion") << qint64(QCoreApplication::applicationPid());
        // 0x7ffffff0 is 2147483632, which fits a signed 32-bit pid but lies above the largest one
        // Linux hands out.
        QTest::newRow("no such process") << qint64(0x7ffffff0);
    }
    void onlyTheCompanionCounts()
    {
        QFETCH(qint64, recordedPid);
        settings().setValue(QStringLiteral("Service/ServicePID"), recordedPid);
        QVERIFY(!m_app->IsTolvarenServiceRunning());
    }

    void theCompanionIsStartedAndRecognised()
    {
        settings().setValue(QStringLiteral("Service/ServicePID"), 0);
        // Starts as true so that the false read below shows a change made since.
        settings().setValue(QStringLiteral("Service/NormalExit"), true);
        m_app->onInitTolvarenService();
        QCOMPARE(settings().value(QStringLiteral("Service/NormalExit")).toBool(), false);
        QVERIFY(QTest::qWaitFor([this] { return m_app->IsTolvarenServiceRunning(); }, kSlowWaitMs));
    }

    // Killed as soon as it is up, the companion is started again only so often.
    void aCompanionThatKeepsDyingIsGivenUp()
    {
        LogCapture log;
        const auto givenUp = [&log] { return !log.matching({QStringLiteral("TolvarenService is given up.")}).isEmpty(); };
        // At one restart a round, rounds 0 to 9 use up the ten and round 10 gives up; the limit of
        // 20 ends a loop that never gets there.
        for (int round = 0; round < 20 && !givenUp(); ++round) {
            if (m_app->IsTolvarenServiceRunning()) {
                const qint64 companion = settings().value(QStringLiteral("Service/ServicePID")).toLongLong();
                ::kill(pid_t(companion), SIGKILL);
                // Without this wait the check could still see the dying process and start nothing,
                // and the next wait would be satisfied by it.
                QVERIFY(QTest::qWaitFor([this] { return !m_app->IsTolvarenServiceRunning(); }, kSlowWaitMs));
            }
            m_app->onServicePidCheckTimer();
            QVERIFY(QTest::qWaitFor([&] { return givenUp() || m_app->IsTolvarenServiceRunning(); }, kSlowWaitMs));
        }
        QVERIFY(givenUp());
        QCOMPARE(log.matching({QStringLiteral("TolvarenService is not running, restart")}).size(), 10);
        QVERIFY(!m_app->IsTolvarenServiceRunning());
        // A restart is logged as it is decided, before the companion starts: none was.
        m_app->onServicePidCheckTimer();
        QCOMPARE(log.matching({QStringLiteral("TolvarenService is not running, restart")}).size(), 10);
        QVERIFY(!m_app->IsTolvarenServiceRunning());
        QCOMPARE(log.matching({QStringLiteral("TolvarenService is given up.")}).size(), 1);
    }
};

QTEST_MAIN(TstCompanionWatchdog)
#include "tst_companion_watchdog.moc"
