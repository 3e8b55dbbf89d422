/*
 * Checks that a submitted form is let through and announced by a signal, and that a proxy asking
 * for credentials is answered from the stored settings. The home and data paths are moved to a
 * temporary folder first, so the user's own files stay out of it. The page is driven directly, by
 * calling its navigation hook and emitting its signal, without loading an address.
 */
#include "map_position/tl_web_engine_page.h"
#include "tl_paths.h"
#include "tl_secret_store.h"

#include <QAuthenticator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The page class every embedded view uses.
class TestWebEnginePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each data row too, so the proxy settings of one row do not reach the next.
    void init() { QFile::remove(GetGlobalUserIniPath()); }
    void everyNavigationIsAllowed();
    void proxyCredentials_data();
    void proxyCredentials();

private:
    QTemporaryDir m_home;
};

void TestWebEnginePage::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    SetAppDataPath(m_home.filePath("app"));
}

// Exposes the navigation hook the engine calls.
class ProbedPage : public TLWebEnginePage
{
public:
    using TLWebEnginePage::acceptNavigationRequest;
};

void TestWebEnginePage::everyNavigationIsAllowed()
{
    ProbedPage page;
    QSignalSpy submitted(&page, &TLWebEnginePage::navigationFormSubmitted);
    const QUrl address("https://sso.example/result?token=s3cret");
    QVERIFY(page.acceptNavigationRequest(address, QWebEnginePage::NavigationTypeFormSubmitted, true));
    QCOMPARE(submitted.size(), 1);
    QCOMPARE(submitted.first().at(0).toUrl(), address);
    // Argument 2 of the signal carries the main frame flag given to the hook.
    QCOMPARE(submitted.first().at(2).toBool(), true);
}

void TestWebEnginePage::proxyCredentials_data()
{
    QTest::addColumn<bool>("authentication");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("authentication on") << true << "proxy-user" << "proxy-pass";
    // The name and password are stored in this row as well, so the empty answer comes from the
    // switch alone.
    QTest::newRow("authentication off") << false << "" << "";
}

void TestWebEnginePage::proxyCredentials()
{
    QFETCH(bool, authentication);
    QFETCH(QString, user);
    QFETCH(QString, password);
    {
        // The inner block ends the settings object, which writes the ini file before the page
        // needs it.
        QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
        settings.setValue("ProxyServer/is_use_authentication", authentication);
        // The ini file holds the name in Base64, while the page has to hand the proxy the decoded
        // "proxy-user".
        settings.setValue("ProxyServer/verify_name", QByteArray("proxy-user").toBase64());
    }
    QVERIFY(WriteSecret("ProxyServer/verify_info", "proxy-pass"));
    TLWebEnginePage page;
    QAuthenticator authenticator;
    // The authenticator is read right after the emit, so the page has to fill it in during the
    // call and not from a queued slot.
    emit page.proxyAuthenticationRequired(QUrl("https://sso.example/"), &authenticator, "proxy.example");
    QCOMPARE(authenticator.user(), user);
    QCOMPARE(authenticator.password(), password);
}

QTEST_MAIN(TestWebEnginePage)
#include "tst_web_engine_page.moc"
