#include "tl_app_test_environment.h"
#include "tl_corvane_stand_in.h"
#include "tl_fresh_app.h"
#include "tl_ldap_directory.h"
#include "tl_loopback_https_server.h"
#include "tl_slow_wait.h"
#include "tl_test_samba_dc.h"
#include "tl_tolvarenapp.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QtTest>

#include <memory>

// Provisioning at start on a workstation of an Active Directory domain: the
// client started with provisioning switches finds the domain's controller
// (Samba's) through its Kerberos realm and the domain's DNS, binds with the
// user's ticket, and posts what the directory says to the provisioning
// service.
class TstAppProvisioningSamba : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    CorvaneStandIn m_standIn;
    std::unique_ptr<TestSambaDc> m_dc;
    TestCertificates m_certificates;
    // Where the controller's search references lead: a client that followed
    // them would connect here.
    QTcpServer m_referenceTarget;
    TolvarenApp *m_app = nullptr;

    // A group of both the workstation and the user.
    static constexpr const char *kTeamGroup = "CN=Équipe Nord,OU=Groups,DC=harbour,DC=test";

    // The workstation's groups as the domain was set up with them.
    static QJsonArray workstationGroups()
    {
        return {"CN=Tolvaren Workstations,OU=Groups,DC=harbour,DC=test",
                "CN=Front Office PCs,OU=Groups,DC=harbour,DC=test", kTeamGroup};
    }

private slots:
    void initTestCase()
    {
        m_dc = std::make_unique<TestSambaDc>();
        if (!m_dc->unavailable().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no domain controller can run here: ") + m_dc->unavailable()));
        QVERIFY2(m_dc->isRunning(), qPrintable(m_dc->failure()));
        QVERIFY(m_standIn.isLoaded());
        QVERIFY2(m_certificates.isValid(), "the openssl program could not make the test certificates");
        QVERIFY(m_referenceTarget.listen(QHostAddress(QString::fromLatin1(TestSambaDc::kDomainNameAddress)), 389));
        // The workstation's own configuration: no LDAP client settings, the
        // realm's Kerberos configuration, the user's ticket, and no machine
        // keytab the user could read.
        qunsetenv("LDAPNOINIT");
        qputenv("LDAPCONF", "/nonexistent/ldap.conf");
        qputenv("KRB5_CONFIG", m_dc->kerberosConfig().toUtf8());
        qputenv("KRB5CCNAME", m_dc->userTicketCache().toUtf8());
        qputenv("KRB5_KTNAME", "FILE:/nonexistent/keytab");
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(tls.caCertificates() << m_certificates.authority());
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    void init() { m_app = StartFreshApp(m_standIn); }

    void cleanup() { EndFreshApp(); }

    void cleanupTestCase() { EndAppSingletons(); }

    void theServiceGetsWhatTheDomainSays_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QJsonObject>("body");

        // The groups in the controller's order, which is not alphabetical;
        // integers (logonCount) are not sent.
        QTest::newRow("by the computer's groups")
            << QStringList{"-type=1", "-auto_login_group=Front Office PCs"}
            << QJsonObject{{"customer_id", "cust-17"},
                           {"computer_name", "WS-042"},
                           {"computer_dn", TestSambaDc::kComputer},
                           {"memberof", workstationGroups()}};
        QTest::newRow("by the user's attributes")
            << QStringList{"-type=2", "-auto_login_group=Tolvaren Users",
                           R"(-parse_fields={"email":"mail","given":"givenName","phones":"otherTelephone",)"
                           R"("logons":"logonCount"})"}
            << QJsonObject{{"customer_id", "cust-17"},
                           {"memberof", QJsonArray{kTeamGroup, "CN=Tolvaren Users,OU=Groups,DC=harbour,DC=test"}},
                           {"email", "alex.moreno@harbour.test"},
                           {"given", "Alex"},
                           {"phones", QJsonArray{"+1 555 0100", "+1 555 0199"}}};
    }

    void theServiceGetsWhatTheDomainSays()
    {
        QFETCH(QStringList, switches);
        QFETCH(QJsonObject, body);
        QJsonObject posted;
        provision(switches, &posted);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(posted, body);
    }

    // More groups than Active Directory gives in one answer (1,500).
    void everyGroupOfAComputerInManyGroupsIsPosted()
    {
        const QStringList added = m_dc->addComputerGroups(1600);
        QVERIFY2(added.size() == 1600, qPrintable(m_dc->failure()));
        QJsonObject posted;
        provision({"-type=1"}, &posted);
        if (QTest::currentTestFailed())
            return;
        QJsonArray groups = workstationGroups();
        for (const QString &group : added)
            groups << group;
        QCOMPARE(posted.value("memberof").toArray(), groups);
    }

    // A controller sends a long attribute in ranges, and the client asks for
    // the rest from where a range ended. Samba cuts an attribute only when a
    // range is asked for: here the first range is the test's request, the
    // request for the rest the client's own.
    void theRestOfARangeComesFromTheController()
    {
        tolvaren::adfs::LdapDirectory directory;
        QCOMPARE(directory.OpenRootDse(tolvaren::adfs::DomainMember::Computer), 0L);
        const QString computer = QString::fromLatin1(TestSambaDc::kComputer);
        const auto valuesOf = [&](const QString &attribute) {
            QList<tolvaren::adfs::ADRow> rows;
            const long code = directory.Search(computer, "(objectClass=*)", {attribute}, &rows);
            for (const tolvaren::adfs::ADColumn &column : rows.value(0)) {
                if (column.name == attribute)
                    return code == 0 ? column.values : QStringList();
            }
            return QStringList();
        };
        const QStringList whole = valuesOf("memberOf");
        QVERIFY2(whole.size() > 2, qPrintable(directory.LastError()));
        QCOMPARE(valuesOf("memberOf;range=0-1"), whole);
    }

private:
    // Starts the client with the switches, takes the body it posted, and
    // sees the account the service gave sign in.
    void provision(QStringList switches, QJsonObject *posted)
    {
        LoopbackHttpsServer service(m_certificates.server(), m_certificates.serverKey());
        service.replyBody = QJsonDocument(QJsonObject{{"result_code", 1}, {"account", "alex.moreno"},
                                                      {"password", "Harbour-Demo-2024"}})
                                .toJson(QJsonDocument::Compact);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp(switches
                                                    << "-customer_id=cust-17" << "-api_address=" + service.address()));
        QTRY_VERIFY_WITH_TIMEOUT(!service.receivedBodies.isEmpty() || m_referenceTarget.hasPendingConnections(), kSlowWaitMs);
        QVERIFY2(!m_referenceTarget.hasPendingConnections(), "the client followed the controller's search references");
        QCOMPARE(service.receivedBodies.size(), 1);
        *posted = QJsonDocument::fromJson(service.receivedBodies.first()).object();
        QTRY_VERIFY_WITH_TIMEOUT(!m_standIn.requestTextsOf(QStringLiteral("Login")).isEmpty(), kSlowWaitMs);
        const QJsonObject login =
            QJsonDocument::fromJson(m_standIn.requestTextsOf(QStringLiteral("Login")).last().toUtf8()).object();
        QCOMPARE(login.value("user").toString(), QStringLiteral("alex.moreno"));
        QVERIFY(m_app->IsAutoAccountLogin());
    }
};

// The test moves to a machine of its own before its first thread: there the
// controller's fixed ports (53, 88, 389) are free and the workstation's name
// service and host name are the test's.
int main(int argc, char *argv[])
{
    PrivateHost::enter();
    QApplication app(argc, argv);
    TstAppProvisioningSamba test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_provisioning_samba.moc"
