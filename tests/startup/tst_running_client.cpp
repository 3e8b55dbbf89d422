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

    static QByteArray log(const QTemporaryDir &home)
    {
        QFile file(home.path() + QStringLiteral("/data/tolvaren/TolvarenLog/Tolvaren.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray log() const { return log(m_home); }

    static void end(QProcess &process)
    {
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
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

        end(first);
    }

    // Handed a link by a second start, and started with it: whatever the
    // link's token key looks like and whatever its value holds, the log
    // keeps none of it.
    void noPartOfALinksTokenReachesTheLog_data()
    {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("secret");
        QTest::newRow("encoded k") << "to%6Ben=SECRET1&logintype=2" << "SECRET1";
        QTest::newRow("encoded e") << "tok%65n=SECRET2&logintype=2" << "SECRET2";
        QTest::newRow("encoded t") << "%74oken=SECRET3&logintype=2" << "SECRET3";
        QTest::newRow("blank") << "token=AAA LEAK2&logintype=2" << "LEAK2";
        QTest::newRow("quote") << "token=AAA\"LEAK3&logintype=2" << "LEAK3";
        QTest::newRow("fragment mark") << "token=AAA#LEAK5&logintype=2" << "LEAK5";
        QTest::newRow("markup") << "logintype=2&token=tk<script>" << "script";
    }
    void noPartOfALinksTokenReachesTheLog()
    {
        QFETCH(QString, pairs);
        QFETCH(QString, secret);
        QTemporaryDir home;
        const auto started = [&home](QProcess &process, const QStringList &arguments) {
            process.setProcessEnvironment(IsolatedUserEnvironment(home.path()));
            process.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), arguments);
        };
        const auto logged = [&home](const QByteArray &line, int times) {
            return QTest::qWaitFor([&] { return log(home).count(line) >= times; }, 60000);
        };
        const QString link = QStringLiteral("tolvaren://login/open?account=alex.moreno&") + pairs;

        QProcess running;
        started(running, {});
        QVERIFY2(logged("TolvarenApp::LoadLoginWidget", 1), log(home).constData());
        QProcess handing;
        started(handing, {link});
        QVERIFY(handing.waitForFinished(60000));
        QVERIFY(logged("TolvarenApp::onSingleApplicationMessage", 1));
        end(running);

        const int shown = log(home).count("TolvarenApp::LoadLoginWidget");
        QProcess linked;
        started(linked, {link});
        QVERIFY2(logged("TolvarenApp::LoadLoginWidget", shown + 1), log(home).constData());
        end(linked);

        const QByteArray text = log(home);
        QCOMPARE(text.count("tolvaren://login/open?account=alex.moreno&"), 3);
        QVERIFY2(!text.contains(secret.toUtf8()), text.constData());
    }
};

QTEST_GUILESS_MAIN(TstRunningClient)
#include "tst_running_client.moc"
