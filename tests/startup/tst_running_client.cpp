/*
 * Each test starts the client as separate processes that share one temporary home and judges them
 * by exit code and by the log file they write there. Progress is followed by polling that log,
 * because nothing else tells the test how far a client has come. A first process is brought to its
 * login dialog before another one is started with a link.
 */
#include "tl_isolated_user.h"
#include "tl_slow_wait.h"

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

    // Gives an empty array while the file does not exist yet, so callers can poll from the moment
    // a process starts.
    static QByteArray log(const QTemporaryDir &home)
    {
        QFile file(home.path() + QStringLiteral("/data/tolvaren/TolvarenLog/Tolvaren.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray log() const { return log(m_home); }

    // Waits for the process to go, so that the next start does not meet it still running; one that
    // ignores the request is killed after kEndBeforeKillMs.
    static void end(QProcess &process)
    {
        process.terminate();
        if (!process.waitForFinished(kEndBeforeKillMs))
            process.kill();
    }

private slots:
    void aSecondStartHandsItsLinkToTheRunningClient()
    {
        QProcess first;
        first.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        first.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), QStringList());
        QVERIFY(first.waitForStarted());
        // Without this wait the check of the loaded libraries could pass just because the process
        // had not come far enough.
        QVERIFY2(QTest::qWaitFor([this] { return log().contains("TolvarenApp::LoadLoginWidget"); }, kSlowWaitMs),
                 log().constData());

        // The login dialog shows no web page: the web engine is not loaded yet.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(first.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        // The maps file names every library mapped into the process, so a missing name means it is
        // not loaded.
        QVERIFY(!maps.readAll().contains("libQt5WebEngineCore"));

        QProcess second;
        second.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        second.start(QStringLiteral(TL_BIN_DIR "/tolvaren"),
                     {QStringLiteral("tolvaren://login/open?account=alex.moreno&token=s3cret-token&logintype=2")});
        QVERIFY(second.waitForFinished(kSlowWaitMs));
        QCOMPARE(second.exitCode(), 1);

        // The second process may exit before the first has logged the message, so this is polled
        // too.
        QVERIFY(QTest::qWaitFor([this] { return log().contains("TolvarenApp::onSingleApplicationMessage"); }, kSlowWaitMs));
        const QByteArray text = log();
        QVERIFY2(text.contains("tolvaren://login/open?account=alex.moreno&token=***&logintype=2"), text.constData());
        // Both processes share the home, so this covers what the second one logged about its own
        // arguments as well.
        QVERIFY(!text.contains("s3cret-token"));
        QCOMPARE(first.state(), QProcess::Running);

        end(first);
    }

    // Handed a link by a second start, and started with it: whatever the
    // link's secret key looks like, wherever in the link it stands and
    // whatever its value holds, the log keeps none of it and keeps the rest,
    // in the start lines, the handed-over line and the dialog's sign-in line.
    void noPartOfALinksSecretReachesTheLog_data()
    {
        QTest::addColumn<QString>("query");
        // Pieces that must not appear in the log. Where a value is split by a blank, a quote or a
        // fragment mark, the piece is the part behind it, which masking that stops there would
        // leave over.
        QTest::addColumn<QStringList>("secrets");
        // The account the dialog's token sign-in logs, when the link reaches
        // it without a question (its own token is empty).
        QTest::addColumn<QString>("accountLogged");
        QTest::newRow("encoded k") << "account=alex.moreno&to%6Ben=SECRET1&logintype=2" << QStringList{"SECRET1"} << "";
        QTest::newRow("encoded e") << "account=alex.moreno&tok%65n=SECRET2&logintype=2" << QStringList{"SECRET2"} << "";
        QTest::newRow("encoded t") << "account=alex.moreno&%74oken=SECRET3&logintype=2" << QStringList{"SECRET3"} << "";
        QTest::newRow("blank") << "account=alex.moreno&token=AAA LEAK2&logintype=2" << QStringList{"LEAK2"} << "";
        QTest::newRow("quote") << "account=alex.moreno&token=AAA\"LEAK3&logintype=2" << QStringList{"LEAK3"} << "";
        QTest::newRow("fragment mark") << "account=alex.moreno&token=AAA#LEAK5&logintype=2" << QStringList{"LEAK5"} << "";
        QTest::newRow("markup") << "account=alex.moreno&logintype=2&token=tk<script>" << QStringList{"script"} << "";
        // Only & separates pairs for the account, so its value runs on through the semicolon, and
        // the sign-in line has to show it with the inner secret masked.
        QTest::newRow("secret pair after a semicolon")
            << "account=alex.moreno;token=SECRET6&logintype=2" << QStringList{"SECRET6"} << "alex.moreno;token=***";
        QTest::newRow("secret holding an encoded blank")
            << "account=alex.moreno;token=AAA%20LEAK7&logintype=2" << QStringList{"LEAK7"} << "alex.moreno;token=***";
        QTest::newRow("pairs joined by a comma and a bar")
            << "account=alex.moreno,session=SECRET8|pwd=SECRET9&logintype=2" << QStringList{"SECRET8", "SECRET9"} << "";
        QTest::newRow("link inside the link's query")
            << "account=alex.moreno&next=tolvaren://login/open?token=SECRET10&logintype=2" << QStringList{"SECRET10"}
            << "alex.moreno";
        // Here even the equals sign is encoded (%3D), so a search for the plain key followed by =
        // would not find the secret.
        QTest::newRow("encoded link inside the link's query")
            << "account=alex.moreno&next=tolvaren%3A%2F%2Flogin%2Fopen%3Ftoken%3DSECRET11&logintype=2"
            << QStringList{"SECRET11"} << "alex.moreno";
    }
    void noPartOfALinksSecretReachesTheLog()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, secrets);
        QFETCH(QString, accountLogged);
        // A new home for each row keeps the counts below free of lines from earlier rows.
        QTemporaryDir home;
        const auto started = [&home](QProcess &process, const QStringList &arguments) {
            process.setProcessEnvironment(IsolatedUserEnvironment(home.path()));
            process.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), arguments);
        };
        // Counts occurrences rather than testing for one, because the log keeps the lines of
        // earlier processes in the same home.
        const auto logged = [&home](const QByteArray &line, int times) {
            return QTest::qWaitFor([&] { return log(home).count(line) >= times; }, kSlowWaitMs);
        };
        const QString link = QStringLiteral("tolvaren://login/open?") + query;
        // The closing quote makes the match exact: a plain account does not match one that is
        // logged with more text behind it.
        const QByteArray signIn = "UILogin::onAuthAccount \"" + accountLogged.toUtf8() + '"';

        QProcess running;
        started(running, {});
        QVERIFY2(logged("TolvarenApp::LoadLoginWidget", 1), log(home).constData());
        QProcess handing;
        started(handing, {link});
        QVERIFY(handing.waitForFinished(kSlowWaitMs));
        QVERIFY(logged("TolvarenApp::onSingleApplicationMessage", 1));
        if (!accountLogged.isEmpty())
            QVERIFY2(logged(signIn, 1), log(home).constData());
        // Has to end before the next start, which would otherwise hand its link over instead of
        // opening its own dialog.
        end(running);

        // Taken after the first client has ended; with one dialog line so far, the wait below is
        // for the second.
        const int shown = log(home).count("TolvarenApp::LoadLoginWidget");
        QProcess linked;
        started(linked, {link});
        QVERIFY2(logged("TolvarenApp::LoadLoginWidget", shown + 1), log(home).constData());
        // One sign-in line came from the handed-over link, the second comes from the link given at
        // the start.
        if (!accountLogged.isEmpty())
            QVERIFY2(logged(signIn, 2), log(home).constData());
        end(linked);

        const QByteArray text = log(home);
        // Once each for the two starts with the link and once for the handover. An exact count
        // also shows that the link was masked and not left out; a link nested in the query does
        // not count, as its query does not begin with the account.
        QCOMPARE(text.count("tolvaren://login/open?account=alex.moreno"), 3);
        for (const QString &secret : secrets)
            QVERIFY2(!text.contains(secret.toUtf8()), text.constData());
    }
};

// The test itself needs no display; the clients get the offscreen platform from their environment.
QTEST_GUILESS_MAIN(TstRunningClient)
#include "tst_running_client.moc"
