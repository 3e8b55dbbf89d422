#include "tl_isolated_user.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
        QVERIFY(peer.waitForReadyRead(10000));
        QCOMPARE(peer.readLine().trimmed(), ready);
    }

    int runClient(const QStringList &arguments, QByteArray *errors = nullptr)
    {
        QProcess client;
        client.setProcessEnvironment(environment());
        client.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), arguments);
        if (!client.waitForFinished(30000))
            return -100;
        if (errors)
            *errors = client.readAllStandardError();
        return client.exitCode();
    }

private slots:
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
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(first.readLine().trimmed(), "message " + message);
        QVERIFY(first.waitForFinished(10000));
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
        QVERIFY(holder.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_single_instance.moc"
