#include "tl_tolvarenapp.h"

#include "tl_detached_launch.h"
#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_paths.h"
#include "tl_process_info.h"
#include "tl_remove_folder_tree.h"
#include "tl_settings_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kServicePidCheckMs = 5000;
constexpr int kDaemonRetryMs = 2000;
// A companion that does not start after this many tries in a row is given up.
constexpr int kMaxFailedLaunches = 10;
// And so is one that keeps dying: this many restarts within the window.
constexpr int kMaxRestarts = 10;
constexpr qint64 kRestartWindowMs = 10 * 60 * 1000;

bool runsTheCompanion(qint64 pid)
{
    return QFileInfo(ProcessExecutablePath(pid)).fileName().contains(QLatin1String("TolvarenService"));
}

} // namespace

void TolvarenApp::setNormalExit(bool normal)
{
    WriteSetting(GetGlobalUserIniPath(), QStringLiteral("Service/NormalExit"), normal);
}

bool TolvarenApp::IsTolvarenServiceRunning() const
{
    const qint64 pid =
        SettingsFile(GetGlobalUserIniPath()).value(QStringLiteral("Service/ServicePID"), 0).toLongLong();
    return pid != 0 && runsTheCompanion(pid);
}

bool TolvarenApp::startedCompanionRuns()
{
    // One that ended is collected here, so that it leaves no zombie.
    const auto ended = [](qint64 pid) { return CollectEndedLaunch(pid) || !runsTheCompanion(pid); };
    m_startedCompanions.erase(std::remove_if(m_startedCompanions.begin(), m_startedCompanions.end(), ended),
                              m_startedCompanions.end());
    return !m_startedCompanions.isEmpty();
}

void TolvarenApp::endStartedCompanions()
{
    if (!startedCompanionRuns())
        return;
    for (const qint64 pid : qAsConst(m_startedCompanions))
        TL_LOG_INFO << "TolvarenService ended:" << pid << EndProcess(pid);
    m_startedCompanions.clear();
}

void TolvarenApp::onInitTolvarenService()
{
    if (m_tornDown)
        return;
    setNormalExit(false);
    StartTolvarenDaemonApp();
    RemoveFolderTree(QDir::homePath() + QStringLiteral("/AppData/Local/Tolvaren"));
    if (m_servicePidCheckTimer)
        return;
    m_servicePidCheckTimer = new QTimer(this);
    connect(m_servicePidCheckTimer, &QTimer::timeout, this, &TolvarenApp::onServicePidCheckTimer);
    m_servicePidCheckTimer->start(kServicePidCheckMs);
}

void TolvarenApp::onServicePidCheckTimer()
{
    // The companion started last may run without having recorded itself (its
    // settings file unreadable, say): a second one is not started beside it.
    if (m_companionGivenUp || IsTolvarenServiceRunning() || startedCompanionRuns())
        return;
    const qint64 now = QDeadlineTimer::current().deadline();
    while (!m_companionRestarts.isEmpty() && now - m_companionRestarts.first() >= kRestartWindowMs)
        m_companionRestarts.removeFirst();
    if (m_companionRestarts.size() >= kMaxRestarts) {
        TL_LOG_INFO << "TolvarenService is given up.";
        m_companionGivenUp = true;
        if (m_servicePidCheckTimer)
            m_servicePidCheckTimer->stop();
        return;
    }
    m_companionRestarts.append(now);
    TL_LOG_INFO << "TolvarenService is not running, restart" << m_companionRestarts.size() << "of" << kMaxRestarts
                << "within ten minutes.";
    StartTolvarenDaemonApp();
}

void TolvarenApp::StartTolvarenDaemonApp()
{
    if (m_companionGivenUp || startedCompanionRuns())
        return;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/TolvarenService");
    qint64 pid = 0;
    if (LaunchDetached(program, {QStringLiteral("-D")}, &pid)) {
        m_startedCompanions.append(pid);
        m_failedLaunches = 0;
        return;
    }
    ++m_failedLaunches;
    TL_LOG_INFO << "TolvarenService did not start:" << m_failedLaunches;
    if (m_failedLaunches >= kMaxFailedLaunches) {
        TL_LOG_INFO << "TolvarenService is given up.";
        m_companionGivenUp = true;
        return;
    }
    if (m_daemonRetryPending)
        return;
    m_daemonRetryPending = true;
    QTimer::singleShot(kDaemonRetryMs, this, [this] {
        m_daemonRetryPending = false;
        StartTolvarenDaemonApp();
    });
}
