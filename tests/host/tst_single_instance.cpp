#include "tl_isolated_user.h"
#include "tl_slow_wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

// Two real processes of one user: the program started second forwards its
// arguments to the first and exits 1.
class TstSingleInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QProcessEnvironment environment() const { return IsolatedUserEnvironment(m_home.path()); }

    void startPeer(QProcess &peer, const QString &mode, const QByteArray &ready)
    {
        peer.setProcessEnvironment(environment());
        peer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/si_peer"), {mode});
        QVERIFY(peer.waitForStarted());
        QVERIFY(peer.waitForReadyRead(kSlowWaitMs));
        QCOMPARE(peer.readLine().trimmed(), ready);
    }

    // Where the kit and the mutex keep their locks for the test's user.
    QString lockPath(const QString &which) const
    {
        const QByteArray seed = which == QLatin1String("mutex") ? QByteArray("['{EFEB3EF6-F8E1-AE54-BABE-2BBEF8C7FD62aa}']")
                                                                 : QByteArray("tolvaren");
        const QString key = QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(16));
        return m_home.path() + QStringLiteral("/run/") + (which == QLatin1String("mutex") ? QStringLiteral("mutex-")
                                                                                          : QStringLiteral("si-"))
            + key + QStringLiteral(".lock");
    }

    int runClient(const QStringList &arguments, QByteArray *errors = nullptr)
    {
        QProcess client;
        client.setProcessEnvironment(environment());
        client.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), arguments);
        // The whole client starts: a starved machine may take a minute.
        if (!client.waitForFinished(kSlowWaitMs))
            return -100;
        if (errors)
            *errors = client.readAllStandardError();
        return client.exitCode();
    }

private slots:
    void cleanup()
    {
        for (const QString &which : {QStringLiteral("instance"), QStringLiteral("mutex")}) {
            QDir().rmdir(lockPath(which));
            QFile::remove(lockPath(which));
        }
    }

    void secondStartForwardsItsArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no arguments") << QStringList() << QByteArray("[]");
        QTest::newRow("switch") << QStringList{"-m"} << QByteArray("[\"-m\"]");
        QTest::newRow("link with blanks") << QStringList{"tolvaren://login/open?a=1", "two words"}
                                          << QByteArray("[\"tolvaren://login/open?a=1\",\"two words\"]");
    }

    void secondStartForwardsItsArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        QProcess first;
        startPeer(first, QStringLiteral("primary"), "primary");
        QCOMPARE(runClient(arguments), 1);
        QVERIFY(first.waitForReadyRead(kSlowWaitMs));
        QCOMPARE(first.readLine().trimmed(), "message " + message);
        QVERIFY(first.waitForFinished(kSlowWaitMs));
        QCOMPARE(first.exitCode(), 0);
    }

    void aHeldMutexMeansBusy()
    {
        QProcess holder;
        startPeer(holder, QStringLiteral("mutex"), "holding");
        QByteArray errors;
        QCOMPARE(runClient({}, &errors), 1);
        QVERIFY2(errors.contains("pc client has been already running."), errors.constData());
        QVERIFY2(errors.contains("Tolvaren is busy."), errors.constData());
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(kSlowWaitMs));
    }

    // What a killed process or a stray write leaves behind locks nobody out;
    // a lock that cannot be made at all is reported and the process goes on alone.
    void leftLocksDoNotLockOut_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QByteArray>("reported");
        for (const QString &which : {QStringLiteral("instance"), QStringLiteral("mutex")}) {
            const QByteArray problem = which == QLatin1String("mutex") ? "cannot be made" : "no single-instance lock";
            QTest::addRow("%s lock empty", qPrintable(which)) << which << QStringLiteral("empty") << QByteArray();
            QTest::addRow("%s lock garbage", qPrintable(which)) << which << QStringLiteral("garbage") << QByteArray();
            QTest::addRow("%s lock a folder", qPrintable(which)) << which << QStringLiteral("folder") << problem;
        }
    }
    void leftLocksDoNotLockOut()
    {
        QFETCH(QString, which);
        QFETCH(QString, left);
        QFETCH(QByteArray, reported);
        const QString path = lockPath(which);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (left == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(left == QLatin1String("garbage") ? QByteArray("\xff\xfe nonsense") : QByteArray());
        }
        QProcess peer;
        const bool mutex = which == QLatin1String("mutex");
        startPeer(peer, mutex ? QStringLiteral("mutex") : QStringLiteral("primary"), mutex ? "holding" : "primary");
        // With a lock taken over, a later start is secondary again; without
        // any lock there is nothing to meet at.
        if (!mutex && reported.isEmpty())
            QCOMPARE(runClient({}), 1);
        else
            peer.terminate();
        peer.closeWriteChannel();
        QVERIFY(peer.waitForFinished(kSlowWaitMs));
        const QByteArray errors = peer.readAllStandardError();
        if (!reported.isEmpty())
            QVERIFY2(errors.contains(reported), errors.constData());
    }

    // A first instance that holds its lock but never answers: the later
    // start says so where someone will look.
    void aFirstInstanceThatCannotBeReachedIsLogged()
    {
        QDir().mkpath(QFileInfo(lockPath(QStringLiteral("instance"))).absolutePath());
        QLockFile silent(lockPath(QStringLiteral("instance")));
        QVERIFY(silent.tryLock(0));
        QCOMPARE(runClient({QStringLiteral("-m")}), 1);
        QFile log(m_home.path() + QStringLiteral("/data/tolvaren/TolvarenLog/Tolvaren.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY2(text.contains("the running instance cannot be reached at")
                     && text.contains("Tolvaren is already running but did not take the arguments."),
                 text.constData());
    }

    // The running client's slot may open a modal box; the program that sent
    // the link is gone before the box closes.
    void aPeerThatLeavesDuringANestedLoopDoesNoHarm()
    {
        QProcess first;
        // Freed memory is overwritten at once, so that an object used after
        // its deletion fails here as it would without the sanitizer.
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":max_free_fill_size=65536:free_fill_byte=171"));
        first.setProcessEnvironment(env);
        first.start(QCoreApplication::applicationDirPath() + QStringLiteral("/si_peer"), {QStringLiteral("nested")});
        QVERIFY(first.waitForReadyRead(kSlowWaitMs));
        QCOMPARE(first.readLine().trimmed(), QByteArray("primary"));
        const QString link = QStringLiteral("tolvaren://login/open?account=jamie.chen&token=OTHERTOKEN&logintype=2");
        QCOMPARE(runClient({link}), 1);
        QVERIFY(first.waitForReadyRead(kSlowWaitMs));
        QCOMPARE(first.readLine().trimmed(), "message [\"" + link.toUtf8() + "\"]");
        // The peer's loop has gone on past what the gone link left behind.
        QVERIFY(first.canReadLine() || first.waitForReadyRead(kSlowWaitMs));
        QCOMPARE(first.readLine().trimmed(), QByteArray("idle"));
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(first.readAllStandardOutput().isEmpty());
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(kSlowWaitMs));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
    }

    // Of two programs started at one instant, one runs and gets the other's text.
    void twoStartsAtOneInstantLoseNothing()
    {
        constexpr int pairs = 20;
        int delivered = 0;
        QStringList failures;
        for (int pair = 0; pair < pairs; ++pair) {
            std::vector<std::unique_ptr<QProcess>> peers;
            for (const char *text : {"one", "two"}) {
                peers.push_back(std::make_unique<QProcess>());
                peers.back()->setProcessEnvironment(environment());
                peers.back()->start(QCoreApplication::applicationDirPath() + QStringLiteral("/si_peer"),
                                    {QStringLiteral("race"), QString::fromLatin1(text)});
            }
            QByteArray outputs;
            for (auto &peer : peers) {
                QVERIFY(peer->waitForFinished(kSlowWaitMs));
                outputs += peer->readAllStandardOutput();
            }
            const bool oneGotTwo = outputs.contains("message two") && outputs.contains("primary\n") && outputs.contains("sent");
            const bool twoGotOne = outputs.contains("message one") && outputs.contains("primary\n") && outputs.contains("sent");
            if ((oneGotTwo || twoGotOne) && !outputs.contains("unsent"))
                ++delivered;
            else
                failures << QString::fromUtf8(outputs).simplified();
        }
        QVERIFY2(delivered == pairs, qPrintable(failures.join(QStringLiteral(" | "))));
    }
};

QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"
