/*
 * Starts the built client as a child process in a home directory of its own and judges it from
 * outside, by its log file, its exit and the connections it opens. A test takes the bare
 * environment from unconfigured, adds the files or variables it is about, calls start, polls for a
 * sign in the log or a connection, and ends the client with endsInOrder. init empties the home
 * before each test, and cleanup kills a client that a failed test left running. The Kerberos realm
 * and slapd are started once and shared; without the realm the rows over TCP are skipped.
 */
#include "tl_dying_directory_proxy.h"
#include "tl_isolated_user.h"
#include "tl_loopback_https_server.h"
#include "tl_slow_wait.h"
#include "tl_test_directory_server.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSysInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

#include <signal.h>

// Test data columns and QFETCH carry their values as registered meta types, which an enum of
// another class becomes only through this declaration.
Q_DECLARE_METATYPE(DyingDirectoryProxy::Transport)

// Provisioning at the start of the program itself, as a workstation runs
// it: the directory is found by what the workstation's configuration says,
// and a logout ends the client at once whatever provisioning waits for.
class TstAppProvisioningProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Reused by each test, so one client has to have ended before the next starts. Declared after
    // m_home: its destructor kills a client that is still running before the home directory is
    // removed.
    QProcess m_client;
    // libldap checks a certificate for "localhost" against this machine's name.
    TestCertificates m_certificates{{QStringLiteral("localhost"), QSysInfo::machineHostName()}};
    // Declared before the directory server, which is given a pointer to the realm, so that the
    // realm outlives it.
    std::unique_ptr<TestKerberosRealm> m_realm;
    std::unique_ptr<TestDirectoryServer> m_directory;

    QString path(const QString &name) const { return m_home.filePath(name); }

    // Read anew and in full at each call, since the client is still writing. As long as the file
    // does not exist the result is empty, which lets a test poll it from the moment of the start.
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

    // A short write counts as a failure as well. As in any helper, a failed check returns from
    // here and not from the calling test.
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
        // With this variable set, libldap would ignore its configuration files and its other
        // variables, and so the very settings the tests add to this environment.
        environment.remove(QStringLiteral("LDAPNOINIT"));
        // A later insert replaces the value, so a test can turn one of these dead paths into a
        // file of its own and leave the others dead.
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
        // The three conditions tell three failures apart: a client that does not react runs into
        // the timeout, one that the signal itself ends reports a crash, and one that stops with an
        // error has another exit code.
        return m_client.waitForFinished(kSlowWaitMs) && m_client.exitStatus() == QProcess::NormalExit
            && m_client.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_certificates.isValid(), "the openssl program could not make the test certificates");
        m_realm = std::make_unique<TestKerberosRealm>(QStringList{"alex.moreno"});
        // A missing realm only costs the rows that need it, so it is a warning here, while a
        // missing slapd below fails the whole run.
        if (!m_realm->isRunning())
            qWarning("%s: the roads over TCP are skipped", qPrintable(m_realm->failure()));
        m_directory = std::make_unique<TestDirectoryServer>(m_certificates.authority(), m_certificates.server(),
                                                            m_certificates.serverKey(), m_realm.get());
        QVERIFY2(m_directory->isRunning(), "the test's directory server (slapd) did not start");
    }

    void init()
    {
        QDir home(m_home.path());
        // Removing the contents takes the directory itself along, so it is made again under the
        // path that m_home still holds. A log left from the test before would satisfy the next
        // wait at once.
        QVERIFY(home.removeRecursively() && home.mkpath(QStringLiteral(".")));
    }

    void cleanup()
    {
        // A test that passed has already ended its client through endsInOrder, so the kill is for
        // one that returned early.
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

        // The warning has to repeat this address, which proves that it came from the file. "no
        // directory" must be absent, as it belongs to the case where no address was found at all.
        const QByteArray localUri = "URI ldap://localhost:389/\n";
        QTest::newRow("the user's configuration names the local server")
            << ".ldaprc" << localUri << QStringList{"GetADComputerGroups failed: handle:", "at ldap://localhost:389"}
            << "no directory";
        QTest::newRow("the system's configuration names the local server")
            << "ldap.conf" << localUri << QStringList{"GetADComputerGroups failed: handle:", "at ldap://localhost:389"}
            << "no directory";
        // The stock file names realms, but that does not make the workstation a member of one. The
        // log has to say "in no domain", and the realm's name must not turn up as a directory that
        // was tried.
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
        // .ldaprc needs no variable because libldap looks for it in the home directory; the other
        // two files are found only through theirs.
        if (configuration == "ldap.conf")
            environment.insert(QStringLiteral("LDAPCONF"), path(configuration));
        else if (configuration == "krb5.conf")
            environment.insert(QStringLiteral("KRB5_CONFIG"), path(configuration));
        start(environment, {"-type=1", "-api_address=https://127.0.0.1:9/provision"});
        // The line for the login widget marks the fallback to the dialog. Waiting for it means
        // that the warning has been written by the time it is counted.
        QVERIFY2(QTest::qWaitFor([this] { return log().contains("TolvarenApp::LoadLoginWidget"); }, kSlowWaitMs),
                 log().constData());
        QVERIFY2(linesWith(warning).size() == 1, log().constData());
        // The log is lowered but the fragment is not, so the values in the "absent" column have to
        // be written in lower case.
        QVERIFY2(!log().toLower().contains(absent.toUtf8()), log().constData());
        QVERIFY(endsInOrder());
    }

    // The directory's server ends after it has answered two searches, before
    // the client's next request: whatever the transport, the client lives on
    // and falls back to its dialog.
    void aDirectoryThatDiesIsAFallback_data()
    {
        QTest::addColumn<DyingDirectoryProxy::Transport>("transport");
        QTest::addColumn<QStringList>("switches");
        const QStringList byUser{"-type=2", "-auto_login_group=Tolvaren Users", R"(-parse_fields={"email":"mail"})"};
        const QList<QPair<const char *, DyingDirectoryProxy::Transport>> transports{
            {"ldapi", DyingDirectoryProxy::Transport::Socket},
            {"ldap", DyingDirectoryProxy::Transport::Plain},
            {"ldaps", DyingDirectoryProxy::Transport::Tls}};
        // Three transports with two sets of switches each make six rows, two of which use the
        // local socket and need no Kerberos realm.
        for (const auto &transport : transports) {
            QTest::addRow("%s, by the computer's groups", transport.first) << transport.second << QStringList{"-type=1"};
            QTest::addRow("%s, by the user's attributes", transport.first) << transport.second << byUser;
        }
    }
    void aDirectoryThatDiesIsAFallback()
    {
        QFETCH(DyingDirectoryProxy::Transport, transport);
        QFETCH(QStringList, switches);
        const bool kerberos = transport != DyingDirectoryProxy::Transport::Socket;
        if (kerberos && !m_realm->isRunning())
            QSKIP("no Kerberos realm of the test's own");
        // The 2 is the number of searches the proxy lets through before it dies, which leaves the
        // client in the middle of its query.
        DyingDirectoryProxy directory(transport, m_directory->socketPath(), 2, path(QStringLiteral("directory")),
                                      m_certificates.server(), m_certificates.serverKey());
        QVERIFY(directory.isListening());
        QProcessEnvironment environment = unconfigured();
        // libldap takes options from variables that begin with LDAP, so the proxy's address and
        // the authority for the TLS row need no configuration file.
        environment.insert(QStringLiteral("LDAPURI"), directory.uri());
        environment.insert(QStringLiteral("LDAPTLS_CACERT"), m_directory->authorityFile());
        if (kerberos) {
            // The user's ticket binds over TCP, the messages left readable to
            // the directory in between; the socket proves the user itself.
            environment.insert(QStringLiteral("LDAPSASL_NOCANON"), QStringLiteral("on"));
            // A maximum strength of 0 rules out SASL's own signing and encryption. With such a
            // layer the proxy could not tell one search from the next.
            environment.insert(QStringLiteral("LDAPSASL_SECPROPS"), QStringLiteral("maxssf=0"));
            environment.insert(QStringLiteral("KRB5_CONFIG"), m_realm->config());
            environment.insert(QStringLiteral("KRB5CCNAME"), m_realm->ticketCache(QStringLiteral("alex.moreno")));
            environment.insert(QStringLiteral("KRB5_KTNAME"), "FILE:" + m_realm->machineKeytab());
        }
        start(environment, switches << QStringLiteral("-api_address=https://127.0.0.1:9/provision"));
        // Also stops waiting when the client has ended, so that a crash is reported at once and
        // not after the full timeout.
        QVERIFY2(QTest::qWaitFor(
                     [this] { return log().contains("TolvarenApp::LoadLoginWidget") || m_client.state() != QProcess::Running; },
                     kSlowWaitMs),
                 log().constData());
        // Writing to a connection whose other end is gone raises SIGPIPE, which ends a process
        // that does not handle it. Such an end is caught here, with its exit status in the
        // message.
        QVERIFY2(m_client.state() == QProcess::Running,
                 qPrintable(QStringLiteral("ended with %1 (status %2)\n").arg(m_client.exitCode()).arg(m_client.exitStatus())
                            + QString::fromUtf8(log())));
        // Without this check, a client that fell back for some other reason, before the proxy
        // died, would pass as well.
        QVERIFY2(directory.hasDied(), log().constData());
        QVERIFY2(endsInOrder(), m_client.readAllStandardError().left(4000).constData());
    }

    void aLogoutEndsTheStartAtOnce_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<bool>("askingTheDirectory"); // else the service
        QTest::newRow("while the directory is asked") << QStringList{"-type=1"} << true;
        // The local directory never answers in this test either, so with these switches the client
        // has to reach the service without an answer from it.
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
        // No port is given, so the system picks a free one, which the start below passes on in the
        // address.
        QVERIFY(service.listen(QHostAddress::LocalHost));
        QProcessEnvironment environment = unconfigured();
        // An ldapi address carries the socket's path in the place of the host, so its slashes have
        // to be encoded: /tmp/x becomes %2Ftmp%2Fx.
        environment.insert(QStringLiteral("LDAPURI"),
                           "ldapi://" + QString::fromUtf8(QUrl::toPercentEncoding(directory.fullServerName())) + "/");
        start(environment, switches << QStringLiteral("-api_address=https://127.0.0.1:%1/provision").arg(service.serverPort()));
        // A connection that nobody accepts stays pending, which shows that the client has reached
        // the point where it waits for an answer.
        QVERIFY2(QTest::qWaitFor(
                     [&] { return (askingTheDirectory ? directory.hasPendingConnections() : service.hasPendingConnections())
                               || m_client.state() != QProcess::Running; },
                     kSlowWaitMs),
                 log().constData());

        QVERIFY2(endsInOrder(), log().constData());
        const QByteArray text = log();
        // A clean exit alone would not show why the client stopped; this line shows that it ended
        // because it was asked to.
        QVERIFY2(text.contains("asks the client to quit."), text.constData());
        // Ended before provisioning gave up and fell back to the dialog.
        QVERIFY2(!text.contains("TolvarenApp::LoadLoginWidget"), text.constData());
    }
};

// The windows belong to the child process. The test needs just an event loop for its servers and
// waits, so it runs without a GUI application of its own.
QTEST_GUILESS_MAIN(TstAppProvisioningProcess)
#include "tst_app_provisioning_process.moc"
