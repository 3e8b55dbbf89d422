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

    void LoadStarted() override {}
    void LoadProgress(int) override {}
    void LoadFinished(bool) override {}
    void UrlChanged(const QUrl &) override {}
    void NavigationRequested(const QUrl &, int, bool) override {}
    bool ProxyCredentials(QString *user, QString *password) override
    {
        if (!authentication)
            return false;
        *user = QStringLiteral("proxy-user");
        *password = QStringLiteral("proxy-pass");
        return true;
    }
};

// Exposes the navigation hook the engine calls.
class ProbedPage : public TLWebEnginePage
{
public:
    using TLWebEnginePage::TLWebEnginePage;
    using TLWebEnginePage::acceptNavigationRequest;
};

} // namespace

// The page class every embedded view uses.
class TestWebEnginePage : public QObject
{
    Q_OBJECT

private slots:
    void everyNavigationIsAllowed();
    void proxyCredentials_data();
    void proxyCredentials();
};

void TestWebEnginePage::everyNavigationIsAllowed()
{
    FakeHost host;
    ProbedPage page(&host);
    QSignalSpy submitted(&page, &TLWebEnginePage::navigationFormSubmitted);
    const QUrl address("https://sso.example/result?token=s3cret");
    QVERIFY(page.acceptNavigationRequest(address, QWebEnginePage::NavigationTypeFormSubmitted, true));
    QCOMPARE(submitted.size(), 1);
    QCOMPARE(submitted.first().at(0).toUrl(), address);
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
    emit page.proxyAuthenticationRequired(QUrl("https://sso.example/"), &authenticator, "proxy.example");
    QCOMPARE(authenticator.user(), user);
    QCOMPARE(authenticator.password(), password);
}

QTEST_MAIN(TestWebEnginePage)
#include "tst_web_engine_page.moc"
