#include "tl_ad_directory.h"
#include "tl_app_test_environment.h"
#include "tl_autostart_entry.h"
#include "tl_corvane_stand_in.h"
#include "tl_fresh_app.h"
#include "tl_fixture_directory.h"
#include "tl_log_capture.h"
#include "tl_loopback_https_server.h"
#include "tl_modal_answerer.h"
#include "tl_online_state.h"
#include "tl_paths.h"
#include "tl_slow_wait.h"
#include "tl_tolvarenapp.h"
#include "tl_type_key.h"
#include "tl_tray_icon.h"
#include "tl_url_protocol_entry.h"
#include "tl_vardo_greet.h"
#include "ui_login.h"
#include "ui_mainplatform.h"
#include "ui_profile_edit.h"
#include "ui_profile_item.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSslConfiguration>
#include <QSystemTrayIcon>
#include <QtTest>

// How the client signs in at start, against the real bridge and the
// stand-in library: each test builds a fresh application object.
namespace {

constexpr int kUserAuthStateSlot = 9;

} // namespace

class TstAppSignIn : public QObject
{
    Q_OBJECT

    AppTestEnvironment m_environment;
    // Replies have to be scripted before the client asks for them, and the request record is read
    // only after drain().
    CorvaneStandIn m_standIn;
    // Replaced by init() before each row, so a pointer to it or to its windows must not be kept
    // from one test to the next.
    TolvarenApp *m_app = nullptr;

    // Names come in the order of the calls and repeat when an export was called more than once.
    // Tests mostly use the list to show that Login was not requested.
    QStringList exportsCalled()
    {
        // Without draining first, a request still on its way would be missed, and a check that
        // something was not called could pass wrongly.
        m_standIn.drain();
        QStringList names;
        for (const QJsonValue &request : m_standIn.requests())
            names << request[QLatin1String("export")].toString();
        return names;
    }

    // Returns the JSON body of the newest request to one export. The result is an empty object
    // when the export was never called, and also when its text is not a JSON object, so isEmpty()
    // serves as "no such request" for exports that carry a body, such as Login.
    QJsonObject lastRequestOf(const QString &exportName)
    {
        m_standIn.drain();
        QJsonObject found;
        // The loop runs to the end on purpose: each match overwrites the one before, which leaves
        // the last.
        for (const QJsonValue &request : m_standIn.requests()) {
            if (request[QLatin1String("export")].toString() == exportName)
                found = QJsonDocument::fromJson(request[QLatin1String("text")].toString().toUtf8()).object();
        }
        return found;
    }

    // The library's remembered sign-in, for each time the client asks.
    void rememberLogin(const QJsonObject &last, int times)
    {
        const QString text = QString::fromUtf8(QJsonDocument(last).toJson(QJsonDocument::Compact));
        // One reply is queued for each expected question. The tests that start the client with
        // remembered data queue 2, and the one that only loads the login dialog queues 1.
        for (int i = 0; i < times; ++i)
            m_standIn.scriptReply(QStringLiteral("GetLastLoginUserInfo"), text);
    }

    // A complete remembered sign-in that "-m" alone follows at once. Tests copy it and spoil
    // single fields, so a change to these values shifts the meaning of all the rows built on it.
    static QJsonObject rememberedDemoLogin()
    {
        return QJsonObject{{"user", "alex.moreno"}, {"pwd", "Harbour-Demo-2024"}, {"is_remember_pwd", "YES"},
                           {"domain", "demo.tolvaren.example"}, {"auto_run", "YES"}, {"auth_type", "NO"},
                           {"login_status", "0"}};
    }

    // Delivers a state synchronously, so its effect on the windows can be checked on the next line
    // without waiting. The welcome value matters to the greeting test, which sends 1 with state
    // 125.
    static void authState(TolvarenApp *app, int state, int welcome = 0)
    {
        CallbackUserAuthStateStructOut tag;
        tag.auth_state = state;
        tag.welcome = welcome;
        app->OnUserAuthRes(tag);
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they need not check the
    // library again.
    void initTestCase() { QVERIFY(m_standIn.isLoaded()); }

    // Qt Test calls this before each data row and not just before each function, so rows do not
    // inherit windows or sign-in state from the application of the row before.
    void init() { m_app = StartFreshApp(m_standIn); }

    // Runs after a failed check as well, which is why tests may return early without ending the
    // application themselves.
    void cleanup() { EndFreshApp(); }

    // Runs once, after the last cleanup(), for the singletons that outlive a single application
    // object.
    void cleanupTestCase() { EndAppSingletons(); }

    // The client is not started here: building the application object in init() must already have
    // written both files.
    void wiringRegistersTheLinkHandler()
    {
        QFile entry(UrlProtocolEntryPath(QStringLiteral("tolvaren")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        QVERIFY(text.contains("MimeType=x-scheme-handler/tolvaren;"));
        // The path is that of the running test program, quoted so that spaces in it do not split
        // the command, and %u is where the desktop puts the clicked link.
        QVERIFY(text.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" %u"));
        QFile list(MimeAppsListPath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QVERIFY(list.readAll().contains("x-scheme-handler/tolvaren=tolvaren-url-handler.desktop"));
    }

    // An empty argument list is a plain start. Both requests are read from the record afterwards,
    // so this checks their contents and not their order.
    void libraryStartDescribesTheDeviceAndHandsOverTheProxy()
    {
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({}));
        const QJsonObject init = lastRequestOf(QStringLiteral("TLLogicInit"));
        QCOMPARE(init[QLatin1String("client_type")].toInt(), 5);
        QCOMPARE(init[QLatin1String("client_ver")].toInt(), 140);
        QCOMPARE(init[QLatin1String("file_path")].toString(), GetAppDataPath());
        QVERIFY(!init[QLatin1String("device_uuid")].toString().isEmpty());
        // No proxy was ever chosen: the library is told so.
        const QJsonObject proxy = lastRequestOf(QStringLiteral("SetProxyConfig"));
        QCOMPARE(proxy[QLatin1String("proxy_type")].toInt(), 0);
        QCOMPARE(proxy[QLatin1String("proxy_port")].toInt(), 0);
        QCOMPARE(proxy[QLatin1String("proxy_domain")].toString(), QString());
    }

    // Each row starts from the same good login and changes one condition, so a failing row names
    // the condition that is no longer respected.
    void theSignInRoadFollowsTheStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QJsonObject>("remembered");
        QTest::addColumn<QString>("provisionedAccount");
        QTest::addColumn<bool>("signsInAtOnce");

        const QJsonObject demo = rememberedDemoLogin();
        QJsonObject forgotten = demo;
        forgotten.insert("is_remember_pwd", "NO");
        QJsonObject noDomain = demo;
        // A single space and not an empty text: a blank domain has to count as no server too.
        noDomain.insert("domain", " ");
        QJsonObject singleSignOnWithoutToken = demo;
        singleSignOnWithoutToken.insert("auth_type", "YES");
        // With single sign-on set, an empty password field is what "without a token" means to this
        // row.
        singleSignOnWithoutToken.insert("pwd", "");

        QTest::newRow("no arguments") << QStringList() << demo << "" << false;
        QTest::newRow("auto-start with a remembered login") << QStringList{"-m"} << demo << "" << true;
        QTest::newRow("started by the companion") << QStringList{"-D"} << demo << "" << true;
        // "-m" signs in at once only as the sole argument; with "-x" beside it the same remembered
        // login leads to the dialog.
        QTest::newRow("auto-start and one more argument") << QStringList{"-m", "-x"} << demo << "" << false;
        QTest::newRow("auto-start, password not remembered") << QStringList{"-m"} << forgotten << "" << false;
        QTest::newRow("auto-start without a server") << QStringList{"-m"} << noDomain << "" << false;
        QTest::newRow("single sign-on without a token") << QStringList{"-m"} << singleSignOnWithoutToken << ""
                                                        << false;
        // The stored account differs from the remembered user only by the spaces around it, and
        // the dialog is still expected.
        QTest::newRow("a provisioned account is not signed in from memory")
            << QStringList{"-m"} << demo << " alex.moreno " << false;
    }
    void theSignInRoadFollowsTheStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QJsonObject, remembered);
        QFETCH(QString, provisionedAccount);
        QFETCH(bool, signsInAtOnce);
        // The temporary QSettings object ends with this statement and passes its value on, so the
        // start below reads the account. Writing it after the start would be too late.
        if (!provisionedAccount.isEmpty())
            QSettings(GetGlobalUserIniPath(), QSettings::IniFormat)
                .setValue(QStringLiteral("AutoAccount/account"), provisionedAccount);
        rememberLogin(remembered, 2);

        QVERIFY(m_app->LoadLastLoginInfoAndinitApp(arguments));

        // The dialog and the immediate sign-in exclude each other: "-m" with the good login must
        // leave no dialog, and every other outcome must leave one.
        QCOMPARE(m_app->LoginWidget() != nullptr, !signsInAtOnce);
        if (!signsInAtOnce) {
            QVERIFY(m_app->LoginWidget()->isVisible());
            // A visible dialog is not enough, because a sign-in could have been requested behind
            // it.
            QVERIFY(!exportsCalled().contains(QStringLiteral("Login")));
            return;
        }
        const QJsonObject login = lastRequestOf(QStringLiteral("Login"));
        QCOMPARE(login[QLatin1String("user")].toString(), QStringLiteral("alex.moreno"));
        QCOMPARE(login[QLatin1String("login_type")].toInt(), 0);
        QVERIFY(TLTrayIcon::GetInstance()->findChild<QSystemTrayIcon *>());

        // Online: the main window waits hidden in the tray, and the library
        // hears that the client is not in front.
        QVERIFY(QTest::qWaitFor([this] { return m_app->MainPlatformWidget() != nullptr; }, kSlowWaitMs));
        QVERIFY(!m_app->MainPlatformWidget()->isVisible());
        QCOMPARE(lastRequestOf(QStringLiteral("AppResumeActive"))[QLatin1String("active")].toBool(), false);
        QVERIFY(!m_app->LoginWidget());
    }

    // The third row differs from the first only in the name of the token's key, and both must end
    // in the same request.
    void aSignInLinkIsFollowedOnceTheUserConfirmsIt_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("tokenKey");
        QTest::newRow("confirmed") << true << "token";
        QTest::newRow("declined") << false << "token";
        // The key a sign-on service sends its token with.
        QTest::newRow("confirmed, a sign-on service's key") << true << "adfs_token";
    }
    // The start itself asks the question and does not return until it is answered, so the answerer
    // and the log capture are created before it. Right confirms and Left declines.
    void aSignInLinkIsFollowedOnceTheUserConfirmsIt()
    {
        QFETCH(bool, confirmed);
        QFETCH(QString, tokenKey);
        LogCapture log;
        ModalAnswerer user(confirmed ? ModalAnswerer::Right : ModalAnswerer::Left);
        // arg() replaces only the lowest-numbered marker. That is %1, so %40 stays in the link as
        // the escaped @ and is decoded by the client, as the question's text shows.
        const QString link =
            QStringLiteral("tolvaren://login/open?account=alex%40harbour.example&%1=s3cret&logintype=2").arg(tokenKey);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({link}));

        QVERIFY(m_app->LoginWidget());
        QCOMPARE(user.seen, QStringList{"Notification: Sign in to Tolvaren as alex@harbour.example?"});
        const QJsonObject login = lastRequestOf(QStringLiteral("Login"));
        // Declining must leave no Login request at all, not one with fields missing.
        QCOMPARE(login.isEmpty(), !confirmed);
        if (confirmed) {
            QCOMPARE(login[QLatin1String("user")].toString(), QStringLiteral("alex@harbour.example"));
            QCOMPARE(login[QLatin1String("auth_type")].toInt(), 1);
            // Whichever key the link used, the token is handed to the library under this one name.
            QCOMPARE(login[QLatin1String("adfs_token")].toString(), QStringLiteral("s3cret"));
        }
        // The token must stay out of the log, while the next check wants its key there with a
        // masked value, which proves that the link was logged and not simply left out.
        QVERIFY(log.matching({"s3cret"}).isEmpty());
        QVERIFY(!log.matching({tokenKey + "=***"}).isEmpty());
    }

    // Only login type 2 signs in: any other link is neither asked about nor followed.
    void aLinkOfAnotherLoginTypeIsIgnored_data()
    {
        QTest::addColumn<QString>("loginType");
        QTest::newRow("type 1") << "&logintype=1";
        QTest::newRow("no type") << "";
    }
    // The same link arrives twice, once as a start argument and once as a second start's message,
    // hence the two log lines. The answerer would confirm, so a question asked by mistake would
    // also show up as a Login request.
    void aLinkOfAnotherLoginTypeIsIgnored()
    {
        QFETCH(QString, loginType);
        const QString link = QStringLiteral("tolvaren://login/open?account=alex.moreno&token=s3cret") + loginType;
        LogCapture log;
        ModalAnswerer user(ModalAnswerer::Right);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({link}));
        QVERIFY(m_app->LoginWidget());
        m_app->onSingleApplicationMessage(2, QJsonDocument(QJsonArray{link}).toJson(QJsonDocument::Compact));
        QVERIFY(user.seen.isEmpty());
        QVERIFY(!exportsCalled().contains(QStringLiteral("Login")));
        QCOMPARE(log.matching({"sign-in link ignored: its login type is not 2"}).size(), 2);
        QVERIFY(log.matching({"s3cret"}).isEmpty());
    }

    // A link that will not sign in is not asked about: the log says why in
    // one line, and one of the single sign-on's login type fails as a link
    // without account or token does, at start and when handed over.
    void aLinkThatCannotSignInSaysWhy_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("told");
        // Two notices, one for the delivery at start and one for the handed-over message.
        const QStringList failed{"Notification: Login failed.", "Notification: Login failed."};
        QTest::newRow("markup in the account")
            << "tolvaren://login/open?account=<b>BOLD</b><img src=x onerror=alert(1)>&token=t0k&logintype=2"
            << "sign-in link ignored: it is not a valid address" << failed;
        QTest::newRow("no account") << "tolvaren://login/open?token=t0k&logintype=2"
                                    << "sign-in link ignored: it names no account" << failed;
        // The account is as invalid as in the first row, yet the reason given is the login type:
        // that check comes first and fails silently, without a notice.
        QTest::newRow("markup, another login type") << "tolvaren://login/open?account=<b>BOLD</b>&token=t0k"
                                                    << "sign-in link ignored: its login type is not 2"
                                                    << QStringList();
    }
    // Runs each link through both ways in and expects the same reason each time, with the login
    // dialog still usable afterwards.
    void aLinkThatCannotSignInSaysWhy()
    {
        QFETCH(QString, link);
        QFETCH(QString, reason);
        LogCapture log;
        ModalAnswerer user;
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({link}));
        QVERIFY(m_app->LoginWidget());
        m_app->onSingleApplicationMessage(2, QJsonDocument(QJsonArray{link}).toJson(QJsonDocument::Compact));
        // QTEST compares with the row's "told" column, so the number, order and wording of the
        // notices all count.
        QTEST(user.seen, "told");
        QCOMPARE(log.matching({reason}).size(), 2);
        QVERIFY(!exportsCalled().contains(QStringLiteral("Login")));
        QVERIFY(m_app->LoginWidget()->isVisible());
    }

    // This link has neither a token nor a login type, so the start goes on to the dialog without a
    // question.
    void aLinkWithoutTokenNeedsNoConfirmation()
    {
        ModalAnswerer user;
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({"tolvaren://login/open?account=alex"}));
        QVERIFY(m_app->LoginWidget());
        QVERIFY(user.seen.isEmpty());
    }

    // Uses a complete set of switches and reads the settings only after the start, so the values
    // found are the ones the client stored.
    void provisioningSwitchesAreKeptForLaterStarts()
    {
        LogCapture log;
        const QStringList arguments{"-type=1", "-customer_id=42", "-api_address=https://provision.example/v1",
                                    "-auto_login_group=Staff"};
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp(arguments));
        QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("AutoAccount/arg_type")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("AutoAccount/customer_id")).toString(), QStringLiteral("42"));
        QCOMPARE(settings.value(QStringLiteral("AutoAccount/api_url")).toString(),
                 QStringLiteral("https://provision.example/v1"));
        // The group switch has no equals sign of its own.
        QCOMPARE(settings.value(QStringLiteral("AutoAccount/customer_group")).toString(), QStringLiteral("=Staff"));
        // This machine has no directory: provisioning falls back to the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->LoginWidget(), kSlowWaitMs);
        // The single line shows that provisioning was attempted and failed on the directory, and
        // that the dialog did not open for some other cause.
        QCOMPARE(log.matching({"GetADComputerGroups failed."}).size(), 1);
    }

    // The address switch is missing, so nothing of the set may be stored: a stored type 2 stays 2
    // although "-type=1" was given, and the customer number is not written either.
    void incompleteSwitchesLeaveTheStoredOnesInCharge()
    {
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat).setValue(QStringLiteral("AutoAccount/arg_type"), 2);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({"-type=1", "-customer_id=42"}));
        QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("AutoAccount/arg_type")).toInt(), 2);
        QVERIFY(!settings.contains(QStringLiteral("AutoAccount/customer_id")));
        QVERIFY(m_app->LoginWidget());
    }

    // The scripted result 7 makes the first library call fail. The start must return false, put
    // the code in the log and open no window.
    void aFailedLibraryStartEndsTheStart()
    {
        m_standIn.control(QJsonObject{{"op", "script"}, {"export", "TLLogicInit"}, {"result", 7}});
        LogCapture log;
        QVERIFY(!m_app->LoadLastLoginInfoAndinitApp({}));
        QCOMPARE(log.matching({"init business logic layer module failed. error code : ", "7"}).size(), 1);
        QCOMPARE(log.matching({"please try again later."}).size(), 1);
        QVERIFY(!m_app->LoginWidget());
    }

    // Only the first link in the message counts. "-x" is passed over, b is asked about and signed
    // in, and the link for c causes neither a second question nor a request.
    void aSecondStartRaisesTheDialogAndHandsItTheLink()
    {
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({}));
        LogCapture log;
        ModalAnswerer user;
        const QJsonArray arguments{"-x", "tolvaren://login/open?account=b&token=t2&logintype=2",
                                   "tolvaren://login/open?account=c&token=t3&logintype=2"};
        m_app->onSingleApplicationMessage(2, QJsonDocument(arguments).toJson(QJsonDocument::Compact));
        QCOMPARE(user.seen, QStringList{"Notification: Sign in to Tolvaren as b?"});
        const QJsonObject login = lastRequestOf(QStringLiteral("Login"));
        QCOMPARE(login[QLatin1String("user")].toString(), QStringLiteral("b"));
        QCOMPARE(login[QLatin1String("adfs_token")].toString(), QStringLiteral("t2"));
        QVERIFY(log.matching({"t2"}).isEmpty());
        QVERIFY(m_app->LoginWidget()->isVisible());
    }

    // The question answers the keyboard as its buttons stand: it opens on
    // the blue "No", Tab reaches "Yes", Return or Space presses the button in
    // focus and Escape closes the box.
    void aLinkQuestionAnswersTheKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("signsIn");
        // The expected results follow from the focus: it opens on "No", one Tab moves it to "Yes",
        // and a second Tab brings it back to "No".
        QTest::newRow("Return on the default") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Tab, then Return") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("Tab, then Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << true;
        QTest::newRow("Tab twice, then Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter} << false;
    }

    // The message call blocks while the question is open, so the keys are typed from a timer that
    // fires inside the box's own event loop.
    void aLinkQuestionAnswersTheKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, signsIn);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({}));
        LogCapture log;
        bool typed = false;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            // Ticks before the box exists or before its window is active do nothing, since keys
            // typed then would not reach it.
            auto *question = qobject_cast<UI_MessageConfirmBox *>(QApplication::activeModalWidget());
            if (!question || !question->isActiveWindow() || typed)
                return;
            // Set before typing, so that a tick arriving while the keys are processed does not
            // type them a second time.
            typed = true;
            for (const int key : keys)
                TypeKey(Qt::Key(key));
        });
        user.start(20);
        const QString link = QStringLiteral("tolvaren://login/open?account=b&token=t6&logintype=2");
        m_app->onSingleApplicationMessage(2, QJsonDocument(QJsonArray{link}).toJson(QJsonDocument::Compact));
        // Without this, a question that never appeared would look like a declined one in the check
        // for an empty user.
        QVERIFY(typed);
        // A missing request gives an empty object, whose user reads as an empty text, so one
        // comparison covers both outcomes.
        QCOMPARE(lastRequestOf(QStringLiteral("Login")).value(QLatin1String("user")).toString(),
                 signsIn ? QStringLiteral("b") : QString());
        QCOMPARE(log.matching({"the user declined it"}).size(), signsIn ? 0 : 1);
    }

    // A link may name an account of any length: the question shows a
    // bounded text and fits the screen with both answers in reach, its text
    // filling the box but for at most four lines.
    void aLinkWithAHugeAccountIsAskedAboutInABoxThatFits_data()
    {
        QTest::addColumn<int>("accountLength");
        QTest::newRow("huge account") << 100000;
        QTest::newRow("long account") << 300;
    }

    // Everything is measured inside the timer because the box exists only while the call below is
    // blocked. The checks follow once it has returned.
    void aLinkWithAHugeAccountIsAskedAboutInABoxThatFits()
    {
        QFETCH(int, accountLength);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({}));
        QString shown;
        QRect box;
        QList<QRect> answers;
        int textHeight = 0;
        int blank = 0;
        int lineHeight = 0;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            auto *question = qobject_cast<UI_MessageConfirmBox *>(QApplication::activeModalWidget());
            if (!question)
                return;
            // Stopped first, so the box is measured and answered once.
            user.stop();
            const auto *view = question->findChild<TLTextHighlyAdaptive *>();
            shown = view->toPlainText();
            textHeight = view->height();
            blank = view->parentWidget()->height() - textHeight;
            lineHeight = view->fontMetrics().height();
            box = question->frameGeometry();
            // Button positions are turned into screen coordinates to be comparable with the frame
            // of the box, which is in screen coordinates too.
            for (BasicButton *button : {question->LeftButton(), question->RightButton()})
                answers << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            // Declines, which lets the blocked call return and is why no Login request is expected
            // at the end.
            question->LeftButton()->click();
        });
        user.start(20);
        const QString link = QStringLiteral("tolvaren://login/open?account=")
            + QString(accountLength, QLatin1Char('a')) + QStringLiteral("&token=t5&logintype=2");
        m_app->onSingleApplicationMessage(2, QJsonDocument(QJsonArray{link}).toJson(QJsonDocument::Compact));

        // Also fails when no question opened, since the text then stays empty.
        QVERIFY(shown.startsWith(QStringLiteral("Sign in to Tolvaren as aaaa")));
        // An account of 300 letters fits whole, at 324 characters with the question around it; one
        // of 100000 has to be cut.
        QVERIFY2(shown.size() <= 2000, qPrintable(QString::number(shown.size())));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("%1 high").arg(box.height())));
        QVERIFY(textHeight >= 100);
        QVERIFY2(blank <= 4 * lineHeight, qPrintable(QStringLiteral("%1 blank").arg(blank)));
        for (const QRect &answer : qAsConst(answers))
            QVERIFY(box.contains(answer));
        QVERIFY(!exportsCalled().contains(QStringLiteral("Login")));
    }

    // A sign-in already under way may end while the user is asked about a
    // link: the dialog goes with it, and the answer signs nobody in again.
    void aSignInEndingWhileALinkIsAskedAboutLeavesTheLink()
    {
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({}));
        // A QPointer becomes null when the dialog is destroyed, which is the signal the timer
        // waits for.
        QPointer<UILogin> dialog = m_app->LoginWidget();
        bool ended = false;
        bool answered = false;
        QTimer user;
        // Works in two steps over several ticks: the first tick that sees the question reports the
        // running sign-in as successful, and later ticks wait until the dialog is gone before they
        // confirm. Confirming earlier would not test the case.
        connect(&user, &QTimer::timeout, this, [&] {
            auto *question = qobject_cast<UI_MessageConfirmBox *>(QApplication::activeModalWidget());
            if (!question)
                return;
            if (!ended) {
                ended = true;
                m_standIn.inject(kUserAuthStateSlot, {QStringLiteral("{\"auth_state\":125}")});
            } else if (!dialog) {
                user.stop();
                answered = true;
                question->RightButton()->click();
            }
        });
        user.start(20);
        const QString link = QStringLiteral("tolvaren://login/open?account=b&token=t9&logintype=2");
        m_app->onSingleApplicationMessage(2, QJsonDocument(QJsonArray{link}).toJson(QJsonDocument::Compact));
        // Shows that both steps ran. Had the dialog survived, the question would never have been
        // confirmed.
        QVERIFY(answered);
        QVERIFY(m_app->MainPlatformWidget());
        // The user said yes, but the sign-in has already happened, so no request may follow.
        QVERIFY(lastRequestOf(QStringLiteral("Login")).isEmpty());
    }

    void aSecondStartWithoutALinkOnlyRaisesTheDialog()
    {
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({}));
        // Hidden first, so that the last check proves the messages raised it.
        m_app->LoginWidget()->hide();
        LogCapture log;
        ModalAnswerer user;
        // Not JSON although it contains a complete link: the link must not be picked out of the
        // raw text, nor its token logged. The empty list after it is valid JSON with nothing to
        // follow.
        m_app->onSingleApplicationMessage(3, "not json tolvaren://login/open?account=d&token=t4&logintype=2");
        m_app->onSingleApplicationMessage(4, "[]");
        QVERIFY(user.seen.isEmpty());
        QVERIFY(!exportsCalled().contains(QStringLiteral("Login")));
        QVERIFY(log.matching({"t4"}).isEmpty());
        QVERIFY(m_app->LoginWidget()->isVisible());
    }

    // With the main window open, a link that would otherwise be asked about is dropped: the window
    // comes to the front, and neither a dialog nor a request appears.
    void aSecondStartOnlyRaisesTheMainWindow()
    {
        m_app->LoadMainPlatformWidget();
        m_app->MainPlatformWidget()->hide();
        const QJsonArray arguments{"tolvaren://login/open?account=b&token=t2&logintype=2"};
        m_app->onSingleApplicationMessage(2, QJsonDocument(arguments).toJson(QJsonDocument::Compact));
        QVERIFY(m_app->MainPlatformWidget()->isVisible());
        QVERIFY(!m_app->LoginWidget());
        QVERIFY(!exportsCalled().contains(QStringLiteral("Login")));
    }

    void theDialogsSignInOpensTheMainWindow_data()
    {
        QTest::addColumn<QString>("autoRun");
        QTest::addColumn<bool>("autoStartEntry");
        QTest::newRow("auto-run on") << "YES" << true;
        QTest::newRow("auto-run unset counts as on") << "" << true;
        QTest::newRow("auto-run off leaves the entry alone") << "NO" << false;
    }
    // The dialog's signal is emitted directly, so this covers only what follows a successful
    // sign-in and not the request itself.
    void theDialogsSignInOpensTheMainWindow()
    {
        QFETCH(QString, autoRun);
        // Removed beforehand, so an entry found later was written by this sign-in, and with
        // auto-run off its absence shows that none was.
        RemoveAutoStartEntry(QStringLiteral("Tolvaren"));
        QJsonObject last = rememberedDemoLogin();
        last.insert("auto_run", autoRun);
        rememberLogin(last, 1);
        m_app->LoadLoginWidget();
        QPointer<UILogin> dialog = m_app->LoginWidget();

        emit dialog->AuthIn();

        QTEST(!ReadAutoStartEntry(QStringLiteral("Tolvaren")).isEmpty(), "autoStartEntry");
        QVERIFY(m_app->MainPlatformWidget());
        QVERIFY(m_app->MainPlatformWidget()->isVisible());
        QVERIFY(!m_app->LoginWidget());
        QVERIFY(TLTrayIcon::GetInstance()->findChild<QSystemTrayIcon *>());
        // Objects given to deleteLater() live until the event loop handles that event. Handling it
        // here lets the next line check that the dialog was destroyed and not just forgotten.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
    }

    // A second load must keep the existing window, because a replacement would leave pointers to
    // the first one stale.
    void windowsAreMadeOnce()
    {
        LogCapture log;
        m_app->LoadLoginWidget();
        UILogin *dialog = m_app->LoginWidget();
        m_app->LoadLoginWidget();
        QCOMPARE(m_app->LoginWidget(), dialog);

        m_app->LoadMainPlatformWidget();
        UI_MainPlatform *window = m_app->MainPlatformWidget();
        m_app->LoadMainPlatformWidget();
        QCOMPARE(m_app->MainPlatformWidget(), window);
        // Each call writes its line, including the one that finds the window already made.
        QCOMPARE(log.matching({"TolvarenApp::LoadMainPlatformWidget"}).size(), 2);
    }

    void theGreetingPageAppearsOnce()
    {
        authState(m_app, 125, 1);
        TLVardoGreet *greeting = m_app->VardoGreetWidget();
        QVERIFY(greeting);
        authState(m_app, 125, 1);
        QCOMPARE(m_app->VardoGreetWidget(), greeting);
        int pages = 0;
        // The getter could not reveal a second page that nobody points to, so the top-level
        // widgets are counted as well.
        for (QWidget *widget : QApplication::topLevelWidgets())
            pages += qobject_cast<TLVardoGreet *>(widget) ? 1 : 0;
        QCOMPARE(pages, 1);

        emit greeting->AuthIn();
        QVERIFY(!m_app->VardoGreetWidget());
    }

    // The order of the states matters: 115 ends the automatic sign-in, and only after that may 116
    // pass without a dialog. Sent straight after an "-m" start, 116 opens it.
    void otherStatesOnlyTellTheTray()
    {
        rememberLogin(rememberedDemoLogin(), 2);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({"-m"}));
        // A network failure before the library comes online ends the
        // automatic sign-in and shows nothing.
        authState(m_app, 115);
        QVERIFY(!m_app->MainPlatformWidget());
        QVERIFY(!m_app->LoginWidget());
        authState(m_app, 1);
        QVERIFY(!m_app->MainPlatformWidget());
        QVERIFY(!m_app->VardoGreetWidget());
        // Outside an automatic sign-in a refusal is the login dialog's to show.
        authState(m_app, 116);
        QVERIFY(!m_app->LoginWidget());
    }

    // Offline, the account button opens the card of an account provisioned
    // at this start, and the editor of one typed by hand, though it is the
    // account provisioned last. The account here is a plain member's, so
    // only the provisioning decides.
    void offlineTheAccountButtonKnowsAProvisionedSignIn_data()
    {
        QTest::addColumn<QString>("provisionedPassword"); // none: no provisioning at this start
        QTest::addColumn<bool>("card");
        QTest::newRow("provisioned at start") << "Harbour-Demo-2024" << true;
        QTest::newRow("typed by hand") << "" << false;
        // Refused, so the login dialog opens: what signs in there is typed.
        QTest::newRow("provisioned and refused, then typed") << "not-the-password" << false;
    }
    // Reaches the main window by one of three roads, goes offline, and then checks which window
    // the account button opens. The stored account is the same in all rows, so it cannot be what
    // decides.
    void offlineTheAccountButtonKnowsAProvisionedSignIn()
    {
        QFETCH(QString, provisionedPassword);
        QFETCH(bool, card);
        QSettings(GetGlobalUserIniPath(), QSettings::IniFormat)
            .setValue(QStringLiteral("AutoAccount/account"), QStringLiteral("alex.moreno"));
        if (!provisionedPassword.isEmpty()) {
            TestCertificates certificates;
            QVERIFY2(certificates.isValid(), "the openssl program could not make the test certificates");
            // The default TLS configuration belongs to the whole process, so it is kept here and
            // put back after the provisioning.
            const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
            QSslConfiguration trusting = before;
            trusting.setCaCertificates(trusting.caCertificates() << certificates.authority());
            QSslConfiguration::setDefaultConfiguration(trusting);
            LoopbackHttpsServer service(certificates.server(), certificates.serverKey());
            service.replyBody = QJsonDocument(QJsonObject{{"result_code", 1}, {"account", "alex.moreno"},
                                                          {"password", provisionedPassword}})
                                    .toJson(QJsonDocument::Compact);
            // Has to be in place before the start, which reads the directory while provisioning.
            tolvaren::adfs::SetADDirectory(std::make_unique<FixtureDirectory>(QStringLiteral("joined")));
            // Both outcomes are kept in variables and checked only after the directory and the TLS
            // configuration are restored. A failing QVERIFY returns at once and would leave them
            // changed for later tests.
            const bool started = m_app->LoadLastLoginInfoAndinitApp(
                {"-type=1", "-customer_id=cust-17", "-api_address=" + service.address()});
            // Either window ends the wait: the main window after an accepted password, the login
            // dialog after a refused one.
            const bool answered = QTest::qWaitFor(
                [this] { return m_app->MainPlatformWidget() != nullptr || m_app->LoginWidget() != nullptr; }, kSlowWaitMs);
            tolvaren::adfs::SetADDirectory(nullptr);
            QSslConfiguration::setDefaultConfiguration(before);
            QVERIFY(started && answered);
            QCOMPARE(service.receivedBodies.size(), 1);
        }
        if (!card) {
            // Only the typed row still has to be started; the refused row already has its dialog
            // from the provisioning above.
            if (provisionedPassword.isEmpty())
                QVERIFY(m_app->LoadLastLoginInfoAndinitApp({}));
            UILogin *dialog = m_app->LoginWidget();
            QVERIFY(dialog);
            // A refusal shows first; the user goes back to the form.
            auto *back = dialog->findChild<QPushButton *>("passwordNotVerifiedCancelButton");
            // The button shows only after a refusal, so the typed row skips this step.
            if (back && back->isVisible())
                QTest::mouseClick(back, Qt::LeftButton);
            dialog->findChild<QLineEdit *>("accountEdit")->setText(QStringLiteral("alex.moreno"));
            dialog->findChild<QLineEdit *>("passwordEdit")->setText(QStringLiteral("Harbour-Demo-2024"));
            QTest::mouseClick(dialog->findChild<QPushButton *>("signInButton"), Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitFor([this] { return m_app->MainPlatformWidget() != nullptr; }, kSlowWaitMs));
        m_standIn.inject(kUserAuthStateSlot, {QStringLiteral("{\"auth_state\":2}")});
        // The injected state arrives with a delay, and clicking before the client counts as
        // offline would test the wrong case.
        QTRY_VERIFY_WITH_TIMEOUT(!IsClientOnline(), kSlowWaitMs);
        QPushButton *account = nullptr;
        for (QPushButton *candidate : m_app->MainPlatformWidget()->findChildren<QPushButton *>())
            if (candidate->toolTip().contains(QStringLiteral("My Account")))
                account = candidate;
        QVERIFY(account);
        // Queued before the click, because the click is what makes the client ask.
        m_standIn.scriptReply(QStringLiteral("GetBasicInfo"), QStringLiteral(R"({"org_property":0})"));
        account->click();
        // The two checks together require that exactly one of the windows is open.
        QCOMPARE(UIProfileItem::HasInstance(), card);
        QCOMPARE(UIProfileEdit::HasInstance(), !card);
        UIProfileItem::GetUnInstance();
        UIProfileEdit::GetUnInstance();
    }

    // A refused automatic sign-in opens the login dialog with the refusal:
    // nothing else would tell the user, who would stay signed out.
    void aRefusedAutomaticSignInOpensTheLoginDialog_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("said");
        // A wrong password has a page of its own and no text to compare, which the empty last
        // column stands for. The other refusals stay on the form and differ in their message.
        QTest::newRow("wrong password") << 116 << "passwordNotVerifiedPage" << "";
        QTest::newRow("no such account")
            << 117 << "formPage" << "This account does not exist. Please verify the information entered and retry.";
        QTest::newRow("refused") << 122 << "formPage" << "Login failed.";
    }

    void aRefusedAutomaticSignInOpensTheLoginDialog()
    {
        QFETCH(int, state);
        QFETCH(QString, page);
        QFETCH(QString, said);
        rememberLogin(rememberedDemoLogin(), 2);
        QVERIFY(m_app->LoadLastLoginInfoAndinitApp({"-m"}));
        // No dialog may be open before the refusal, or the later check would not show that the
        // refusal opened it.
        QVERIFY(!m_app->LoginWidget());
        authState(m_app, state);
        QVERIFY(!m_app->MainPlatformWidget());
        UILogin *dialog = m_app->LoginWidget();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // Asks whether the page is the one shown inside the dialog; finding it is not enough,
        // since pages that are not shown exist as well.
        QVERIFY(dialog->findChild<QWidget *>(page)->isVisibleTo(dialog));
        if (!said.isEmpty())
            QCOMPARE(dialog->findChild<QLabel *>("errorLabel")->text(), said);
    }
};

// Supplies main() with the application object and runs the class. The include after it is needed
// because a Q_OBJECT class defined in a source file gets its generated code from the .moc.
QTEST_MAIN(TstAppSignIn)
#include "tst_app_sign_in.moc"
