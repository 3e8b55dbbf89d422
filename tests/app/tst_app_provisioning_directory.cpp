#include "tl_app_test_environment.h"
#include "tl_basic_button.h"
#include "tl_corvane_stand_in.h"
#include "tl_fixture_directory.h"
#include "tl_fresh_app.h"
#include "tl_ldap_directory.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_message_confirm_box.h"
#include "tl_paths.h"
#include "tl_slow_directory_proxy.h"
#include "tl_slow_wait.h"
#include "tl_test_directory_server.h"
#include "tl_tolvarenapp.h"
#include "tl_tray_icon.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSslConfiguration>
#include <QSystemTrayIcon>
#include <QtTest>

#include <ldap.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// With a null handle the option goes into libldap's global defaults, which connections opened
// later inherit; a handle that is already open keeps its own URI. A failed check ends only this
// helper, not the calling test.
void setLibraryUri(const QString &uri)
{
    QVERIFY(ldap_set_option(nullptr, LDAP_OPT_URI, uri.toUtf8().constData()) == LDAP_OPT_SUCCESS);
}

} // namespace

// Provisioning at start, as an organisation deploys it: the client started
// with complete provisioning switches reads this workstation's directory
// (a server of the test's own, named by the user's LDAP client
// configuration) and posts what it read to the provisioning service.
class TstAppProvisioningDirectory : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    // One set of certificates serves both slapd and the loopback HTTPS servers. initTestCase makes
    // their authority known to Qt, so the application's requests accept them.
    TestCertificates m_certificates;
    // Held by pointer because the server can start only once initTestCase has found the
    // certificates valid. Declared after them, it is destroyed before them.
    std::unique_ptr<TestDirectoryServer> m_directory;
    TolvarenApp *m_app = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_standIn.isLoaded());
        QVERIFY2(m_certificates.isValid(), "the openssl program could not make the test certificates");
        m_directory = std::make_unique<TestDirectoryServer>(m_certificates.authority(), m_certificates.server(),
                                                            m_certificates.serverKey(), nullptr);
        QVERIFY2(m_directory->isRunning(), "the test's directory server (slapd) did not start");
        // The user's own LDAP client configuration names the directory; the
        // machine's stays out, and there are no Kerberos credentials.
        qunsetenv("LDAPNOINIT");
        qputenv("LDAPCONF", "/nonexistent/ldap.conf");
        QFile ldaprc(m_environment.home() + QStringLiteral("/.ldaprc"));
        QVERIFY(ldaprc.open(QIODevice::WriteOnly));
        ldaprc.write("URI " + m_directory->ldapiUri().toUtf8() + "\n");
        // libldap reads its configuration once, when it is first initialised in the process, so
        // the file has to be complete on disk before the first start.
        ldaprc.close();
        // Paths that cannot be opened keep a ticket or keytab of whoever runs the tests out of the
        // bind.
        qputenv("KRB5CCNAME", "FILE:/nonexistent/cache");
        qputenv("KRB5_KTNAME", "FILE:/nonexistent/keytab");
        // The test's authority is added to the known ones, and the result becomes the default for
        // connections made later. It has to be set before the application posts to a loopback
        // service, or the handshake would fail on an unknown authority.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(tls.caCertificates() << m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    // A start leaves its mark on the application, such as a signed-in account or an open dialog,
    // so each test gets a fresh one.
    void init() { m_app = StartFreshApp(m_standIn); }

    // Runs after a failed test too. The application ends first, and then the directory object and
    // the URI are reset, so the next test meets neither a fixture nor the address of a proxy that
    // is gone.
    void cleanup()
    {
        EndFreshApp();
        tolvaren::adfs::SetADDirectory(nullptr);
        setLibraryUri(m_directory->ldapiUri());
    }

    void cleanupTestCase() { EndAppSingletons(); }

    void theServiceGetsWhatTheDirectorySays_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QStringList>("logged"); // fragments of a line written once, where one is

        const QString host = TestDirectoryServer::hostAccount();
        // With type 1 the body describes the computer: its name, its path in the directory and its
        // groups. The group given by the switch is one of the two listed, and both are sent.
        QTest::newRow("by the computer's groups")
            << QStringList{"-type=1", "-auto_login_group=Tolvaren Workstations"}
            << QJsonObject{{"customer_id", "cust-17"},
                           {"computer_name", host},
                           {"computer_dn", "cn=" + host + ",OU=Workstations,DC=harbour,DC=example"},
                           {"memberof", QJsonArray{"CN=Tolvaren Workstations,OU=Groups,DC=harbour,DC=example",
                                                   "CN=Front Office PCs,OU=Groups,DC=harbour,DC=example"}}}
            << QStringList();
        // -parse_fields maps a field of the body to an attribute of the directory, so "email"
        // carries the value of "mail". One value is sent as a string, several as an array. The
        // body has no "logons", so a field that yields nothing is left out and not sent empty.
        QTest::newRow("by the user's attributes")
            << QStringList{"-type=2", "-auto_login_group=Tolvaren Users",
                           R"(-parse_fields={"email":"mail","aliases":"proxyAddresses","logons":"logonCount"})"}
            << QJsonObject{{"customer_id", "cust-17"},
                           {"memberof", QJsonArray{"CN=Teachers,OU=Groups,DC=harbour,DC=example",
                                                   "CN=Tolvaren Users,OU=Groups,DC=harbour,DC=example"}},
                           {"email", "alex.moreno@harbour.example"},
                           {"aliases", QJsonArray{"smtp:alex@harbour.example", "smtp:am@harbour.example"}}}
            << QStringList();
        // The server answers "mail" for both; a name it does not know is said.
        QTest::newRow("attribute names as the directory compares them")
            << QStringList{"-type=2", R"(-parse_fields={"email":"MAIL","alias":"rfc822Mailbox","misspelt":"emial"})"}
            << QJsonObject{{"customer_id", "cust-17"},
                           {"memberof", QJsonArray{"CN=Teachers,OU=Groups,DC=harbour,DC=example",
                                                   "CN=Tolvaren Users,OU=Groups,DC=harbour,DC=example"}},
                           {"email", "alex.moreno@harbour.example"},
                           {"alias", "alex.moreno@harbour.example"}}
            << QStringList{"the directory does not know the attribute", "emial"};
    }

    void theServiceGetsWhatTheDirectorySays()
    {
        QFETCH(QStringList, switches);
        QFETCH(QJsonObject, body);
        QFETCH(QStringList, logged);
        LogCapture log;
        LoopbackHttpsServer service(m_certificates.server(), m_certificates.serverKey());
        // The reply that makes the start sign in: result code 1 together with an account and its
        // password.
        service.replyBody = QJsonDocument(QJsonObject{{"result_code", 1}, {"account", "alex.moreno"},
                                                      {"password", "Harbour-Demo-2024"}})
                                .toJson(QJsonDocument::Compact);
        // The service's address exists only once the server above is running, so it is added here
        // and not in the data rows.
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp(switches
                                                    << "-customer_id=cust-17" << "-api_address=" + service.address()));
        QTRY_COMPARE_WITH_TIMEOUT(service.receivedBodies.size(), 1, kSlowWaitMs);
        // Whole objects are compared, so a field too many fails as surely as a missing one.
        QCOMPARE(QJsonDocument::fromJson(service.receivedBodies.first()).object(), body);
        // The account the service gave signs in.
        QTRY_VERIFY_WITH_TIMEOUT(!m_standIn.requestTextsOf(QStringLiteral("Login")).isEmpty(), kSlowWaitMs);
        const QJsonObject login =
            QJsonDocument::fromJson(m_standIn.requestTextsOf(QStringLiteral("Login")).last().toUtf8()).object();
        QCOMPARE(login.value("user").toString(), QStringLiteral("alex.moreno"));
        QVERIFY(m_app->IsAutoAccountLogin());
        // Only the row with the misspelt attribute expects a line. Its two fragments have to stand
        // in the same line, and in exactly one.
        if (!logged.isEmpty())
            QVERIFY2(log.matching(logged).size() == 1, qPrintable(log.lines().join('\n')));
    }

    // Every reply of the directory comes late: each step keeps well within
    // the time limits of a step, the whole query (five replies and more) not
    // within its own bound, and the start goes on when that has passed.
    void aSlowDirectoryIsGivenUpAfterOneBound_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("warning");
        QTest::newRow("by the computer's groups") << QStringList{"-type=1"} << "GetADComputerGroups failed: handle:";
        QTest::newRow("by the user's attributes")
            << QStringList{"-type=2", "-auto_login_group=Tolvaren Users", R"(-parse_fields={"email":"mail"})"}
            << "GetADUserInformations failed: handle:";
    }
    void aSlowDirectoryIsGivenUpAfterOneBound()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, warning);
        SlowDirectoryProxy slow(m_directory->socketPath(), m_environment.home() + QStringLiteral("/slow"), 600ms);
        QVERIFY(slow.isListening());
        // The LdapDirectory made below takes its address from libldap's defaults, so this puts the
        // slow proxy between it and slapd.
        setLibraryUri(slow.uri());
        tolvaren::adfs::DirectoryTimeLimits limits;
        // Replies come 600 ms late each: two of them fit into 1500 ms, the third would be due at
        // 1800 ms. The other limits keep their defaults, so the bound of the whole query is what
        // ends it.
        limits.query = 1500ms;
        tolvaren::adfs::SetADDirectory(std::make_shared<tolvaren::adfs::LdapDirectory>(limits));
        LoopbackHttpsServer service(m_certificates.server(), m_certificates.serverKey());
        LogCapture log;
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp(switches << "-customer_id=cust-17" << "-api_address=" + service.address()));
        // The login widget is the sign that the start went on without provisioning.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->LoginWidget(), kSlowWaitMs);
        QVERIFY2(log.matching({warning, "-5", "no answer within the query's bound of 1500 ms"}).size() == 1,
                 qPrintable(log.lines().join('\n')));
        // A query that was given up must not lead to a post with half of the data.
        QVERIFY(service.receivedBodies.isEmpty());
    }

    // A start by a sign-in link, with provisioning stored: the directory
    // fails at once and the link is asked about. A user who takes longer than
    // the query's bound to answer is asked once, and the start falls back
    // once.
    void aQuickFailureFallsBackOnceWhileTheUserIsAsked()
    {
        QSettings stored(GetGlobalUserIniPath(), QSettings::IniFormat);
        // The stored counterpart of -type=1, which is why the failure below is logged for the
        // computer's groups. The start itself is given nothing but the link.
        stored.setValue(QStringLiteral("AutoAccount/arg_type"), 1);
        stored.setValue(QStringLiteral("AutoAccount/customer_id"), QStringLiteral("cust-17"));
        // Nothing has to listen at this address, since the directory fails before the service's
        // turn comes.
        stored.setValue(QStringLiteral("AutoAccount/api_url"), QStringLiteral("https://127.0.0.1:1/provision"));
        // The object lives until the end of the test, so its destructor would write the values too
        // late for the start below.
        stored.sync();
        const int bound = 300;
        // The fixture fails at its first step and reports 300 ms as the query's bound. The user
        // below answers only after three times that, 900 ms, so the bound runs out while the
        // question is still open.
        tolvaren::adfs::SetADDirectory(
            std::make_shared<FixtureDirectory>(QJsonObject{{"root_dse_fails", true}, {"query_bound_ms", bound}}));
        LogCapture log;
        // A box may be deleted once it is answered. The QPointer then turns null, so a second box
        // that happens to get the same address is still counted as a new one.
        QList<QPointer<UI_MessageConfirmBox>> asked;
        QElapsedTimer shown;
        QTimer user;
        // Plays the user. A timer also fires in the event loop of a modal dialog, so the question
        // is answered even if the call that raised it has not returned yet.
        connect(&user, &QTimer::timeout, this, [&] {
            auto *question = qobject_cast<UI_MessageConfirmBox *>(QApplication::activeModalWidget());
            if (!question)
                return;
            // The clock starts when a question is first seen, not when the test begins, so each
            // question stays open for its full time.
            if (!asked.contains(question)) {
                asked << question;
                shown.start();
            }
            // Declined once the bound has long passed.
            if (shown.elapsed() > 3 * bound)
                question->LeftButton()->click();
        });
        user.start(20);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({"tolvaren://login/open?account=b&token=t9&logintype=2"}));
        // Both halves are needed: before the question appears there is no modal widget either, and
        // the second half alone would be true at once.
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty() && !QApplication::activeModalWidget(), kSlowWaitMs);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(log.matching({"GetADComputerGroups failed."}).size(), 1);
        // The query had already failed, so the bound that passes during the user's delay must not
        // be reported as a timeout, nor cause a second fallback.
        QVERIFY(log.matching({"no answer within the query's bound"}).isEmpty());
    }

    // While the service takes its time, the tray icon shows that the client
    // is starting.
    void theTrayShowsTheStartWhileTheServiceIsAsked()
    {
        LoopbackHttpsServer service(m_certificates.server(), m_certificates.serverKey());
        // The request is taken and recorded but left unanswered, which holds the start in its
        // waiting state.
        service.answers = false;
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({"-type=2", "-customer_id=cust-17", "-api_address=" + service.address()}));
        // Once the body has arrived, the start is waiting for the reply, so the checks below look
        // at the right moment.
        QTRY_COMPARE_WITH_TIMEOUT(service.receivedBodies.size(), 1, kSlowWaitMs);
        const auto *icon = TLTrayIcon::GetInstance()->findChild<QSystemTrayIcon *>();
        QVERIFY(icon && icon->isVisible());
        QVERIFY(!m_app->LoginWidget());
    }

    // What a start writes of long values and long lists: each value once,
    // cut with its full size named, and text as text.
    void theStartLogsEachValueOnceAndCut_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("value"); // in one line of the log
        QTest::addColumn<QStringList>("sizes"); // each named in one line
        // The groups are numbered 0 to 3000, so the one the switch asks for is the very last,
        // while the log is expected to show the first.
        QTest::newRow("a computer in 3,001 groups")
            << QStringList{"-type=1", "-auto_login_group=Group 3000,"} << "CN=Group 0,"
            << QStringList{"3001 in all", "memberof (3001 values)"};
        QTest::newRow("a user's value of 64 KB") << QStringList{"-type=2", R"(-parse_fields={"note":"info"})"}
                                                 << "Zoë Ødegård" << QStringList{"(65536 characters)", "3001 in all"};
        // Cut where a character of two UTF-16 units begins.
        QTest::newRow("a value of characters beyond 16 bits")
            << QStringList{"-type=2", R"(-parse_fields={"note":"info"})"} << QString::fromUtf8("x\xF0\x9F\x9A\xA8")
            << QStringList();
    }
    // A fixture directory serves one computer and one user, both in the same 3,001 groups, and the
    // user also has the long value under "info". The log of a single start is then searched for
    // each value and for the sizes named where it was cut.
    void theStartLogsEachValueOnceAndCut()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, value);
        QFETCH(QStringList, sizes);
        QJsonArray groups;
        for (int i = 0; i < 3001; ++i)
            groups << QStringLiteral("CN=Group %1,OU=Groups,DC=harbour,DC=example").arg(i);
        const QJsonObject memberOf{{"name", "memberOf"}, {"type", 1}, {"values", groups}};
        const QString computer = "CN=WS-042,OU=Workstations,DC=harbour,DC=example";
        const QString user = "CN=Zoe,OU=Staff,DC=harbour,DC=example";
        // "Zoë Ødegård" has 11 characters, so 6,000 copies make 66,000, cut to 65,536. The row
        // with the character beyond 16 bits has 3 UTF-16 units per copy and stays whole at 18,000.
        const QJsonObject note{{"name", "info"}, {"type", 3}, {"values", QJsonArray{value.repeated(6000).left(65536)}}};
        tolvaren::adfs::SetADDirectory(std::make_shared<FixtureDirectory>(QJsonObject{
            {"default_naming_context", "DC=harbour,DC=example"},
            {"computer_dn", computer},
            {"user_dn", user},
            {"entries", QJsonObject{{computer, QJsonArray{QJsonArray{memberOf}}},
                                    {user, QJsonArray{QJsonArray{note, memberOf}}}}}}));
        LoopbackHttpsServer service(m_certificates.server(), m_certificates.serverKey());
        LogCapture log;
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp(switches << "-customer_id=cust-17" << "-api_address=" + service.address()));
        QTRY_COMPARE_WITH_TIMEOUT(service.receivedBodies.size(), 1, kSlowWaitMs);

        const QStringList lines = log.lines();
        const int longest = std::max_element(lines.cbegin(), lines.cend(), [](const QString &a, const QString &b) {
                                return a.size() < b.size();
                            })->size();
        // A value logged in full would have more than ten times this length, so the limit catches
        // any long value that escapes the cut.
        QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
        QCOMPARE(lines.filter(value).size(), 1);
        // A list of 3,001 groups may be sampled in the log, but not written out with a line for
        // each group.
        QVERIFY(lines.filter("OU=Groups").size() <= 25);
        for (const QString &size : sizes)
            QVERIFY2(lines.filter(size).size() == 1, qPrintable(size));
        // A backslash followed by x would mean that letters such as "ë" were written as escaped
        // bytes instead of text.
        QVERIFY(lines.filter("\\x").isEmpty());
        // Half a character would be written as an escape of it.
        QVERIFY(lines.filter(QRegularExpression("\\\\u[dD][89abAB]")).isEmpty());
    }

    // The customer id of the start and the account the service gives are
    // cut as every other value is, wherever the start logs them.
    void theStartLogsTheCustomerAndTheAccountCut()
    {
        // The two lengths differ on purpose, 5 times 14,000 is 70,000 and 11 times 6,400 is
        // 70,400, so the sizes named in the log tell the customer id from the account.
        const QString customer = QStringLiteral("cust-").repeated(14000);
        const QString account = QStringLiteral("alex.moreno").repeated(6400);
        LoopbackHttpsServer service(m_certificates.server(), m_certificates.serverKey());
        service.replyBody = QJsonDocument(QJsonObject{{"result_code", 1}, {"account", account},
                                                      {"password", "Harbour-Demo-2024"}})
                                .toJson(QJsonDocument::Compact);
        LogCapture log;
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp(
            {"-type=1", "-customer_id=" + customer, "-api_address=" + service.address()}));
        // The log is read only after the account has come as far as the sign-in; read earlier, it
        // might not hold the account yet.
        QTRY_VERIFY_WITH_TIMEOUT(!log.matching({"TLPlatform::LoginDefaultAccount"}).isEmpty(), kSlowWaitMs);
        const QStringList lines = log.lines();
        for (const QString &line : lines)
            QVERIFY2(line.size() < 1000, qPrintable(line.left(300)));
        QVERIFY(!lines.filter(QStringLiteral("(%1 characters)").arg(customer.size())).isEmpty());
        QVERIFY(!lines.filter(QStringLiteral("(%1 characters)").arg(account.size())).isEmpty());
    }
};

QTEST_MAIN(TstAppProvisioningDirectory)
#include "tst_app_provisioning_directory.moc"
