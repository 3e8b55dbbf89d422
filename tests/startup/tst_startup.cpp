/*
 * Runs the client to its end in two setups that both make it exit with 1, then looks at what it
 * left on disk. Since the exit code is the same, the files and log lines show how far each start
 * came. The home is emptied before each test, so whatever is found there comes from that test's
 * own run.
 */
#include "tl_isolated_user.h"
#include "tl_slow_wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The client as a whole process, in a home folder of its own.
class TstStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QString dataFolder() const { return m_home.path() + QStringLiteral("/data/tolvaren"); }
    QString logFile() const { return dataFolder() + QStringLiteral("/TolvarenLog/Tolvaren.txt"); }

    // Returns -100 if the client does not start or does not end in time, a value no real exit code
    // here can equal.
    int run(const QString &program)
    {
        QProcess client;
        client.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        client.start(program, QStringList());
        if (!client.waitForFinished(kSlowWaitMs))
            return -100;
        return client.exitCode();
    }

private slots:
    // Qt Test calls this before every test function; the folder itself comes back when run()
    // builds the environment or a test creates a path below it.
    void init() { QDir(m_home.path()).removeRecursively(); }

    void withoutStyleSheetExitsBeforeLogging()
    {
        QCOMPARE(run(QCoreApplication::applicationDirPath() + QStringLiteral("/tolvaren_noskin")), 1);
        // Qt names the data folder after the program.
        const QString logFolder = m_home.path() + QStringLiteral("/data/tolvaren_noskin/TolvarenLog");
        QVERIFY(QDir(logFolder).exists());
        // The folder without the file places the exit between the creation of the two.
        QVERIFY(!QFile::exists(logFolder + QStringLiteral("/Tolvaren.txt")));
    }

    void failedLibraryStartExitsOneAfterPreparingTheProcess()
    {
        const QString installer = m_home.path() + QStringLiteral("/Documents/Tolvaren/TolvarenSetup.exe");
        // Opening a file for writing does not create its parent folders, and init() has removed
        // them.
        QDir().mkpath(QFileInfo(installer).absolutePath());
        {
            QFile stale(installer);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }

        // This program has the client's usual name, only in another folder, so its data lands in
        // dataFolder().
        QCOMPARE(run(QCoreApplication::applicationDirPath() + QStringLiteral("/nolibrary/tolvaren")), 1);

        QVERIFY(!QFile::exists(installer));
        QSettings settings(dataFolder() + QStringLiteral("/user.ini"), QSettings::IniFormat);
        // A missing or unreadable entry converts to 0 and fails here.
        QVERIFY(settings.value(QStringLiteral("Service/PID")).toLongLong() > 0);

        QFile log(logFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        // The file is read without text translation, so the \r\n endings are compared as they were
        // written.
        QVERIFY2(text.contains("initTolvarenBugReport install TLBugRpt.\r\n"), text.constData());
        QVERIFY(text.contains("load Corvane.dll failed.\r\n"));
        QVERIFY(text.contains("init business logic layer module failed. error code :  -1\r\n"));
        QVERIFY(text.contains("please try again later.\r\n"));
        QVERIFY(text.contains("application version: 140\r\n"));
        // Level 2: debug lines stay out of the file, and so does what came before the handler.
        QVERIFY(!text.contains("pinyin entries"));
        QVERIFY(!text.contains("use qt log."));
    }
};

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
