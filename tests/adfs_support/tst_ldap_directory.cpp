/*
 * Runs the computer-group, user-information and member-domain queries against a slapd and a
 * Kerberos realm that the test starts for itself. initTestCase prepares both once; each data row
 * then names a road, which configure turns into process-wide libldap defaults and Kerberos
 * environment variables. For the directory queries a new LdapDirectory is then installed with
 * SetADDirectory, and the free query functions are called and compared with the row. The settings
 * are global, so configure has to come before the query, and a test that overrides one of them has
 * to do so after configure.
 */
#include "tl_adfs_queries.h"
#include "tl_directory_location.h"
#include "tl_ldap_directory.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_test_directory_server.h"
#include "tl_user_information_table.h"

#include <QLocalServer>
#include <QtTest>

#include <krb5.h>
#include <ldap.h>

using namespace tolvaren::adfs;

// The queries against a directory server of the test's own, each case a way
// this workstation can be configured to reach it.
namespace {

// Given wherever a configuration file, ticket cache or keytab has to be absent. Unsetting the
// Kerberos variables instead would bring back the default places of the machine.
const QString kNoFile = QStringLiteral("/nonexistent/none");

// Begins with the comma, so that "cn=WS-042" + kDomain is a whole name:
// cn=WS-042,OU=Workstations,DC=harbour,DC=example.
const QString kDomain = QStringLiteral(",OU=Workstations,DC=harbour,DC=example");

// The null handle addresses libldap's global options, which handles created later start from; a
// handle that is already open keeps its own. An empty value goes in as a null pointer, not as an
// empty string, so that one road can drop what an earlier one has set.
void setLibraryDefault(int option, const QString &value)
{
    const QByteArray text = value.toUtf8();
    QVERIFY(ldap_set_option(nullptr, option, value.isEmpty() ? nullptr : text.constData()) == LDAP_OPT_SUCCESS);
}

} // namespace

class TestLdapDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each data row, a failed one included, so the directory built for
    // one road does not carry over into the next.
    void cleanup() { SetADDirectory(nullptr); }

    void computerGroups_data();
    void computerGroups();
    void userInformation_data();
    void userInformation();
    void theUserIsTheOneTheDirectoryAuthenticated_data();
    void theUserIsTheOneTheDirectoryAuthenticated();
    void aSilentServerIsADirectoryFailure();
    void memberDomain_data();
    void memberDomain();

private:
    // Points libldap's defaults and Kerberos at one road to the directory,
    // as ldap.conf, krb5.conf, the ticket cache and the keytab would.
    void configure(const QString &road);
    QString strangerFile() const { return m_home.filePath("stranger.pem"); }
    // Returns the cache's name in the form KRB5CCNAME takes, or an empty string when any step
    // fails; the caller has to check for that.
    QString cacheOfPrincipal(const QString &principal) const;

    TestCertificates m_certificates{{QStringLiteral("localhost")}};
    std::unique_ptr<TestKerberosRealm> m_realm;
    // Declared after the realm and therefore destroyed before it: the server was constructed with
    // a bare pointer to the realm.
    std::unique_ptr<TestDirectoryServer> m_server;
    // Serves as HOME and holds the stranger's certificate, the silent server's socket and the
    // cache of the other realm; all of them go with it.
    QTemporaryDir m_home;
};

void TestLdapDirectory::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The machine's own configuration stays out; only what a road sets counts.
    qunsetenv("LDAPNOINIT");
    // libldap reads its environment once, at its first use in the process, so these variables have
    // to be set before anything calls it. With LDAPNOINIT set it would skip that step and miss
    // LDAPSASL_NOCANON below.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("LDAPCONF", kNoFile.toUtf8());
    // The realm's service principal names the host as the URI does.
    qputenv("LDAPSASL_NOCANON", "on");
    QVERIFY2(m_certificates.isValid(), "the openssl program could not make the test certificates");
    QFile stranger(strangerFile());
    // The bytes may stay in the QFile's buffer until it is destroyed at the end of this function.
    // That is early enough, since configure is the first to hand the file to libldap.
    QVERIFY(stranger.open(QIODevice::WriteOnly) && stranger.write(m_certificates.stranger().toPem()) > 0);
    // Besides alex.moreno, the user a road gets when it names none, these are the names that
    // appear in roads such as "kerberos auditor". A road for a new user needs its name here too.
    m_realm = std::make_unique<TestKerberosRealm>(QStringList{"alex.moreno", "visitor", "auditor", "sam"});
    // Only a warning, unlike the certificates and slapd: the socket, ldaps and StartTLS roads need
    // no realm.
    if (!m_realm->isRunning())
        qWarning("%s: the Kerberos roads are skipped", qPrintable(m_realm->failure()));
    m_server = std::make_unique<TestDirectoryServer>(m_certificates.authority(), m_certificates.server(),
                                                     m_certificates.serverKey(), m_realm.get());
    // A failed check in initTestCase keeps Qt Test from running any of the test functions.
    QVERIFY2(m_server->isRunning(), "the test's directory server (slapd) did not start");
}

// The start of the road chooses the URI, and its ending adjusts certificate, user and ticket.
// Every setting is written on each call, even if only to clear it, because the values of the
// previous row are still in force. "outside" matches no branch and so gets an empty URI, no client
// certificate, no ticket and no keytab; "stock realm" differs from it only in the Kerberos
// configuration.
void TestLdapDirectory::configure(const QString &road)
{
    const bool kerberos = road.startsWith(QLatin1String("kerberos"));
    if (kerberos && !m_realm->isRunning())
        QSKIP("no Kerberos realm of the test's own");
    QString uri;
    if (road == "socket")
        uri = m_server->ldapiUri();
    else if (kerberos)
        uri = m_server->kerberosUri();
    else if (road.startsWith(QLatin1String("ldaps")))
        uri = m_server->ldapsUri();
    else if (road == "StartTLS")
        uri = m_server->startTlsUri();
    setLibraryDefault(LDAP_OPT_URI, uri);

    // Decides only whether a client certificate is configured, not whether the connection is
    // encrypted: "kerberos certificate" gets one while it keeps the URI of the Kerberos road.
    const bool tls = road.startsWith(QLatin1String("ldaps")) || road == "StartTLS" || road.endsWith("certificate");
    const bool untrusted = road == "ldaps untrusted";
    // The stranger's certificate as the only authority: the server's chain
    // does not verify, though the configuration would let it pass.
    setLibraryDefault(LDAP_OPT_X_TLS_CACERTFILE, untrusted ? strangerFile() : m_server->authorityFile());
    setLibraryDefault(LDAP_OPT_X_TLS_CERTFILE, tls ? m_server->certificateFile() : QString());
    setLibraryDefault(LDAP_OPT_X_TLS_KEYFILE, tls ? m_server->keyFile() : QString());
    // With ALLOW libldap itself goes on despite a certificate that does not verify. The untrusted
    // row still expects a failure, so it would notice if the query came to rely on this setting
    // alone.
    const int requirement = untrusted ? LDAP_OPT_X_TLS_ALLOW : LDAP_OPT_X_TLS_DEMAND;
    QVERIFY(ldap_set_option(nullptr, LDAP_OPT_X_TLS_REQUIRE_CERT, &requirement) == LDAP_OPT_SUCCESS);
    // The new files take effect in a new context, as at a new start.
    const int client = 0;
    // Has to stay below the settings above, because the context is built from the values in force
    // at this call. Zero asks for a client context, not a server one.
    ldap_set_option(nullptr, LDAP_OPT_X_TLS_NEWCTX, &client);

    // "kerberos auditor" gives "auditor". Plain "kerberos" lacks the trailing space, and "keytab"
    // and "certificate" are no user names, so those roads fall back to alex.moreno. On roads
    // without a ticket the name is not used.
    const QString user = road.startsWith("kerberos ") && !road.endsWith("keytab") && !road.endsWith("certificate")
        ? road.section(' ', 1)
        : "alex.moreno";
    const bool ticket = kerberos && road != "kerberos keytab";
    const QString stock = QStringLiteral(TL_FIXTURES_DIR "/adfs_support/stock_krb5.conf");
    // libkrb5 looks these variables up when a context is created or a default name is resolved, so
    // they count for what runs after configure.
    qputenv("KRB5_CONFIG", (kerberos ? m_realm->config() : road == "stock realm" ? stock : kNoFile).toUtf8());
    qputenv("KRB5CCNAME", (ticket ? m_realm->ticketCache(user) : "FILE:" + kNoFile).toUtf8());
    // Set on every Kerberos road, also those with a ticket. The rows that find a computer there
    // expect WS-042, where the socket, ldaps and StartTLS rows expect the host's own account.
    qputenv("KRB5_KTNAME", (kerberos ? "FILE:" + m_realm->machineKeytab() : "FILE:" + kNoFile).toUtf8());
}

void TestLdapDirectory::computerGroups_data()
{
    QTest::addColumn<QString>("road");
    // What GetADComputerGroups returns, which is not the same as a computer having been found: the
    // visitor's row expects true with an empty name and no groups.
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("computerDn");
    QTest::addColumn<QStringList>("groups");
    // Fragments of the one warning line, where one is expected.
    QTest::addColumn<QStringList>("warning");

    const QString host = "cn=" + TestDirectoryServer::hostAccount() + kDomain;
    // The lists are compared element by element, so the order counts. This one is not alphabetical
    // and must not be tidied into sorted order.
    const QStringList hostGroups{"CN=Tolvaren Workstations,OU=Groups,DC=harbour,DC=example",
                                 "CN=Front Office PCs,OU=Groups,DC=harbour,DC=example"};
    QTest::newRow("outside any domain") << "outside" << false << "" << QStringList()
                                        << QStringList{"GetADComputerGroups failed: handle:", "2147943755",
                                                       "error:", "finding the directory: no directory:"};
    QTest::newRow("local socket, by host name") << "socket" << true << host << hostGroups << QStringList();
    QTest::newRow("ticket, machine account of the keytab")
        << "kerberos" << true << "cn=WS-042" + kDomain
        << QStringList{"CN=Front Office PCs,OU=Groups,DC=harbour,DC=example",
                       "CN=Kiosk PCs,OU=Groups,DC=harbour,DC=example",
                       "CN=Tolvaren Workstations,OU=Groups,DC=harbour,DC=example"}
        << QStringList();
    // The extra client certificate must not change the outcome: computer and groups are those of
    // the row above.
    QTest::newRow("ticket, client certificate over plain ldap")
        << "kerberos certificate" << true << "cn=WS-042" + kDomain
        << QStringList{"CN=Front Office PCs,OU=Groups,DC=harbour,DC=example",
                       "CN=Kiosk PCs,OU=Groups,DC=harbour,DC=example",
                       "CN=Tolvaren Workstations,OU=Groups,DC=harbour,DC=example"}
        << QStringList();
    // A warning does not mean failure. This row expects the full answer and, beside it, one line
    // about the schema.
    QTest::newRow("no readable schema, strings read as such")
        << "kerberos auditor" << true << "cn=WS-042" + kDomain
        << QStringList{"CN=Front Office PCs,OU=Groups,DC=harbour,DC=example",
                       "CN=Kiosk PCs,OU=Groups,DC=harbour,DC=example",
                       "CN=Tolvaren Workstations,OU=Groups,DC=harbour,DC=example"}
        << QStringList{"the directory's schema could not be read", "only attributes known to hold strings"};
    QTest::newRow("no readable naming context") << "kerberos visitor" << true << "" << QStringList() << QStringList();
    QTest::newRow("ldaps, client certificate") << "ldaps" << true << host << hostGroups << QStringList();
    QTest::newRow("StartTLS, client certificate") << "StartTLS" << true << host << hostGroups << QStringList();
    QTest::newRow("certificate not trusted, though allowed")
        << "ldaps untrusted" << false << "" << QStringList()
        << QStringList{"GetADComputerGroups failed: handle:", "-1", "error:", "bind (EXTERNAL) at ldaps://",
                       "Can't contact LDAP server"};
}

void TestLdapDirectory::computerGroups()
{
    QFETCH(QString, road);
    QFETCH(bool, found);
    QFETCH(QString, computerDn);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, warning);
    configure(road);
    SetADDirectory(std::make_unique<LdapDirectory>());
    // Starts after the setup, so that it holds only what the query itself logs.
    LogCapture log;
    QString dn;
    QStringList memberOf;
    const bool answered = GetADComputerGroups(&dn, &memberOf);
    QVERIFY2(answered == found, qPrintable(log.lines().join('\n')));
    // Both outputs start empty, so the rows that fail also check that the query leaves nothing in
    // them. A null QString compares equal to "".
    QCOMPARE(dn, computerDn);
    QCOMPARE(memberOf, groups);
    // Rows without fragments make no claim about the log; they do not require it to be empty.
    if (!warning.isEmpty())
        QVERIFY2(log.matching(warning).size() == 1, qPrintable(log.lines().join('\n')));
}

void TestLdapDirectory::userInformation_data()
{
    // An expected entry is the attribute's name and whether it came with one value or several. The
    // word follows the values, not the schema: memberOf is "multi" for alex.moreno with two groups
    // and "single" for the auditor with one. memberOf is expected even where a row does not ask
    // for it.
    AddUserInformationColumns("road");

    QTest::newRow("one and two values") << "socket" << QStringList{"mail", "proxyAddresses"}
                                        << QStringList{"mail:single", "memberOf:multi", "proxyAddresses:multi"};
    // Attributes that are not strings are dropped without failing the query, which leaves memberOf
    // alone.
    QTest::newRow("number, octets and time left out") << "socket"
                                                      << QStringList{"logonCount", "objectSid", "whenCreated"}
                                                      << QStringList{"memberOf:multi"};
    // LDAP ignores case in attribute names, and rfc822Mailbox is another name of mail. Each result
    // is expected under the spelling it was asked for.
    QTest::newRow("names as LDAP compares them")
        << "socket" << QStringList{"MAIL", "rfc822Mailbox", "proxyaddresses"}
        << QStringList{"MAIL:single", "memberOf:multi", "proxyaddresses:multi", "rfc822Mailbox:single"};
    QTest::newRow("memberOf not asked twice") << "socket" << QStringList{"memberOf", "mail"}
                                              << QStringList{"mail:single", "memberOf:multi"};
    // An empty list asks for every string attribute, not for none.
    QTest::newRow("every string attribute")
        << "socket" << QStringList()
        << QStringList{"cn:single", "mail:single", "memberOf:multi", "objectCategory:single", "objectClass:single",
                       "proxyAddresses:multi", "sAMAccountName:single", "userPrincipalName:single"};
    QTest::newRow("object identifiers as strings") << "socket" << QStringList{"objectClass"}
                                                  << QStringList{"memberOf:multi", "objectClass:single"};
    QTest::newRow("user of the ticket") << "kerberos" << QStringList{"mail"}
                                        << QStringList{"mail:single", "memberOf:multi"};
    // A failed query shows as an empty map, without even memberOf.
    QTest::newRow("outside any domain") << "outside" << QStringList{"mail"} << QStringList();
    // Without the schema only what is known to be a string is read: not a
    // number that reads as text, nor the octets of a security identifier.
    QTest::newRow("no readable schema")
        << "kerberos auditor" << QStringList{"rfc822Mailbox", "logonCount", "objectSid", "objectClass"}
        << QStringList{"memberOf:single", "objectClass:single", "rfc822Mailbox:single"};
}

void TestLdapDirectory::userInformation()
{
    QFETCH(QString, road);
    QFETCH(QStringList, attributes);
    QFETCH(QStringList, expected);
    configure(road);
    SetADDirectory(std::make_unique<LdapDirectory>());
    const ADUserInfoMap map = GetADUserInformations(attributes);
    QCOMPARE(DescribedAttributes(map), expected);
    const bool auditor = road == "kerberos auditor";
    // Which keys are present was settled by the comparison above, so these checks only look at the
    // values of those that are there.
    if (map.contains("memberOf"))
        QCOMPARE(map["memberOf"].values,
                 (auditor ? QStringList{"CN=Auditors,OU=Groups,DC=harbour,DC=example"}
                          : QStringList{"CN=Teachers,OU=Groups,DC=harbour,DC=example",
                                        "CN=Tolvaren Users,OU=Groups,DC=harbour,DC=example"}));
    for (const QString &mail : {"mail", "MAIL", "rfc822Mailbox"}) {
        if (map.contains(mail))
            QCOMPARE(map[mail].values,
                     QStringList{auditor ? "audit@harbour.example" : "alex.moreno@harbour.example"});
    }
}

// Another person holds the short name of the ticket's principal as an
// account name; never the first of several entries is taken. Without a
// ticket, the login name of a trusted domain is not this domain's account of
// the same name; the domain's short name is its NetBIOS name, not its DNS
// name's first label, wherever the directory shows it.
void TestLdapDirectory::theUserIsTheOneTheDirectoryAuthenticated_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("login"); // the process's own where empty
    QTest::addColumn<QString>("mail"); // none when the query fails
    QTest::addColumn<QStringList>("warning");
    QTest::newRow("the entry the directory names") << "kerberos" << "" << "alex.moreno@harbour.example" << QStringList();
    QTest::newRow("no entry named, the principal's")
        << "kerberos auditor" << "" << "audit@harbour.example" << QStringList();
    QTest::newRow("no entry named, two that the principal's names match")
        << "kerberos sam" << ""
        << "" << QStringList{"get_UserName failed: handle:", "-15", "error:", "user: 2 entries match"};
    // Shared by the rows whose login belongs to another domain than the directory's.
    const QStringList foreign{"get_UserName failed: handle:", "32", "error:", "is not of the directory's domain"};
    // The directory's domain is harbour.example, from DC=harbour,DC=example. The login differs
    // from it in case and still counts as the own domain.
    QTest::newRow("no ticket, SSSD's name of the own domain")
        << "socket" << "sam@Harbour.Example" << "sam.reyes@harbour.example" << QStringList();
    QTest::newRow("no ticket, winbind's name of the own domain")
        << "socket" << "HARBOURSCHOOLS\\sam" << "sam.reyes@harbour.example" << QStringList();
    QTest::newRow("no ticket, SSSD's short name of the own domain")
        << "socket" << "sam@HarbourSchools" << "sam.reyes@harbour.example" << QStringList();
    // To be read with the next row, which has the same login. Over the socket the NetBIOS name
    // HARBOURSCHOOLS can be read, so HARBOUR is foreign; over ldaps it cannot, and the first label
    // of harbour.example is accepted in its place.
    QTest::newRow("no ticket, winbind's name of another domain named as the own's first label")
        << "socket" << "HARBOUR\\sam" << "" << foreign;
    QTest::newRow("no ticket, no NetBIOS name readable, the own domain's first label")
        << "ldaps" << "HARBOUR\\sam" << "sam.reyes@harbour.example" << QStringList();
    QTest::newRow("no ticket, SSSD's name of a trusted domain") << "socket" << "sam@trusted.example" << "" << foreign;
    QTest::newRow("no ticket, winbind's name of a trusted domain") << "socket" << "TRUSTED\\sam" << "" << foreign;
}

void TestLdapDirectory::theUserIsTheOneTheDirectoryAuthenticated()
{
    QFETCH(QString, road);
    QFETCH(QString, login);
    QFETCH(QString, mail);
    QFETCH(QStringList, warning);
    configure(road);
    SetADDirectory(std::make_unique<LdapDirectory>(DirectoryTimeLimits(), login.isEmpty() ? ProcessLoginName() : login));
    LogCapture log;
    const ADUserInfoMap map = GetADUserInformations({"mail"});
    // value() yields an empty string both for a missing attribute and for an empty list, which
    // matches the empty mail of the rows that fail.
    QCOMPARE(map.value("mail").values.value(0), mail);
    if (!warning.isEmpty())
        QVERIFY2(log.matching(warning).size() == 1, qPrintable(log.lines().join('\n')));
}

void TestLdapDirectory::aSilentServerIsADirectoryFailure()
{
    // A server that takes the connection and never answers.
    QLocalServer silent;
    // Nothing here accepts the connection. The kernel completes it from the listen backlog, so the
    // client connects and then waits for an answer that does not come.
    QVERIFY(silent.listen(m_home.filePath("silent")));
    configure("outside");
    setLibraryDefault(LDAP_OPT_URI,
                      "ldapi://" + QString::fromUtf8(QUrl::toPercentEncoding(silent.fullServerName())) + "/");
    // Both limits are cut to half a second to keep the test short, since each query has to run
    // into one of them.
    DirectoryTimeLimits limits;
    limits.network = std::chrono::milliseconds(500);
    limits.operation = std::chrono::milliseconds(500);
    SetADDirectory(std::make_unique<LdapDirectory>(limits));
    LogCapture log;
    QString dn;
    QStringList groups;
    QVERIFY(!GetADComputerGroups(&dn, &groups));
    QVERIFY2(log.matching({"GetADComputerGroups failed: handle:", "-5", "error:", "Timed out"}).size() == 1,
             qPrintable(log.lines().join('\n')));
    // The same directory object is asked again, and the second query must report its own timeout.
    // Its line begins differently, so the first one is not counted for it.
    QVERIFY(GetADUserInformations({"mail"}).isEmpty());
    QCOMPARE(log.matching({"ADsOpenObject failed: handle:", "-5", "error:", "Timed out"}).size(), 1);
}

// The domain is taken from evidence that this machine or its user belongs
// to it, never from a realm that the Kerberos configuration names on every
// machine.
void TestLdapDirectory::memberDomain_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("userRealm"); // of the ticket, where not the road's
    QTest::addColumn<QString>("computerDomain");
    QTest::addColumn<QString>("userDomain");
    const QString realm = TestKerberosRealm::kRealm;
    QTest::newRow("the user's ticket") << "kerberos" << "" << realm << realm;
    QTest::newRow("the machine's keytab") << "kerberos keytab" << "" << realm << realm;
    // With both kinds of evidence present, the ticket's principal decides for the user and the
    // keytab for the computer. In the row above, without a ticket, the keytab decides for both.
    QTest::newRow("a user of another domain on the machine of the keytab")
        << "kerberos keytab" << "ELSEWHERE.EXAMPLE" << realm << "ELSEWHERE.EXAMPLE";
    QTest::newRow("a distribution's default realm") << "stock realm" << "" << "" << "";
}

void TestLdapDirectory::memberDomain()
{
    QFETCH(QString, road);
    QFETCH(QString, userRealm);
    QFETCH(QString, computerDomain);
    QFETCH(QString, userDomain);
    configure(road);
    if (!userRealm.isEmpty()) {
        const QString cache = cacheOfPrincipal("jo@" + userRealm);
        QVERIFY(!cache.isEmpty());
        // Replaces the cache that configure has just set, so it cannot move above that call.
        qputenv("KRB5CCNAME", cache.toUtf8());
    }
    QCOMPARE(MemberDomainRealm(DomainMember::Computer), computerDomain);
    QCOMPARE(MemberDomainRealm(DomainMember::User), userDomain);
}

// A credential cache that names its principal and holds no ticket yet, as
// after a sign-in to that principal's realm.
QString TestLdapDirectory::cacheOfPrincipal(const QString &principal) const
{
    const QString cache = "FILE:" + m_home.filePath("other-realm.cc");
    krb5_context context = nullptr;
    krb5_ccache opened = nullptr;
    krb5_principal parsed = nullptr;
    // The chain stops at the first call that fails. The pointers start as null, so the clean-up
    // below can tell which objects were made.
    const bool made = krb5_init_context(&context) == 0
        && krb5_cc_resolve(context, cache.toUtf8().constData(), &opened) == 0
        && krb5_parse_name(context, principal.toUtf8().constData(), &parsed) == 0
        && krb5_cc_initialize(context, opened, parsed) == 0;
    // Principal and cache are released before the context, which both calls need. Closing the
    // cache frees only the handle; the file stays for the test to read.
    if (parsed)
        krb5_free_principal(context, parsed);
    if (opened)
        krb5_cc_close(context, opened);
    if (context)
        krb5_free_context(context);
    return made ? cache : QString();
}

QTEST_GUILESS_MAIN(TestLdapDirectory)
#include "tst_ldap_directory.moc"
