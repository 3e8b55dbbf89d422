#include "tl_auto_account_provisioning.h"
#include "tl_fixture_directory.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_paths.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tolvaren::adfs;

namespace {

QJsonObject parsed(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

const QStringList kComputerGroups = {"CN=Front Office PCs,OU=Groups,DC=harbour,DC=example",
                                     "CN=Tolvaren Workstations,OU=Groups,DC=harbour,DC=example"};
const QStringList kUserGroups = {"CN=Teachers,OU=Groups,DC=harbour,DC=example",
                                 "CN=Tolvaren Users,OU=Groups,DC=harbour,DC=example"};
const QByteArray kGoodReply = R"({"result_code":"1","account":" ws042@harbour ","password":" pw-9 ","extra":1})";

} // namespace

class TestAutoAccountProvisioning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { SetADDirectory(nullptr); }

    void computerNames_data();
    void computerNames();
    void replies_data();
    void replies();
    void byComputer_data();
    void byComputer();
    void byUser_data();
    void byUser();
    void refusesAddressesButHttps_data();
    void refusesAddressesButHttps();
    void untrustedServerFallsBack();
    void unfinishedReplyTimesOut_data();
    void unfinishedReplyTimesOut();

private:
    // Runs one provisioning and waits for its outcome; true when an account came.
    // The client's own reply time-out: room for a busy machine.
    bool provision(const std::function<void(TLAutoAccountProvisioning &)> &start,
                   int timeoutMs = TLAutoAccountProvisioning::kReplyTimeoutMs);

    QTemporaryDir m_data;
    TestCertificates m_certificates;
    std::unique_ptr<LoopbackHttpsServer> m_server;
    QString m_account;
    QString m_password;
    // The last provisioning ended, one way or the other.
    bool m_outcome = false;
};

void TestAutoAccountProvisioning::initTestCase()
{
    QVERIFY(m_data.isValid());
    SetAppDataPath(m_data.path());
    QVERIFY2(m_certificates.isValid(), "the openssl program could not make the test certificates");
    // The client trusts the test authority the way it trusts any other.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(tls.caCertificates() << m_certificates.authority());
    QSslConfiguration::setDefaultConfiguration(tls);
}

void TestAutoAccountProvisioning::init()
{
    QFile::remove(GetGlobalUserIniPath());
    m_server = std::make_unique<LoopbackHttpsServer>(m_certificates.server(), m_certificates.serverKey());
    m_server->replyBody = kGoodReply;
    m_account.clear();
    m_password.clear();
}

bool TestAutoAccountProvisioning::provision(const std::function<void(TLAutoAccountProvisioning &)> &start,
                                            int timeoutMs)
{
    TLAutoAccountProvisioning provisioning(nullptr, timeoutMs);
    bool done = false;
    bool provisioned = false;
    connect(&provisioning, &TLAutoAccountProvisioning::SigAccountProvisioned, this,
            [&](const QString &account, const QString &password) {
                m_account = account;
                m_password = password;
                provisioned = true;
                done = true;
            });
    connect(&provisioning, &TLAutoAccountProvisioning::SigFallback, this, [&] { done = true; });
    start(provisioning);
    m_outcome = QTest::qWaitFor([&] { return done; }, timeoutMs + 30000);
    if (!m_outcome)
        qWarning("no outcome");
    return provisioned;
}

void TestAutoAccountProvisioning::computerNames_data()
{
    QTest::addColumn<QString>("dn");
    QTest::addColumn<QString>("name");
    QTest::newRow("first CN item") << "CN=WS-042,OU=Workstations,DC=harbour,DC=example" << "WS-042";
    QTest::newRow("type in lower case") << "cn=WS-042,OU=Workstations,DC=harbour,DC=example" << "WS-042";
    QTest::newRow("no CN item") << "OU=Workstations,DC=harbour,DC=example" << "";
    QTest::newRow("empty name") << "CN=,OU=Workstations" << "";
}

void TestAutoAccountProvisioning::computerNames()
{
    QFETCH(QString, dn);
    QFETCH(QString, name);
    QCOMPARE(provisioning::ComputerNameFromDn(dn), name);
}

void TestAutoAccountProvisioning::replies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::newRow("code as text") << kGoodReply << true << "ws042@harbour" << "pw-9";
    QTest::newRow("code as number") << QByteArray(R"({"result_code":1,"account":"a","password":"p"})") << true
                                    << "a" << "p";
    QTest::newRow("refused") << QByteArray(R"({"result_code":0,"account":"a","password":"p"})") << false << "a"
                             << "p";
    QTest::newRow("not an object") << QByteArray("[1]") << false << "" << "";
    QTest::newRow("not JSON") << QByteArray("<html>") << false << "" << "";
}

void TestAutoAccountProvisioning::replies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(QString, account);
    QFETCH(QString, password);
    const ProvisioningReply reply = provisioning::ParseReply(body);
    QCOMPARE(reply.success, success);
    QCOMPARE(reply.account, account);
    QCOMPARE(reply.password, password);
}

void TestAutoAccountProvisioning::byComputer_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<bool>("provisioned");

    QTest::newRow("member of the group") << "joined" << "CN=Tolvaren Workstations" << kGoodReply << true << true;
    QTest::newRow("no group filter") << "joined" << "" << kGoodReply << true << true;
    QTest::newRow("filter with an equals sign") << "joined" << "=Tolvaren Workstations" << kGoodReply << true << true;
    QTest::newRow("not in the group") << "joined" << "CN=Kitchen" << kGoodReply << false << false;
    QTest::newRow("filter letter case differs") << "joined" << "cn=tolvaren workstations" << kGoodReply << false
                                                << false;
    QTest::newRow("no CN in the name") << "computer_without_name" << "" << kGoodReply << false << false;
    QTest::newRow("outside any domain") << "outside_domain" << "" << kGoodReply << false << false;
    QTest::newRow("empty password") << "joined" << ""
                                    << QByteArray(R"({"result_code":1,"account":"ws042","password":" "})") << true
                                    << false;
    QTest::newRow("service refuses") << "joined" << "" << QByteArray(R"({"result_code":2})") << true << false;
}

void TestAutoAccountProvisioning::byComputer()
{
    QFETCH(QString, scenario);
    QFETCH(QString, group);
    QFETCH(QByteArray, reply);
    QFETCH(bool, posted);
    QFETCH(bool, provisioned);
    SetADDirectory(std::make_unique<FixtureDirectory>(scenario));
    m_server->replyBody = reply;
    const QString address = m_server->address();
    QCOMPARE(provision([&](TLAutoAccountProvisioning &p) { p.QueryAdDomain("cust-17", group, address); }),
             provisioned);
    QCOMPARE(m_server->receivedBodies.size(), posted ? 1 : 0);
    const QString stored = QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).value("AutoAccount/account").toString();
    QCOMPARE(stored, provisioned ? QString("ws042@harbour") : QString());
    if (!posted)
        return;
    const QByteArray body = m_server->receivedBodies.first();
    QCOMPARE(parsed(body),
             (QJsonObject{{"customer_id", "cust-17"}, {"computer_name", "WS-042"},
                          {"computer_dn", "CN=WS-042,OU=Workstations,DC=harbour,DC=example"},
                          {"memberof", QJsonArray::fromStringList(kComputerGroups)}}));
    // Compact, keys in sorted order.
    QVERIFY(body.startsWith("{\"computer_dn\":"));
    if (provisioned)
        QCOMPARE(m_password, QString("pw-9"));
}

void TestAutoAccountProvisioning::byUser_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("fieldMap");
    QTest::addColumn<QJsonObject>("body");

    const QJsonArray groups = QJsonArray::fromStringList(kUserGroups);
    QTest::newRow("mapped attributes")
        << "joined" << "CN=Tolvaren Users" << R"({"email":"mail","aliases":"proxyAddresses","number":"employeeNumber"})"
        << QJsonObject{{"customer_id", "cust-17"},
                       {"memberof", groups},
                       {"email", "alex.moreno@harbour.example"},
                       {"aliases", QJsonArray{"smtp:alex@harbour.example", "smtp:am@harbour.example"}}};
    QTest::newRow("map key replaces memberof")
        << "joined" << "" << R"({"memberof":"mail"})"
        << QJsonObject{{"customer_id", "cust-17"}, {"memberof", "alex.moreno@harbour.example"}};
    QTest::newRow("empty map asks nothing") << "joined" << "" << "{}"
                                            << QJsonObject{{"customer_id", "cust-17"}, {"memberof", QJsonArray()}};
    QTest::newRow("map that is not an object") << "joined" << "" << "[\"mail\"]"
                                               << QJsonObject{{"customer_id", "cust-17"}, {"memberof", QJsonArray()}};
    QTest::newRow("group filter without directory") << "outside_domain" << "CN=Tolvaren Users"
                                                    << R"({"email":"mail"})" << QJsonObject();
    QTest::newRow("user not in the group") << "joined" << "CN=Kitchen" << R"({"email":"mail"})" << QJsonObject();
}

void TestAutoAccountProvisioning::byUser()
{
    QFETCH(QString, scenario);
    QFETCH(QString, group);
    QFETCH(QString, fieldMap);
    QFETCH(QJsonObject, body);
    SetADDirectory(std::make_unique<FixtureDirectory>(scenario));
    const QString address = m_server->address();
    const bool provisioned =
        provision([&](TLAutoAccountProvisioning &p) { p.QueryAdUserDomain("cust-17", group, address, fieldMap); });
    QCOMPARE(provisioned, !body.isEmpty());
    QCOMPARE(m_server->receivedBodies.size(), body.isEmpty() ? 0 : 1);
    if (!body.isEmpty())
        QCOMPARE(parsed(m_server->receivedBodies.first()), body);
}

void TestAutoAccountProvisioning::refusesAddressesButHttps_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("plain http") << "http";
    QTest::newRow("ftp") << "ftp";
}

void TestAutoAccountProvisioning::refusesAddressesButHttps()
{
    QFETCH(QString, scheme);
    SetADDirectory(std::make_unique<FixtureDirectory>("joined"));
    QString address = m_server->address();
    address.replace("https", scheme);
    LogCapture log;
    QVERIFY(!provision([&](TLAutoAccountProvisioning &p) { p.QueryAdDomain("cust-17", "", address); }));
    // Refused before any request was made.
    QCOMPARE(log.matching({"QNetworkRequest:", "refused: not an https address"}).size(), 1);
    QVERIFY(m_server->receivedBodies.isEmpty());
}

void TestAutoAccountProvisioning::untrustedServerFallsBack()
{
    SetADDirectory(std::make_unique<FixtureDirectory>("joined"));
    LoopbackHttpsServer stranger(m_certificates.stranger(), m_certificates.strangerKey());
    stranger.replyBody = kGoodReply;
    const QString address = stranger.address();
    QVERIFY(!provision([&](TLAutoAccountProvisioning &p) { p.QueryAdDomain("cust-17", "", address); }));
    QVERIFY(stranger.receivedBodies.isEmpty());
}

// A server that never answers, or answers a byte at a time, each byte
// well within the bound: the whole wait is bounded.
void TestAutoAccountProvisioning::unfinishedReplyTimesOut_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("dribbleMs");
    QTest::newRow("silent") << false << 0;
    QTest::newRow("a byte at a time") << true << 500;
}

void TestAutoAccountProvisioning::unfinishedReplyTimesOut()
{
    QFETCH(bool, answers);
    QFETCH(int, dribbleMs);
    SetADDirectory(std::make_unique<FixtureDirectory>("joined"));
    m_server->answers = answers;
    m_server->dribbleMs = dribbleMs;
    const QString address = m_server->address();
    LogCapture log;
    // Long enough for a busy machine to get the request to the server, and
    // the only thing that can end it: the reply never completes in it.
    QVERIFY(!provision([&](TLAutoAccountProvisioning &p) { p.QueryAdDomain("cust-17", "", address); }, 2000));
    QVERIFY(m_outcome);
    QCOMPARE(m_server->receivedBodies.size(), 1);
    // Ended by the client's own bound, which cancels the transfer.
    QCOMPARE(log.matching({"QNetworkReply::OperationCanceledError"}).size(), 1);
}

QTEST_GUILESS_MAIN(TestAutoAccountProvisioning)
#include "tst_auto_account_provisioning.moc"
