/*
 * Runs as two processes from one executable: the test side starts itself again with the name of an
 * exit, and the client side signs in, loads the feedback page and triggers that exit from inside
 * its event loop. The verdict travels back as the exit code and the text on standard error, so a
 * crash during teardown is caught from outside.
 */
#include "bridge/tl_bllcontroller.h"
#include "tl_app_mutex.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_isolated_user.h"
#include "tl_modal_answerer.h"
#include "tl_paths.h"
#include "tl_slow_wait.h"
#include "tl_tolvarenapp.h"
#include "tl_tray_icon.h"
#include "tl_update_cilent_info.h"
#include "tl_web_page_panel.h"
#include "ui_feedback.h"

#include <QProcess>
#include <QtTest>

// The orderly exits other than the desktop's logout, after a web page has
// been shown, each in a client process of its own on the X server: this
// program runs the client side itself when given "--exit-by".

namespace {

constexpr int kPasswordModifyInfoSlot = 45;
// These codes differ from 0 and from the 100 of a failed sign-in, so a failure tells which stage
// was reached.
constexpr int kStillRunning = 42;
constexpr int kNoPage = 43;

int runClient(int argc, char *argv[], const QString &exitBy)
{
    QApplication app(argc, argv);
    // Closing the last window must not end the loop, or a run could finish with 0 without the exit
    // under test.
    app.setQuitOnLastWindowClosed(false);
    SetAppDataPath(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tolvaren"));
    CorvaneStandIn standIn;
    CreateTolvarenAppMutex();
    TolvarenApp *client = TolvarenApp::GetInstance();
    client->initApp();
    if (!client->LoadLastLoginInfoAndinitApp({}) || !signInAsDemoUser(BLLController::GetInstance()))
        return 100;

    UI_Feedback *feedback = UI_Feedback::getInstance(2);
    // The spy is connected before show() so that an early loadFinished is not missed; its first
    // argument tells whether the load succeeded.
    QSignalSpy loaded(feedback->Page(), &TLWebPagePanel::loadFinished);
    feedback->show();
    if (!loaded.wait(kSlowWaitMs) || !loaded.first().first().toBool())
        return kNoPage;

    ModalAnswerer user(ModalAnswerer::Right);
    // Queued until exec() runs, because a quit requested before the loop starts has no effect. The
    // strings must match the data rows: an unknown name triggers nothing.
    QTimer::singleShot(0, [&] {
        if (exitBy == QLatin1String("tray sign-out"))
            emit TLTrayIcon::GetInstance()->TrayExit();
        else if (exitBy == QLatin1String("fatal box"))
            standIn.inject(kPasswordModifyInfoSlot, {QStringLiteral("{}")});
        else if (exitBy == QLatin1String("update hand-over"))
            emit TLUpdateCilentInfo::GetInstance()->SigSuccess();
    });
    QTimer::singleShot(kSlowWaitMs, [] { QCoreApplication::exit(kStillRunning); });
    const int status = app.exec();
    // Deletions still pending when the loop ends are carried out here, while the application
    // object exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

} // namespace

class TstExitRoadsAfterWebPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    // Removes the directory itself, so a row finds nothing left by the one before.
    void init() { QDir(m_home.path()).removeRecursively(); }

    // Every page goes before the web engine's profile: no warning from the
    // engine, no crash in its tear-down.
    void everyExitReleasesThePagesFirst_data()
    {
        QTest::addColumn<QString>("exitBy");
        QTest::newRow("tray sign-out") << "tray sign-out";
        QTest::newRow("fatal box") << "fatal box";
        QTest::newRow("update hand-over") << "update hand-over";
    }
    void everyExitReleasesThePagesFirst()
    {
        QFETCH(QString, exitBy);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        QProcessEnvironment env = IsolatedUserEnvironment(m_home.path());
        // An inherited platform choice, such as offscreen, would keep the client off the X server.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        QProcess client;
        client.setProcessEnvironment(env);
        client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-by"), exitBy});
        QVERIFY(client.waitForFinished(kSlowWaitMs));
        const QByteArray errors = client.readAllStandardError();
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0, errors.right(4000).constData());
        QVERIFY2(!errors.contains("WebEnginePage still not deleted"), errors.right(4000).constData());
    }
};

int main(int argc, char *argv[])
{
    // Looked for before QTest parses the arguments, which would reject the option; the bound
    // guarantees that a value follows it.
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--exit-by") == 0)
            return runClient(1, argv, QString::fromUtf8(argv[i + 1]));
    }
    QCoreApplication app(argc, argv);
    TstExitRoadsAfterWebPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exit_roads_after_web_page.moc"
