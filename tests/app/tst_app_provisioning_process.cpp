#include "tl_isolated_user.h"
#include "tl_slow_wait.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

#include <signal.h>

// Provisioning at the start of the program itself, as a workstation runs
// it: the directory is found by what the workstation's configuration says,
// and a logout ends the client at once whatever provisioning waits for.
class TstAppProvisioningProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_client;

    QString path(const QString &name) const { return m_home.filePath(name); }

    QByteArray log() const
    {
        QFile file(path(QStringLiteral("data/tolvaren/TolvarenLog/Tolvaren.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The lines of the log that hold every fragment.
    QList<QByteArray> linesWith(const QStringList &fragments) const
    {
        QList<QByteArray> found;
        for (const QByteArray &line : log().split('\n')) {
            if (std::all_of(fragments.cbegin(), fragments.cend(),
                            [&](const QString &fragment) { return line.contains(fragment.toUtf8()); }))
                found << line;
        }
        return found;
    }

    void write(const QString &name, const QByteArray &text) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }

    // The workstation's user with nothing configured: no LDAP client
    // configuration, no Kerberos configuration, ticket or keytab.
    QProcessEnvironment unconfigured() const
    {
        QProcessEnvironment environment = IsolatedUserEnvironment(m_home.path());
        environment.remove(QStringLiteral("LDAPNOINIT"));
        environment.insert(QStringLiteral("LDAPCONF"), QStringLiteral("/nonexistent/ldap.conf"));
        environment.insert(QStringLiteral("KRB5_CONFIG"), QStringLiteral("/nonexistent/krb5.conf"));
        environment.insert(QStringLiteral("KRB5CCNAME"), QStringLiteral("FILE:/nonexistent/cache"));
        environment.insert(QStringLiteral("KRB5_KTNAME"), QStringLiteral("FILE:/nonexistent/keytab"));
        return environment;
    }

    void start(const QProcessEnvironment &environment, const QStringList &switches)
    {
        m_client.setProcessEnvironment(environment);
        m_client.start(QStringLiteral(TL_BIN_DIR "/tolvaren"), switches + QStringList{"-customer_id=cust-17"});
        QVERIFY(m_client.waitForStarted());
    }

    // Ends the client as a desktop's logout does; true when it ended in order.
    bool endsInOrder()
    {
        ::kill(pid_t(m_client.processId()), SIGTERM);
        return m_client.waitForFinished(kSlowWaitMs) && m_client.exitStatus() == QProcess::NormalExit
            && m_client.exitCode() == 0;
    }

private slots:
    void init()
    {
        QDir home(m_home.path());
        QVERIFY(home.removeRecursively() && home.mkpath(QStringLiteral(".")));
    }

    void cleanup()
    {
        if (m_client.state() == QProcess::NotRunning)
            return;
        m_client.kill();
        m_client.waitForFinished();
    }

    void theDirectoryIsWhatTheWorkstationNames_data()
    {
        QTest::addColumn<QString>("configuration"); // a file the client's user has, or none
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("warning"); // fragments of the one warning line
        QTest::addColumn<QString>("absent");      // in no line of the log, letter case aside

        const QByteArray localUri = "URI ldap://localhost:389/\n";
        QTest::newRow("the user's configuration names the local server")
            << ".ldaprc" << localUri << QStringList{"GetADComputerGroups failed: handle:", "at ldap://localhost:389"}
            << "no directory";
        QTest::newRow("the system's configuration names the local server")
            << "ldap.conf" << localUri << QStringList{"GetADComputerGroups failed: handle:", "at ldap://localhost:389"}
            << "no directory";
        QFile stock(QStringLiteral(TL_FIXTURES_DIR "/adfs_support/stock_krb5.conf"));
        QVERIFY(stock.open(QIODevice::ReadOnly));
        QTest::newRow("a distribution's Kerberos realm is no domain")
            << "krb5.conf" << stock.readAll()
            << QStringList{"GetADComputerGroups failed: handle:", "no directory:", "in no domain"} << "athena";
    }
    void theDirectoryIsWhatTheWorkstationNames()
    {
        QFETCH(QString, configuration);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, warning);
        QFETCH(QString, absent);
        QProcessEnvironment environment = unconfigured();
        write(configuration, text);
        if (configuration == "ldap.conf")
            environment.insert(QStringLiteral("LDAPCONF"), path(configuration));
        else if (configuration == "krb5.conf")
            environment.insert(QStringLiteral("KRB5_CONFIG"), path(configuration));
        start(environment, {"-type=1", "-api_address=https://127.0.0.1:9/provision"});
        QVERIFY2(QTest::qWaitFor([this] { return log().contains("TolvarenApp::LoadLoginWidget"); }, kSlowWaitMs),
                 log().constData());
        QVERIFY2(linesWith(warning).size() == 1, log().constData());
        QVERIFY2(!log().toLower().contains(absent.toUtf8()), log().constData());
        QVERIFY(endsInOrder());
    }

    void aLogoutEndsTheStartAtOnce_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<bool>("askingTheDirectory"); // else the service
        QTest::newRow("while the directory is asked") << QStringList{"-type=1"} << true;
        QTest::newRow("while the service is asked") << QStringList{"-type=2"} << false;
    }
    void aLogoutEndsTheStartAtOnce()
    {
        QFETCH(QStringList, switches);
        QFETCH(bool, askingTheDirectory);
        // Each takes the connection and never answers.
        QLocalServer directory;
        QVERIFY(directory.listen(path(QStringLiteral("directory"))));
        QTcpServer service;
        QVERIFY(service.listen(QHostAddress::LocalHost));
        QProcessEnvironment environment = unconfigured();
        environment.insert(QStringLiteral("LDAPURI"),
                           "ldapi://" + QString::fromUtf8(QUrl::toPercentEncoding(directory.fullServerName())) + "/");
        start(environment, switches << QStringLiteral("-api_address=https://127.0.0.1:%1/provision").arg(service.serverPort()));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return (askingTheDirectory ? directory.hasPendingConnections() : service.hasPendingConnections())
                               || m_client.state() != QProcess::Running; },
                     kSlowWaitMs),
                 log().constData());

        QVERIFY2(endsInOrder(), log().constData());
        const QByteArray text = log();
        QVERIFY2(text.contains("asks the client to quit."), text.constData());
        // Ended before provisioning gave up and fell back to the dialog.
        QVERIFY2(!text.contains("TolvarenApp::LoadLoginWidget"), text.constData());
    }
};

QTEST_GUILESS_MAIN(TstAppProvisioningProcess)
#include "tst_app_provisioning_process.moc"
