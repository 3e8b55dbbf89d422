#include "tl_isolated_user.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program as a person starts it, beside the stand-in library: it waits
// at the login dialog without the web engine loaded, and a second start
// hands its sign-in link over.
class TstRunningClient : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QByteArray log() const
    {
        QFile file(m_home.path() + QStringLiteral("/data/tolvaren/TolvarenLog/Tolvaren.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void aSecondStartHandsItsLinkToTheRunningClient()
    {
        QProcess first;
        first.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        first.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), QStringList());
        QVERIFY(first.waitForStarted());
        QVERIFY2(QTest::qWaitFor([this] { return log().contains("TolvarenApp::LoadLoginWidget"); }, 60000),
                 log().constData());

        // The login dialog shows no web page: the web engine is not loaded yet.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(first.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("libQt5WebEngineCore"));

        QProcess second;
        second.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        second.start(QStringLiteral(TL_BIN_DIR "/tolvaren"),
                     {QStringLiteral("tolvaren://login/open?account=alex.moreno&token=s3cret-token&logintype=2")});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitCode(), 1);

        QVERIFY(QTest::qWaitFor([this] { return log().contains("TolvarenApp::onSingleApplicationMessage"); }, 60000));
        const QByteArray text = log();
        QVERIFY2(text.contains("tolvaren://login/open?account=alex.moreno&token=***&logintype=2"), text.constData());
        QVERIFY(!text.contains("s3cret-token"));
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        if (!first.waitForFinished(10000))
            first.kill();
    }
};

QTEST_GUILESS_MAIN(TstRunningClient)
#include "tst_running_client.moc"
