/*
 * Drives TLWebEnginePage against FakeHost, which supplies proxy credentials and records
 * certificate refusals. Navigation and proxy questions are put to the page directly, without any
 * network. The certificate tests load from a loopback HTTPS server and compare what the engine
 * reports with what the host was told. Load results and refusals arrive through the event loop, so
 * those tests wait for them.
 */
#include "tl_loopback_https_server.h"
#include "tl_slow_wait.h"
#include "tl_web_engine_interface.h"
#include "tl_web_engine_page.h"

#include <QAuthenticator>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Answers the page's questions as a TLWebView would from the proxy settings.
class FakeHost : public TLWebEngineHost
{
public:
    bool authentication = false;
    // "host: description" of every certificate refusal told.
    QStringList refusals;

    void LoadStarted() override {}
    void LoadProgress(int) override {}
    void LoadFinished(bool) override {}
    void UrlChanged(const QUrl &) override {}
    void NavigationRequested(const QUrl &, int, bool) override {}
    // True means both strings were filled in. False leaves them as they were, and the
    // "authentication off" row then expects an empty user and password.
    bool ProxyCredentials(QString *user, QString *password) override
    {
        if (!authentication)
            return false;
        *user = QStringLiteral("proxy-user");
        *password = QStringLiteral("proxy-pass");
        return true;
    }
    void CertificateRefused(const QString &host, const QString &description) override
    {
        refusals << host + QStringLiteral(": ") + description;
    }
    void ProxyRefusedCredentials() override {}
};

// Exposes the navigation hook the engine calls.
class ProbedPage : public TLWebEnginePage
{
public:
    using TLWebEnginePage::TLWebEnginePage;
    using TLWebEnginePage::acceptNavigationRequest;
};

// Returns an empty array when the file cannot be opened. The certificate or key made from it is
// then null, and certificates() stops at its null check before starting a server.
QByteArray ReadBuilt(const QString &name)
{
    QFile file(QStringLiteral(TL_BIN_DIR "/certs/loopback/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The page class every embedded view uses.
class TestWebEnginePage : public QObject
{
    Q_OBJECT

private slots:
    void everyNavigationIsAllowed();
    void proxyCredentials_data();
    void proxyCredentials();
    void certificates_data();
    void certificates();
    void aRefusedHostIsToldOncePerLoad();
};

void TestWebEnginePage::everyNavigationIsAllowed()
{
    FakeHost host;
    ProbedPage page(&host);
    QSignalSpy submitted(&page, &TLWebEnginePage::navigationFormSubmitted);
    const QUrl address("https://sso.example/result?token=s3cret");
    // Calling the hook directly gives its return value and its signal at once, with no page
    // loaded.
    QVERIFY(page.acceptNavigationRequest(address, QWebEnginePage::NavigationTypeFormSubmitted, true));
    QCOMPARE(submitted.size(), 1);
    QCOMPARE(submitted.first().at(0).toUrl(), address);
    // Argument 2 matches the true passed as the last parameter above; argument 0 must be the
    // address unchanged, query included.
    QCOMPARE(submitted.first().at(2).toBool(), true);
}

void TestWebEnginePage::proxyCredentials_data()
{
    QTest::addColumn<bool>("authentication");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("authentication on") << true << "proxy-user" << "proxy-pass";
    QTest::newRow("authentication off") << false << "" << "";
}

void TestWebEnginePage::proxyCredentials()
{
    QFETCH(bool, authentication);
    QFETCH(QString, user);
    QFETCH(QString, password);
    FakeHost host;
    host.authentication = authentication;
    TLWebEnginePage page(&host);
    QAuthenticator authenticator;
    // Emitting the engine's signal by hand stands in for a real proxy. The authenticator is read
    // on the next line, so the page has to fill it during the emit, not later.
    emit page.proxyAuthenticationRequired(QUrl("https://sso.example/"), &authenticator, "proxy.example");
    QCOMPARE(authenticator.user(), user);
    QCOMPARE(authenticator.password(), password);
}

void TestWebEnginePage::certificates_data()
{
    // "built" chooses between the certificate from the build and a stranger's; "loads" is the
    // expected outcome of the page load.
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("loads");
    QTest::newRow("signed by the authority in certs/") << true << true;
    QTest::newRow("self-signed by a stranger") << false << false;
}

// The engine knows neither authority; only a chain up to the program's own
// anchors is let through, any other stays a refused certificate error.
void TestWebEnginePage::certificates()
{
    QFETCH(bool, built);
    QFETCH(bool, loads);
    TestCertificates stranger;
    QVERIFY(stranger.isValid());
    const QSslCertificate certificate = built ? QSslCertificate(ReadBuilt("server.pem"), QSsl::Pem) : stranger.stranger();
    // The algorithm must match the key file: QSslKey is null when the PEM data is not an EC key.
    const QSslKey key = built ? QSslKey(ReadBuilt("server.key"), QSsl::Ec, QSsl::Pem) : stranger.strangerKey();
    QVERIFY(!certificate.isNull() && !key.isNull());
    LoopbackHttpsServer server(certificate, key);
    server.replyContentType = "text/html";
    server.replyBody = "<!DOCTYPE html><title>served</title>";
    FakeHost host;
    TLWebEnginePage page(&host);
    QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
    page.load(QUrl(server.address()));
    // loadFinished comes for a refused load too, with false, so both rows get past this wait.
    QVERIFY(finished.wait(kSlowWaitMs));
    QCOMPARE(finished.first().at(0).toBool(), loads);
    // The title shows whether the server's body really reached the page: it must be "served" in
    // the first row and something else in the second.
    QCOMPARE(page.title() == QLatin1String("served"), loads);
    // The refusal is told once the engine has had its answer, naming the host.
    QTRY_COMPARE(host.refusals.size(), loads ? 0 : 1);
    // Reading first() relies on the comparison above having seen one entry; the list is empty in
    // the row that loads.
    if (!loads)
        QVERIFY2(host.refusals.first().startsWith(QStringLiteral("127.0.0.1: ")), qPrintable(host.refusals.first()));
}

// A page whose many resources come from a host with an untrusted
// certificate: each is refused, and the user is told once per page load.
void TestWebEnginePage::aRefusedHostIsToldOncePerLoad()
{
    TestCertificates stranger;
    QVERIFY(stranger.isValid());
    LoopbackHttpsServer server(stranger.stranger(), stranger.strangerKey());
    QString html = QStringLiteral("<!DOCTYPE html><title>tiles</title>");
    // The two arg calls fill %1 with the port and then %2 with the tile number, so the eight
    // addresses differ in path but share one host and port.
    for (int tile = 0; tile < 8; ++tile)
        html += QStringLiteral("<img src=\"https://127.0.0.1:%1/tile-%2.png\">").arg(server.serverPort()).arg(tile);
    FakeHost host;
    TLWebEnginePage page(&host);
    QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
    // The host's list is not cleared between rounds, so its size should equal the round number:
    // eight refused pictures add one entry, giving 1 after the first load and 2 after the second.
    // The second round shows that a new load lets the same host be told again.
    for (int load = 1; load <= 2; ++load) {
        page.setHtml(html);
        // Each wait needs a new loadFinished, so the signal from round one cannot satisfy round
        // two.
        QVERIFY(finished.wait(kSlowWaitMs));
        QTRY_COMPARE(host.refusals.size(), load);
    }
    QVERIFY(host.refusals.first().startsWith(QStringLiteral("127.0.0.1: ")));
}

QTEST_MAIN(TestWebEnginePage)
#include "tst_web_engine_page.moc"
