// The companion of the client: it records its process id where the client
// looks for it, and stays while the client that started it runs.
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr int kClientCheckMs = 5000;

bool isRunning(qint64 pid)
{
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

bool isCompanion(qint64 pid)
{
    const QString program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return QFileInfo(program).fileName().contains(QLatin1String("TolvarenService"));
}

// Anything else in the settings file's place (a FIFO would hold the reader
// for ever) is not read: there is then no client to watch, and the companion
// stays until its client ends it.
bool isReadable(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The client's settings live in the data folder named after the client.
    QCoreApplication::setApplicationName(QStringLiteral("tolvaren"));
    const QString settingsPath =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/user.ini");

    const qint64 ownPid = QCoreApplication::applicationPid();
    if (isReadable(settingsPath)) {
        QSettings settings(settingsPath, QSettings::IniFormat);
        const qint64 recorded = settings.value(QStringLiteral("Service/ServicePID"), 0).toLongLong();
        if (recorded != ownPid && isRunning(recorded) && isCompanion(recorded))
            return 0;
        settings.setValue(QStringLiteral("Service/ServicePID"), ownPid);
    }

    QTimer clientCheck;
    QObject::connect(&clientCheck, &QTimer::timeout, &app, [&settingsPath] {
        if (!isReadable(settingsPath))
            return;
        QSettings settings(settingsPath, QSettings::IniFormat);
        if (!isRunning(settings.value(QStringLiteral("Service/PID"), 0).toLongLong()))
            QCoreApplication::quit();
    });
    clientCheck.start(kClientCheckMs);
    return app.exec();
}
