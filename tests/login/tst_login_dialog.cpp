/*
 * Drives the login dialog through its widgets, its public entry points and scripted library
 * reports, then checks the page shown, the requests the library received and the signals sent out.
 * One controller and one m_standIn serve the whole run, while newDialog() builds a fresh dialog
 * for each test row and init() resets the recorded requests. A test scripts its reports first,
 * then creates the dialog or signs in, and then waits for a page or a signal, because the reaction
 * to a sign-in arrives through the event loop. Tests with several cases take their rows from the
 * slot of the same name ending in _data.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_basic_title_bar.h"
#include "tl_combox_popup.h"
#include "tl_dropdown_box.h"
#include "tl_login_server.h"
#include "tl_log_capture.h"
#include "tl_login_test_support.h"
#include "tl_paths.h"
#include "tl_proxy_server.h"
#include "tl_secrets_for_log.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"
#include "tl_type_key.h"
#include "tl_tray_flags.h"
#include "ui_login.h"
#include "ui_login_menu.h"
#include "ui_privacy_agree.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// Object names of the pages visiblePage() looks up. Each must match a widget in the dialog, since
// the lookup result is used without a null check, and a page left out of the list would go
// unnoticed by the page checks.
const QStringList kPageNames = {"formPage", "connectingPage", "networkErrorPage", "emailAccountsPage",
                                "passwordNotVerifiedPage"};
// Expected on the form for outcomes that have no wording of their own: states without a row, an
// incomplete 1020 report, a request timeout and an invalid token after a link.
const QString kNetworkText = QStringLiteral("Network unavailable. Please check your network settings.");

// Smallest possible report, a code and no other key. States that carry more, such as 1009 with its
// account list, are built in full where they are used.
QJsonObject state(int code)
{
    return QJsonObject{{"auth_state", code}};
}

} // namespace

// Receives the addresses the dialog hands to the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // In the order of opening. init() empties the list, so its size counts the openings of the
    // current row.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this slot by its name with a QUrl, so name and parameter must stay in
    // step with the setUrlHandler() calls in initTestCase().
    void open(const QUrl &url) { urls << url; }
};

// Qt Test runs the private slots as tests, apart from the four fixture slots and the _data slots
// that feed them, so a new test must be declared among them to run. The helpers stand under plain
// private to keep out of that list.
class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void authenticationStates_data();
    void authenticationStates();
    void demoAccountSignsIn();
    void privacyAgreementThenSignIn();
    void declinedAgreementEndsTheClient();
    void accountEndingInDotIsRefusedLocally();
    void incompleteFormSendsNothing();
    void inputLimits_data();
    void inputLimits();
    void signInButtonFollowsTheFields();
    void typingStartsInTheFirstEmptyField_data();
    void typingStartsInTheFirstEmptyField();
    void keysOnTheFailurePageLeaveThePasswordAlone();
    void aHeldReturnSignsInOnce();
    void restoredSignIn_data();
    void restoredSignIn();
    void accountChooser();
    void chooserClosesAgainAfterAChoice();
    void chooserHeight_data();
    void chooserHeight();
    void requestTimeoutEndsTheConnectingPage();
    void signInLinks();
    void linkWithoutTokenFails();
    void aLinksAccountKeepsItsSecretsOutOfTheLog_data();
    void aLinksAccountKeepsItsSecretsOutOfTheLog();
    void menuEntries_data();
    void menuEntries();
    void proxySettingsStayOverTheLoginWindowInView_data();
    void proxySettingsStayOverTheLoginWindowInView();
    void emptyServerAddressFallsBackToDefault();
    void typedServerAddressIsLoggedWithoutSecrets();
    void lineEditsKeepTheirTextInside_data();
    void lineEditsKeepTheirTextInside();
    void browserSignOnAddress();
    void serviceLinks_data();
    void serviceLinks();
    void sessionLock();
    void closingEndsTheClient();

private:
    UILogin *newDialog();
    QWidget *visiblePage() const;
    // The name has to be the widget's exact object name. An unknown one gives null, and the
    // callers use the pointer straight away.
    QLineEdit *edit(const char *name) const { return m_dialog->findChild<QLineEdit *>(name); }
    QPushButton *button(const char *name) const { return m_dialog->findChild<QPushButton *>(name); }
    QString errorText() const { return m_dialog->findChild<QLabel *>("errorLabel")->text(); }
    void signIn(const QString &account, const QString &password);
    // Types as the user does: through the window, to whatever holds the focus.
    void typeIntoWindow(const QString &keys);
    bool waitForPage(const QString &name);
    // Answers the next modal privacy agreement with the given result.
    void answerAgreement(int result);
    void writePreset(const QString &code);

    // Declared first and so destroyed last: the directory is still there while the members below
    // are torn down.
    QTemporaryDir m_home;
    CorvaneStandIn m_standIn;
    // Singleton fetched in initTestCase() and given up in cleanupTestCase(); this object does not
    // own it through a smart pointer.
    BLLController *m_controller = nullptr;
    // Dialog of the current row. newDialog() replaces it and cleanup() destroys it, so a pointer
    // to one of its child widgets must not be kept from one row to the next.
    std::unique_ptr<UILogin> m_dialog;
    UrlCatcher m_browser;
};

void TestLoginDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // HOME and the data path are set before the controller is created, so that paths worked out
    // from them afterwards lie in the temporary directory and not in the home of whoever runs the
    // test.
    qputenv("HOME", m_home.path().toUtf8());
    SetAppDataPath(m_home.filePath("data"));
    m_controller = BLLController::GetInstance();
    QVERIFY(m_standIn.isLoaded());
    // With both web schemes routed to m_browser, a clicked link opens no real browser and leaves
    // an address that can be compared.
    QDesktopServices::setUrlHandler("https", &m_browser, "open");
    QDesktopServices::setUrlHandler("http", &m_browser, "open");
}

void TestLoginDialog::cleanupTestCase()
{
    // The library's worker ends with the orderly tear-down.
    m_controller->BllTLLogicUninit();
    // Comes last because the tear-down above is called through the instance. m_controller must not
    // be used after this.
    BLLController::GetUnInstance();
}

// Runs before each row. Removing the user settings file keeps the provisioned account that
// restoredSignIn() writes from filling in the form of later rows.
void TestLoginDialog::init()
{
    m_standIn.reset();
    QFile::remove(GetGlobalUserIniPath());
    m_browser.urls.clear();
}

// Runs after each row, a failed one included. The dialog goes first, then the preset file that
// writePreset() leaves beside the test program, so that a developer code does not carry over into
// the next row.
void TestLoginDialog::cleanup()
{
    m_dialog.reset();
    QFile::remove(QCoreApplication::applicationDirPath() + "/global-settings.ini");
}

// Whatever the dialog reads while it comes up, scripted replies and settings files alike, must be
// in place before this call. The returned pointer stays owned by m_dialog.
UILogin *TestLoginDialog::newDialog()
{
    m_dialog = std::make_unique<UILogin>();
    m_dialog->show();
    return m_dialog.get();
}

// Null means that no page is shown or that more than one is. isVisibleTo() asks whether the page
// would show if the dialog did, so the result does not depend on the dialog window itself being on
// the screen.
QWidget *TestLoginDialog::visiblePage() const
{
    QWidget *shown = nullptr;
    for (const QString &name : kPageNames) {
        QWidget *page = m_dialog->findChild<QWidget *>(name);
        if (page->isVisibleTo(m_dialog.get())) {
            if (shown)
                return nullptr; // never two at once
            shown = page;
        }
    }
    return shown;
}

// Handles events until the page is up or kSlowWaitMs has passed; a null page counts as not there
// yet. If the page is already showing it returns true at once, so on its own it does not prove
// that the page was left and reached again.
bool TestLoginDialog::waitForPage(const QString &name)
{
    return QTest::qWaitFor([&] { return visiblePage() && visiblePage()->objectName() == name; }, kSlowWaitMs);
}

// The account goes in before the password because editing the account empties the password. The
// click is a real mouse event, which a disabled button ignores, so both texts must be ones that
// enable the button.
void TestLoginDialog::signIn(const QString &account, const QString &password)
{
    edit("accountEdit")->setText(account);
    edit("passwordEdit")->setText(password);
    QTest::mouseClick(button("signInButton"), Qt::LeftButton);
}

// Qt passes keys sent to the window on by focus, which needs an active window, hence the wait for
// activation in the tests that call this. Keys must be Latin-1 characters, as toLatin1() turns
// others into 0.
void TestLoginDialog::typeIntoWindow(const QString &keys)
{
    for (const QChar key : keys)
        QTest::keyClick(m_dialog->windowHandle(), key.toLatin1());
}

// Call this before the sign-in that brings up the agreement: once the agreement is open, the code
// that opened it does not go on until it has been answered.
void TestLoginDialog::answerAgreement(int result)
{
    // The agreement runs its own event loop, so it is looked for from a timer.
    auto *poll = new QTimer(this);
    // The first agreement found stops the timer, so one call answers one agreement. deleteLater()
    // keeps the timer, and this lambda with it, alive until the handler has returned. Until an
    // agreement appears the timer goes on polling as a child of the test object.
    connect(poll, &QTimer::timeout, this, [poll, result] {
        if (auto *agreement = qobject_cast<UI_PrivacyAgree *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            agreement->done(result);
        }
    });
    poll->start(10);
}

// QSettings writes its changes out when the local object is destroyed, so the file is complete on
// return and a dialog created afterwards can read it.
void TestLoginDialog::writePreset(const QString &code)
{
    QSettings preset(QCoreApplication::applicationDirPath() + "/global-settings.ini", QSettings::IniFormat);
    preset.setValue("developer-access-code", code);
}

// A row holds the report, the page it must lead to and the text there. On passwordNotVerifiedPage
// the text need only be contained, so a row may give the start of a longer message; on formPage it
// must match in full, and on other pages it is not compared.
void TestLoginDialog::authenticationStates_data()
{
    QTest::addColumn<QJsonObject>("reported");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");

    QTest::newRow("116 wrong password") << state(116) << "passwordNotVerifiedPage"
                                        << "Incorrect password. After 6 consecutive failed login attempts";
    QTest::newRow("119 locked") << state(119) << "passwordNotVerifiedPage"
                                << "Your account has been locked. Please try again in 3 minutes.";
    QTest::newRow("129 back to the form") << state(129) << "formPage" << "";
    QTest::newRow("117 no such account") << state(117) << "formPage"
                                         << "This account does not exist. Please verify the information entered and retry.";
    QTest::newRow("118 student account")
        << state(118) << "formPage"
        << "Sorry, this student account is invalid for the Tolvaren App. Please sign in with Yarrowind App.";
    QTest::newRow("122 failed") << state(122) << "formPage" << "Login failed.";
    // Codes for which the dialog has no message of its own must still end the connecting page, and
    // do so with the general network text.
    QTest::newRow("126 without a row") << state(126) << "formPage" << kNetworkText;
    QTest::newRow("0 without a row") << state(0) << "formPage" << kNetworkText;
    QTest::newRow("123 token invalid") << state(123) << "networkErrorPage" << "";
    // Two 1020 reports, each lacking one half: first adfs_account is false although an address is
    // given, then it is true but the address is empty. Either gap has to end as an ordinary
    // failure on the form.
    QTest::newRow("1020 not an sso account")
        << QJsonObject{{"auth_state", 1020}, {"adfs_account", false}, {"adfs_url", "https://sso.example/x"}}
        << "formPage" << kNetworkText;
    QTest::newRow("1020 without address")
        << QJsonObject{{"auth_state", 1020}, {"adfs_account", true}, {"adfs_url", ""}} << "formPage" << kNetworkText;
}

void TestLoginDialog::authenticationStates()
{
    QFETCH(QJsonObject, reported);
    QFETCH(QString, page);
    QFETCH(QString, text);
    newDialog();
    scriptAuthStates(m_standIn, "Login", {reported});
    signIn("alex.moreno", "some password");
    // Looked at before the report has been handled. Without this check, rows that end on formPage
    // could pass although the sign-in never started, since that is also the starting page.
    QCOMPARE(visiblePage()->objectName(), QString("connectingPage"));
    QVERIFY(waitForPage(page));
    if (page == "passwordNotVerifiedPage") {
        const QString shown = m_dialog->findChild<QLabel *>("passwordNotVerifiedLabel")->text();
        QVERIFY2(shown.contains(text), qPrintable(shown));
        // These href values are what the label's linkActivated signal carries, and serviceLinks()
        // sends the same two words. Renaming one here means changing it there and in the dialog.
        QVERIFY(shown.contains("href=\"forgotpassword\"") && shown.contains("href=\"sso\""));
    } else if (page == "formPage") {
        QCOMPARE(errorText(), text);
    }
    // A state after the reaction changes nothing more than the first did.
    QCOMPARE(requestsOf(m_standIn, "Login").size(), 1);
}

// No script is set: m_standIn accepts this account and password by itself, so the path from the
// click to AuthIn runs with its own reports.
void TestLoginDialog::demoAccountSignsIn()
{
    newDialog();
    // Created before the sign-in so that it records from the start. wait() needs a signal that
    // arrives during the wait, which holds here because the reaction comes through the event loop.
    QSignalSpy authIn(m_dialog.get(), &UILogin::AuthIn);
    signIn("alex.moreno", "Harbour-Demo-2024");
    QVERIFY(authIn.wait(kSlowWaitMs));
    QCOMPARE(GetLoginnedAccount(), QString("alex.moreno"));
    // The connecting page stays up after success, but there is nothing left to cancel, so its
    // button must be disabled.
    QVERIFY(!button("connectingCancelButton")->isEnabled());

    const QList<QJsonObject> logins = requestsOf(m_standIn, "Login");
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins[0].value("user").toString(), QString("alex.moreno"));
    QCOMPARE(logins[0].value("auth_type").toInt(), 0);
    QCOMPARE(logins[0].value("privacy_accept").toString(), QString("NO"));
    // A configuration already goes out while the dialog comes up, see restoredSignIn(), so last()
    // is used to read the most recent one.
    QCOMPARE(requestsOf(m_standIn, "SetUserConfig").last().value("domain").toString(), DefaultLoginServerHost());

    // Once signed in, a later state is ignored.
    m_standIn.inject(kUserAuthStateSlot, {compactJson(state(116))});
    // The expected result is that nothing changes, so there is no page to wait for. Draining and
    // then handling posted events makes sure the state has arrived before the page is checked;
    // otherwise the check could pass too early.
    m_standIn.drain();
    QCoreApplication::sendPostedEvents(); // the state the stand-in delivered has been handled
    QCOMPARE(visiblePage()->objectName(), QString("connectingPage"));
}

// A single click leads to two requests. The first says NO, the agreement comes up and is accepted,
// and the dialog then repeats the sign-in by itself with YES for the same account.
void TestLoginDialog::privacyAgreementThenSignIn()
{
    newDialog();
    QSignalSpy authIn(m_dialog.get(), &UILogin::AuthIn);
    answerAgreement(QDialog::Accepted);
    // The second demo account has not accepted the terms yet.
    signIn("jamie.chen", "Lighthouse-Demo-7");
    QVERIFY(authIn.wait(kSlowWaitMs));
    const QList<QJsonObject> logins = requestsOf(m_standIn, "Login");
    QCOMPARE(logins.size(), 2);
    QCOMPARE(logins[0].value("privacy_accept").toString(), QString("NO"));
    QCOMPARE(logins[1].value("privacy_accept").toString(), QString("YES"));
    QCOMPARE(logins[1].value("user").toString(), QString("jamie.chen"));
}

// The scripted 121 asks for the agreement from an account that demoAccountSignsIn() signs in
// without one. A Login count of 1 shows that declining sends no repeat.
void TestLoginDialog::declinedAgreementEndsTheClient()
{
    newDialog();
    QSignalSpy exitApp(m_dialog.get(), &UILogin::ExitApp);
    answerAgreement(QDialog::Rejected);
    scriptAuthStates(m_standIn, "Login", {state(121)});
    signIn("alex.moreno", "Harbour-Demo-2024");
    QVERIFY(exitApp.wait(kSlowWaitMs));
    QCOMPARE(requestsOf(m_standIn, "Login").size(), 1);
}

// Apart from the dot this is the pair demoAccountSignsIn() gets in with, so the dot alone causes
// the refusal. The message is the one state 117 gives, but here no request is sent.
void TestLoginDialog::accountEndingInDotIsRefusedLocally()
{
    newDialog();
    signIn("alex.moreno.", "Harbour-Demo-2024");
    QCOMPARE(visiblePage()->objectName(), QString("formPage"));
    QCOMPARE(errorText(), QString("This account does not exist. Please verify the information entered and retry."));
    QVERIFY(requestsOf(m_standIn, "Login").isEmpty());
}

// Return is a way to sign in that does not go through a click on the button, so it is tried with
// each of the two fields empty in turn.
void TestLoginDialog::incompleteFormSendsNothing()
{
    newDialog();
    edit("accountEdit")->setText("alex.moreno");
    QTest::keyClick(edit("passwordEdit"), Qt::Key_Return);
    edit("accountEdit")->clear();
    edit("passwordEdit")->setText("Harbour-Demo-2024");
    QTest::keyClick(edit("passwordEdit"), Qt::Key_Return);
    QCOMPARE(visiblePage()->objectName(), QString("formPage"));
    QVERIFY(requestsOf(m_standIn, "Login").isEmpty());
}

// Limits count bytes, not characters: 64 for the account and 32 for either password. Text that is
// too long is cut to the room left: after 60 letters 4 bytes remain, so of the seven pasted
// letters bcde goes in.
void TestLoginDialog::inputLimits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");

    const QString a64(64, 'a');
    const QString p32(32, 'p');
    QTest::newRow("65th account byte typed") << "accountEdit" << a64 << "b" << a64;
    QTest::newRow("account paste cut to fit") << "accountEdit" << QString(60, 'a') << "bcdefgh"
                                              << QString(60, 'a') + "bcde";
    // A character is never split. The é takes two bytes, so after 63 letters it would end at byte
    // 65 and is left out whole, while in the next row it follows 62 letters and ends exactly at
    // 64.
    QTest::newRow("two-byte character over the limit") << "accountEdit" << QString(63, 'a') << QString::fromUtf8("é")
                                                       << QString(63, 'a');
    QTest::newRow("two-byte character that fits") << "accountEdit" << QString(62, 'a') << QString::fromUtf8("é")
                                                  << QString(62, 'a') + QString::fromUtf8("é");
    QTest::newRow("33rd password byte typed") << "passwordEdit" << p32 << "q" << p32;
    QTest::newRow("password paste cut to fit") << "passwordEdit" << QString(30, 'p') << "qrs"
                                               << QString(30, 'p') + "qr";
    QTest::newRow("e-mail password") << "emailPasswordEdit" << p32 << "q" << p32;
}

void TestLoginDialog::inputLimits()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    newDialog();
    QLineEdit *line = edit(field.toLatin1().constData());
    line->setText(before);
    // Moves the cursor behind the text without selecting anything, so the insertion adds to the
    // text instead of replacing it.
    line->end(false);
    // Typing and pasting both insert at the cursor.
    line->insert(inserted);
    QCOMPARE(line->text(), after);
}

// The button needs text in both fields, and a password of nothing but blanks counts as empty. The
// key click at the end is an edit by the user: it clears the password, and the button has to
// follow that change too.
void TestLoginDialog::signInButtonFollowsTheFields()
{
    newDialog();
    QPushButton *signInButton = button("signInButton");
    QVERIFY(!signInButton->isEnabled());
    edit("accountEdit")->setText("alex.moreno");
    edit("passwordEdit")->setText("secret");
    QVERIFY(signInButton->isEnabled());
    edit("passwordEdit")->setText("   ");
    QVERIFY(!signInButton->isEnabled());
    edit("passwordEdit")->setText("secret");
    // Editing the account empties the password.
    QTest::keyClick(edit("accountEdit"), Qt::Key_X);
    QVERIFY(edit("passwordEdit")->text().isEmpty());
    QVERIFY(!signInButton->isEnabled());
}

// The same two keys are typed in both rows. They belong in the account when it is empty, and in
// the password when the last account has already been filled in.
void TestLoginDialog::typingStartsInTheFirstEmptyField_data()
{
    QTest::addColumn<QString>("lastAccount");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");

    QTest::newRow("no last sign-in") << "" << "xy" << "";
    QTest::newRow("last account shown") << "alex.moreno" << "alex.moreno" << "xy";
}

void TestLoginDialog::typingStartsInTheFirstEmptyField()
{
    QFETCH(QString, lastAccount);
    QFETCH(QString, account);
    QFETCH(QString, password);
    // Scripted ahead of newDialog() because the dialog asks for the last user while it comes up.
    // The stored password is empty in both rows, so a restored account leaves the password as the
    // first empty field.
    m_standIn.scriptReply("GetLastLoginUserInfo",
                          compactJson(QJsonObject{{"user", lastAccount}, {"pwd", ""}, {"is_remember_pwd", "NO"},
                                                  {"domain", ""}, {"auth_type", "NO"}}));
    newDialog();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    typeIntoWindow("xy");
    QCOMPARE(edit("accountEdit")->text(), account);
    QCOMPARE(edit("passwordEdit")->text(), password);
}

void TestLoginDialog::keysOnTheFailurePageLeaveThePasswordAlone()
{
    newDialog();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    scriptAuthStates(m_standIn, "Login", {state(116)});
    edit("accountEdit")->setText("alex.moreno");
    // setText() does not move the focus, so the click puts it into the password field before keys
    // are sent to the window.
    QTest::mouseClick(edit("passwordEdit"), Qt::LeftButton);
    typeIntoWindow("wrong");
    TypeKey(m_dialog->windowHandle(), Qt::Key_Return);
    QVERIFY(waitForPage("passwordNotVerifiedPage"));

    // A blank or Return could press a focused button, and the letter could reach the form behind
    // this page. The password must stay as typed, and the Login count must stay at 1.
    typeIntoWindow(" x");
    TypeKey(m_dialog->windowHandle(), Qt::Key_Return);
    QCOMPARE(edit("passwordEdit")->text(), QString("wrong"));
    QCOMPARE(requestsOf(m_standIn, "Login").size(), 1);

    // Back on the form the password is where the keys go again.
    QTest::mouseClick(button("passwordNotVerifiedCancelButton"), Qt::LeftButton);
    QVERIFY(waitForPage("formPage"));
    // One Backspace shows where the focus has gone: it shortens the password from wrong to wron
    // and leaves the account whole.
    QTest::keyClick(m_dialog->windowHandle(), Qt::Key_Backspace);
    QCOMPARE(edit("passwordEdit")->text(), QString("wron"));
    QCOMPARE(edit("accountEdit")->text(), QString("alex.moreno"));
}

// Return held down (its press closed a box): the key's repeats reach the
// form each time a refused sign-in has brought it back, and press nothing.
void TestLoginDialog::aHeldReturnSignsInOnce()
{
    newDialog();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // A QPointer turns null if the window is destroyed during a sign-in, and pressReturn checks it
    // before each event. A QVERIFY inside the lambda returns from the lambda, not from the test.
    const QPointer<QWindow> window = m_dialog->windowHandle();
    const auto pressReturn = [&window](bool repeat) {
        QVERIFY(window);
        // keyClick() would send a release after each press and cannot mark a repeat. Here a press
        // goes out alone, and the last argument says whether it is an automatic repeat, which is
        // how a held key arrives.
        QTest::simulateEvent(window, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    };
    // No script is set: m_standIn refuses this account by itself, which brings the form back with
    // an error.
    edit("accountEdit")->setText("nobody.here");
    edit("passwordEdit")->setText("some password");
    edit("passwordEdit")->setFocus();
    pressReturn(false);
    // The form is also the starting page, so the error text is what proves that a sign-in went out
    // and was refused.
    QVERIFY(waitForPage("formPage") && !errorText().isEmpty());
    // Waiting for the form after each repeat gives a repeat that did sign in the time to come
    // back, so that it would show up in the count after the loop.
    for (int repeat = 0; repeat < 21; ++repeat) {
        pressReturn(true);
        QVERIFY(waitForPage("formPage"));
    }
    QCOMPARE(requestsOf(m_standIn, "Login").size(), 1);

    // Pressed again, the key signs in again.
    QTest::simulateEvent(window, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    // The release sent just before makes this a new press. The count then has to go from 1 to 2.
    pressReturn(false);
    QTRY_COMPARE(requestsOf(m_standIn, "Login").size(), 2);
}

// Each row changes one thing against base, a remembered sign-in with its own server, so a
// difference in the form can be traced to that one change.
void TestLoginDialog::restoredSignIn_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QString>("provisioned");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("domain");

    const QJsonObject base{{"user", "alex.moreno"}, {"pwd", "kept"}, {"is_remember_pwd", "YES"},
                           {"domain", "signin.example"}, {"auth_type", "NO"}};
    QTest::newRow("remembered") << base << "" << "alex.moreno" << "kept" << true << "signin.example";
    QJsonObject notRemembered = base;
    notRemembered["is_remember_pwd"] = "NO";
    QTest::newRow("not remembered") << notRemembered << "" << "alex.moreno" << "" << false << "signin.example";
    // The provisioned account equals the stored one, yet the stored password is not filled in. The
    // remember box and the server still come from the stored data.
    QTest::newRow("provisioned account") << base << "alex.moreno" << "" << "" << true << "signin.example";
    QJsonObject sso = base;
    sso["auth_type"] = "YES";
    // After a single sign-on neither account nor password is put into the form, while the server
    // and the remember box are restored as usual.
    QTest::newRow("single sign-on") << sso << "" << "" << "" << true << "signin.example";
    QJsonObject noDomain = base;
    noDomain["domain"] = "";
    QTest::newRow("no stored server") << noDomain << "" << "alex.moreno" << "kept" << true
                                      << DefaultLoginServerHost();
}

void TestLoginDialog::restoredSignIn()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QString, provisioned);
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(bool, remember);
    QFETCH(QString, domain);
    // The temporary QSettings writes its file when it is destroyed at the end of the statement, so
    // the account is on disk before the dialog is created.
    if (!provisioned.isEmpty())
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue("AutoAccount/account", provisioned);
    m_standIn.scriptReply("GetLastLoginUserInfo", compactJson(stored));
    newDialog();
    QCOMPARE(edit("accountEdit")->text(), account);
    QCOMPARE(edit("passwordEdit")->text(), password);
    QCOMPARE(m_dialog->findChild<QCheckBox *>("common_check_box")->isChecked(), remember);
    QCOMPARE(button("signInButton")->isEnabled(), !account.isEmpty() && !password.isEmpty());
    QCOMPARE(CurrentServerHost, domain);
    // Nobody has signed in yet: this configuration went out while the dialog came up, so the
    // restored server and remember flag reach the library before the first request.
    const QJsonObject config = requestsOf(m_standIn, "SetUserConfig").last();
    QCOMPARE(config.value("domain").toString(), domain);
    QCOMPARE(config.value("is_remember_pwd").toString(), QString(remember ? "YES" : "NO"));
    // An empty automatic-start value counts as yes.
    QCOMPARE(config.value("auto_run").toString(), QString("YES"));
}

// A 1009 report with an account list leads to the page where one of several accounts is picked.
// The choice then goes out with a new password as LoginWithAccount, not as a second Login.
void TestLoginDialog::accountChooser()
{
    newDialog();
    scriptAuthStates(m_standIn, "Login",
                     {QJsonObject{{"auth_state", 1009}, {"account_list", QJsonArray{"zeta", "Alpha", "beta"}}}});
    signIn("family@example.org", "shared secret");
    QVERIFY(waitForPage("emailAccountsPage"));

    auto *popup = m_dialog->findChild<TLBasicComboxPopup *>();
    QVERIFY(popup);
    QStringList shown;
    // Layout items that hold no widget, such as spacers, give null and are skipped.
    for (int i = 0; i < popup->RowLayout()->count(); ++i) {
        if (QWidget *row = popup->RowLayout()->itemAt(i)->widget())
            shown << row->findChild<QLabel *>()->text();
    }
    // The report listed zeta first; the popup shows the names in alphabetical order. The click on
    // index 1 further down relies on beta being the second row.
    QCOMPARE(shown, QStringList({"Alpha", "beta", "zeta"}));

    QPushButton *emailSignIn = button("emailSignInButton");
    QVERIFY(!emailSignIn->isEnabled());
    auto *dropdown = m_dialog->findChild<TLCustomizeDropdownBox *>("accountDropdown");
    QTest::mouseClick(dropdown, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QWidget *beta = popup->RowLayout()->itemAt(1)->widget();
    QTest::mouseClick(beta, Qt::LeftButton);
    QCOMPARE(dropdown->GetText(), QString("beta"));
    // A chosen account is not enough, the button also waits for a password.
    QVERIFY(!emailSignIn->isEnabled());
    QTest::keyClicks(edit("emailPasswordEdit"), "beta secret");
    QVERIFY(emailSignIn->isEnabled());

    QSignalSpy authIn(m_dialog.get(), &UILogin::AuthIn);
    scriptAuthStates(m_standIn, "LoginWithAccount", {state(125)});
    QTest::mouseClick(emailSignIn, Qt::LeftButton);
    QVERIFY(authIn.wait(kSlowWaitMs));
    const QJsonObject request = requestsOf(m_standIn, "LoginWithAccount").last();
    QCOMPARE(request.value("account").toString(), QString("beta"));
    QCOMPARE(request.value("login_type").toInt(), 1);
    QCOMPARE(request.value("privacy_accept").toString(), QString("NO"));
}

void TestLoginDialog::chooserClosesAgainAfterAChoice()
{
    newDialog();
    scriptAuthStates(m_standIn, "Login", {QJsonObject{{"auth_state", 1009}, {"account_list", QJsonArray{"alpha", "beta"}}}});
    signIn("family@example.org", "shared secret");
    QVERIFY(waitForPage("emailAccountsPage"));
    auto *dropdown = m_dialog->findChild<TLCustomizeDropdownBox *>("accountDropdown");
    auto *popup = m_dialog->findChild<TLBasicComboxPopup *>();
    QTest::mouseClick(dropdown, Qt::LeftButton);
    QVERIFY(popup->isVisible());

    // The pointer goes into the list to click a row; the list closes under it.
    QEvent enter(QEvent::Enter);
    // QTest delivers its clicks straight to the row, so the Enter event a real pointer would cause
    // is sent by hand. No Leave event follows, and having been entered once must not keep the list
    // open later.
    QApplication::sendEvent(popup, &enter);
    QTest::mouseClick(popup->RowLayout()->itemAt(0)->widget(), Qt::LeftButton);
    QVERIFY(!popup->isVisible());

    // Opened again and left with a click elsewhere, the list closes.
    QTest::mouseClick(dropdown, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    // Losing the focus for a mouse reason is what a click elsewhere causes. The list has to close
    // although the pointer was last reported inside it, and the earlier choice must remain.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(popup, &focusOut);
    QVERIFY(!popup->isVisible());
    QCOMPARE(dropdown->GetText(), QString("alpha"));
}

// Heights before scaling. The first two fit 30 per row plus 2: 3 x 30 + 2 = 92 and 8 x 30 + 2 =
// 242. Nine rows would come to 272, but the height stops at 260 and the list scrolls.
void TestLoginDialog::chooserHeight_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("height");
    QTest::newRow("three rows") << 3 << 92;
    QTest::newRow("eight rows") << 8 << 242;
    QTest::newRow("nine rows scroll") << 9 << 260;
}

void TestLoginDialog::chooserHeight()
{
    QFETCH(int, accounts);
    QFETCH(int, height);
    newDialog();
    QJsonArray list;
    for (int i = 0; i < accounts; ++i)
        list.append(QString("account%1").arg(i));
    scriptAuthStates(m_standIn, "Login", {QJsonObject{{"auth_state", 1009}, {"account_list", list}}});
    signIn("family@example.org", "shared secret");
    QVERIFY(waitForPage("emailAccountsPage"));
    QTest::mouseClick(m_dialog->findChild<TLCustomizeDropdownBox *>("accountDropdown"), Qt::LeftButton);
    auto *popup = m_dialog->findChild<TLBasicComboxPopup *>();
    // The scaled height is cut, not rounded: at a scale of 1.25, 242 gives 302.5 and so 302.
    QCOMPARE(popup->height(), int(height * popup->GetDpiScale()));
}

void TestLoginDialog::requestTimeoutEndsTheConnectingPage()
{
    newDialog();
    // The empty list leaves the Login request without a report, so the dialog stays on the
    // connecting page until the timeout is injected.
    scriptAuthStates(m_standIn, "Login", {});
    signIn("alex.moreno", "Harbour-Demo-2024");
    QCOMPARE(visiblePage()->objectName(), QString("connectingPage"));
    m_standIn.inject(kRequestTimeoutSlot, {compactJson(QJsonObject{{"req_seq_id", 3}})});
    QVERIFY(waitForPage("formPage"));
    QCOMPARE(errorText(), kNetworkText);
    // Giving up after a timeout also has to tell the library to drop the sign-in, exactly once.
    QCOMPARE(requestsOf(m_standIn, "CancelLogin").size(), 1);
}

void TestLoginDialog::signInLinks()
{
    newDialog();
    // The third argument decides whether a link signs in: of the values tried here, 1 and a word
    // that is no number send nothing, and 2 sends the request.
    m_dialog->LoginWithLinkToken("alex.moreno", "link-token", "1");
    m_dialog->LoginWithLinkToken("alex.moreno", "link-token", "two");
    QVERIFY(requestsOf(m_standIn, "Login").isEmpty());

    // After a typed sign-in the same 123 leads to networkErrorPage, see authenticationStates().
    // The dialog must therefore keep track of how the sign-in began.
    scriptAuthStates(m_standIn, "Login", {state(123)});
    m_dialog->LoginWithLinkToken("alex.moreno", "link-token", "2");
    QCOMPARE(visiblePage()->objectName(), QString("connectingPage"));
    // A link arriving while connecting is ignored.
    m_dialog->LoginWithLinkToken("jamie.chen", "other-token", "2");
    const QList<QJsonObject> logins = requestsOf(m_standIn, "Login");
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins[0].value("user").toString(), QString("alex.moreno"));
    QCOMPARE(logins[0].value("auth_type").toInt(), 1);
    QCOMPARE(logins[0].value("adfs_token").toString(), QString("link-token"));
    QCOMPARE(logins[0].value("pwd").toString(), QString());
    // After a link's sign-in an invalid token is an ordinary failure.
    QVERIFY(waitForPage("formPage"));
    QCOMPARE(errorText(), kNetworkText);
}

// Each value holds a character at which a search for the end of the secret could stop too early.
// LEAK stands behind that character, so it turns up if the rest of the value is kept.
void TestLoginDialog::aLinksAccountKeepsItsSecretsOutOfTheLog_data()
{
    QTest::addColumn<QString>("account");
    QTest::newRow("a blank in the secret") << "alex.moreno;token=AAA LEAK";
    QTest::newRow("an apostrophe in the secret") << "alex.moreno;token=AAA'LEAK";
    QTest::newRow("an angle bracket in the secret") << "alex.moreno,pwd=AAA<LEAK";
}

// A link's account may carry another pair, whatever its value holds: no line
// of its sign-in keeps any of it, as the log file would keep the line.
void TestLoginDialog::aLinksAccountKeepsItsSecretsOutOfTheLog()
{
    QFETCH(QString, account);
    newDialog();
    scriptAuthStates(m_standIn, "Login", {state(123)});
    LogCapture log;
    m_dialog->LoginWithLinkToken(account, "link-token", "2");
    const QList<QJsonObject> logins = requestsOf(m_standIn, "Login");
    QCOMPARE(logins.size(), 1);
    // Hiding concerns the log and not the request: the library must get the account unchanged.
    QCOMPARE(logins[0].value("user").toString(), account);
    QVERIFY(waitForPage("formPage"));
    for (const QString &line : log.lines()) {
        // The check is made on what SecretsHiddenForLog() returns, not on the captured line
        // itself.
        const QString kept = SecretsHiddenForLog(line);
        QVERIFY2(!kept.contains("LEAK") && !kept.contains("link-token"), qPrintable(kept));
    }
}

// With no token there is no Login request, but one CancelLogin still goes out and the form is
// shown.
void TestLoginDialog::linkWithoutTokenFails()
{
    newDialog();
    m_dialog->UnLoginWebProcessing("alex.moreno", QString(), "2");
    QVERIFY(requestsOf(m_standIn, "Login").isEmpty());
    QCOMPARE(requestsOf(m_standIn, "CancelLogin").size(), 1);
    QCOMPARE(visiblePage()->objectName(), QString("formPage"));
}

// The fourth entry needs a typed code that equals the preset one, upper and lower case aside; an
// empty preset does not match even an empty field. The offset grows with the entries: at scale 1
// and a settings button at x 300, three entries give int(252.25) = 252 and four give int(246.52) =
// 246.
void TestLoginDialog::menuEntries_data()
{
    QTest::addColumn<QString>("presetCode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entries");
    QTest::addColumn<double>("offset");

    QTest::newRow("no code typed") << "#quietbluelanternkeys7#" << "alex.moreno" << 3 << 47.75;
    QTest::newRow("code in mixed case") << "#quietbluelanternkeys7#" << "#QuietBlueLanternKeys7#" << 4 << 53.48;
    QTest::newRow("no code in the presets") << "" << "#quietbluelanternkeys7#" << 3 << 47.75;
    QTest::newRow("empty field never matches") << "" << "" << 3 << 47.75;
}

void TestLoginDialog::menuEntries()
{
    QFETCH(QString, presetCode);
    QFETCH(QString, typed);
    QFETCH(int, entries);
    QFETCH(double, offset);
    writePreset(presetCode);
    newDialog();
    edit("accountEdit")->setText(typed);
    emit m_dialog->ShowSettings();
    auto *menu = m_dialog->findChild<UI_LoginMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->findChildren<BasicPopTextMenuItem *>().size(), entries);
    const double scale = m_dialog->GetDpiScale();
    QCOMPARE(menu->x(), int(m_dialog->GetTitleBar()->GetSettingsButtonPos().x() - scale * offset));
    QCOMPARE(menu->ServerAddress(), DefaultLoginServerHost());
    QCOMPARE(edit("accountEdit")->text(), typed);
    // Deleted at once, so that the next findChild() finds the newly opened menu and not this one.
    delete menu;

    // Developer mode, once on, stays on whatever is typed.
    if (entries == 4) {
        edit("accountEdit")->setText("alex.moreno");
        emit m_dialog->ShowSettings();
        QCOMPARE(m_dialog->findChild<UI_LoginMenu *>()->findChildren<BasicPopTextMenuItem *>().size(), 4);
    }
}

void TestLoginDialog::proxySettingsStayOverTheLoginWindowInView_data()
{
    QTest::addColumn<QString>("placed"); // where the user left the login window
    // An empty text leaves the window alone. The other two must match the strings compared in the
    // test, as an unknown one would also leave the window where it opened.
    QTest::newRow("where it opened") << "";
    QTest::newRow("at the bottom of the screen") << "bottom";
    QTest::newRow("in the top left corner") << "top left";
}

// The dialog comes up over the login window, and as its sections show it
// grows both ways, still over the login window and on the screen.
void TestLoginDialog::proxySettingsStayOverTheLoginWindowInView()
{
    QFETCH(QString, placed);
    newDialog();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    const QRect area = m_dialog->screen()->availableGeometry();
    // QRect::bottom() is the last row inside the area, so 1 is added back. With an area from 0 to
    // 1039, a window 400 high goes to y 640 and ends on row 1039.
    if (placed == "bottom")
        m_dialog->MoveTo(m_dialog->x(), area.bottom() + 1 - m_dialog->height());
    else if (placed == "top left")
        m_dialog->MoveTo(area.left(), area.top());
    // Taken after the move: misplaced() measures the proxy dialog against this fixed rectangle
    // each time it is called.
    const QRect login = m_dialog->geometry();
    emit m_dialog->ShowSettings();
    auto *menu = m_dialog->findChild<UI_LoginMenu *>();
    QVERIFY(menu);
    menu->onProxyServeItemClicked();
    auto *proxy = m_dialog->findChild<TLProxyServer *>();
    QVERIFY(proxy);
    QVERIFY(QTest::qWaitForWindowExposed(proxy));
    // Empty when the dialog is on the screen, horizontally centred over the
    // login window and covering its middle; else where it is.
    const auto misplaced = [&] {
        // QRect::center() works in whole pixels, so two centred windows, one of odd and one of
        // even width, can differ by 1.
        const QRect shown = proxy->geometry();
        if (area.contains(shown) && shown.contains(login.center()) && qAbs(shown.center().x() - login.center().x()) <= 1)
            return QString();
        return QStringLiteral("%1x%2 at %3,%4 over %5x%6 at %7,%8")
            .arg(shown.width()).arg(shown.height()).arg(shown.x()).arg(shown.y())
            .arg(login.width()).arg(login.height()).arg(login.x()).arg(login.y());
    };
    const double scale = proxy->GetDpiScale();
    // Heights before scaling are 190 at first, 320 once the second radio button is chosen and 390
    // with authentication ticked. Unticking has to bring back 320, and the position is checked
    // after each change of size.
    QCOMPARE(proxy->height(), ScaleTruncated(190, scale));
    QVERIFY2(misplaced().isEmpty(), qPrintable(misplaced()));

    // Index 1 depends on the order of the radio buttons among the dialog's children, so putting
    // another one in front would change what is clicked.
    proxy->findChildren<QRadioButton *>().at(1)->click();
    QCOMPARE(proxy->height(), ScaleTruncated(320, scale));
    QVERIFY2(misplaced().isEmpty(), qPrintable(misplaced()));
    auto *authentication = proxy->findChild<QCheckBox *>();
    authentication->click();
    QCOMPARE(proxy->height(), ScaleTruncated(390, scale));
    QVERIFY2(misplaced().isEmpty(), qPrintable(misplaced()));
    authentication->click();
    QCOMPARE(proxy->height(), ScaleTruncated(320, scale));
    QVERIFY2(misplaced().isEmpty(), qPrintable(misplaced()));
    proxy->close();
}

// Two blanks count as an empty address. Another server is set first, so that the return to the
// default is a real change, and the sign-in then shows that the library is told the default as
// well.
void TestLoginDialog::emptyServerAddressFallsBackToDefault()
{
    newDialog();
    m_dialog->OnServerAddressChanged("signin.example");
    QCOMPARE(CurrentServerHost, QString("signin.example"));
    m_dialog->OnServerAddressChanged("  ");
    QCOMPARE(CurrentServerHost, DefaultLoginServerHost());
    signIn("alex.moreno", "Harbour-Demo-2024");
    QCOMPARE(requestsOf(m_standIn, "SetUserConfig").last().value("domain").toString(), DefaultLoginServerHost());
}

// In the log the address keeps scheme, host and path but loses the user name, the password and the
// query. The request to the library must not be shortened in the same way.
void TestLoginDialog::typedServerAddressIsLoggedWithoutSecrets()
{
    newDialog();
    LogCapture log;
    m_dialog->OnServerAddressChanged("https://user:pw@host.example/p?token=abc");
    signIn("alex.moreno", "Harbour-Demo-2024");
    // The library still gets the address as typed.
    QCOMPARE(requestsOf(m_standIn, "SetUserConfig").last().value("domain").toString(),
             QString("https://user:pw@host.example/p?token=abc"));
    const QString text = log.lines().join('\n');
    // The shortened address must appear, because the check for missing secrets would also pass if
    // nothing had been logged.
    QVERIFY(text.contains("https://host.example/p"));
    QVERIFY2(!text.contains("pw@") && !text.contains("token=abc"), qPrintable(text));
}

void TestLoginDialog::lineEditsKeepTheirTextInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Begins with right-to-left script and has a Latin word in the middle, so the text starts at
    // the right edge of the field, the opposite side from the other rows.
    QTest::newRow("account, right to left") << "accountEdit" << QString::fromUtf8("שלום עולם alex مرحبا");
    QTest::newRow("account, left to right") << "accountEdit" << "alex.moreno@district.example";
    QTest::newRow("password") << "passwordEdit" << "Harbour-Demo-2024";
    QTest::newRow("e-mail password") << "emailPasswordEdit" << "Harbour-Demo-2024";
}

// A field runs to the end of its row and no further, and its text stays
// clear of both of its edges, whichever way it is written.
void TestLoginDialog::lineEditsKeepTheirTextInside()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    newDialog();
    QLineEdit *field = edit(qPrintable(name));
    QWidget *row = field->parentWidget();
    // The field may sit on a page that has not been shown yet and so has not been laid out.
    // Running the layout by hand gives the row its final geometry in either case.
    row->layout()->setGeometry(row->rect());
    QVERIFY(row->rect().contains(field->geometry()));
    QCOMPARE(field->geometry().right(), row->rect().right());

    field->setText(text);
    // The position of the text is read from a picture of the field: pixels darker than 200 of 255
    // count as text, and left and right become the outermost columns that hold one. Starting at
    // the width and at -1 means a blank picture leaves right at -1 and fails the check after the
    // loop.
    const QImage shown = field->grab().toImage();
    int left = shown.width();
    int right = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y).lightness() < 200) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY(right >= 0);
    // The first and the last column must be free of text: in a field 200 wide, left has to be at
    // least 1 and right at most 198.
    QVERIFY2(left > 0 && right < shown.width() - 1, qPrintable(QString("text from %1 to %2 of %3").arg(left).arg(right).arg(shown.width())));
}

void TestLoginDialog::browserSignOnAddress()
{
    newDialog();
    // The address already has a query. Its org value must survive when the dialog adds
    // device_type, logintype and random.
    m_standIn.scriptReply("GetUrlByType", compactJson(QJsonObject{{"sso_web", "https://sso.example/start?org=7"}}));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QTest::mouseClick(m_dialog->findChild<QWidget *>("ssoLabel"), Qt::LeftButton);
    QCOMPARE(m_browser.urls.size(), 1);
    const QUrl opened = m_browser.urls.first();
    const QUrlQuery query(opened);
    QCOMPARE(opened.host(), QString("sso.example"));
    QCOMPARE(query.queryItemValue("org"), QString("7"));
    QCOMPARE(query.queryItemValue("device_type"), QString("5"));
    QCOMPARE(query.queryItemValue("logintype"), QString("2"));
    // The time was taken before the click, so random has to be a number no smaller than the
    // current time in seconds at that point.
    QVERIFY(query.queryItemValue("random").toLongLong() >= before);
    QCOMPARE(visiblePage()->objectName(), QString("formPage"));

    // Only web addresses reach the browser.
    m_standIn.scriptReply("GetUrlByType", compactJson(QJsonObject{{"sso_web", "file:///etc/passwd"}}));
    QTest::mouseClick(m_dialog->findChild<QWidget *>("ssoLabel"), Qt::LeftButton);
    QCOMPARE(m_browser.urls.size(), 1);
}

// An empty last column means that nothing may be opened. In the help text even a complete web
// address is ignored, because the dialog reacts to known words and not to the link as an address.
void TestLoginDialog::serviceLinks_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");

    QTest::newRow("forgot password label") << "label" << "" << "https://demo.tolvaren.example/forgot-password";
    QTest::newRow("sign-up label") << "signup" << "" << "https://demo.tolvaren.example/register";
    QTest::newRow("help text: reset") << "help" << "forgotpassword" << "https://demo.tolvaren.example/forgot-password";
    QTest::newRow("help text: sso") << "help" << "sso" << "https://demo.tolvaren.example/sso";
    QTest::newRow("help text: other") << "help" << "https://elsewhere.example/" << "";
    QTest::newRow("agreement: terms") << "agreement" << "terms" << "https://demo.tolvaren.example/terms";
    QTest::newRow("agreement: privacy") << "agreement" << "privacy" << "https://demo.tolvaren.example/privacy";
    QTest::newRow("agreement: other") << "agreement" << "cookies" << "";
}

void TestLoginDialog::serviceLinks()
{
    QFETCH(QString, where);
    QFETCH(QString, link);
    QFETCH(QString, opened);
    newDialog();
    if (where == "label")
        QTest::mouseClick(m_dialog->findChild<QWidget *>("forgotPasswordLabel"), Qt::LeftButton);
    else if (where == "signup")
        QTest::mouseClick(m_dialog->findChild<QWidget *>("signUpLabel"), Qt::LeftButton);
    else if (where == "help")
        emit m_dialog->findChild<QLabel *>("passwordNotVerifiedLabel")->linkActivated(link);
    else
        m_dialog->onAgreeWidgetLinkActivated(link);
    QCOMPARE(m_browser.urls.size(), opened.isEmpty() ? 0 : 1);
    // The query is removed before comparing, so the rows hold scheme, host and path and do not
    // depend on added parameters.
    if (!opened.isEmpty())
        QCOMPARE(m_browser.urls.first().toString(QUrl::RemoveQuery), opened);
}

// g_isLockScreen changes at once, but the controller's signal comes later. A lock followed
// directly by an unlock must give one signal with the final value, false, so the first recorded
// signal is the one examined.
void TestLoginDialog::sessionLock()
{
    newDialog();
    QSignalSpy lockSignal(m_controller, &BLLController::SigIsLockScreen);
    m_dialog->OnSessionLockChanged(true);
    QVERIFY(g_isLockScreen);
    m_dialog->OnSessionLockChanged(false);
    QVERIFY(!g_isLockScreen);
    QTRY_COMPARE(lockSignal.size(), 1);
    QCOMPARE(lockSignal.first().first().toBool(), false);
}

// ExitApp is sent while CloseWnd is still being handled, so the count can be checked without
// running the event loop.
void TestLoginDialog::closingEndsTheClient()
{
    newDialog();
    QSignalSpy exitApp(m_dialog.get(), &UILogin::ExitApp);
    emit m_dialog->CloseWnd();
    QCOMPARE(exitApp.size(), 1);
}

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because both Q_OBJECT classes are declared in this source file and not in a header.
QTEST_MAIN(TestLoginDialog)
#include "tst_login_dialog.moc"
