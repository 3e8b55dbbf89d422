#include "bridge/tl_bllcontroller.h"
#include "tl_app_test_environment.h"
#include "tl_irregular_files.h"
#include "tl_paths.h"
#include "tl_slow_wait.h"
#include "tl_tolvarenapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <signal.h>

// A companion that cannot record itself in the settings file (a FIFO in the
// file's place) still counts as running for the client that started it, and
// it ends with that client's exit.
class TstCompanionAtExit : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;

    // The companions from beside this test that run with this test's home.
    QList<qint64> companions() const
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/TolvarenService");
        const QByteArray home = "HOME=" + QFile::encodeName(m_environment.home());
        QList<qint64> found;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != program)
                continue;
            QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
            if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(home))
                found.append(pid);
        }
        return found;
    }

private slots:
    void cleanupTestCase()
    {
        for (const qint64 pid : companions())
            ::kill(pid_t(pid), SIGKILL);
        BLLController::GetUnInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aCompanionNotRecordedIsStartedOnceAndEndsWithTheClient()
    {
        QVERIFY(QDir().mkpath(QFileInfo(GetGlobalUserIniPath()).absolutePath()));
        QVERIFY(PlaceSpecialFile(QStringLiteral("fifo"), GetGlobalUserIniPath()));
        TolvarenApp *app = TolvarenApp::GetInstance();
        app->onInitTolvarenService();
        QTRY_COMPARE_WITH_TIMEOUT(companions().size(), 1, kSlowWaitMs);

        // The watchdog finds none recorded; a second one would be running
        // as soon as its start returned.
        QVERIFY(!app->IsTolvarenServiceRunning());
        app->onServicePidCheckTimer();
        QCOMPARE(companions().size(), 1);

        app->OnExitApplication();
        QTRY_VERIFY_WITH_TIMEOUT(companions().isEmpty(), kSlowWaitMs);
    }
};

QTEST_MAIN(TstCompanionAtExit)
#include "tst_companion_at_exit.moc"
