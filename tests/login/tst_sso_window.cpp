#include "bridge/tl_bllcontroller.h"
#include "tl_log_capture.h"
#include "tl_login_test_support.h"
#include "tl_paths.h"
#include "tl_sign_on_pages_server.h"
#include "tl_slow_wait.h"
#include "ui_login.h"
#include "tl_web_view.h"
#include "ui_verify_adfs_account.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

// The single sign-on window with a real web view against the stand-in pages.
class TestSsoWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test, so scripted replies and recorded requests do not leak from one into
    // the next.
    void init() { m_standIn.reset(); }

    void completesSignOn();
    void resultFromAnotherHostIsIgnored();
    void pageClosesTheWindow();
    void callsFromAnotherHostAreIgnored();
    void failedLoadShowsTheErrorPage();
    void addressArrivesLater();
    void signOnThroughTheLoginDialog();

private:
    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    BLLController *m_controller = nullptr;
};

void TestSsoWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    // HOME and the data path are set before the controller is first obtained, so that it starts
    // out with the temporary home.
    qputenv("HOME", m_home.path().toUtf8());
    SetAppDataPath(m_home.filePath("data"));
    m_controller = BLLController::GetInstance();
    QVERIFY(m_standIn.isLoaded());
}

void TestSsoWindow::cleanupTestCase()
{
    m_controller->BllTLLogicUninit();
    BLLController::GetUnInstance();
}

void TestSsoWindow::completesSignOn()
{
    SignOnPagesServer pages;
    QWidget parent;
    parent.show();
    // On the heap, because the test deletes the window before its parent to see the parent
    // released again.
    auto *window = new UI_VerifyAdfsAccount(&parent, pages.address());
    window->show();
    // The window blocks its parent while it is open; deleting it at the end must enable the parent
    // again.
    QVERIFY(!parent.isEnabled());
    QSignalSpy authAccount(window, &UI_VerifyAdfsAccount::authAccount);
    QVERIFY(authAccount.wait(kSlowWaitMs));
    QCOMPARE(authAccount.first().at(0).toString(), QString("alex.moreno"));
    QCOMPARE(authAccount.first().at(1).toString(), QString("demo-sso-token"));

    // The first page carried the device parameters; the page learnt the type.
    const QUrlQuery first(QUrl(pages.requested.first()));
    QCOMPARE(first.queryItemValue("device_type"), QString("5"));
    QVERIFY(first.hasQueryItem("device_uuid"));
    QVERIFY(pages.requested.contains("/result?device_type=5"));
    // The identity provider's pages get the plug-ins a browser gives them.
    int plugins = -1;
    window->WebView()->RunJavaScript(QStringLiteral("navigator.plugins.length"),
                                     [&plugins](const QVariant &result) { plugins = result.toInt(); });
    QTRY_VERIFY_WITH_TIMEOUT(plugins >= 0, kSlowWaitMs);
    QVERIFY(plugins > 0);
    // Also ends the web view before the local variable that the callback refers to goes out of
    // scope.
    delete window;
    QVERIFY(parent.isEnabled());
}

// Only the host name differs from the accepted case: port, server and page are the same. A refusal
// can therefore only come from comparing hosts.
void TestSsoWindow::resultFromAnotherHostIsIgnored()
{
    SignOnPagesServer pages;
    // The same server under another host name.
    UI_VerifyAdfsAccount window(nullptr, pages.address(QString("result_host=localhost:%1").arg(pages.serverPort())));
    window.show();
    QSignalSpy authAccount(&window, &UI_VerifyAdfsAccount::authAccount);
    LogCapture log;
    // These waits give the final check its meaning: a count of zero proves something only once the
    // result page has been requested, loaded and turned down.
    QVERIFY(QTest::qWaitFor([&] { return pages.requested.contains("/result?device_type=5"); }, kSlowWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return window.WebView()->Title() == "Print Env Variables"; }, kSlowWaitMs));
    // The loaded result page was turned down for its host, and not read.
    QVERIFY(QTest::qWaitFor([&] { return !log.lines().filter("result page ignored from host").isEmpty(); },
                            kSlowWaitMs));
    QCOMPARE(authAccount.size(), 0);
}

void TestSsoWindow::pageClosesTheWindow()
{
    SignOnPagesServer pages;
    UI_VerifyAdfsAccount window(nullptr, pages.address("action=close"));
    window.show();
    QSignalSpy cancelAuth(&window, &UI_VerifyAdfsAccount::cancelAuth);
    QVERIFY(cancelAuth.wait(kSlowWaitMs));
}

void TestSsoWindow::callsFromAnotherHostAreIgnored()
{
    SignOnPagesServer pages;
    // The page moves to the same server under another host name and asks
    // from there to close the window.
    UI_VerifyAdfsAccount window(nullptr, pages.address(QString("via=localhost:%1&action=close").arg(pages.serverPort())));
    window.show();
    QSignalSpy cancelAuth(&window, &UI_VerifyAdfsAccount::cancelAuth);
    LogCapture log;
    // Either outcome ends the wait, so a call that was wrongly accepted fails the test soon
    // instead of using up the whole time limit.
    QVERIFY(QTest::qWaitFor(
        [&] { return !cancelAuth.isEmpty() || !log.lines().filter("call ignored from a page of host").isEmpty(); },
        kSlowWaitMs));
    // A call taken would have been handed over queued.
    QCoreApplication::processEvents();
    QCOMPARE(cancelAuth.size(), 0);
}

void TestSsoWindow::failedLoadShowsTheErrorPage()
{
    // The server picks a port and is destroyed at the end of the block. The port existed a moment
    // ago but nobody listens on it now, so the connection is refused quickly and without a
    // network.
    quint16 closedPort = 0;
    {
        SignOnPagesServer gone;
        closedPort = gone.serverPort();
    }
    UI_VerifyAdfsAccount window(nullptr, QString("http://127.0.0.1:%1/sso").arg(closedPort));
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.ErrorPage()->isVisible(), kSlowWaitMs);
    // The error page takes the place of the web view; the two are not shown together.
    QVERIFY(!window.WebView()->isVisible());
}

void TestSsoWindow::addressArrivesLater()
{
    SignOnPagesServer pages;
    UI_VerifyAdfsAccount window(nullptr, QString());
    window.show();
    QSignalSpy authAccount(&window, &UI_VerifyAdfsAccount::authAccount);
    // Without an address the first load fails.
    QTRY_VERIFY_WITH_TIMEOUT(window.ErrorPage()->isVisible(), kSlowWaitMs);
    // Scripted before the update is injected, so that the address is the same whether the window
    // takes it from the notice or asks for it again.
    m_standIn.scriptReply("GetUrlByType", compactJson(QJsonObject{{"sso_web", pages.address()}}));
    m_standIn.inject(kRegisterUrlUpdateSlot, {compactJson(QJsonObject{{"sso_web", pages.address()}})});
    // Nothing is clicked in between: the update alone must make the window load again and finish
    // the sign-on.
    QVERIFY(authAccount.wait(kSlowWaitMs));
    QCOMPARE(authAccount.first().at(1).toString(), QString("demo-sso-token"));
}

void TestSsoWindow::signOnThroughTheLoginDialog()
{
    SignOnPagesServer pages;
    m_standIn.scriptReply("GetUrlByType", compactJson(QJsonObject{{"sso_web", pages.address()}}));
    // The first reply sends the dialog to single sign-on. Its address ends in a line break, and
    // the sign-on has to succeed all the same.
    scriptAuthStates(m_standIn, "Login",
                     {QJsonObject{{"auth_state", 1020}, {"adfs_account", true}, {"adfs_url", pages.address() + "\n"}}});
    scriptAuthStates(m_standIn, "Login", {QJsonObject{{"auth_state", 125}}});

    UILogin dialog;
    dialog.show();
    QSignalSpy authIn(&dialog, &UILogin::AuthIn);
    dialog.findChild<QLineEdit *>("accountEdit")->setText("alex.moreno");
    // Any password will do, since the scripted replies decide how the login goes.
    dialog.findChild<QLineEdit *>("passwordEdit")->setText("anything");
    QTest::mouseClick(dialog.findChild<QPushButton *>("signInButton"), Qt::LeftButton);
    // The window appears only after the first login reply has been handled, so it is polled for
    // instead of being looked up once.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.findChild<UI_VerifyAdfsAccount *>(), kSlowWaitMs);
    QPointer<UI_VerifyAdfsAccount> window = dialog.findChild<UI_VerifyAdfsAccount *>();
    QVERIFY(authIn.wait(kSlowWaitMs));

    const QList<QJsonObject> logins = requestsOf(m_standIn, "Login");
    // QCOMPARE leaves the test when it fails, so the second entry is read only if it exists.
    QCOMPARE(logins.size(), 2);
    QCOMPARE(logins[1].value("auth_type").toInt(), 1);
    // The token and account from the result page must travel on into the second login request,
    // which completes the circle.
    QCOMPARE(logins[1].value("adfs_token").toString(), QString("demo-sso-token"));
    QCOMPARE(logins[1].value("user").toString(), QString("alex.moreno"));
    // The window may be deleted after AuthIn is emitted, so its end is awaited rather than checked
    // at once.
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(TestSsoWindow)
#include "tst_sso_window.moc"
