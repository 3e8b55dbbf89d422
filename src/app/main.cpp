#include "tl_app_mutex.h"
#include "tl_application_info.h"
#include "tl_bounded_call.h"
#include "tl_check_required_files.h"
#include "tl_crash_reporter.h"
#include "tl_log.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_required_files.h"
#include "tl_settings_file.h"
#include "tl_single_application.h"
#include "tl_termination_signals.h"
#include "tl_tolvarenapp.h"
#include "tl_trust_anchors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextCodec>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>

namespace {

void PrintAppInfo()
{
    for (const ApplicationInfoLine &line : ApplicationInfoLines(QCoreApplication::translate("main", "yyyy/MM/dd hh:mm:ss")))
        LogApplicationInfoLine(TL_LOG_INFO, line);
}

int runClient(int argc, char *argv[])
{
    // The client's files hold personal data: whatever it makes under the
    // user's folders only the user may read.
    ::umask(077);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    if (argc < 1) {
        TL_LOG_CRITICAL << "Tolvaren should has one setup argument at least.";
        return -1;
    }

    // Qt sees the program path alone; the real arguments are ours.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    SingleApplication app(qtArgc, qtArgv, true, SingleApplication::User, 100);

    QStringList arguments;
    QJsonArray jsonArguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        arguments.append(argument);
        jsonArguments.append(argument);
    }

    if (app.isSecondary()) {
        if (!app.sendMessage(QJsonDocument(jsonArguments).toJson(QJsonDocument::Compact), 100)) {
            // Started from the desktop, nobody sees the console: the running client's log says it.
            StartLogFile(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/TolvarenLog"));
            TL_LOG_INFO << "Tolvaren is already running but did not take the arguments.";
        }
        return 1;
    }

    if (!CreateTolvarenAppMutex()) {
        TL_LOG_INFO << "Tolvaren is busy.";
        return 1;
    }
    // Logout and shutdown ask with SIGTERM: caught from here on, answered
    // once the event loop runs with the tray's Sign Out, without its question.
    TerminationSignals termination;

    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Every access manager verifies against the system's authorities and those of certs/.
    TrustProgramAnchors();
    TL_LOG_DEBUG << QCoreApplication::applicationDirPath() << QCoreApplication::applicationFilePath();

    SetAppDataPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    WriteSetting(GetGlobalUserIniPath(), QStringLiteral("Service/PID"), qint64(QCoreApplication::applicationPid()));

    QCoreApplication::addLibraryPath(QStringLiteral("plugins"));
    QCoreApplication::addLibraryPath(QStringLiteral("translations"));

    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("utf-8"));

    const QString logFolder = GetAppDataPath() + QStringLiteral("/TolvarenLog");
    QDir().mkpath(logFolder);
    TL_LOG_INFO << "use qt log.";

    QFile skin(QStringLiteral(":/skin.qss"));
    if (!skin.open(QIODevice::ReadOnly)) {
        TL_LOG_INFO << "Tolvaren lost skin file.";
        return 1;
    }
    app.setStyleSheet(QString::fromUtf8(skin.readAll()));
    skin.close();

    // An installer downloaded by an earlier update is not needed any more.
    QFile::remove(QDir::homePath() + QStringLiteral("/Documents/Tolvaren/TolvarenSetup.exe"));

    StartLogFile(logFolder);

    initTolvarenBugReport(logFolder);

    if (!CheckApplicationFilesComplete()) {
        // Deletes itself once closed; start-up goes on either way.
        auto *warning = new CheckRequiredFiles(nullptr);
        warning->exec();
    }

    TolvarenApp *tolvarenApp = TolvarenApp::GetInstance();
    tolvarenApp->initApp();
    if (!tolvarenApp->LoadLastLoginInfoAndinitApp(arguments)) {
        PrintAppInfo();
        // The application object went through the event loop's deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 1;
    }

    QObject::connect(&app, &SingleApplication::receivedMessage, tolvarenApp, &TolvarenApp::onSingleApplicationMessage);
    QObject::connect(&termination, &TerminationSignals::SigTerminationRequested, tolvarenApp,
                     &TolvarenApp::OnExitApplication);
    termination.startDelivery();
    PrintAppInfo();
    const int status = app.exec();
    // Every exit path releases the application object after the loop ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    // A write to a connection whose peer has gone (a directory that ended
    // between two requests) fails with its error instead of ending the
    // client. The disposition is the whole process's: set first, before any
    // thread can write to such a connection.
    std::signal(SIGPIPE, SIG_IGN);
    const int status = runClient(argc, argv);
    // A directory query given up by its bound may still run on its thread:
    // the process ends without destroying the globals it may still use.
    if (tolvaren::adfs::BoundedCallsRunning())
        std::quick_exit(status);
    return status;
}
