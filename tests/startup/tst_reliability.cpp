#include "tl_isolated_user.h"
#include "tl_posted_events.h"
#include "tl_slow_wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// The client as a whole process on a machine that misbehaves: signals at
// logout, a shared temporary folder, long or full folders, locks left behind.
class TstReliability : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QString dataFolder() const { return m_home.path() + QStringLiteral("/data/tolvaren"); }
    QString userIni() const { return dataFolder() + QStringLiteral("/user.ini"); }

    QByteArray log() const
    {
        QFile file(dataFolder() + QStringLiteral("/TolvarenLog/Tolvaren.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void put(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString instanceName()
    {
        return QStringLiteral("si-")
            + QString::fromLatin1(QCryptographicHash::hash("tolvaren", QCryptographicHash::Sha256).toHex().left(16));
    }

    void start(QProcess &client, const QProcessEnvironment &env, const QStringList &arguments = {})
    {
        client.setProcessEnvironment(env);
        client.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), arguments);
        QVERIFY(client.waitForStarted());
    }

    bool reachesTheLoginDialog(QProcess &client)
    {
        return QTest::qWaitFor(
            [&] { return log().contains("TolvarenApp::LoadLoginWidget") || client.state() == QProcess::NotRunning; },
            kSlowWaitMs)
            && client.state() == QProcess::Running;
    }

    // Ends the client the way a desktop's logout does; false when it did not end in order.
    static bool terminate(QProcess &client)
    {
        ::kill(pid_t(client.processId()), SIGTERM);
        if (!client.waitForFinished(kSlowWaitMs)) {
            client.kill();
            client.waitForFinished();
            return false;
        }
        return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
    }

    int runSecond(const QProcessEnvironment &env, const QStringList &arguments)
    {
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), arguments);
        return second.waitForFinished(kSlowWaitMs) ? second.exitCode() : -100;
    }

private slots:
    void init() { QDir(m_home.path()).removeRecursively(); }

    void terminationSignalsEndTheClientInOrder_data()
    {
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("logout") << QList<int>{SIGTERM};
        QTest::newRow("interrupt") << QList<int>{SIGINT};
        QTest::newRow("hang-up") << QList<int>{SIGHUP};
        QTest::newRow("a second signal during the exit") << QList<int>{SIGTERM, SIGTERM, SIGINT};
    }
    void terminationSignalsEndTheClientInOrder()
    {
        QFETCH(QList<int>, sent);
        put(userIni(), "[Service]\nNormalExit=false\n");
        QProcess client;
        start(client, IsolatedUserEnvironment(m_home.path()));
        QVERIFY2(reachesTheLoginDialog(client), log().constData());

        for (const int number : sent)
            ::kill(pid_t(client.processId()), number);
        QVERIFY(client.waitForFinished(kSlowWaitMs));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);

        QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value(QStringLiteral("Service/NormalExit")).toBool(), true);
        const QByteArray text = log();
        QVERIFY2(text.contains("asks the client to quit.") && text.contains("TolvarenApp::OnExitAppprocess"),
                 text.constData());
        // Nothing of this client stays in the runtime folder.
        const QStringList left = QDir(m_home.path() + QStringLiteral("/run")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY2(left.filter(QStringLiteral(".lock")).isEmpty() && left.filter(QStringLiteral(".sock")).isEmpty(),
                 qPrintable(left.join(' ')));
    }

    // Without a runtime folder of the desktop's, folders that another user
    // made in the temporary folder are not used: their sockets never hear
    // from the client.
    void anotherUsersTemporaryFoldersAreNotTrusted()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make folders that belong to another user");
        QProcessEnvironment env = IsolatedUserEnvironment(m_home.path());
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString tmp = m_home.path() + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(tmp));
        env.insert(QStringLiteral("TMPDIR"), tmp);
        const QString user = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
        const QString fallbacks[] = {tmp + QStringLiteral("/runtime-") + user,
                                     tmp + QStringLiteral("/tolvaren-") + QString::number(::geteuid())};
        for (const QString &folder : fallbacks) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
        // The other user listens where the client would meet its first instance.
        std::vector<std::unique_ptr<QLocalServer>> listeners;
        std::vector<std::unique_ptr<QLockFile>> locks;
        int heard = 0;
        for (const QString &folder : fallbacks) {
            locks.push_back(std::make_unique<QLockFile>(folder + QLatin1Char('/') + instanceName() + QStringLiteral(".lock")));
            QVERIFY(locks.back()->tryLock(0));
            listeners.push_back(std::make_unique<QLocalServer>());
            QVERIFY(listeners.back()->listen(folder + QLatin1Char('/') + instanceName() + QStringLiteral(".sock")));
            connect(listeners.back().get(), &QLocalServer::newConnection, this, [&heard] { ++heard; });
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }

        QProcess client;
        start(client, env);
        QVERIFY2(reachesTheLoginDialog(client), log().constData());
        const QStringList own = QDir(tmp).entryList({QStringLiteral("tolvaren-*-*")}, QDir::Dirs);
        QCOMPARE(own.size(), 1);
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(tmp + QLatin1Char('/') + own.first()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
        // A later start meets the client in its own folder.
        QCOMPARE(runSecond(env, {QStringLiteral("-m")}), 1);
        QVERIFY(QTest::qWaitFor([this] { return log().contains("TolvarenApp::onSingleApplicationMessage"); }, kSlowWaitMs));
        // The later start has ended: a connection it made to the other user's
        // sockets waits to be taken, and one pass of the event loop takes it.
        QVERIFY(RunPostedEvents());
        QCOMPARE(heard, 0);
        QVERIFY(terminate(client));
    }

    // A socket's path has a length limit that a deep runtime folder passes.
    void aRuntimeFolderTooLongForASocketStillMeetsLaterStarts()
    {
        QProcessEnvironment env = IsolatedUserEnvironment(m_home.path());
        QString runtime = m_home.path() + QStringLiteral("/deep/");
        runtime += QString(113 - runtime.size(), QLatin1Char('r'));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("TMPDIR"), m_home.path());

        QProcess client;
        start(client, env);
        QVERIFY2(reachesTheLoginDialog(client), log().constData());
        QCOMPARE(runSecond(env, {QStringLiteral("-m")}), 1);
        QVERIFY2(QTest::qWaitFor([this] { return log().contains("TolvarenApp::onSingleApplicationMessage"); }, kSlowWaitMs),
                 log().constData());
        QVERIFY(log().contains("is too long for a socket"));
        QVERIFY(terminate(client));
    }

    // A settings lock that a killed writer or a stray folder left behind.
    void aLeftSettingsLockDoesNotStallStartUp_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("empty lock") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void aLeftSettingsLockDoesNotStallStartUp()
    {
        QFETCH(bool, folder);
        put(userIni(), "[Service]\nPID=1\n");
        const QString lock = userIni() + QStringLiteral(".lock");
        if (folder)
            QVERIFY(QDir().mkdir(lock));
        else
            put(lock, QByteArray());
        QProcess client;
        start(client, IsolatedUserEnvironment(m_home.path()));
        QVERIFY2(reachesTheLoginDialog(client), log().constData());
        // A write that met a held lock waited for it, then gave up and said so.
        QVERIFY2(!log().contains("their lock stays held"), log().constData());
        const qint64 pid = QSettings(userIni(), QSettings::IniFormat).value(QStringLiteral("Service/PID")).toLongLong();
        QCOMPARE(pid == client.processId(), !folder);
        QCOMPARE(log().contains("settings not written, no lock:"), folder);
        QVERIFY(terminate(client));
    }

    // A full disk (a file size limit here) leaves the files the client
    // rewrites at start as they were.
    void aFullDiskLosesNoSettings()
    {
        const QByteArray settings = "[AutoAccount]\naccount=jamie.chen\ncustomer_group=" + QByteArray(380, 'g')
            + "\n\n[ProxyServer]\nhost_name=proxy.example\nport=3128\nselect_proxy_type=2\n";
        const QByteArray associations = "[Default Applications]\ntext/html=browser.desktop\nimage/png=viewer.desktop\n"
            + QByteArray(420, '#') + "\n";
        // Each fits the limit as it is, but not with what the client adds.
        QVERIFY(settings.size() < 512 && settings.size() > 490 && associations.size() > 460);
        put(userIni(), settings);
        const QString list = m_home.path() + QStringLiteral("/config/mimeapps.list");
        put(list, associations);

        QProcess client;
        client.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        // No file may grow past 512 bytes; the signal that would end the program is ignored.
        client.start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; exec prlimit --fsize=512 \"$0\""),
                      QCoreApplication::applicationDirPath() + QStringLiteral("/nolibrary/tolvaren")});
        QVERIFY(client.waitForFinished(kSlowWaitMs));
        QCOMPARE(client.exitCode(), 1);
        QCOMPARE(contents(userIni()), settings);
        QCOMPARE(contents(list), associations);
    }
};

QTEST_GUILESS_MAIN(TstReliability)
#include "tst_reliability.moc"
