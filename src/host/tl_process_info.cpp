#include "tl_process_info.h"

#include <QFileInfo>

#include <signal.h>

QString ProcessExecutablePath(qint64 pid)
{
    if (pid <= 0)
        return QString();
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

bool EndProcess(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), SIGTERM) == 0;
}
