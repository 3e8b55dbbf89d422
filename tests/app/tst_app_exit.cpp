#include "bridge/tl_bllcontroller.h"
#include "directory/tl_internal_contact_members.h"
#include "tl_app_mutex.h"
#include "tl_app_test_environment.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_isolated_user.h"
#include "tl_modal_answerer.h"
#include "tl_platform.h"
#include "tl_tolvarenapp.h"
#include "tl_tray_icon.h"
#include "ui_account_manager.h"
#include "ui_login.h"
#include "ui_settings.h"

#include <QProcess>
#include <QSettings>
#include <QTextStream>
#include <QThread>
#include <QtTest>

// Every orderly exit, each in a client process of its own (the business
// library is never started again once torn down): this program runs the
// client side itself when given "--exit-by".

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

// The client's half: signs in with the demo account, lets the exit happen
// the named way and reports what it saw on its standard output.
int runClient(int argc, char *argv[], const QString &exitBy)
{
    QApplication app(argc, argv);
    // As start-up sets it: the main window is a tool window, which does not
    // count as a last window.
    app.setQuitOnLastWindowClosed(false);
    SetAppDataPath(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tolvaren"));
    CorvaneStandIn standIn;
    // Only the exit is watched here: the direct API requests after sign-in
    // (academy, badge pass) go nowhere, so no network thread is still ending
    // when the process does.
    standIn.control({{"op", "addresses.set"}, {"api_urls", QJsonObject{{"api_service_main_url", "http://127.0.0.1:9"}}}});
    CreateTolvarenAppMutex();
    QPointer<TolvarenApp> client = TolvarenApp::GetInstance();
    client->initApp();
    if (!client->LoadLastLoginInfoAndinitApp({}) || !signInAsDemoUser(BLLController::GetInstance()))
        return 100;
    standIn.drain();
    const int signedIn = standIn.requests().size();
    QPointer<QObject> login = client->LoginWidget();

    ModalAnswerer user(exitBy == QLatin1String("declined sign-out") ? ModalAnswerer::Left : ModalAnswerer::Right);
    QTimer::singleShot(0, [&] {
        if (exitBy.endsWith(QLatin1String("sign-out")))
            emit TLTrayIcon::GetInstance()->TrayExit();
        else if (exitBy == QLatin1String("signed in elsewhere"))
            standIn.inject(kUserAuthStateSlot, {QStringLiteral("{\"auth_state\":111}")});
        else if (exitBy == QLatin1String("password changed"))
            standIn.inject(kPasswordModifyInfoSlot, {QStringLiteral("{}")});
        else if (exitBy == QLatin1String("account gone"))
            standIn.inject(kAccountDeleteInfoSlot, {QStringLiteral("{}")});
        else if (exitBy == QLatin1String("deleted in settings"))
            UI_Settings::getInstance()->findChild<UI_AccountManager *>()->onDeleteCount();
        else if (exitBy == QLatin1String("exit while the directory walks"))
            exitWhileTheDirectoryWalks(standIn, client);
    });
    QTimer watch;
    if (exitBy == QLatin1String("declined sign-out")) {
        // Declined, the client goes on: once the question is answered, the
        // library has delivered and the main loop has run what that queued,
        // this side ends it.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (user.seen.isEmpty() || QThread::currentThread()->loopLevel() > 1)
                return;
            watch.stop();
            standIn.drain();
            QMetaObject::invokeMethod(&app, [] { QCoreApplication::exit(kStillRunning); }, Qt::QueuedConnection);
        });
        watch.start(20);
    } else {
        // An orderly exit ends the loop itself; this ends only a client that hangs.
        watch.setSingleShot(true);
        QObject::connect(&watch, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
        watch.start(120000);
    }
    const int status = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Whatever the walk still does happens while this process looks on.
    QTest::qWaitFor([] { return !TLInternalContactMembers::GetInstance()->IsWalking(); }, 10000);

    QJsonObject report{{"exports", exportsSince(standIn, signedIn)},
                       {"seen", QJsonArray::fromStringList(user.seen)},
                       {"client_gone", client.isNull()},
                       {"login_gone", login.isNull()}};
    if (status == kStillRunning) {
        TolvarenApp::GetUnInstance();
        BLLController::GetUnInstance();
        TLTrayIcon::GetUnInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QTextStream(stdout) << QJsonDocument(report).toJson(QJsonDocument::Compact) << '\n';
    return status;
}

} // namespace

class TstAppExit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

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
        QTest::newRow("account gone")
            << "account gone" << "Notification: This account does not exist. Please verify the information entered and retry.";
        QTest::newRow("deleted in settings") << "deleted in settings" << "Notification: Are you sure you want to delete your account?";
    }
    void everyOrderlyExitTearsDownAndEndsWithZero()
    {
        QFETCH(QString, exitBy);
        QProcess client;
        client.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-by"), exitBy});
        QVERIFY(client.waitForFinished(180000));
        const QByteArray output = client.readAllStandardOutput();
        QCOMPARE(client.exitCode(), 0);
        const QJsonObject report = QJsonDocument::fromJson(output.trimmed().split('\n').last()).object();

        QTEST(report[QLatin1String("seen")].toArray().first().toString(), "shown");
        if (exitBy == QLatin1String("deleted in settings"))
            QCOMPARE(report[QLatin1String("seen")].toArray().last().toString(), QStringLiteral("Notification: Success."));
        // Signed out and closed, in this order, and nothing after.
        const QJsonArray exports = report[QLatin1String("exports")].toArray();
        QVERIFY2(exports.size() >= 2, output.constData());
        QCOMPARE(exports.at(exports.size() - 2).toString(), QStringLiteral("Logout"));
        QCOMPARE(exports.last().toString(), QStringLiteral("TLLogicUninit"));
        QVERIFY(report[QLatin1String("client_gone")].toBool());
        QVERIFY(report[QLatin1String("login_gone")].toBool());

        QSettings settings(m_home.path() + QStringLiteral("/data/tolvaren/user.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Service/NormalExit")).toBool(), true);
        // The single-instance mutex is free again.
        QVERIFY(QDir(m_home.path() + QStringLiteral("/run")).entryList({"mutex-*"}, QDir::Files).isEmpty());
    }

    // The exit waits for the directory's walk before the library goes; the
    // walk asks nothing more once the exit has begun.
    void anExitWaitsForTheDirectoryWalk()
    {
        QProcess client;
        client.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-by"), "exit while the directory walks"});
        QVERIFY(client.waitForFinished(30000));
        const QByteArray output = client.readAllStandardOutput();
        QVERIFY2(client.exitCode() == 0, client.readAllStandardError().right(4000).constData());
        const QJsonObject report = QJsonDocument::fromJson(output.trimmed().split('\n').last()).object();
        const QStringList exports = QVariant(report[QLatin1String("exports")].toArray().toVariantList()).toStringList();
        QVERIFY2(exports.size() >= 3, output.constData());
        QCOMPARE(exports.count(QStringLiteral("GetInternalContactorSubDeptMember")), 1);
        QVERIFY(exports.indexOf(QStringLiteral("GetInternalContactorSubDeptMember")) < exports.size() - 2);
        QCOMPARE(exports.mid(exports.size() - 2), (QStringList{"Logout", "TLLogicUninit"}));
        QVERIFY(report[QLatin1String("client_gone")].toBool());
    }

    void aDeclinedSignOutKeepsTheClientRunning()
    {
        QProcess client;
        client.setProcessEnvironment(IsolatedUserEnvironment(m_home.path()));
        client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-by"), "declined sign-out"});
        QVERIFY(client.waitForFinished(180000));
        QCOMPARE(client.exitCode(), kStillRunning);
        const QJsonObject report =
            QJsonDocument::fromJson(client.readAllStandardOutput().trimmed().split('\n').last()).object();
        QCOMPARE(report[QLatin1String("seen")].toArray().size(), 1);
        QVERIFY(!report[QLatin1String("exports")].toArray().contains(QStringLiteral("Logout")));
    }
};

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--exit-by") == 0)
            return runClient(1, argv, QString::fromUtf8(argv[i + 1]));
    }
    QApplication app(argc, argv);
    TstAppExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_exit.moc"
