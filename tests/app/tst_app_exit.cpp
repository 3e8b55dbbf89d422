#include "bridge/tl_bllcontroller.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_app_mutex.h"
#include "tl_app_test_environment.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_isolated_user.h"
#include "tl_modal_answerer.h"
#include "tl_paths.h"
#include "tl_platform.h"
#include "tl_settings_file.h"
#include "tl_slow_wait.h"
#include "tl_termination_signals.h"
#include "tl_tolvarenapp.h"
#include "tl_tray_icon.h"
#include "ui_account_manager.h"
#include "ui_login.h"
#include "ui_privacy_agree.h"
#include "ui_settings.h"

#include <QProcess>
#include <QSettings>
#include <QTextStream>
#include <QThread>
#include <QtTest>

#include <functional>

#include <signal.h>
#include <unistd.h>

// Every orderly exit, each in a client process of its own (the business
// library is never started again once torn down): this program runs the
// client side itself when given "--exit-by" or "--question".

namespace {

constexpr int kUserAuthStateSlot = 9;
constexpr int kPasswordModifyInfoSlot = 45;
constexpr int kAccountDeleteInfoSlot = 46;
// The status of a client that did not exit by itself.
constexpr int kStillRunning = 42;

QJsonArray exportsSince(CorvaneStandIn &standIn, int first)
{
    QJsonArray names;
    const QJsonArray requests = standIn.requests();
    for (int i = first; i < requests.size(); ++i)
        names.append(requests.at(i)[QLatin1String("export")]);
    return names;
}

// The directory's walk is inside a slow getter of the library when the
// client exits.
void exitWhileTheDirectoryWalks(CorvaneStandIn &standIn, TolvarenApp *client)
{
    standIn.control({{"op", "script"}, {"export", "GetInternalContactorSubDeptMember"}, {"delay_ms", 2000}});
    const int before = standIn.requests().size();
    TLInternalContactMembers::GetInstance()->StartLoadMembers();
    QTest::qWaitFor([&] {
        const QJsonArray requests = standIn.requests();
        for (int i = before; i < requests.size(); ++i)
            if (requests.at(i)[QLatin1String("export")] == QLatin1String("GetInternalContactorSubDeptMember"))
                return true;
        return false;
    });
    client->OnExitApplication();
}

// The client as the test program's child runs it: the application object
// beside the stand-in, and at the end, on the standard output, what it did
// after its start (and sign-in).
class ClientHalf
{
public:
    ClientHalf(int &argc, char *argv[])
        : app(argc, argv)
    {
        // As start-up sets it: the main window is a tool window, which does
        // not count as a last window.
        app.setQuitOnLastWindowClosed(false);
        SetAppDataPath(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tolvaren"));
        // Only the exit is watched here: the direct API requests after
        // sign-in (academy, badge pass) go nowhere, so no network thread is
        // still ending when the process does.
        standIn.control({{"op", "addresses.set"}, {"api_urls", QJsonObject{{"api_service_main_url", "http://127.0.0.1:9"}}}});
        CreateTolvarenAppMutex();
    }

    bool start(bool signIn)
    {
        client = TolvarenApp::GetInstance();
        client->initApp();
        if (!client->LoadLastLoginInfoAndinitApp({}) || (signIn && !signInAsDemoUser(BLLController::GetInstance())))
            return false;
        standIn.drain();
        started = standIn.requests().size();
        login = client->LoginWidget();
        return true;
    }

    // Runs the event loop until the client exits. A client that is to go on
    // is ended here once goneOn holds, the library has delivered and the main
    // loop has run what that queued; without goneOn this ends only a client
    // that hangs.
    int runAndReport(const QStringList &seen, const std::function<bool()> &goneOn = {})
    {
        QTimer watch;
        if (goneOn) {
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (!goneOn() || QThread::currentThread()->loopLevel() > 1)
                    return;
                watch.stop();
                standIn.drain();
                QMetaObject::invokeMethod(&app, [] { QCoreApplication::exit(kStillRunning); }, Qt::QueuedConnection);
            });
            watch.start(20);
        } else {
            watch.setSingleShot(true);
            QObject::connect(&watch, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
            watch.start(120000);
        }
        const int status = app.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Whatever the walk still does happens while this process looks on.
        QTest::qWaitFor([] { return !TLInternalContactMembers::GetInstance()->IsWalking(); }, kSlowWaitMs);
        const QJsonObject report{{"exports", exportsSince(standIn, started)},
                                 {"seen", QJsonArray::fromStringList(seen)},
                                 {"client_gone", client.isNull()},
                                 {"login_gone", login.isNull()},
                                 {"main_window", client && client->MainPlatformWidget() != nullptr}};
        if (status == kStillRunning) {
            TolvarenApp::GetUnInstance();
            BLLController::GetUnInstance();
            TLTrayIcon::GetUnInstance();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QTextStream(stdout) << QJsonDocument(report).toJson(QJsonDocument::Compact) << '\n';
        return status;
    }

    QApplication app;
    CorvaneStandIn standIn;
    QPointer<TolvarenApp> client;

private:
    QPointer<QObject> login;
    int started = 0;
};

// The client's half: signs in with the demo account, lets the exit happen
// the named way and reports what it saw.
int runClient(int &argc, char *argv[], const QString &exitBy)
{
    ClientHalf half(argc, argv);
    // The account signed in by hand below was provisioned at an earlier start.
    if (exitBy == QLatin1String("password refused, typed") &&
        !WriteSetting(GetGlobalUserIniPath(), QStringLiteral("AutoAccount/account"), QStringLiteral("alex.moreno")))
        return 101;
    if (!half.start(true))
        return 100;
    CorvaneStandIn &standIn = half.standIn;
    ModalAnswerer user(exitBy == QLatin1String("declined sign-out") ? ModalAnswerer::Left : ModalAnswerer::Right);
    QTimer::singleShot(0, [&] {
        if (exitBy.endsWith(QLatin1String("sign-out")))
            emit TLTrayIcon::GetInstance()->TrayExit();
        else if (exitBy == QLatin1String("signed in elsewhere"))
            standIn.inject(kUserAuthStateSlot, {QStringLiteral("{\"auth_state\":111}")});
        else if (exitBy == QLatin1String("password changed"))
            standIn.inject(kPasswordModifyInfoSlot, {QStringLiteral("{}")});
        else if (exitBy == QLatin1String("password refused, typed"))
            standIn.inject(kUserAuthStateSlot, {QStringLiteral("{\"auth_state\":116}")});
        else if (exitBy == QLatin1String("account gone"))
            standIn.inject(kAccountDeleteInfoSlot, {QStringLiteral("{}")});
        else if (exitBy == QLatin1String("deleted in settings"))
            UI_Settings::getInstance()->findChild<UI_AccountManager *>()->onDeleteCount();
        else if (exitBy == QLatin1String("exit while the directory walks"))
            exitWhileTheDirectoryWalks(standIn, half.client);
    });
    if (exitBy == QLatin1String("declined sign-out"))
        return half.runAndReport(user.seen, [&] { return !user.seen.isEmpty(); });
    return half.runAndReport(user.seen);
}

// The client's half of a question that waits in an event loop of its own:
// the sign-in terms, or the message that ends the client. While it is on
// screen the client is asked to quit, as a logout does, or signs in. The
// client is wired to the termination signals as at start.
int runClientAtQuestion(int &argc, char *argv[], const QString &question)
{
    ClientHalf half(argc, argv);
    TerminationSignals termination;
    if (!half.start(!question.endsWith(QLatin1String("at sign-in"))))
        return 100;
    QObject::connect(&termination, &TerminationSignals::SigTerminationRequested, half.client,
                     &TolvarenApp::OnExitApplication);
    termination.startDelivery();

    const bool terms = question.startsWith(QLatin1String("terms"));
    half.standIn.inject(kUserAuthStateSlot, {terms ? QStringLiteral("{\"auth_state\":121}")
                                                   : QStringLiteral("{\"auth_state\":117}")});
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool asked = terms ? qobject_cast<UI_PrivacyAgree *>(modal) != nullptr
                                 : qobject_cast<UI_MessageBox *>(modal) != nullptr;
        if (!asked || !seen.isEmpty())
            return;
        seen << modal->windowTitle();
        if (question.startsWith(QLatin1String("terms, signed in")))
            half.standIn.inject(kUserAuthStateSlot, {QStringLiteral("{\"auth_state\":125}")});
        else
            ::kill(::getpid(), SIGTERM);
    });
    poll.start(20);
    if (question.startsWith(QLatin1String("terms, signed in")))
        return half.runAndReport(seen, [&] { return half.client && half.client->MainPlatformWidget() != nullptr; });
    return half.runAndReport(seen);
}

} // namespace

// What a client process did, as it reported it.
struct ClientRun
{
    bool finished = false;
    int status = -1;
    QByteArray errors;
    QJsonObject report;
};

class TstAppExit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    ClientRun runClientProcess(const char *mode, const QString &name)
    {
        QProcess process;
        process.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), name});
        ClientRun run;
        run.finished = process.waitForFinished(kSlowWaitMs) && process.exitStatus() == QProcess::NormalExit;
        run.status = process.exitCode();
        run.errors = process.readAllStandardError().right(4000);
        run.report = QJsonDocument::fromJson(process.readAllStandardOutput().trimmed().split('\n').last()).object();
        return run;
    }

    // Signed out and closed, in this order, and nothing after; both windows gone.
    static void verifyEndedInOrder(const ClientRun &run)
    {
        const QJsonArray exports = run.report[QLatin1String("exports")].toArray();
        QVERIFY2(exports.size() >= 2, run.errors.constData());
        QCOMPARE(exports.at(exports.size() - 2).toString(), QStringLiteral("Logout"));
        QCOMPARE(exports.last().toString(), QStringLiteral("TLLogicUninit"));
        QVERIFY(run.report[QLatin1String("client_gone")].toBool());
        QVERIFY(run.report[QLatin1String("login_gone")].toBool());
    }

private slots:
    void init() { QDir(m_home.path()).removeRecursively(); }

    void everyOrderlyExitTearsDownAndEndsWithZero_data()
    {
        QTest::addColumn<QString>("exitBy");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tray sign-out") << "sign-out" << "Notification: Are you sure you want to sign out?";
        QTest::newRow("signed in elsewhere")
            << "signed in elsewhere" << "Notification: Sorry, you have logged into your Tolvaren account from another device.";
        QTest::newRow("password changed") << "password changed" << "Notification: Your password has been changed.";
        // Only a provisioned sign-in is spared the message, not its account typed by hand.
        QTest::newRow("password refused, an account once provisioned typed")
            << "password refused, typed" << "Notification: Your password has been changed.";
        QTest::newRow("account gone")
            << "account gone" << "Notification: This account does not exist. Please verify the information entered and retry.";
        QTest::newRow("deleted in settings") << "deleted in settings" << "Notification: Are you sure you want to delete your account?";
    }
    void everyOrderlyExitTearsDownAndEndsWithZero()
    {
        QFETCH(QString, exitBy);
        const ClientRun run = runClientProcess("--exit-by", exitBy);
        QVERIFY(run.finished);
        QCOMPARE(run.status, 0);
        QTEST(run.report[QLatin1String("seen")].toArray().first().toString(), "shown");
        if (exitBy == QLatin1String("deleted in settings"))
            QCOMPARE(run.report[QLatin1String("seen")].toArray().last().toString(), QStringLiteral("Notification: Success."));
        verifyEndedInOrder(run);
        if (QTest::currentTestFailed())
            return;

        QSettings settings(m_home.path() + QStringLiteral("/data/tolvaren/user.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Service/NormalExit")).toBool(), true);
        // The single-instance mutex is free again.
        QVERIFY(QDir(m_home.path() + QStringLiteral("/run")).entryList({"mutex-*"}, QDir::Files).isEmpty());
    }

    // Asked to quit while a question waits in its own event loop: the
    // client still ends in order, with nothing used after the window went.
    void anExitDuringAQuestionEndsInOrder_data()
    {
        QTest::addColumn<QString>("question");
        QTest::newRow("terms at sign-in") << "terms at sign-in";
        QTest::newRow("terms in the main window") << "terms";
        QTest::newRow("account gone in the main window") << "account gone";
    }
    void anExitDuringAQuestionEndsInOrder()
    {
        QFETCH(QString, question);
        const ClientRun run = runClientProcess("--question", question);
        QVERIFY2(run.finished && run.status == 0, run.errors.constData());
        QCOMPARE(run.report[QLatin1String("seen")].toArray().size(), 1);
        verifyEndedInOrder(run);
    }

    // Signed in while the terms of the sign-in wait: the login dialog and
    // its agreement go, the main window comes, and nothing of the dialog is
    // used after.
    void aSignInDuringTheTermsOpensTheMainWindow()
    {
        const ClientRun run = runClientProcess("--question", "terms, signed in at sign-in");
        QVERIFY2(run.finished && run.status == kStillRunning, run.errors.constData());
        QCOMPARE(run.report[QLatin1String("seen")].toArray().size(), 1);
        QVERIFY(run.report[QLatin1String("login_gone")].toBool());
        QVERIFY(run.report[QLatin1String("main_window")].toBool());
        QVERIFY(!run.report[QLatin1String("exports")].toArray().contains(QStringLiteral("Logout")));
    }

    // The exit waits for the directory's walk before the library goes; the
    // walk asks nothing more once the exit has begun.
    void anExitWaitsForTheDirectoryWalk()
    {
        const ClientRun run = runClientProcess("--exit-by", "exit while the directory walks");
        QVERIFY2(run.finished && run.status == 0, run.errors.constData());
        const QStringList exports = QVariant(run.report[QLatin1String("exports")].toArray().toVariantList()).toStringList();
        QVERIFY2(exports.size() >= 3, run.errors.constData());
        QCOMPARE(exports.count(QStringLiteral("GetInternalContactorSubDeptMember")), 1);
        QVERIFY(exports.indexOf(QStringLiteral("GetInternalContactorSubDeptMember")) < exports.size() - 2);
        QCOMPARE(exports.mid(exports.size() - 2), (QStringList{"Logout", "TLLogicUninit"}));
        QVERIFY(run.report[QLatin1String("client_gone")].toBool());
    }

    void aDeclinedSignOutKeepsTheClientRunning()
    {
        const ClientRun run = runClientProcess("--exit-by", "declined sign-out");
        QVERIFY(run.finished);
        QCOMPARE(run.status, kStillRunning);
        QCOMPARE(run.report[QLatin1String("seen")].toArray().size(), 1);
        QVERIFY(!run.report[QLatin1String("exports")].toArray().contains(QStringLiteral("Logout")));
    }
};

int main(int argc, char *argv[])
{
    int programOnly = 1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--exit-by") == 0)
            return runClient(programOnly, argv, QString::fromUtf8(argv[i + 1]));
        if (qstrcmp(argv[i], "--question") == 0)
            return runClientAtQuestion(programOnly, argv, QString::fromUtf8(argv[i + 1]));
    }
    QApplication app(argc, argv);
    TstAppExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_exit.moc"
